// Finding the member of the current element whose attribute has a given
// value, and moving down to it.
#include <algorithm>
#include <array>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

constexpr std::size_t kValueWords = 128;

bool searchable(int32_t data_type) {
    return data_type == kDbTypeReal || data_type == kDbTypeInteger || data_type == kDbTypeReference ||
           data_type == kDbTypeLogical || data_type == kDbTypeText;
}

// The search for a member's own reference reads the members list itself,
// from the member at the position on: upward going forward, downward going
// backward, and only that member at the position.
bool find_own_reference(int32_t direction, std::span<const int32_t> values) {
    Db4StackEntry* owner = db4_members_of_current();
    if (owner == nullptr) return false;
    const int32_t count = db4_member_count(*owner);
    const std::array<int32_t, 2> wanted{values[0], values[1]};
    int32_t n = owner->position;
    if (direction == kDbDirectionAtPosition) {
        if (n < 1 || n > count || db4_member_at(*owner, n) != wanted) n = 0;
    } else if (direction == kDbDirectionBackward) {
        n = db4_find_member_from(*owner, wanted, std::min(n, count), true);
    } else {
        n = db4_find_member_from(*owner, wanted, std::max(n, 1), false);
    }
    if (n != 0) return db4_move_down(kDbDirectionFromStart, n, true);
    db_set_error(kDb4NoSuchMember);
    return false;
}

// Whether the current element's attribute matches; an attribute its type does
// not have is no match.
bool matches(int32_t name, int32_t data_type, std::span<const int32_t> values, int32_t text_length,
             bool& match) {
    std::array<int32_t, kValueWords> read{};
    int32_t count = 0;
    const bool setting = data_type == kDbTypeInteger && (name == kDbSettingSoftType || name == kDbSettingHardType);
    const bool ok = setting ? db4_get_ce_settings(name, read, count)
                            : db4_get_ce_att(name, data_type, static_cast<int32_t>(read.size()), read, count);
    match = false;
    if (!ok) {
        if (db_last_error() != kDb4AttributeNotValid) return false;
        db4_forget_error();
        return true;
    }
    switch (data_type) {
        case kDbTypeReal:
        case kDbTypeInteger:
            match = read[0] >= values[0] && read[0] <= values[1];
            break;
        case kDbTypeReference:
            match = read[0] == values[0] && read[1] == values[1];
            break;
        case kDbTypeLogical:
            match = read[0] == values[0];
            break;
        default: {
            const auto words = static_cast<std::size_t>((text_length + 3) / 4);
            match = count == text_length && words <= values.size() &&
                    std::equal(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(words), read.begin());
        }
    }
    return true;
}

}  // namespace

bool db4_find_att(int32_t name, int32_t data_type, int32_t direction, std::span<const int32_t> values,
                  int32_t text_length) {
    const Db5Section section("4.7.8", "db4_find_att");
    if (!db4_is_move_direction(direction)) {
        DbNameText text;
        db_set_error(kDb4BadDirection, "4FA:Given direction is %s", db1_dehash(direction, text));
        return false;
    }
    if (!searchable(data_type)) {
        DbNameText text;
        db_set_error(kDb4NotSearchable, "4FA:Attribute name is %s", db1_dehash(data_type, text));
        return false;
    }
    const std::size_t needed = data_type == kDbTypeText ? static_cast<std::size_t>((std::max(text_length, 0) + 3) / 4)
                               : data_type == kDbTypeLogical ? 1 : 2;
    if (values.size() < needed || text_length < 0 || needed > kValueWords) {
        db_set_error(kDb4ArrayTooSmall, "4FA:Given size is %d, required size is %d",
                     static_cast<int32_t>(values.size()), static_cast<int32_t>(needed));
        return false;
    }
    if (direction == kDbDirectionFromStart) {
        if (!db4_set_cur_pos_to_start()) return false;
        direction = kDbDirectionForward;
    } else if (direction == kDbDirectionFromEnd) {
        if (!db4_set_cur_pos_to_end()) return false;
        direction = kDbDirectionBackward;
    }
    if (data_type == kDbTypeReference && name == kDbSettingReference) return find_own_reference(direction, values);

    // At the position the one member there is tested; a second look would
    // find the same member again.
    const bool once = direction == kDbDirectionAtPosition;
    if (!db4_move_down(direction, once ? 0 : 1, !once)) return false;
    while (true) {
        bool match = false;
        if (!matches(name, data_type, values, text_length, match)) return false;
        if (match) return true;
        if (!db4_pop_ce_stack()) return false;
        if (once) {
            db_set_error(kDb4NoSuchMember);
            return false;
        }
        if (!db4_move_down(direction, 1, true)) return false;
    }
}

}  // namespace krv
