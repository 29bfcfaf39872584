/*
 * Turns the stack of active routines into pieces of text with widths, then joins them into one
 * string or writes them to a channel with line breaks. The width is kept apart from the text
 * because the last piece counts for one more than its characters. Padding to the call depth and
 * fitting text into a fixed field are here as well.
 */
#include "runtime/trace/traceback.h"

#include <algorithm>

#include "runtime/output/io_channel.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kTextLimit = 30000;
constexpr std::size_t kLastColumn = 80;
constexpr std::string_view kTruncated = "--- Truncated ---";
constexpr std::string_view kLastCalled = " Last called routine ";
constexpr std::size_t kLastCalledWidth = 22;  // the lead text and one, as the channel counts it

std::size_t line_length(const IO_Channel& channel) {
    // The column counts from 1. The floor of 0 keeps a column below 1 from becoming a huge
    // unsigned length.
    return static_cast<std::size_t>(std::max(channel.GetColumn() - 1, 0));
}

void indent(IO_Channel& channel, std::size_t depth) {
    channel.Append(depth_padding(line_length(channel), depth));
}

}  // namespace

std::vector<TracebackPiece> traceback_pieces(std::span<const std::string_view> active,
                                             std::string_view last_called) {
    std::vector<TracebackPiece> pieces;
    if (!active.empty()) {
        std::size_t length = 0;
        bool truncated = false;
        // Leaves out the innermost routine, which is added after the loop whether or not the text
        // was cut.
        for (std::size_t i = 0; i + 1 < active.size(); ++i) {
            // Tested before a name is added, so the text can pass the limit by the rest of one
            // name.
            if (length >= kTextLimit) {
                truncated = true;
                break;
            }
            std::string text(active[i]);
            text += '>';
            length += text.size();
            // Taken before the move, which leaves the text unspecified.
            const std::size_t width = text.size();
            pieces.push_back({std::move(text), width});
        }
        if (truncated) pieces.push_back({std::string(kTruncated), kTruncated.size()});
        pieces.push_back({std::string(active.back()), active.back().size()});
    }
    if (!last_called.empty()) {
        std::string text(kLastCalled);
        text += last_called;
        pieces.push_back({std::move(text), last_called.size() + kLastCalledWidth});
    }
    return pieces;
}

std::string traceback_text(std::span<const TracebackPiece> pieces) {
    std::string text;
    for (const TracebackPiece& piece : pieces) text += piece.text;
    return text;
}

void put_traceback(IO_Channel& channel, std::size_t depth, std::span<const TracebackPiece> pieces) {
    if (!channel.valid()) return;
    indent(channel, depth);
    bool line_has_piece = false;
    for (const TracebackPiece& piece : pieces) {
        // A piece wider than a whole line is written where it stands rather
        // than after a line holding nothing but the indentation.
        if (line_has_piece && line_length(channel) + piece.width > kLastColumn) {
            channel.Flush();
            indent(channel, depth);
            channel.Append(std::string(".."));
        }
        channel.Append(piece.text);
        line_has_piece = true;
    }
    channel.Flush();
}

std::string depth_padding(std::size_t length, std::size_t depth) {
    std::string padding;
    // From length 0 to depth 6 this gives 7 characters, dots at 0 and 5. From length 4 it gives
    // blank, dot, blank, so the dots line up wherever padding starts.
    for (; length <= depth; ++length) padding += length % 5 == 0 ? '.' : ' ';
    return padding;
}

void put_fitted(std::string_view text, std::span<char> field, int32_t& length) {
    // A text exactly as long as the field counts as too long: "ABCDEFGH" in a field of 8 becomes
    // "..CDEFGH".
    if (text.size() < field.size()) {
        put_padded(field, text);
        length = narrow<int32_t>(text.size());
        return;
    }
    std::string fitted = "..";
    // Fields of two or fewer keep nothing of the text, and the unsigned subtraction cannot wrap.
    const std::size_t keep = field.size() > 2 ? field.size() - 2 : 0;
    fitted += text.substr(text.size() - std::min(keep, text.size()));
    put_padded(field, fitted);
    length = narrow<int32_t>(field.size());
}

}  // namespace krv
