#pragma once
// Splitting the text of a level into lines, shared by the line routines and
// the object layer's buffer.
// Implemented in query_extract.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

struct QueryLine {
    int32_t start = 0;       // index of the line's first character
    int32_t count = 0;       // characters of the line; 0 when none was left
    bool blank = false;      // an empty line, given as one blank
    bool continued = false;  // split: the last character gives way to "$"
};

// The next line of at most max characters from position (characters already
// taken), which moves past it. A new line ends a line and is consumed. A line
// that reaches max ends there; in modes 1 and 3 its last character is then
// replaced by "$" and starts the next line instead.
QueryLine query_next_line(std::span<const int32_t> text, int32_t max, int32_t mode, int32_t& position);

// The bytes of a line of text as a stream is given them: one byte per code, a
// blank line as one blank.
std::string query_line_text(std::span<const int32_t> text, const QueryLine& line);

}  // namespace krv
