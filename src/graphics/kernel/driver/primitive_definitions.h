#pragma once
// "Define primitive attributes" (view control operation 21): the element of
// records (length, code, value, items) that the interface routine read from
// its text, handed to the bundle edit list check as edit items of the
// driver's kinds: code 2 to 10 an attribute list, raised by 20 for the items
// the text marked DEVICE, which the edit list takes as releases.
// Implemented in primitive_definitions.cpp.
#include <cstdint>

namespace krv {

// The kinds of the driver's edit lists: the attribute lists 1 to 10 and their
// device-specific raises.
inline constexpr int32_t kPrimitiveAttributeKinds = 10;

// Checks the definitions against the driver's kinds and binds them to the
// driver's record of each kind: nothing the canvas draws changes, so the
// driver's own check accepts every item and its apply has nothing to do.
// Faults are queued under the driver's name. The number of items bound.
int32_t define_primitive_attributes(int32_t definitions);

// The driver's bound-definition records of a kind, made when the driver
// opens (0 for a kind outside 1 to 10).
int32_t primitive_attribute_bundle(int32_t kind);

}  // namespace krv
