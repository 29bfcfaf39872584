#pragma once
// The lines of lists and the items of options: which are selected, how the
// dump writes them and how a window draws them. Internal to platform/kandor/.
#include <cstdint>
#include <string>

#include "platform/kandor/toolkit_state.h"

namespace kandor {

// The list's choice policy (the toolkit-wide integer 15 when it was made):
// 3 lets the user select several lines.
inline constexpr int32_t kChoicePolicySetting = 15;
inline constexpr int32_t kMultiplePolicy = 3;
inline constexpr int32_t kPolicyProperty = 's';

bool picks_several(const Widget& list);
bool line_selected(const Widget& list, int32_t item);
// Where a window draws a list's lines: the first one's top in the list's own
// pixels, below the headings, and the line (from 0) drawn at a height of the
// list; -1 above, between or below them.
int32_t list_lines_top(const Widget& list);
int32_t list_line_at(const Widget& list, int32_t y);
// The dump's lines of a list's headings and lines, or of the item an option
// shows, indented to depth; empty for other kinds.
std::string list_lines_dump(const Widget& w, int32_t depth);
// The text an option shows: its tag and the shown item's text.
std::string option_shown_text(const Widget& option);
// The item an option shows, without its tag.
std::string option_shown_item(const Widget& option);

}  // namespace kandor
