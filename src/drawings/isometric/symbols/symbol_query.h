#pragma once
// The report of the symbol definitions and symbol files, used by the full
// option report.
// Implemented in pending.cpp until the symbol files are built.
#include <cstdint>

namespace krv {

void QSYMBF(int32_t mode);

}  // namespace krv
