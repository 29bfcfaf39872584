// Moving down into a member of the current element, and the position in its
// members list.
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

constexpr int32_t kNotInTemplate = 3;

// The member number a move in a direction reaches from position p.
int32_t target_member(int32_t direction, int32_t step, int32_t position, int32_t count) {
    switch (direction) {
        case kDbDirectionForward: return position + step;
        case kDbDirectionBackward: return position - step;
        case kDbDirectionFromStart: return step;
        case kDbDirectionFromEnd: return count - step + 1;
        default: return position;
    }
}

}  // namespace

bool db4_move_down(int32_t direction, int32_t step, bool skip) {
    const Db5Section section("4.7.2", "db4_move_down");
    Db4StackEntry* owner = db4_members_of_current();
    if (owner == nullptr) return false;
    const int32_t count = db4_member_count(*owner);
    if (count == 0) {
        db_set_error(kDb4NoSuchMember);
        return false;
    }
    if (!db4_is_move_direction(direction)) {
        DbNameText name;
        db_set_error(kDb4BadDirection, "4MD:Given direction is %s", db1_dehash(direction, name));
        return false;
    }
    int32_t n = target_member(direction, step, owner->position, count);
    const bool forward = direction == kDbDirectionForward || direction == kDbDirectionFromStart;
    while (true) {
        if (n < 1 || n > count) {
            db_set_error(kDb4NoSuchMember);
            return false;
        }
        owner->position = n;
        if (db4_set_ce_from_extref(db4_member_at(*owner, n), kDb4Push)) return true;
        if (db_last_error() != kNotInTemplate || !skip || direction == kDbDirectionAtPosition) return false;
        db4_forget_error();
        n += forward ? 1 : -1;
    }
}

bool db4_get_current_pos(int32_t& state, int32_t& number) {
    const Db5Section section("4.7.5", "db4_get_current_pos");
    if (!db4_get_ce_members_list(false)) return false;
    const Db4StackEntry& current = *db4_current_entry();
    if (current.members == nullptr) {
        state = -1;
        number = 0;
        return true;
    }
    const int32_t count = db4_member_count(current);
    state = current.position == 0 ? -1 : current.position > count ? 1 : 0;
    number = state == 0 ? current.position : count;
    return true;
}

bool db4_set_cur_pos_to_start() {
    const Db5Section section("4.7.6", "db4_set_cur_pos_to_start");
    Db4StackEntry* current = db4_members_of_current();
    if (current == nullptr) return false;
    current->position = 0;
    return true;
}

bool db4_set_cur_pos_to_end() {
    const Db5Section section("4.7.7", "db4_set_cur_pos_to_end");
    Db4StackEntry* current = db4_members_of_current();
    if (current == nullptr) return false;
    current->position = current->members == nullptr ? 0 : db4_member_count(*current) + 1;
    return true;
}

}  // namespace krv
