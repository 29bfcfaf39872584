#pragma once
// The sheet texts, positions and tables of the isometric sheet: the
// user-position list and the attribute texts, and their reports.
// Implemented in pending.cpp until the sheet-text positions are built.
#include <cstdint>

namespace krv {

// The entries of the user-position list chosen by the selector (0 all).
void QTEXTP(int32_t selector, int32_t mode);
void QATTEX(int32_t& step);

}  // namespace krv
