#pragma once
// The output components, the user material table's definition and the
// dynamic detail parameters, and their reports.
// Implemented in pending.cpp until the output components are built.
#include <cstdint>

namespace krv {

void QOUTCO(int32_t mode);
void QDDALL(int32_t mode);

}  // namespace krv
