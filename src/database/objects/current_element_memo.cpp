#include "database/objects/current_element_memo.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/current_element_reference.h"

namespace {

constexpr int32_t kBeforeFirst = -1;
constexpr int32_t kOnMember = 0;
constexpr int32_t kAtEnd = 1;

void set_end_of_list() {
    if (krv::db_set_end_of_list() == 0) krv::db_clear_error();
}

}  // namespace

DB_CurrentElementMemo::DB_CurrentElementMemo() : reference_(current_element_reference()) {
    if (reference_.isNull()) return;
    if (krv::db_get_locn_in_list(state_, position_) == 0) {
        // Without its position the element alone comes back.
        krv::db_clear_error();
        state_ = kBeforeFirst;
        position_ = 0;
    }
}

void DB_CurrentElementMemo::restore() const {
    if (reference_.isNull()) {
        if (krv::db_destroy_stack(-1) == 0) krv::db_clear_error();
        return;
    }
    if (krv::db_go_to_element(std::span<const int32_t, 2>(reference_.asPointer(), 2)) == 0) {
        krv::db_clear_error();
        return;
    }
    switch (state_) {
        case kAtEnd:
            set_end_of_list();
            break;
        case kOnMember:
            // Down to the member and back up leaves the position on it.
            if (krv::db_move_down(krv::kDbDirectionFromStart, position_) != 0 && krv::db_return() != 0) break;
            krv::db_clear_error();
            set_end_of_list();
            break;
        default:
            break;  // Making it current left the position before the first member.
    }
}
