// A variable's line in the "vars" dump.
#include <algorithm>
#include <cstdio>

#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {

// Builds a variable's dump line by appending columns to the caller's string, padded on the left;
// text wider than its column is kept whole and shifts the rest.
void append_right(std::string& line, std::string_view text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

}  // namespace

void ZEKVariable::printLine(std::string& line) const {
    append_right(line, typeName(), 12);
    line += ' ';
    line += set_ ? '1' : '0';
    line += ' ';
    line += lvalue_ ? '1' : '0';
    line += ' ';
    line += std::to_string(undeletable_);
    line += "  ";
    // Without an owner the column shows 0.
    append_right(line, std::to_string(owner_ != nullptr ? owner_->token_ : 0), 8);
    line += "  ";
    append_right(line, std::to_string(token_), 8);
    line += "  ";
    if (type_ != zek_type::string) return;
    std::string text;
    const int32_t n = std::min(value_.text.length, 20);
    // Only the low byte is kept, so 0x0141 prints as 0x41, 'A'.
    for (int32_t i = 0; i < n; ++i) text += static_cast<char>(character(i) & 0xff);
    line += '\'';
    append_right(line, text, 20);
    line += "' ";
}

}  // namespace krv
