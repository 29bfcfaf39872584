#pragma once
// The columns of a name-map listing, shared by the log's listing and the
// comparison query's.
// Implemented in settings_listings.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// A Name or From column: the first 15 characters, and "..." when there are
// more.
std::string shown_map_column(std::string_view text);
// The edit column of a map: its compiled edit written out, "..." for none
// or one that has no text form; false, with the edit's failure reported
// and in status, when it cannot be written out.
bool map_fix_text(int32_t program, std::string& fix, int32_t& status);

}  // namespace krv
