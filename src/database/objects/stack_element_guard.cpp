/*
 * Takes two records at the start: the saved stack and the reference of the current element, read
 * as two words. end() tries the stack first and uses the reference only if that fails. Kernel
 * errors raised on the way are cleared.
 */
#include "database/objects/stack_element_guard.h"

#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"

DB_StackElementGuard::DB_StackElementGuard() {
    if (krv::db_save_stack(stack_) == 0) krv::db_clear_error();
    std::array<int32_t, 2> words{0, 0};
    if (krv::db_get_reference(ATT_REF->hashValue(), words) == 0) {
        krv::db_clear_error();
    } else {
        current_ = DB_Ref(words[0], words[1]);
    }
}

void DB_StackElementGuard::end() {
    if (ended_) return;
    // Set before the kernel calls, so the destructor does nothing after an explicit end().
    ended_ = true;
    if (krv::db_restore_stack(stack_) != 0) return;
    krv::db_clear_error();
    const std::array<int32_t, 2> words{current_[0], current_[1]};
    if (krv::db_go_to_element(words) == 0) krv::db_clear_error();
}
