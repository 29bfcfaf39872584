/*
 * Moves the kernel's current element about the design tree and reports where it stands. Tests
 * place it with go or descend and then ask questions that must not disturb what they measure, so
 * the questions that have to move save the stack first and restore it afterwards. They also clear
 * errors of their own, since tests check the last error after asking.
 */
#include "navigation_fixture.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"

namespace krv::testing {

void NavigationTree::go(std::string_view name) const {
    ASSERT_NE(db_go_to_element(words(name)), 0) << name;
}

void NavigationTree::descend(std::initializer_list<std::string_view> path) const {
    go("world");
    for (std::string_view name : path) {
        // The stack is saved around the listing of the members, so the move down starts from the
        // parent as it was.
        int32_t saved = 0;
        ASSERT_NE(db_save_stack(saved), 0);
        const std::vector<ElementWords> members = members_of(kernel_current());
        ASSERT_NE(db_restore_stack(saved), 0);
        const auto found = std::find(members.begin(), members.end(), words(name));
        ASSERT_NE(found, members.end()) << name;
        // Members count from 1: /E2, at index 1 under /Z1, is move 2 from the start.
        ASSERT_NE(db_move_down(kDbDirectionFromStart, static_cast<int32_t>(found - members.begin()) + 1), 0) << name;
    }
}

std::string NavigationTree::name_of(const ElementWords& reference) const {
    if (reference == words("world")) return "world";
    std::array<char, 64> text{};
    int32_t length = 0;
    int32_t saved = 0;
    db_save_stack(saved);
    std::string name = "?";
    if (db_go_to_element(reference) != 0 && db_get_name_table(name_code("NAME"), text, length) != 0) {
        name.assign(text.data(), static_cast<std::size_t>(length));
    }
    // An element without a name leaves "?" as the answer.
    db_clear_error();
    db_restore_stack(saved);
    return name;
}

std::string NavigationTree::here() const {
    const ElementWords current = kernel_current();
    return current == ElementWords{} ? "?" : name_of(current);
}

int32_t NavigationTree::stacks() {
    int32_t number = 0;
    DQNSTK(number);
    db_clear_error();
    return number;
}

std::string NavigationTree::below() const {
    int32_t saved = 0;
    db_save_stack(saved);
    // here() saves and restores a stack of its own, nested inside this one.
    const std::string name = db_return() != 0 ? here() : "none";
    db_clear_error();
    db_restore_stack(saved);
    return name;
}

}  // namespace krv::testing
