#pragma once
// A reference attribute of the current element written together with the
// text attribute that names its target for readers that cannot follow
// references.
// Implemented in dbmodlib/companion_texts.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Writes the reference (as a table row for a reference table) and, for the
// three attributes that have one, the name of its target into the companion
// text (empty when the target has no name); the kernel's error is left for
// the caller.
void DPUTTF(int32_t attribute, std::span<const int32_t, 2> reference);
// Compares the reference held in one attribute with the name held in the
// other. result: 0 they agree (or both are empty); 1 they did not and mode
// repaired them (1: the reference from the name, 2: the name from the
// reference); 2 the name names no element (mode 1) or the repair failed; 3
// the reference, 4 the text cannot be read; 5 they disagree and the mode
// repairs nothing.
void DCHKTF(int32_t reference_attribute, int32_t text_attribute, int32_t mode, int32_t& result);

}  // namespace krv
