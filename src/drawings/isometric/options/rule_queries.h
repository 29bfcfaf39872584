#pragma once
// The reports of the highlight and cut-back rules, used by the full option
// report.
// Implemented in highlight_rules.cpp and cut_back_rules.cpp.
#include <cstdint>

namespace krv {

void QHIGHA(int32_t mode);
void QCUTBK(int32_t mode);

}  // namespace krv
