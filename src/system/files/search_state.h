#pragma once
// What the name expansion and the directory listing keep between calls.
// Implemented in search_paths.cpp.
#include <array>
#include <cstdint>

#include "platform/os/files.h"

namespace krv {

struct FileSearchState {
    // The search list set up by FHITER: directories separated by blanks.
    std::array<char, 1024> list{};
    int32_t list_length = 0;
    int32_t list_position = 0;  // 0-based, the next place to look at
    // The directory listing of FHDIRL under way, if any.
    os::FileFinder listing;
};
FileSearchState& file_search_state();

}  // namespace krv
