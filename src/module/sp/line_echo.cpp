// The error report of a failing line: the line rebuilt as the user typed it,
// masked so that no password leaves the input processor, with the column of
// the failing token.
#include <string>

#include "language/macro/command_engine.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"
#include "system/process/command_mask.h"

namespace krv {
namespace {

constexpr std::size_t kLongestEcho = 1'024;
constexpr std::size_t kKeptTail = 1'010;

}  // namespace

void CIECHO() {
    const CiLineBuffer& line = ci_line_buffer();
    if (line.between_parses) return;
    const int32_t offset = ci_limits().mark_offset;
    std::string text;
    int32_t column = 0;
    int32_t end = line.length;
    if (end >= 1 && line.chars[static_cast<std::size_t>(end)] == kNewlineCode) --end;
    for (int32_t i = 1; i <= end; ++i) {
        if (i == line.token_start + 1) column = static_cast<int32_t>(text.size());
        int32_t c = line.chars[static_cast<std::size_t>(i)];
        if (c >= offset && c != kEndOfLineSentinel) {
            text.push_back('$');
            c -= offset;
        }
        text.push_back(static_cast<char>(c & 0xFF));
    }
    if (line.token_start + 1 > end) column = static_cast<int32_t>(text.size());
    if (text.size() > kLongestEcho) {
        const std::size_t cut = text.size() - kKeptTail;
        text = "..." + text.substr(cut);
        column = column < static_cast<int32_t>(cut) ? 0 : column - static_cast<int32_t>(cut) + 3;
    }
    const MaskedLine masked = mask_command_line(text, column);
    ZEKMKP(masked.column, masked.text);
}

}  // namespace krv
