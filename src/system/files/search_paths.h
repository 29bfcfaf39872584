#pragma once
// File names as users write them: environment variables between "%" signs,
// search paths (a leading variable holding directories separated by blanks),
// and queries about files that need no token.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "system/files/file_tokens.h"

namespace krv {

// Positions in the expansion buffer (1-based): the expanded name starts here,
// the places before it are room for a search directory; both hold the
// longest file name.
inline constexpr int32_t kExpansionStart = static_cast<int32_t>(kLongestFileName) + 1;
inline constexpr int32_t kExpansionBufferLength = kExpansionStart + static_cast<int32_t>(kLongestFileName) + 128;

// Expands name into buffer from kExpansionStart on; start and end give the
// expanded text. True when search was asked for and the name begins with a
// variable holding a list of directories: FHNPTH then gives the candidates.
bool FHITER(bool search, std::string_view name, std::span<char> buffer, int32_t& start, int32_t& end);
// The name with its variables expanded as FHITER expands it; the name itself
// when it cannot be expanded.
std::string expanded_file_name(std::string_view name);
// Places the next search directory before the expanded rest; start is the
// candidate's first position (its end is the end FHITER gave). False when no
// directory is left.
bool FHNPTH(std::span<char> buffer, int32_t& start);

// True when the file exists, also when another process holds it locked.
bool FHXIST(std::string_view name);
// Makes name absolute (against directory, or the current directory when it is
// blank) and splits it into the directory part and the last name part.
bool FHFULL(std::string_view name, std::string_view directory, std::span<char> directory_part,
            int32_t& directory_length, std::span<char> name_part, int32_t& name_length);
// File information as text: kind 1 size, 2 owner, 3 time of the last change,
// 4 "DIRECTORY" or "FILE"; of the token's file, or of name when token is 0.
bool FHINFO(int32_t token, std::string_view name, int32_t kind, std::span<char> answer);
// Lists a directory: step 1 starts, others continue; exclude 1 skips files,
// 2 skips directories. The entry's name (cut to the field, zero bytes after a
// shorter name) and its full length; false at the end (EOL) or with no listing (LNS).
bool FHDIRL(int32_t step, int32_t exclude, std::string_view directory, std::span<char> entry,
            int32_t& length);

}  // namespace krv
