#pragma once
// The element identification of the command being parsed, as the
// identification actions compile it.
// Implemented in idact/identification_list.cpp.
#include <array>
#include <cstdint>

namespace krv {

// Evaluates it: the element's reference and type with status 0, or a failure
// status (a number for MOLMES).
void IDGTEV(std::array<int32_t, 2>& reference, int32_t& type, int32_t& status);

}  // namespace krv
