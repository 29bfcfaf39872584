#pragma once
// What the match-buffer routines share: making the match area and reading a
// reference database's date text, and reading nodes.
// Implemented in match_switches.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv::match_area {

// Deletes the match buffers there are, then makes an empty set: the area
// with its fatal exit, the header (its string 1 the date text), the root and
// the two lists.
void start(std::string_view date);
// Deletes the match area, if any, and forgets its handles.
void remove();
// The text attribute RDATE of the database's reference graph without
// trailing blanks; empty when the graph cannot be read.
std::string reference_date(int32_t database);
// Whether the handle names a live match node (7 words) of the area.
bool is_node(int32_t area, int32_t handle);

}  // namespace krv::match_area
