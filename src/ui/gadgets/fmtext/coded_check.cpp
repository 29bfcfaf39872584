// The check of a coded text field's text: free text, one word, a dimension,
// or a real or whole number between the field's bounds.
#include <algorithm>
#include <array>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/fmtext/text_field_errors.h"

namespace krv {
namespace {

// Checks a coded field's text against the field's type code and reports how much of it to keep.
// FZVTXT reads the code and the bounds from the element, picks the test by code and hands
// dimensions to DimensionText, a small left-to-right parser. Failures end in refuse, whose error
// token becomes the result. The caller must cut the text to the stored length, even after a
// failure.
constexpr int32_t kNotReal = 570;
constexpr int32_t kOutOfRange = 571;
constexpr int32_t kNotOneWord = 572;
constexpr int32_t kNotInteger = 573;
constexpr int32_t kNotDimension = 574;

// The dimension forms over a text without blanks: N, N'[N][.], N'[N].N/N,
// N.[N][/N], N/N and .N, where N is a signed whole number.
class DimensionText {
public:
    explicit DimensionText(std::string_view text) : text_(text) {}

    // Each branch consumes one part and then asks whether the text has ended, so pos_ moves
    // forward only. For 3'6.1/2 it takes 3, the quote, 6 and the point, then fraction() takes 1/2.
    // 3'1/2 fails, because after the quote a fraction needs the point before it.
    bool matches() {
        if (at('.')) {
            ++pos_;
            return number() && done();
        }
        if (!number()) return false;
        if (done()) return true;
        if (at('\'')) {
            ++pos_;
            if (done()) return true;
            if (!at('.') && !number()) return false;
            if (done()) return true;
            if (!at('.')) return false;
            ++pos_;
            return done() || fraction();
        }
        if (at('.')) {
            ++pos_;
            if (done()) return true;
            // The number after the point may be left out before a slash, so both 5.3/8 and 5./8
            // match.
            if (!at('/') && !number()) return false;
            if (done()) return true;
            return at('/') && fraction_tail();
        }
        return at('/') && fraction_tail();
    }

private:
    bool done() const { return pos_ == text_.size(); }
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool number() {
        int32_t value = 0;
        int32_t used = 0;
        // The value is dropped, since only the shape counts. Requiring used above 0 keeps a read
        // of no characters from passing as a number.
        if (!SYRINT(text_.substr(pos_), value, used) || used <= 0) return false;
        pos_ += static_cast<std::size_t>(used);
        return true;
    }
    // N/N to the end.
    bool fraction() { return number() && at('/') && fraction_tail(); }
    // /N to the end.
    bool fraction_tail() {
        // Steps over the slash without testing it; callers must have seen it with at('/') first.
        ++pos_;
        return number() && done();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int32_t refuse(int32_t field, int32_t number) {
    // The field's name is set as a message argument before ZEKCEO makes the error from it.
    MRSNCH(1, toolkit_name(field), -1);
    return ZEKCEO(kFieldModule, number, false);
}

int32_t out_of_range(int32_t field, float lower, float upper) {
    MRSREL(1, lower);
    MRSREL(2, upper);
    return refuse(field, kOutOfRange);
}

}  // namespace

void FZVTXT(int32_t field, std::string& text, int32_t& stored, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZVTXT");
    stored = 0;
    result = 0;
    // An empty text passes under every code, while one of blanks alone is refused by all codes but
    // TEXT.
    if (text.empty() || !HQEXST(field)) return;
    const int32_t code = HGETI1(field, text_word::TYPE);
    const float lower = HGETRF(field, text_word::LOWER);
    const float upper = HGETRF(field, text_word::UPPER);
    const std::string_view trimmed = trim_right(text);
    switch (code) {
    // Free text keeps its trailing blanks; the word and number codes store the trimmed length.
    case text_code::TEXT: stored = narrow<int32_t>(text.size()); return;
    case text_code::WORD: {
        stored = narrow<int32_t>(trimmed.size());
        int32_t start = 0;
        int32_t end = 0;
        int32_t width = 0;
        // The word found must cover the whole trimmed text, with positions counted from 1. A
        // leading blank gives a start of 2, and "ab cd" ends its first word at 2 of 5; both are
        // refused.
        if (stored == 0) {
            result = refuse(field, kNotOneWord);
        } else if (CHMBXW(trimmed, start, end, width) && (start > 1 || end < stored)) {
            result = refuse(field, kNotOneWord);
        }
        return;
    }
    case text_code::REAL:
    case text_code::INTEGER: {
        stored = narrow<int32_t>(trimmed.size());
        const bool real = code == text_code::REAL;
        const int32_t not_number = real ? kNotReal : kNotInteger;
        if (stored == 0) {
            result = refuse(field, not_number);
            return;
        }
        float value = 0.0F;
        int32_t used = 0;
        bool read = false;
        if (real) {
            read = SYRREL(trimmed, value, used);
        } else {
            int32_t whole = 0;
            read = SYRINT(trimmed, whole, used);
            value = static_cast<float>(whole);
        }
        // Anything left after the number refuses the text: "12x" uses 2 of 3 characters. The
        // bounds themselves are allowed. With the 0.0 and 0.0 that FDFTXT stores, only zero passes
        // until FSGFRG sets a range.
        if (!read || used < stored) {
            result = refuse(field, not_number);
        } else if (value < lower || value > upper) {
            result = out_of_range(field, lower, upper);
        }
        return;
    }
    case text_code::DISTANCE:
    case text_code::BORE: {
        // Blanks are taken out of the caller's own string, so "3' 6" becomes "3'6" and stored
        // counts the compacted text.
        std::erase(text, ' ');
        stored = narrow<int32_t>(text.size());
        if (stored == 0 || !DimensionText(text).matches()) result = refuse(field, kNotDimension);
        return;
    }
    default: return;
    }
}

}  // namespace krv
