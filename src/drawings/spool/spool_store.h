#pragma once
// What part numbering asks of the spool engine and its store of part
// numbers: whether a spool drawing may be numbered, and the writers of its
// part-number, bolt-number and extra-number records.
// Implemented in iso_spool/.
#include <array>
#include <cstdint>

namespace krv {

// 0 when the drawing may be numbered; 1, 2 or 3 when its spools are not
// complete.
void SPDCHK(const std::array<int32_t, 2>& drawing, int32_t& status);
// Status 0 on success; 2, 4, 7 or 9 the store's refusals.
void PTNPUT(const std::array<int32_t, 2>& element, int32_t type, int32_t number, int32_t& status);
void ABPPUT(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            const std::array<int32_t, 20>& values, int32_t& status);
// The part and bolt records of the current spool drawing deleted.
void ABPDEL();

}  // namespace krv
