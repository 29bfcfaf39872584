#pragma once
// The reports of the highlight and cut-back rules, used by the full option
// report.
// Implemented in pending.cpp until the highlight and cut-back rules are built.
#include <cstdint>

namespace krv {

void QHIGHA(int32_t mode);
void QCUTBK(int32_t mode);

}  // namespace krv
