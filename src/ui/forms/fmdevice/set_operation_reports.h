#pragma once
// The forms layer's ends of the 2D set-operation library's reports: they do
// nothing. Implemented in set_operation_reports.cpp.
#include <cstdint>

namespace krv {

void FMSTB0();
void FMSTB1();
void FMSTB2();
void FMSTB3();
void FMSTB4(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);

}  // namespace krv
