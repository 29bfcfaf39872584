#pragma once
// Element lists along branches, appended to a memory-area list in entries of
// three words (reference, type): the connected elements, the neighbours
// reached without a gap, and the neighbours in the same straight leg.
// Implemented in krvgetattlib/branch_lists.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Appends (reference, type) at word 3 count + 1 and counts it.
void STATOL(int32_t list, std::span<const int32_t, 2> element, int32_t type, int32_t& count);
void GATCON(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status);
void BRCON(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status);
void BRLEG(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status);

}  // namespace krv
