#pragma once
// The element side of a text pane: its lines as strings after the common
// ones, and the count kept with its value text. Internal to fmtextpane/.
// Implemented in text_pane_lines.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

bool is_pane(int32_t pane);
// Word 18 and the value text.
void set_pane_count(int32_t pane, int32_t count);
// The element's lines, and all of them replaced (each cut to a line's length).
std::vector<std::string> pane_lines(int32_t pane);
void put_pane_lines(int32_t pane, const std::vector<std::string>& lines);
// The pane's widget, 0 while it has none.
int32_t pane_widget(int32_t pane);

}  // namespace krv
