// The terminal writer: one line buffer, wrapped at the width with "$", sent
// line by line to the current output channel.
#include "system/text/terminal_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/output/channels.h"
#include "support/lasting_record.h"
#include "runtime/output/stream_classes.h"
#include "support/narrow.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Collects characters, numbers, references and lengths into one shared line and sends it to the
// output channel when it is full, wrapped or ended. The TTY routines format their value and pass
// it to append_text, which sends plain text through append_plain and escape segments through
// append_escape; both place characters with put, and TTYFLS empties the line. Text therefore stays
// in the buffer until a new line, a wrap or TTYFLS. Width and count live in the record behind
// terminal_line, so what one routine leaves on the line decides where the next one wraps.
constexpr int32_t kMinimumWidth = 2;
// Longer character texts are cut to this many characters by append_bytes; texts given as words are
// not.
constexpr std::size_t kByteTextLimit = 1000;

// Places one character; a full buffer is sent first, so that no width set or
// text given can write past it.
void put(int32_t code) {
    TerminalLine& line = terminal_line();
    if (line.count >= kTerminalLineCapacity) TTYFLS();
    line.buffer[static_cast<std::size_t>(line.count++)] = code;
}

// One character of plain text: new lines end the line, and with one place
// left the line is wrapped with "$". A "$" just before in the same text would
// end the line looking like a wrap mark: it moves to the next line instead.
void append_plain(int32_t code, bool after_dollar) {
    TerminalLine& line = terminal_line();
    // The new line is tested before the width, so a line filled to its last usable place ends
    // without a wrap mark.
    if (code == '\n') {
        TTYFLS();
        return;
    }
    // At width 10 a line takes 9 characters and the tenth place is kept for the mark. If those are
    // "abcdefgh$" and "x" follows, "abcdefgh $" is sent and the next line starts with "$x".
    if (line.count >= line.width - 1) {
        if (after_dollar && line.count > 0) line.buffer[static_cast<std::size_t>(line.count - 1)] = ' ';
        put('$');
        TTYFLS();
        if (after_dollar) put('$');
    }
    put(code);
}

void append_plain_run(std::span<const int32_t> text, std::size_t from, std::size_t to) {
    // Only a "$" within the same run counts, so one written by an earlier call is not moved to the
    // next line.
    for (std::size_t i = from; i < to; ++i) append_plain(text[i], i > from && text[i - 1] == '$');
}

bool line_ends_with_opener() {
    const TerminalLine& line = terminal_line();
    return line.count >= 2 && line.buffer[static_cast<std::size_t>(line.count - 2)] == '&' &&
           line.buffer[static_cast<std::size_t>(line.count - 1)] == '~';
}

void wrap_line() {
    put('$');
    TTYFLS();
}

enum class PairKind { opener, closer, character };

// One escape segment (opener, pairs, closer), two characters at a time, so
// that every line that holds part of it opens and closes it on its own.
void append_escape(std::span<const int32_t> text, std::size_t from, std::size_t to) {
    TerminalLine& line = terminal_line();
    for (std::size_t i = from; i < to; i += 2) {
        const int32_t first = text[i];
        // A segment of odd length is filled up with a blank, so that the last pair is complete.
        const int32_t second = i + 1 < to ? text[i + 1] : ' ';
        const PairKind kind = i == from                                  ? PairKind::opener
                              : (i + 2 >= to && first == ' ' && second == '&') ? PairKind::closer
                                                                           : PairKind::character;
        const int32_t width = line.width;
        // Four places are kept free because closing and wrapping take three: " &" and then "$". At
        // width 80 a pair goes straight in while the count is below 76.
        if (line.count < width - 4) {
            // An opener at 74 or 75 of 80 would leave no room for a pair after it, and the line
            // would show an empty escape; it starts the next line instead.
            if (line.count >= width - 6 && kind == PairKind::opener) {
                wrap_line();
                put(first);
                put(second);
            } else if (kind == PairKind::closer && line_ends_with_opener()) {
                // Taking the count back by two removes the "&~" already in the buffer, and the
                // closer is not written either.
                line.count -= 2;  // an empty escape is not printed
            } else {
                put(first);
                put(second);
            }
            continue;
        }
        if (kind == PairKind::closer) {
            put(first);
            put(second);
            wrap_line();
        } else if (kind == PairKind::opener) {
            wrap_line();
            put(first);
            put(second);
        } else {
            // A segment that goes on is closed on this line and opened again on the next before
            // its pair is written, which keeps each line complete.
            put(' ');
            put('&');
            wrap_line();
            put('&');
            put('~');
            put(first);
            put(second);
        }
    }
}

void append_text(std::span<const int32_t> text) {
    // The segment search is needed only when the multibyte setting is on and CHMBLG differs from
    // the number of words; otherwise the whole text is one plain run.
    if (UQMBYT() == 0 || CHMBLG(text) == narrow<int32_t>(text.size())) {
        append_plain_run(text, 0, text.size());
        return;
    }
    int32_t position = 1;
    int32_t start = 0;
    int32_t end = 0;
    int32_t found = 0;
    while (CHMBXA(text, position, start, end, kSegmentAny, found)) {
        // CHMBXA gives 1-based positions with the end included, while the append routines take
        // offsets with the end left out: 3 to 8 becomes 2 to 8.
        const auto from = static_cast<std::size_t>(start - 1);
        const auto to = static_cast<std::size_t>(end);
        if (found == kSegmentEscape) {
            append_escape(text, from, to);
        } else {
            append_plain_run(text, from, to);
        }
    }
}

void append_bytes(std::string_view text) {
    std::vector<int32_t> words(std::min(text.size(), kByteTextLimit));
    TXTINT(text, words);
    append_text(words);
}

void append_stars(int32_t width) { append_bytes(std::string(static_cast<std::size_t>(std::max(width, 0)), '*')); }

void append_blanks(int32_t count) { append_bytes(std::string(static_cast<std::size_t>(std::max(count, 0)), ' ')); }

// The decimal digits of a whole, non-negative value of any size.
std::string whole_digits(double whole) {
    // The largest double has 309 digits before the point, so 400 places hold any finite value.
    std::array<char, 400> text{};
    const int written = std::snprintf(text.data(), text.size(), "%.0f", whole);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(written, 0, 399)));
}

bool set_width(int32_t width) {
    // A refused width gives a warning and leaves the old one in force. The upper limit keeps the
    // wrap within the buffer, and the lower one leaves room for a character beside the mark.
    if (width < kMinimumWidth || width > kTerminalLineCapacity) {
        const std::string text = "Terminal line width " + std::to_string(width) + " is outside 2 to 256";
        RIO_ErrorHandler::current().warning(text.data(), narrow<int32_t>(text.size()));
        return false;
    }
    // The line under way is not sent; the next character is measured against the new width.
    terminal_line().width = width;
    return true;
}

}  // namespace

TerminalLine& terminal_line() {
    static LastingRecord<TerminalLine> record;
    return record.get();
}

void TTYIAR(std::span<const int32_t> text, int32_t length) {
    append_text(text.first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(text.size())))));
}

void TTYTXT(std::string_view text) { append_bytes(text); }

void TTYTRM(std::string_view text) { append_bytes(trim_right(text)); }

void TTYLIN(std::string_view text) {
    append_bytes(text);
    TTYEOL();
}

void TTYTRL(std::string_view text) {
    append_bytes(trim_right(text));
    TTYEOL();
}

void TTYCNT(std::span<const int32_t> counted) {
    if (counted.empty()) return;
    // The first word holds the count and is limited to the words that follow it: {5, 65, 66}
    // prints two characters. A negative count prints nothing.
    const int32_t count = std::clamp<int32_t>(counted[0], 0, narrow<int32_t>(counted.size()) - 1);
    append_text(counted.subspan(1, static_cast<std::size_t>(count)));
}

void TTYCHR(int32_t code) {
    const int32_t word[1] = {code};
    append_text(word);
}

void TTYEOL() { TTYCHR('\n'); }

void TTYDIG(int32_t value, std::span<char, kDigitFieldSize> field, int32_t& start) {
    std::fill(field.begin(), field.end(), ' ');
    // The sign is taken off in 64 bits because the lowest int32_t value has no positive
    // counterpart in 32.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    std::size_t at = field.size();
    // The digits are set from the right end backwards, and the loop runs at least once so that 0
    // gives "0".
    do {
        field[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) field[--at] = '-';
    // The position handed back is 1-based; callers subtract 1 to get the offset of the first
    // character.
    start = static_cast<int32_t>(at) + 1;
}

void TTYINT(int32_t value, int32_t width) {
    if (width <= 0) return;
    std::array<char, kDigitFieldSize> field{};
    int32_t start = 0;
    TTYDIG(value, field, start);
    const int32_t used = kDigitFieldSize - start + 1;
    // A number is never cut: 1234 in width 3 prints "***".
    if (used > width) return append_stars(width);
    // The digit field cannot supply more than its own size, so the extra width is written as
    // blanks first.
    if (width > kDigitFieldSize) {
        append_blanks(width - kDigitFieldSize);
        width = kDigitFieldSize;
    }
    append_bytes(std::string_view(field.data() + (kDigitFieldSize - width), static_cast<std::size_t>(width)));
}

void TTYIN1(int32_t value) {
    std::array<char, kDigitFieldSize> field{};
    int32_t start = 0;
    TTYDIG(value, field, start);
    append_bytes(std::string_view(field.data() + start - 1, static_cast<std::size_t>(kDigitFieldSize - start + 1)));
}

void TTYREF(std::span<const int32_t> reference) {
    const int32_t first = reference.size() > 0 ? reference[0] : 0;
    const int32_t second = reference.size() > 1 ? reference[1] : 0;
    TTYCHR('=');
    // A first word of 0 is left out with its slash: {0, 7} prints "=7" and {3, 7} prints "=3/7".
    // Missing words count as 0, so an empty reference prints "=0".
    if (first != 0) {
        TTYIN1(first);
        TTYCHR('/');
    }
    TTYIN1(second);
}

void TTYFRC(float& fraction, int32_t digits) {
    for (int32_t k = 0; k < digits; ++k) {
        fraction *= 10.0f;
        // Digits are cut off, not rounded, so the caller rounds beforehand: 0.25 with two digits
        // gives 2 and then 5. The limit to 0 and 9 keeps a fraction outside 0 to 1 from printing
        // something other than a digit. The caller's variable is left with the remainder.
        const int32_t digit = std::clamp(static_cast<int32_t>(std::floor(fraction)), 0, 9);
        TTYCHR('0' + digit);
        fraction -= static_cast<float>(digit);
    }
}

void TTYREL(float value, int32_t width, int32_t decimals) {
    if (decimals < 0) return;
    const bool negative = value < 0.0f;
    // Rounding is done once, before the split, so that a carry reaches the whole part. With two
    // decimals 2.346 becomes 2.3511 and prints 2.35; 0.51 is slightly over half a unit of the last
    // decimal.
    const float magnitude = std::fabs(value) + 0.51f * std::pow(10.0f, static_cast<float>(-decimals));
    const float whole = std::floor(magnitude);
    const std::string digits = whole_digits(whole);
    float fraction = magnitude - whole;
    if (width > 0) {
        // The places left for whole digits exclude the decimals, the point and a sign: width 8
        // with two decimals leaves 5, or 4 for a negative value.
        const int32_t places = width - decimals - 1 - (negative ? 1 : 0);
        if (places < 0 || narrow<int32_t>(digits.size()) > places) return append_stars(width);
        append_blanks(places - narrow<int32_t>(digits.size()));
    }
    if (negative) {
        bool shows_digit = whole != 0.0f;
        if (width > 0 && decimals > 0) {
            // A copy goes through the same steps as TTYFRC, so the sign agrees with the digits
            // printed later. With width 8 and two decimals, -0.001 shows 0.00 with a blank in the
            // sign's place, which keeps the width.
            float probe = fraction;
            for (int32_t k = 0; k < decimals && !shows_digit; ++k) {
                probe *= 10.0f;
                const float digit = std::floor(probe);
                shows_digit = digit != 0.0f;
                probe -= digit;
            }
            TTYCHR(shows_digit ? '-' : ' ');
        } else {
            TTYCHR('-');  // without decimals or width the sign stands even before all zeros
        }
    }
    append_bytes(digits);
    // With a width the point is printed even without decimals, since places has already counted
    // it.
    if (decimals > 0 || width > 0) TTYCHR('.');
    TTYFRC(fraction, decimals);
}

void TTYRRL(float value, int32_t width) {
    const bool negative = value < 0.0f;
    // The magnitude is rounded before the sign goes on, so halves move away from zero: -2.5 prints
    // -3. A small negative value keeps its sign and prints -0.
    std::string text = whole_digits(std::floor(std::fabs(value) + 0.5f));
    if (negative) text.insert(text.begin(), '-');
    if (width > 0) {
        if (narrow<int32_t>(text.size()) > width) return append_stars(width);
        append_blanks(width - narrow<int32_t>(text.size()));
    }
    append_bytes(text);
}

void TTYFTI(float millimetres, int32_t width, int32_t denominator) {
    // This limit is above what 32 bits hold, hence the 64-bit feet. It also keeps high, the feet
    // divided by 10000, at 3276700 or less, so the later cast to int32_t fits.
    constexpr double kLargestFeet = 32767.0 * 10000.0 * 100.0;
    const bool negative = millimetres < 0.0f;
    const float feet_value = std::fabs(millimetres) / 304.8f;
    if (static_cast<double>(feet_value) > kLargestFeet) return append_bytes("********      ");
    int64_t feet = static_cast<int64_t>(std::floor(feet_value));
    const float inch_value = (feet_value - static_cast<float>(feet)) * 12.0f;
    int32_t inches = static_cast<int32_t>(std::floor(inch_value));
    int32_t n = 0;
    int32_t d = denominator;
    if (d > 0) {
        // The inch fraction is rounded to the nearest part: 1000 mm is 3 feet and about 3.37
        // inches, and 0.37 of 64 gives 24, which reduces to 3/8. With a denominator of 0 or less
        // the inches are simply cut to whole ones.
        n = static_cast<int32_t>(std::floor((inch_value - static_cast<float>(inches)) * static_cast<float>(d) + 0.5f));
        if (n >= d) {
            n = 0;
            ++inches;
        }
        while (n > 0 && n % 2 == 0 && d % 2 == 0) {
            n /= 2;
            d /= 2;
        }
    }
    // The carry must come before the feet are turned into text: 304.7 mm in 64ths rounds up to 12
    // inches and prints as 1 foot 0.
    if (inches >= 12) {
        inches -= 12;
        ++feet;
    }
    std::string feet_text;
    int64_t high = 0;
    if (feet >= 10000) {
        high = feet / 10000;
        char low[8];
        // The lower four digits keep their zeros: 120034 feet is put together from "12" and
        // "0034".
        std::snprintf(low, sizeof low, "%04d", static_cast<int>(feet % 10000));
        feet_text = std::to_string(high) + low;
    } else {
        feet_text = std::to_string(feet);
    }
    const std::string fraction = n > 0 ? "." + std::to_string(n) + "/" + std::to_string(d) : std::string();
    // Only the sign of width matters: a negative one gives the compact form, such as 3'3.3/8, and
    // any other the padded column form.
    if (width < 0) {
        append_bytes((negative ? "-" : "") + feet_text + "'" + std::to_string(inches) + fraction);
        return;
    }
    // Below 10000 feet the column form takes 14 places: four for feet, one each for sign and mark,
    // two for inches and six for the fraction or blanks. The overflow text above has the same
    // length.
    if (high == 0) append_blanks(TTYNDG(static_cast<int32_t>(feet)));
    TTYCHR(negative ? '-' : ' ');
    append_bytes(feet_text);
    TTYCHR('\'');
    if (inches < 10) TTYCHR(' ');
    TTYIN1(inches);
    if (n > 0) {
        append_bytes(fraction);
        append_blanks((n < 10 ? 1 : 0) + (d < 10 ? 1 : 0));
    } else {
        append_blanks(6);
    }
    // Larger feet values run past the column, so the filling goes behind the text: a high part of
    // 5 is followed by 3 + 2 blanks.
    if (high > 0) append_blanks(TTYNDG(static_cast<int32_t>(high)) + 2);
}

void TTYFIN(float millimetres, int32_t width) { TTYFTI(millimetres, width, 64); }

void TTYFLS() {
    TerminalLine& line = terminal_line();
    const int32_t count = line.count;
    // The count is cleared before the send, so a call back into this writer from the channel would
    // not find the line still full and flush it again. An empty line is sent too, which is how a
    // lone new line gets out.
    line.count = 0;
    OCIARR(std::span<const int32_t>(line.buffer.data(), static_cast<std::size_t>(count)), count);
    OCFLSH();
}

void TTYINI() {
    TerminalLine& line = terminal_line();
    // Text still waiting in the line is dropped, not sent.
    line.count = 0;
    line.width = kTerminalDefaultWidth;
}

int32_t TTYQWD() { return terminal_line().width; }

bool TTYSWD(int32_t width) { return set_width(width); }

bool TTYSTW(int32_t width) { return set_width(width); }

// Gives the blanks that bring a non-negative number up to four places: 3 for 7, 2 for 45, 0 from
// 1000 on.
int32_t TTYNDG(int32_t whole) { return (whole < 1000 ? 1 : 0) + (whole < 100 ? 1 : 0) + (whole < 10 ? 1 : 0); }

}  // namespace krv
