#pragma once
// The traceback of the active routines, built as pieces so that one list
// serves the text form and the channel form, which breaks its lines at
// column 80; and the indentation that every trace line takes from the depth.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IO_Channel;

namespace krv {

inline constexpr std::string_view kNoTraceback = "(no traceback available)";

struct TracebackPiece {
    std::string text;
    std::size_t width = 0;  // what the piece counts for when a channel line is broken
};

// The pieces of the traceback: each active routine from the outermost in,
// each but the innermost followed by ">" (no more once the text has reached
// 30000 characters, with "--- Truncated ---" before the innermost), then
// " Last called routine " and the routine that exited last, when there is one.
std::vector<TracebackPiece> traceback_pieces(std::span<const std::string_view> active,
                                             std::string_view last_called);

std::string traceback_text(std::span<const TracebackPiece> pieces);

// The traceback on the channel, indented to the depth, continued on further
// lines (indented, then "..") before a piece that would pass column 80, and
// ended.
void put_traceback(IO_Channel& channel, std::size_t depth, std::span<const TracebackPiece> pieces);

// What a line of the given length takes to reach the depth: a character for
// each column up to the depth, "." at multiples of 5, blanks between.
std::string depth_padding(std::size_t length, std::size_t depth);

// Copies text into the field when it is shorter than the field and gives its
// length; otherwise fills the field with ".." and the text's last characters
// and gives the field's size.
void put_fitted(std::string_view text, std::span<char> field, int32_t& length);

}  // namespace krv
