#pragma once
// File names: splitting, searching along search paths, the last entry of a
// path, and the helpers of the macro language's FILE object.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// What the path routines keep between calls: whether "\\" separates entries
// (MNSLASH, read once) and the directory of the listing under way.
struct PathUtilityRecord {
    bool separator_setting_read = false;
    bool backslash_separates = true;
    std::string listing_directory;
};
PathUtilityRecord& path_utilities();

// Expands the name, makes it absolute and splits it into directory and file;
// false when it cannot be made absolute.
bool SYSPLT(std::string_view name, std::span<char> directory, std::span<char> file);

// Finds a file along the name's search path; the full name goes to result.
bool FHSRCH(std::string_view name, std::span<char> result);

// File information for the request words FULLNAME, SIZE, OWNER, DTM and SORT,
// joined by commas into output.
bool FOINFO(std::string_view file, std::string_view request, std::span<char> output);

// The full name of name taken in directory; BTS when output is too short.
bool FOFULL(std::string_view directory, std::string_view name, std::span<char> output);

// The last entry of a path, trailing separators ignored; BFN for a blank, "."
// or ".." entry, BTS when output is too short.
bool FOENTR(std::string_view path, std::span<char> output);

// Directory listing: mode 1 starts with directory, 2 continues; kind 0 lists
// everything, 1 skips files, 2 skips directories. ANV for other modes or kinds.
bool FOLIST(int32_t mode, int32_t kind, std::string_view directory, std::span<char> entry);

}  // namespace krv
