/*
 * Writes the small pieces of a query line through the query buffer's routines. Pieces that begin
 * with separate() can follow one another in any order without the caller handling blanks, and
 * line_end closes the line.
 */
#include "drawings/isometric/options/query_writer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/symbols/query_message.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv::iso_query {

int32_t digit(int32_t word, int32_t position) { return DIGGET(word, position, 1); }

int32_t buffer_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode == kValuesOnly ? kValuesOnly : kFull;
}

void separate() {
    // A position above 1 means the line already holds something, so its first piece gets no blank
    // before it.
    if (QUNQPS() > 1) QADNC(' ', 1);
}

void label(int32_t number) {
    separate();
    QMSISG(number, false);
}

void heading(int32_t mode, int32_t number) {
    if (mode != kValuesOnly) label(number);
}

void line_end() { QADNL(); }

void state(bool on) { label(on ? kOnWord : kOffWord); }

void integer(int32_t value) {
    separate();
    QADI1(value);
}

void text(std::string_view value) {
    separate();
    QADCHL(value, static_cast<int32_t>(value.size()));
}

void codes(std::span<const int32_t> value, int32_t count) {
    separate();
    // The count is held to the span's length, and a negative one becomes 0, so a wrong count
    // cannot read past the text.
    QADASC(value, std::clamp(count, int32_t{0}, static_cast<int32_t>(value.size())));
}

void distance(float millimetres) {
    separate();
    QADDST(millimetres);
}

void distance2(float millimetres) {
    separate();
    QADDSD(millimetres, 2, 2, 32, false);
}

void real2(float value) {
    separate();
    QADRMX(value, 2);
}

void comment(int32_t mode) {
    if (recreating(mode)) text("$*");
}

void command(std::string_view line) {
    text(line);
    line_end();
}

// Quotes within the text are doubled: it's becomes 'it''s'.
void quoted(std::string_view value) {
    std::string escaped = "'";
    for (const char c : value) {
        escaped.push_back(c);
        if (c == '\'') escaped.push_back(c);
    }
    escaped.push_back('\'');
    text(escaped);
}

}  // namespace krv::iso_query
