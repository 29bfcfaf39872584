#pragma once
// The highlight rules: components created since the comparison session, or
// selected by one of the stored element selections, get a highlight record.
// Implemented in highlight_rules.cpp.
#include <cstdint>
#include <span>

namespace krv {

void HIGHLT(int32_t& step);
void QHIGHL(int32_t& step);
void VHIGHL(int32_t& step);
// Called for every component the extraction writes.
void HIGELE(std::span<const int32_t, 2> element, int32_t type);
// Deletes the rule area (the flag unchanged).
void delete_highlight_rules();

}  // namespace krv
