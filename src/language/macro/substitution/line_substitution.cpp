// $-substitution: the references of a line to macro-language values are
// replaced by the values' texts before the input processor reads the line.
// Any failure leaves the line empty with the error pending, so a line never
// runs half substituted.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/scope_actions.h"
#include "language/macro/substitution/line_substitution.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/real_checks.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/input_processor.h"
#include "support/truncated_int.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

// Scans a line for "$" and works on a copy of it, so the caller's codes change only after the
// whole scan has succeeded. substituteLine bounds the lengths and turns away lines with nothing to
// do; substitute_into makes the copy and runs substitute. For a reference, substitute has
// ReferenceReader find the value's token and the reference's end, gets the text from value_text
// and puts it in place. The scan position then stays where it was, so references inside the
// inserted text are resolved next. A helper that fails makes the error pending first and then
// throws Failure, which substitute_into catches.
constexpr int32_t kDollar = '$';
constexpr std::size_t kNameCharacters = 64;
constexpr std::size_t kValueCharacters = 256;
constexpr std::size_t kIndexCharacters = 50;
constexpr std::size_t kMaxEscapedDollars = 100;
// A value whose text brings its own reference back would be replaced for
// ever at the same place.
constexpr int32_t kMaxSubstitutionsAtOnePlace = 100;

// Only ASCII letters count, so a code outside these two ranges ends a name.
bool is_letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int32_t c) { return c >= '0' && c <= '9'; }
int32_t upper(int32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// Raised errors are objects made pending; the reference's reading stops.
struct Failure {};

[[noreturn]] void fail_with(int32_t module, int32_t number) {
    ZEKSER(ZEKCEO(module, number, true));
    throw Failure{};
}

// The name is set as message argument 1 before fail_with creates the error object.
[[noreturn]] void fail_named(int32_t module, int32_t number, std::string_view name) {
    zek_set_message_name(1, name);
    fail_with(module, number);
}

// For a call that has already answered with an error token: that token itself becomes the pending
// error, and no new one is made.
[[noreturn]] void fail_with_token(int32_t error) {
    ZEKSER(error);
    throw Failure{};
}

[[noreturn]] void line_too_long() {
    zek_routine_error(43, 5, true);
    throw Failure{};
}

// Reads one reference of a line; positions are 0-based into the line.
class ReferenceReader {
public:
    // The reader keeps a view of the line, not a copy, so the line must not change until read and
    // end have both been used.
    ReferenceReader(std::span<const int32_t> line, std::size_t at) : line_(line), at_(at) {}

    // The reference after a "$" (at_ on the character after it): the token
    // of its value; at_ ends past it.
    int32_t read() {
        // Anything other than "!" or "_" is taken as a numbered reference without a test, so the
        // caller must have checked that the character is one of "!", "_", "V" or "v".
        const int32_t x = peek();
        if (x == '!') return read_exclamation();
        if (x == '_') return read_underscore();
        return read_numbered();
    }

    std::size_t end() const { return at_; }

private:
    // Answers 0 past the end, which equals none of the characters compared here, so callers can
    // test the next character without checking the bounds first.
    int32_t peek(std::size_t ahead = 0) const {
        return at_ + ahead < line_.size() ? line_[at_ + ahead] : 0;
    }
    bool at_end() const { return at_ >= line_.size(); }

    // Letters and digits (a leading ":" allowed), and dots when asked,
    // upper-cased.
    std::string read_name(bool dots) {
        std::string name;
        if (peek() == ':') {
            name += ':';
            ++at_;
        }
        while (!at_end() && (is_letter(peek()) || is_digit(peek()) || (dots && peek() == '.'))) {
            name += static_cast<char>(upper(peek()));
            ++at_;
        }
        // A leading ":" counts towards the 64 characters. The name is read to its end before the
        // test, so an overlong one is refused, never shortened.
        if (name.size() > kNameCharacters) {
            zek_set_message_int(1, static_cast<int32_t>(kNameCharacters));
            fail_with(48, 29);
        }
        return name;
    }

    bool open_bracket() {
        if (peek() != '<') return false;
        ++at_;
        return true;
    }

    // Running out of line gives error (46, 67), while another character in the place of ">" gives
    // (46, 66).
    void close_bracket() {
        if (at_end()) fail_with(46, 67);
        if (peek() != '>') fail_with(46, 66);
        ++at_;
    }

    // Suffixes belong inside the brackets: "$!<A.B>" asks A for its member B, while "$!<A>.B"
    // gives A's text followed by the characters ".B".
    int32_t read_exclamation() {
        ++at_;
        const bool global = peek() == '!';
        if (global) ++at_;
        const bool bracketed = open_bracket();
        const std::size_t name_start = at_;
        std::array<char, 32> type{};
        const std::string name = read_name(false);
        int32_t token = ZEKGTO(name, static_cast<int32_t>(name.size()), global, type);
        // The name is first tried without dots, so in "$!A.B" an existing A wins and ".B" is read
        // as a member. Only when A is not found does reading go back to the start of the name and
        // try "A.B" as one name. If that fails too, the error names the undotted A.
        if (token == 0) {
            at_ = name_start;
            const std::string dotted = read_name(true);
            token = ZEKGTO(dotted, static_cast<int32_t>(dotted.size()), global, type);
            if (token == 0) fail_named(46, 28, name);
        }
        token = read_suffixes(token);
        if (bracketed) close_bracket();
        return token;
    }

    // Tries the name up to the first dot or underscore with zek_form_object_token, and this takes
    // precedence: in "$_A_B", if A is found there, "_B" stays in the line as text. Otherwise
    // "$_A_B" means the member B of the global variable A. The bracketed form has no such second
    // reading and fails at once.
    int32_t read_underscore() {
        ++at_;
        const bool bracketed = open_bracket();
        const std::size_t name_start = at_;
        const std::string name = read_name(false);
        int32_t token = zek_form_object_token(name);
        if (token != 0) {
            token = read_suffixes(token);
            if (bracketed) close_bracket();
            return token;
        }
        if (bracketed) fail_named(61, 125, name);
        at_ = name_start;
        const std::string first = read_name(true);
        // Without a second "_" the dotted name gets a last try as a whole. Suffixes are not read
        // on this path, because the dots have already gone into the name.
        if (peek() != '_') {
            token = zek_form_object_token(first);
            if (token == 0) fail_named(61, 125, first);
            return token;
        }
        ++at_;
        const std::string member = read_name(true);
        std::array<char, 32> type{};
        const int32_t object = ZEKGTO(first, static_cast<int32_t>(first.size()), true, type);
        if (object == 0) fail_named(61, 125, first);
        int32_t result = 0;
        if (call_attribute(object, member, result)) return result;
        if (result != 0) fail_with_token(result);
        fail_named(2, 759, member);
    }

    // "$V12" and "$v12" both look up the global variable V12. The "V" counts towards the limit,
    // which leaves room for 63 digits.
    int32_t read_numbered() {
        ++at_;
        std::string name = "V";
        while (!at_end() && is_digit(peek())) {
            name += static_cast<char>(peek());
            ++at_;
        }
        if (name.size() > kNameCharacters) {
            zek_set_message_int(1, static_cast<int32_t>(kNameCharacters));
            fail_with(48, 29);
        }
        std::array<char, 32> type{};
        const int32_t token = ZEKGTO(name, static_cast<int32_t>(name.size()), true, type);
        if (token == 0) fail_named(46, 28, name);
        return token;
    }

    // Works from left to right, each suffix applied to the token the one before it gave:
    // "$!A.B[2]" takes member B of A, then element 2 of that.
    int32_t read_suffixes(int32_t token) {
        while (true) {
            if (peek() == '.') {
                ++at_;
                const std::string member = read_name(false);
                if (member.empty()) fail_with(46, 65);
                token = member_of(token, member);
            } else if (peek() == '[') {
                ++at_;
                token = element_of(token);
            } else {
                return token;
            }
        }
    }

    // The ATTRIBUTE method; a value without the member is dereferenced and
    // asked again.
    int32_t member_of(int32_t token, const std::string& member) {
        int32_t result = 0;
        if (call_attribute(token, member, result)) return result;
        int32_t dereferenced = 0;
        // The second call resets result, so if it fails its error replaces that of the first. If
        // nothing could be dereferenced, the first error is still there to be reported below.
        if (ZEKDRF(token, dereferenced) && dereferenced != 0 && call_attribute(dereferenced, member, result)) {
            return result;
        }
        if (result != 0) fail_with_token(result);
        fail_named(2, 759, member);
    }

    static bool call_attribute(int32_t token, const std::string& member, int32_t& result) {
        const std::array<int32_t, 2> arguments{token, nx_new_string(member)};
        // Cleared first so that, after a false answer, a nonzero result is an error token from
        // this call and 0 means that none was given.
        result = 0;
        return ZEKMIN("ATTRIBUTE", arguments, 2, result) == 1 && result != 0;
    }

    void skip_blanks() {
        while (peek() == ' ') ++at_;
    }

    // The index is either a "$!" reference or a literal number. Blanks are allowed before both but
    // after the reference only, so "[ $!I ]" is accepted and "[3 ]" fails with (46, 41).
    int32_t element_of(int32_t array) {
        skip_blanks();
        double index = 0;
        std::string index_text;
        if (peek() == kDollar && peek(1) == '!') {
            ++at_;
            // This may recurse, since the index's own reference can carry suffixes, as in
            // "$!A[$!B[1]]".
            const int32_t value = read_exclamation();
            const std::array<int32_t, 1> arguments{value};
            int32_t real = 0;
            if (ZEKMIN("REAL", arguments, 1, real) != 1 || real == 0) {
                if (real != 0) fail_with_token(real);
                fail_with(2, 756);
            }
            if (!ZEKGRV(real, index)) fail_with(2, 756);
            skip_blanks();
        } else {
            while (!at_end() && (is_digit(peek()) || peek() == '.' || peek() == '-')) {
                index_text += static_cast<char>(peek());
                ++at_;
                if (index_text.size() > kIndexCharacters) fail_with(46, 41);
            }
            if (index_text.empty()) fail_with(46, 41);
            char* stop = nullptr;
            index = std::strtod(index_text.c_str(), &stop);
            // strtod must use up the whole text: "1.2.3" stops at the second dot and "1-2" at the
            // minus, so both are refused.
            if (stop != index_text.c_str() + index_text.size() || !std::isfinite(index)) fail_with(46, 41);
        }
        if (peek() != ']') fail_with(46, 41);
        ++at_;
        // Cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        index = std::trunc(index);
        // Only a referenced index has no text yet; it gets one for the error message below,
        // whereas a literal is reported as it was typed.
        if (index_text.empty()) {
            const std::optional<int32_t> whole = truncated_int32(index);
            index_text = whole ? std::to_string(*whole) : nx_real_text(index);
        }
        const std::array<int32_t, 2> arguments{array, nx_new_real(index)};
        int32_t result = 0;
        if (ZEKMIN("GETINDEXED", arguments, 2, result) == 1 && result != 0) return result;
        if (result != 0) fail_with_token(result);
        fail_named(2, 752, index_text);
    }

    std::span<const int32_t> line_;
    std::size_t at_;
};

// The value's text through its STRING method; unset gives the empty text.
std::vector<int32_t> value_text(int32_t token) {
    const std::array<int32_t, 1> arguments{token};
    int32_t text = 0;
    if (ZEKMIN("STRING", arguments, 1, text) != 1) {
        fail_with_token(text != 0 ? text : NXERNM("STRING", 6, arguments, 1));
    }
    std::vector<int32_t> codes(kValueCharacters, 0);
    int32_t count = 0;
    // If no text can be had from the token, the value counts as empty, which is no failure.
    if (!ZEKGSV(text, codes, static_cast<int32_t>(kValueCharacters), count)) count = 0;
    // At most 256 codes of a value reach the line, whatever count was reported.
    codes.resize(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(kValueCharacters))));
    return codes;
}

// In a multibyte mode a "$" inside an escape segment belongs to a character:
// each gets a second "$" so the scan passes over it.
void double_escaped_dollars(std::vector<int32_t>& text, std::size_t capacity) {
    std::vector<std::size_t> dollars;
    int32_t position = 1;
    int32_t start = 0;
    int32_t end = 0;
    int32_t found = 0;
    while (CHMBXA(text, position, start, end, kSegmentEscape, found)) {
        for (int32_t p = start; p <= end && p >= 1 && static_cast<std::size_t>(p) <= text.size(); ++p) {
            if (text[static_cast<std::size_t>(p) - 1] == kDollar) dollars.push_back(static_cast<std::size_t>(p) - 1);
        }
        if (end < start) break;
    }
    // Both limits are tested before anything is inserted: 78 codes with 3 such dollars need a
    // capacity of at least 81.
    if (dollars.size() > kMaxEscapedDollars || text.size() + dollars.size() > capacity) line_too_long();
    // Inserting from the last dollar backwards keeps the positions still to be handled valid.
    for (auto it = dollars.rbegin(); it != dollars.rend(); ++it) {
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(*it) + 1, kDollar);
    }
}

// The marks of a multibyte line that the scan no longer needs.
void cut_multibyte_marks(std::vector<int32_t>& text) {
    static constexpr std::array<int32_t, 4> kMarks{' ', '&', '&', '~'};
    auto at = std::search(text.begin(), text.end(), kMarks.begin(), kMarks.end());
    while (at != text.end()) {
        at = text.erase(at, at + kMarks.size());
        at = std::search(at, text.end(), kMarks.begin(), kMarks.end());
    }
}

void substitute(std::vector<int32_t>& text, std::size_t capacity) {
    const bool multibyte = UQMBYT() > 0;
    if (multibyte) double_escaped_dollars(text, capacity);
    // A protected region may already be open when the line begins; its references then stay as
    // they are until a "$)" is met.
    bool protected_region = CIPRST() == kProtectedRegionOpen;
    std::size_t last_place = text.size();
    int32_t at_place = 0;
    std::size_t i = 0;
    // A reference needs at least two characters after its "$": "$V1" is read, while a line ending
    // in "$V" keeps it.
    while (i + 2 < text.size()) {
        if (text[i] != kDollar) {
            ++i;
            continue;
        }
        const int32_t x = text[i + 1];
        // Tested before the protected region, so "$*" ends the scan inside one as well. References
        // to its left have been replaced by then.
        if (x == '*') break;
        if (x == '(' || x == ')') {
            protected_region = x == '(';
            i += 2;
            continue;
        }
        if (protected_region || x == kDollar) {
            i += 2;
            continue;
        }
        if (x != '!' && x != '_' && x != 'V' && x != 'v') {
            ++i;
            continue;
        }
        ReferenceReader reader(text, i + 1);
        const int32_t token = reader.read();
        const std::size_t end = reader.end();
        if (i == last_place) {
            // The first substitution at a place counts as 1, so 100 are allowed and the 101st
            // fails. Neighbouring references whose values are empty also share a place and add to
            // the same count.
            if (++at_place > kMaxSubstitutionsAtOnePlace) {
                fail_named(46, 102, std::string(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                text.begin() + static_cast<std::ptrdiff_t>(end)));
            }
        } else {
            last_place = i;
            at_place = 1;
        }
        std::vector<int32_t> value = value_text(token);
        CISUBM();
        // The scan goes over the inserted text next, so its escape segments need the same doubling
        // the line had at the start. It comes before the length test, which must count the added
        // dollars.
        if (multibyte) double_escaped_dollars(value, capacity);
        // The reference's own length is given back first: in a line of 70 codes, a reference of 5
        // replaced by 12 makes 77. Filling the capacity exactly is allowed.
        if (text.size() - (end - i) + value.size() > capacity) line_too_long();
        text.erase(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end));
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(i), value.begin(), value.end());
    }
    if (multibyte) cut_multibyte_marks(text);
}

// Out of the line's way: the test of a line without "$" stays small in the
// hot text.
[[gnu::noinline]] void substitute_into(std::span<int32_t> line, std::size_t room, std::size_t used, int32_t& length) {
    std::vector<int32_t> text(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(used));
    try {
        substitute(text, room);
    } catch (const Failure&) {
        // The only place where Failure is caught. The line's codes are still the original ones
        // here; it is the length of 0 that keeps them from being used.
        CIABAN();
        length = 0;
        return;
    }
    // The result fits, because substitute tests each growth of the text against room. Codes beyond
    // the new length keep their old contents.
    std::copy(text.begin(), text.end(), line.begin());
    length = static_cast<int32_t>(text.size());
}

}  // namespace

[[gnu::hot]] void substituteLine(std::span<int32_t> line, int32_t capacity, int32_t& length) {
    // Negative arguments count as 0 and the smaller limit wins: a span of 80, a capacity of 72 and
    // a length of 100 give room 72 and used 72. The length is cut this way even when nothing is
    // substituted.
    const std::size_t room = std::min(line.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    const std::size_t used = std::min(room, static_cast<std::size_t>(std::max(length, 0)));
    // Most lines hold no "$" and stay as they are; only a multibyte project
    // changes a line without one.
    const auto last = line.begin() + static_cast<std::ptrdiff_t>(used);
    if (UQMBYT() <= 0 && std::find(line.begin(), last, kDollar) == last) {
        length = static_cast<int32_t>(used);
        return;
    }
    substitute_into(line, room, used, length);
}

}  // namespace krv

namespace krv {

// The new length is returned, as length is passed by value. An empty line also gives 0, so 0 alone
// does not tell a failure; the pending error does.
[[gnu::hot]] int32_t zek_substitute_variables(ZEKScope& /*scope*/, std::span<int32_t> line, int32_t length) {
    substituteLine(line, static_cast<int32_t>(line.size()), length);
    return length;
}

}  // namespace krv
