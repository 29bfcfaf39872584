// The methods of STRING: searching, extracting, case changes, splitting,
// trimming, replacing, wild-card matching and counting, through the text
// routines of the system layer on texts of one character a word.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/macro_variables.h"
#include "language/values/expression_library.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using Codes = std::vector<int32_t>;

// The text of operand position (from 0) as codes; false with NXERUS of the
// method's error name as the result.
bool operand_codes(std::span<const int32_t> tokens, std::size_t position, std::string_view name, Codes& codes,
                   int32_t& result) {
    // This buffer bounds what an operand can bring in: at most kNxTextLimit codes reach a method,
    // however long the stored text is.
    std::array<int32_t, kNxTextLimit> words{};
    int32_t length = 0;
    // The position test comes first, so a missing operand is never indexed and ends in the same
    // error as one that cannot be read. The error counts operands from 1: position 0, the object
    // itself, is reported as 1.
    if (position >= tokens.size() || !NXGFSV(tokens[position], words, static_cast<int32_t>(words.size()), length)) {
        result = NXERUS(static_cast<int32_t>(position + 1), name, static_cast<int32_t>(name.size()));
        return false;
    }
    // The clamp keeps the copied range inside the buffer whatever length came back.
    codes.assign(words.begin(), words.begin() + std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())));
    return true;
}

// Reads a REAL operand as a whole number, with the same error as operand_codes when it is missing,
// of another type or unset. The fraction is dropped toward zero, so 2.9 gives 2 and -2.9 gives -2.
bool operand_number(std::span<const int32_t> tokens, std::size_t position, std::string_view name, int32_t& value,
                    int32_t& result) {
    double real = 0.0;
    if (position >= tokens.size() || !nx_real_value(tokens[position], real)) {
        result = NXERUS(static_cast<int32_t>(position + 1), name, static_cast<int32_t>(name.size()));
        return false;
    }
    // The clamp has to come before the cast, because converting a double outside the int32_t range
    // is undefined. A value such as 1e12 becomes 2147483647 rather than an error.
    value = static_cast<int32_t>(std::clamp(real, -2147483647.0, 2147483647.0));
    return true;
}

// Makes the result of the text methods: an unset STRING first, then its text through NXSFSV, which
// escapes the codes in the multibyte mode. Codes beyond kNxTextLimit are cut off without an error.
int32_t new_text(std::span<const int32_t> codes) {
    const int32_t token = nx_new_unset("STRING");
    const std::span<const int32_t> kept = codes.first(std::min(codes.size(), kNxTextLimit));
    NXSFSV(token, kept, static_cast<int32_t>(kept.size()));
    return token;
}

// Both ends are inclusive and count from 1, so callers ask for an empty text with an end just
// before the start, as in 1 to 0. With columns the positions are display columns instead of codes.
int32_t extract(const Codes& s, int32_t from, int32_t to, bool columns = false) {
    std::array<int32_t, kNxTextLimit> result{};
    int32_t length = 0;
    if (columns) {
        ASEX16(s, from, to, result, length);
    } else {
        ASEXTR(s, from, to, result, length);
    }
    // A negative length would turn into a huge size_t in first(), so it is raised to 0.
    return new_text(std::span<const int32_t>(result).first(static_cast<std::size_t>(std::max(length, 0))));
}

// Object and one text argument, read in order.
bool two_texts(std::span<const int32_t> tokens, std::string_view name, Codes& s, Codes& t, int32_t& result) {
    // The && stops at the first operand that fails, so result keeps that operand's error and the
    // second is not read.
    return operand_codes(tokens, 0, name, s, result) && operand_codes(tokens, 1, name, t, result);
}

// The found flag is dropped here, so callers work only from first and last as ASFIND leaves them.
// match_position calls ASFIND itself because it needs the flag.
void found_in(const Codes& s, const Codes& t, int32_t& first, int32_t& last) {
    bool found = false;
    ASFIND(s, t, first, last, found);
}

// Counts codes, not stored words: a double-byte character is one code here even when its escaped
// form takes more.
int32_t code_count(const Codes& s) { return static_cast<int32_t>(s.size()); }

// The widest line in display columns.
int32_t display_width(const Codes& s) { return CHMBDW(s); }

bool multibyte_mode() { return UQMBYT() > 0; }

// The positions SUBSTRING takes from its start and count, worked out wide
// and held where the sums of far positions cannot overflow; clipping to
// the text comes after.
std::pair<int32_t, int32_t> substring_range(int32_t length, int32_t a32, const int32_t* n32) {
    const int64_t l = length;
    const int64_t a = a32;
    const auto held = [](int64_t from, int64_t to) {
        // The sums are made in 64 bits because they can leave the 32-bit range: start 2 with count
        // 2147483647 ends at 2147483648. Such an end is held at 1000000000, still far past the
        // longest text.
        constexpr int64_t kFar = 1'000'000'000;
        return std::pair{static_cast<int32_t>(std::clamp(from, -kFar, kFar)),
                         static_cast<int32_t>(std::clamp(to, -kFar, kFar))};
    };
    // Without a count a positive start runs to the end, and a start of 0 or less gives the
    // beginning of the text up to a position counted from its end. With length 5, start 2 gives 2
    // to 5 and start -2 gives 1 to 4.
    if (n32 == nullptr) return a <= 0 ? held(1, l + a + 1) : held(a, l);
    const int64_t n = *n32;
    // A count of 0 is an empty range, which is not the same as no count at all.
    if (n == 0) return {1, 0};
    // The start is always part of the range, and a negative count reaches backward from it. Start
    // 2 with count 3 gives 2 to 4, and start 4 with count -2 gives 3 to 4.
    if (a >= 0) return n >= 1 ? held(a, a + n - 1) : held(a + n + 1, a);
    // A negative start counts from the end, -1 being the last character. With length 5 and start
    // -2, count 2 gives 4 to 5 and count -2 gives 3 to 4.
    return n >= 1 ? held(l + a + 1, l + a + n) : held(l + a + n + 2, l + a + 1);
}

// SUBSTRING, or DSUBSTRING counting display columns: the end of a start
// alone is the display width, and the multibyte mode extracts columns.
int32_t substring(std::span<const int32_t> tokens, std::string_view name, bool display) {
    Codes s;
    int32_t start = 0;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, name, s, result) || !operand_number(tokens, 1, name, start, result)) {
        return result;
    }
    int32_t count = 0;
    // The count may be left out, but one that is given must be a set REAL; otherwise the call ends
    // with the error for operand 3.
    if (tokens.size() > 2 && !operand_number(tokens, 2, name, count, result)) return result;
    const bool counted = tokens.size() > 2;
    int32_t length = code_count(s);
    if (display && !counted && start >= 1) length = display_width(s);
    // The null pointer is what tells substring_range that no count was given, since a count of 0
    // has its own meaning.
    const auto [from, to] = substring_range(length, start, counted ? &count : nullptr);
    return extract(s, from, to, display && multibyte_mode());
}

// The first occurrence's position, 0 when there is none; as a display
// column in the multibyte mode when display.
int32_t match_position(std::span<const int32_t> tokens, std::string_view name, bool display) {
    Codes s;
    Codes t;
    int32_t result = 0;
    if (!two_texts(tokens, name, s, t, result)) return result;
    int32_t first = 0;
    int32_t last = 0;
    bool found = false;
    ASFIND(s, t, first, last, found);
    if (!found) return nx_new_real(0);
    if (!display || !multibyte_mode()) return nx_new_real(first);
    // The column is found by measuring the text in front of the match. A match at code 3 behind
    // two characters of two columns each has a width of 4 before it, so the result is 5.
    const Codes before(s.begin(), s.begin() + std::clamp(first - 1, 0, code_count(s)));
    return nx_new_real(display_width(before) + 1);
}

// The change works in place through a span, so it can replace codes but not alter their number.
// The text is changed as codes, before new_text brings it back into the stored form.
int32_t cased(std::span<const int32_t> tokens, std::string_view name, void (*change)(std::span<int32_t>)) {
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, name, s, result)) return result;
    change(s);
    return new_text(s);
}

}  // namespace

int32_t NXAFTR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXAFTR");
    Codes s;
    Codes t;
    int32_t result = 0;
    if (!two_texts(tokens, "AFTER", s, t, result)) return result;
    int32_t first = 0;
    int32_t last = 0;
    found_in(s, t, first, last);
    // A match that ends the text gives an empty result: with 5 codes and last 5 the range is 6 to
    // 5.
    return extract(s, last + 1, code_count(s));
}

int32_t NXBEFR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXBEFR");
    Codes s;
    Codes t;
    int32_t result = 0;
    if (!two_texts(tokens, "BEFORE", s, t, result)) return result;
    int32_t first = 0;
    int32_t last = 0;
    found_in(s, t, first, last);
    // A match at position 1 gives the range 1 to 0, an empty text.
    return extract(s, 1, first - 1);
}

int32_t NXMTCH(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMTCH");
    return match_position(tokens, "MATCH", false);
}

int32_t NXDMCH(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDMCH");
    return match_position(tokens, "DMATCH", true);
}

int32_t NXOCCR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXOCCR");
    Codes s;
    Codes t;
    int32_t result = 0;
    if (!two_texts(tokens, "OCCUR", s, t, result)) return result;
    int32_t occurrences = 0;
    // An empty search text, or one longer than the object, skips the count and leaves the answer
    // at 0.
    if (!t.empty() && t.size() <= s.size()) ASCOUN(s, t, occurrences);
    return nx_new_real(occurrences);
}

int32_t NXLENG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXLENG");
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "LENGTH", s, result)) return result;
    return nx_new_real(code_count(s));
}

int32_t NXDLEN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDLEN");
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "DLENGTH", s, result)) return result;
    return nx_new_real(display_width(s));
}

int32_t NXEMPT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXEMPT");
    Codes s;
    int32_t result = 0;
    // An operand that cannot be read gives the error, not TRUE; only a text that was read and has
    // no codes is empty.
    if (!operand_codes(tokens, 0, "EMPTY", s, result)) return result;
    return nx_new_boolean(s.empty());
}

int32_t NXUCSE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXUCSE");
    return cased(tokens, "UPCASE", UPCINT);
}

int32_t NXLCSE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXLCSE");
    return cased(tokens, "LOWCASE", LOCINT);
}

// Orders two strings without regard to case and answers with a BOOLEAN even when an operand is not
// a set STRING. It reads the stored characters through nx_string_value, so in the multibyte mode
// the escaped forms are compared, not the codes.
int32_t NXSTLT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSTLT");
    std::string s;
    std::string t;
    // These two tests place an unreadable operand after every string: as the first it gives FALSE,
    // as the second TRUE. Two unreadable operands give FALSE, so neither comes before the other.
    if (tokens.size() < 2 || !nx_string_value(tokens[0], s)) return nx_new_boolean(false);
    if (!nx_string_value(tokens[1], t)) return nx_new_boolean(true);
    Codes a(s.begin(), s.end());
    Codes b(t.begin(), t.end());
    UPCINT(a);
    UPCINT(b);
    // The comparison is strict, and a text that begins another comes before it: "ab" is less than
    // "ABC", while "abc" and "ABC" are not less than each other.
    return nx_new_boolean(std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()));
}

int32_t NXSUBS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSUBS");
    return substring(tokens, "SUBSTR", false);
}

int32_t NXDSUB(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDSUB");
    return substring(tokens, "DSUBSTR", true);
}

int32_t NXPART(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXPART");
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "PART", s, result)) return result;
    double part = 0.0;
    // The part number is read directly and not with operand_number, which would pull a number out
    // of range to the nearest limit. Here such a number has its own error on the next line.
    if (tokens.size() < 2 || !nx_real_value(tokens[1], part)) return NXERUS(2, "PART", 4);
    if (std::abs(part) > 2147483647.0) return NXERR(2, 437);
    // Without a third operand the separator stays empty and is passed to ASPART that way.
    Codes separator;
    if (tokens.size() > 2 && !operand_codes(tokens, 2, "PART", separator, result)) return result;
    std::array<int32_t, kNxTextLimit> piece{};
    int32_t length = 0;
    ASPART(s, static_cast<int32_t>(part), separator, piece, length);
    return new_text(std::span<const int32_t>(piece).first(static_cast<std::size_t>(std::max(length, 0))));
}

int32_t NXSPLT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSPLT");
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "SPLIT", s, result)) return result;
    // ASSPLT takes the separator with its length in front. The braces make a list of one word, 0,
    // for no separator; a given ",;" becomes 2, ',', ';'.
    Codes separator{0};
    if (tokens.size() > 1) {
        Codes given;
        if (!operand_codes(tokens, 1, "SPLIT", given, result)) return result;
        separator = {static_cast<int32_t>(given.size())};
        separator.insert(separator.end(), given.begin(), given.end());
    }
    const int32_t parts = nx_new_unset("ARRAY");
    // An empty text gives an ARRAY without elements, not one with a single empty STRING.
    if (s.empty()) return parts;
    constexpr int32_t kWorkArea = 4096;
    std::vector<int32_t> list(kWorkArea);
    int32_t used = 0;
    int32_t status = 0;
    ASSPLT(s, separator, list, used, status);
    // On a failed split the ARRAY made above is not returned; the error carries the size of the
    // work area as its first message value.
    if (status != 0) {
        zek_set_message_int(1, kWorkArea);
        return NXERR(2, 762);
    }
    int32_t index = 1;
    // The list holds each part as a length word followed by that many codes. For 2, 'a', 'b', 1,
    // 'c' with used 5, the parts start at 0 and 3, and the loop ends at 5.
    for (int32_t at = 0; at < used && at < kWorkArea;) {
        // The length is kept within what is left of the list after its own word, so the subspan
        // below cannot run past the end.
        const int32_t length = std::clamp(list[static_cast<std::size_t>(at)], 0, kWorkArea - at - 1);
        const int32_t element =
            new_text(std::span<const int32_t>(list).subspan(static_cast<std::size_t>(at) + 1, static_cast<std::size_t>(length)));
        int32_t error = 0;
        // Elements are numbered from 1 in the order of the parts. The first one that cannot be
        // placed ends the method with the error from ZEKRCE.
        if (!ZEKRCE(parts, index++, element, error)) return error;
        // The extra 1 steps over the length word, so the loop moves on even when a part is empty.
        at += length + 1;
    }
    return parts;
}

int32_t NXTRIM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXTRIM");
    Codes s;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "TRIM", s, result)) return result;
    // These defaults hold when the object is the only operand: options "RL" and the blank as the
    // character.
    std::string options = "RL";
    int32_t character = ' ';
    if (tokens.size() > 1) {
        Codes given;
        if (!operand_codes(tokens, 1, "TRIM", given, result)) return result;
        if (tokens.size() > 2) {
            Codes trimmed;
            if (!operand_codes(tokens, 2, "TRIM", trimmed, result)) return result;
            // The character is checked before the options, so when both texts are empty the error
            // is 147, not 148.
            if (trimmed.empty()) return NXERR(41, 147);
            // Only the first code of the third operand counts; the rest is ignored.
            character = trimmed[0];
        }
        if (given.empty()) return NXERR(41, 148);
        options.assign(given.begin(), given.end());
    }
    std::array<int32_t, kNxTextLimit> trimmed{};
    int32_t length = 0;
    ASTRIM(s, options, character, trimmed, length);
    return new_text(std::span<const int32_t>(trimmed).first(static_cast<std::size_t>(std::max(length, 0))));
}

int32_t NXRPLC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXRPLC");
    Codes s;
    Codes old_text;
    Codes new_text_codes;
    int32_t result = 0;
    if (!operand_codes(tokens, 0, "REPLACE", s, result) || !operand_codes(tokens, 1, "REPLACE", old_text, result) ||
        !operand_codes(tokens, 2, "REPLACE", new_text_codes, result)) {
        return result;
    }
    // Start and count are passed as 0 when they are left out, so a caller's explicit 0 has the
    // same effect as no operand.
    int32_t start = 0;
    int32_t count = 0;
    if (tokens.size() > 3 && !operand_number(tokens, 3, "REPLACE", start, result)) return result;
    if (tokens.size() > 4 && !operand_number(tokens, 4, "REPLACE", count, result)) return result;
    // Replacing can make the text longer than its source, so it is built in a work area of its own
    // size. new_text then cuts the result to kNxTextLimit.
    std::vector<int32_t> replaced(replace_work_area);
    int32_t length = 0;
    ASREPL(s, old_text, new_text_codes, start, count, replaced, length);
    return new_text(std::span<const int32_t>(replaced).first(static_cast<std::size_t>(std::max(length, 0))));
}

int32_t NXMCHW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMCHW");
    Codes s;
    Codes pattern;
    int32_t result = 0;
    if (!two_texts(tokens, "MATCHWILD", s, pattern, result)) return result;
    int32_t many = '*';
    int32_t one = '?';
    // Operand 3 may replace the sign for many characters and operand 4 the sign for one. Operands
    // after these are not looked at.
    for (std::size_t position = 2; position < tokens.size() && position < 4; ++position) {
        Codes given;
        if (!operand_codes(tokens, position, "MATCHWILD", given, result)) return result;
        // An empty text keeps the default sign, which lets a caller change the second sign and
        // leave the first as it is.
        if (!given.empty()) (position == 2 ? many : one) = given[0];
    }
    bool matched = false;
    int32_t status = 0;
    ASWILD(s, pattern, many, one, matched, status);
    // The status of ASWILD is itself the message number of the error, so a failed match is told
    // apart from FALSE.
    if (status != 0) return NXERR(2, status);
    return nx_new_boolean(matched);
}

}  // namespace krv

// ---- VTEXT, VVALUE and VLOGICAL ---------------------------------------------------
// A STRING itself, or the STRING element of an ARRAY that the index selects,
// as it is or converted to REAL or BOOLEAN.
namespace krv {
namespace {

// The STRING the call names; 0 with the error as the result.
int32_t string_of_call(std::span<const int32_t> tokens, int32_t& result) {
    // With no operands result is left untouched, so the callers return the 0 they set it to.
    if (tokens.empty()) return 0;
    // Any first operand other than an ARRAY is handed back as it is; its type is not checked
    // against STRING here.
    if (nx_type_name(tokens[0]) != "ARRAY") return tokens[0];
    double index = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], index)) {
        result = NXERR(2, 756);
        return 0;
    }
    // The index loses its fraction toward zero, so 2.9 selects element 2, and is clamped so that
    // the cast stays defined.
    const int32_t whole = static_cast<int32_t>(std::clamp(std::trunc(index), -2147483647.0, 2147483647.0));
    const int32_t element = ZEKGET(tokens[0], whole);
    if (element == 0) {
        // The message names the whole index that was looked up, not the REAL that was given.
        zek_set_message_name(1, std::to_string(whole));
        result = NXERR(2, 752);
        return 0;
    }
    if (nx_type_name(element) != "STRING") {
        result = NXERR(2, 769);
        return 0;
    }
    return element;
}

}  // namespace

// Returns the token of the STRING or the element itself; no new text is made.
int32_t NXVTEX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXVTEX");
    int32_t result = 0;
    const int32_t text = string_of_call(tokens, result);
    return text != 0 ? text : result;
}

int32_t NXVVAL(std::span<const int32_t> tokens, int32_t& count, int32_t& error) {
    const NxTrace trace("NXVVAL");
    int32_t result = 0;
    const int32_t text = string_of_call(tokens, result);
    if (text == 0) return result;
    // NXREAL expects an operand list, so the one token found is wrapped in a list of its own. The
    // array and index of the original call are not passed on.
    const std::array<int32_t, 1> source{text};
    return NXREAL(source, count, error);
}

int32_t NXVLOG(std::span<const int32_t> tokens, int32_t& count, int32_t& error) {
    const NxTrace trace("NXVLOG");
    int32_t result = 0;
    const int32_t text = string_of_call(tokens, result);
    if (text == 0) return result;
    // The same one-token list as in NXVVAL, here for the conversion to BOOLEAN.
    const std::array<int32_t, 1> source{text};
    return NXBOOL(source, count, error);
}

}  // namespace krv
