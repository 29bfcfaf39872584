#pragma once
// The query of the symbol file and definitions: the graph action and the
// report, also used by the full option report.
// Implemented in symbol_query.cpp.
#include <cstdint>

namespace krv {

void QSYMB(int32_t& step);
void QSYMBF(int32_t mode);

}  // namespace krv
