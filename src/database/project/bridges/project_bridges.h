#pragma once
// The routine layer's road to opening the project.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Opens the project of that three-letter code (its first three characters);
// flag 0, or 1 after the failure is output.
void PRJOPN(std::string_view project, int32_t& flag);

}  // namespace krv
