#pragma once
// The highlight list's words: records appended, rewritten and removed, for
// the routines of the clash display.
// Implemented in highlight_list.cpp.
#include <cstdint>

#include "checks/clash/clash_display.h"

namespace krv {

// The highlight list's element, made in the clash area on first need.
int32_t highlight_list();
void highlight_append(const HighlightRecord& record);
void highlight_write(int32_t index, const HighlightRecord& record);
void highlight_remove(int32_t index);
void highlight_clear();

// The display list's element, made the same way.
int32_t display_list();

}  // namespace krv
