#pragma once
// The VAR command's actions: the values it collects (VVALS), the line it
// reads from the terminal (VQNVRD) and its assignments (VARSET). The target
// is the identification that VARID (variable_names.h) keeps. Each action takes the step its graph records.
// Implemented in varutil/.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void VVALS(int32_t& step);
// The line typed at "Enter variable: " (at most 120 characters) into the
// counted text (word 0 the count); refused in graphics mode with (41, 366).
void VQNVRD(std::span<int32_t> value);
void VARSET(int32_t& step);

}  // namespace krv
