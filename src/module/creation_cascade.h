#pragma once
// The attributes a new element takes from its owner, and the clean-up of a
// deleted element's branch connections and line memberships.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Cascades the owner's default attributes onto the new element.
void DECSCD(std::span<const int32_t, 2> element, int32_t type);
// Takes the deleted piping component out of its branch's connection data.
void SCROUC(std::span<const int32_t, 2> element, int32_t type);
// Takes the deleted element out of its line memberships.
void SCLREM(std::span<const int32_t, 2> element, int32_t type);

}  // namespace krv
