#include "database/objects/members_list_hold.h"

#include <array>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"

namespace {
// Shorter lists are read again at little cost, and each hold takes one of the
// kernel's few stacks, which the guards of every element operation need.
constexpr int32_t kLongList = 100;
}  // namespace

DB_MembersListHold::DB_MembersListHold(const DB_Element& owner) {
    if (owner.isNull()) return;
    // The kernel's own stack comes back when the guard goes; the copy saved
    // here keeps the owner's entry, and with it the list loaded by the step
    // down and back.
    DB_StackGuard guard;
    const int32_t* words = owner->asPointer();
    int32_t state = 0;
    int32_t count = 0;
    const bool loaded = krv::db_go_to_element(std::span<const int32_t, 2>(words, 2)) != 0 &&
                        krv::db_move_down(krv::kDbDirectionFromStart, 1) != 0 && krv::db_return() != 0 &&
                        krv::db_set_end_of_list() != 0 && krv::db_get_locn_in_list(state, count) != 0;
    held_ = loaded && count >= kLongList && krv::db_save_stack(stack_) != 0;
    if (krv::db_last_error() != 0) krv::db_clear_error();
}

DB_MembersListHold::~DB_MembersListHold() {
    if (held_ && krv::db_destroy_stack(stack_) == 0) krv::db_clear_error();
}
