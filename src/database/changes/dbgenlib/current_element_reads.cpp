/*
 * Wraps single kernel calls on the current element and turns the kernel's shared error state into
 * a plain result. The basic reads and moves make their call and then ask worked(), which tests and
 * clears the error in one go, so the answer has to be taken before another kernel call is made.
 * What a read returns depends on the element that the last move left current.
 */
#include "database/changes/dbgenlib/current_element_reads.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {
namespace {

// Whether the last kernel call worked; a failure is cleared.
bool worked() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

bool read_reference(int32_t attribute, std::span<int32_t, 2> reference) {
    DGETF(attribute, reference);
    return worked();
}

bool read_integer(int32_t attribute, int32_t& value) {
    DGETI(attribute, value);
    return worked();
}

std::vector<int32_t> read_integers(int32_t attribute, std::size_t room) {
    std::vector<int32_t> values(room);
    // The count goes in as the room and is read back as the number of values delivered.
    auto count = static_cast<int32_t>(room);
    DGETIA(attribute, values, count);
    // The count is held between 0 and room: 12 reported for a room of 10 keeps 10 values, and a
    // negative count keeps none.
    values.resize(worked() ? std::min(static_cast<std::size_t>(std::max(count, 0)), room) : 0);
    return values;
}

bool logical_is_set(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    // The lowest bit alone decides, so 3 reads as true and 2 as false.
    return worked() && (value & 1) != 0;
}

ElementRef current_reference() {
    ElementRef reference{};
    // A fresh null pair is returned, so nothing a failed call may have left in reference gets out.
    if (!read_reference(kOwnAttribute, reference)) return {};
    return reference;
}

ElementRef current_owner() {
    ElementRef owner{};
    if (!read_reference(kDbOwnerAttribute, owner)) return {};
    return owner;
}

int32_t current_element_type() {
    int32_t type = 0;
    return read_integer(kTypeAttribute, type) ? type : 0;
}

int32_t current_type_word() {
    int32_t type_word = 0;
    return read_integer(kTypeWordAttribute, type_word) ? type_word : 0;
}

bool go_to_reference(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    return worked();
}

bool move_down(int32_t direction, int32_t count) {
    DFIND(direction, count);
    return worked();
}

bool return_up() {
    DRETUR();
    return worked();
}

bool at_component_list_owner() {
    const int32_t type = current_element_type();
    return type == kBranchType || type == kHangerType;
}

}  // namespace krv
