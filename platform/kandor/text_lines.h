#pragma once
// The line reading the toolkit's text inputs share (event scripts, the
// resource texts).
#include <string_view>

namespace kandor {

// The next line of the text, taken off its front without its end of line
// (a carriage return before it goes too).
inline std::string_view take_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// A line of blanks only, or a comment line ("#" after any blanks).
inline bool skipped_line(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace kandor
