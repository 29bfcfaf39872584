// Inserting an element into the current element's members list, and taking
// the member at the position out of it.
#include <array>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

bool is_insert_direction(int32_t direction) {
    return db4_is_move_direction(direction) && direction != kDbDirectionAtPosition;
}

// Whether the reference has a row in its database's index table; 10 when not.
bool indexed(std::span<const int32_t, 2> reference) {
    std::array<int32_t, 2> address{};
    int32_t size = 2;
    if (db4_reference_is_valid(reference[0], reference[1]) &&
        db3_get_table_entry(db_ref_database(reference[0]), kDbIndexTable, reference, address, size)) {
        return true;
    }
    if (db_last_error() != 0 && db_last_error() != kDb3NotFound) return false;
    db_set_error(kDb4BadReference, "4IE:Reference is =%d/%d", reference[0], reference[1]);
    return false;
}

// The place the member takes, from the position checked for the direction;
// 0 with 48 when the position lies outside the list.
int32_t insert_place(int32_t direction, int32_t& position, int32_t count) {
    switch (direction) {
        case kDbDirectionForward:
            if (position > count + 1) break;
            if (position == count + 1) position = count;
            return position + 1;
        case kDbDirectionBackward:
            if (position < 0) break;
            if (position == 0) position = 1;
            return position;
        case kDbDirectionFromStart:
            return 1;
        default:
            return count + 1;
    }
    db_set_error(kDb4BadPosition);
    return 0;
}

// Sets the owner reference of the current element's record.
bool set_owner(std::span<const int32_t, 2> owner) {
    if (!db4_update_ce()) return false;
    const std::span<int32_t> record = db4_current_entry()->record();
    record[db4_record::kOwner] = owner[0];
    record[db4_record::kOwner + 1] = owner[1];
    return true;
}

// The insert after the reference's index row has been checked or made.
bool insert_indexed(int32_t direction, std::span<const int32_t, 2> reference, bool no_owner) {
    if (!db4_get_ce_members_list(true) || !db4_update_ce()) return false;
    Db4StackEntry& owner = *db4_current_entry();
    if (owner.members == nullptr) {
        db_consistency_error("4IE:No members list of =%d/%d to insert into", owner.reference[0],
                             owner.reference[1]);
        return false;
    }
    const int32_t place = insert_place(direction, owner.position, db4_member_count(owner));
    if (place == 0 || !db4_place_member(*owner.members, place, reference)) return false;
    owner.position = place;
    if (!db4_set_ce_from_extref(reference, kDb4Push)) return false;
    if (no_owner || owner.definition[kDefOwnedMembers] != 1) return true;
    return set_owner(owner.reference);
}

bool checked_direction(int32_t direction) {
    if (is_insert_direction(direction)) return true;
    db_set_error(kDb4BadDirection, "4IE:Given direction is %d", direction);
    return false;
}

}  // namespace

bool db4_insert_element(int32_t direction, std::span<const int32_t, 2> reference, bool no_owner) {
    const Db5Section section("4.8.1", "db4_insert_element");
    return checked_direction(direction) && indexed(reference) && insert_indexed(direction, reference, no_owner);
}

bool db4_insert_new_element(int32_t direction, std::span<const int32_t, 2> reference, bool no_owner) {
    const Db5Section section("4.8.1", "db4_insert_element");
    return checked_direction(direction) && insert_indexed(direction, reference, no_owner);
}

bool db4_detach_element(bool no_check) {
    const Db5Section section("4.8.2", "db4_detach_element");
    if (!db4_get_ce_members_list(true)) return false;
    Db4StackEntry& owner = *db4_current_entry();
    const int32_t n = owner.position;
    if (n < 1 || n > db4_member_count(owner)) {
        db_set_error(kDb4BadPosition);
        return false;
    }
    const std::array<int32_t, 2> member = db4_member_at(owner, n);
    if (!no_check) {
        bool held = false;
        for (Db4Stack* stack : db4_stacks().in_use) {
            if (stack == db4_stacks().current) continue;
            const std::span<Db4StackEntry> entries = stack->used();
            for (std::size_t i = 1; i < entries.size(); ++i) {
                held = held || entries[i].describes(member, owner.extno, owner.sesno);
            }
        }
        if (held) {
            db_set_error(kDb4HeldByOtherStack, "4DE:Reference is =%d/%d", member[0], member[1]);
            return false;
        }
    }
    if (!db4_update_ce()) return false;
    if (!no_check && owner.definition[kDefOwnedMembers] == 1) {
        constexpr std::array<int32_t, 2> kNoOwner{0, 0};
        if (!db4_move_down(kDbDirectionAtPosition, 0, false) || !set_owner(kNoOwner) || !db4_pop_ce_stack()) {
            return false;
        }
    }
    db4_take_member(*owner.members, n);
    if (owner.position > db4_member_count(owner)) --owner.position;
    return true;
}

}  // namespace krv
