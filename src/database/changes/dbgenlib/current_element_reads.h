#pragma once
// Reads and moves of the kernel's current element that the navigation
// routines share. Each clears the kernel error it meets, so that a caller
// that only needs to know whether it worked has nothing left pending.
// Implemented in current_element_reads.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

namespace krv {

using ElementRef = std::array<int32_t, 2>;

// Fixed name codes of the element settings and types the navigation reads.
inline constexpr int32_t kTypeAttribute = name_code("TYPE");        // the element type
inline constexpr int32_t kTypeWordAttribute = name_code("SOFTYP");  // the type word
inline constexpr int32_t kOwnAttribute = name_code("REF");
inline constexpr int32_t kWorldType = name_code("WORL");
inline constexpr int32_t kBranchType = name_code("BRAN");
inline constexpr int32_t kHangerType = name_code("HANG");

// A corrupt database whose owners form a cycle would keep an owner walk
// going for ever; no real hierarchy is this deep.
inline constexpr int32_t kMaxOwnerSteps = 1000;

constexpr bool is_null_reference(std::span<const int32_t, 2> reference) {
    return reference[0] == 0 && reference[1] == 0;
}

// A reference or integer attribute of the current element; false when it
// cannot be read.
bool read_reference(int32_t attribute, std::span<int32_t, 2> reference);
bool read_integer(int32_t attribute, int32_t& value);
// At most room values of an integer array attribute of the current element;
// empty when it cannot be read.
std::vector<int32_t> read_integers(int32_t attribute, std::size_t room);
// Whether a logical attribute of the current element is true; false when it
// cannot be read.
bool logical_is_set(int32_t attribute);
// The current element's own reference, owner, element type and type word;
// the null reference or 0 when they cannot be read.
ElementRef current_reference();
ElementRef current_owner();
int32_t current_element_type();
int32_t current_type_word();
// Makes the element current; false, with nothing moved, when it cannot.
bool go_to_reference(std::span<const int32_t, 2> reference);
// One move down in a direction; false, the owner still current, when there
// is no such member.
bool move_down(int32_t direction, int32_t count);
// Returns from the current element; false at the bottom of the stack.
bool return_up();
// Whether the current element is a branch or a hanger, the two owners of
// component lists.
bool at_component_list_owner();

}  // namespace krv
