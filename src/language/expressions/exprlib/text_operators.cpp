// The text functions of expressions (opcode family 13): lengths and display
// widths, case, parts by position and by search, joining, trimming,
// wildcard matching, counting and replacing, a reference's place in a list
// and the order of two dates. Positions count from 1; in the multibyte
// character mode the D-forms count displayed columns.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/dates/dates.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

// Runs one text operator on the evaluation stacks. run_text_operator picks a function by opcode;
// the function pops its operands, last pushed first, and pushes one result. The single-text
// operators hand the operand's status on with their answer, while the others merge the statuses of
// their operands and, when the outcome is not zero, push an empty text, zero or false with it.
// Operands are popped before any such early return, so the stacks stay in step. Texts are
// sequences of character codes, and cut, trimmed or replaced ones are built in a TextResult by the
// system text routines.
constexpr int32_t kJoinedTooLong = 442;
constexpr std::size_t kJoinedLimit = 1000;
constexpr int32_t kWildcardNotOneCharacter = 463;
constexpr int32_t kWildcardsEqual = 464;
constexpr int32_t kTrimCharacterEmpty = 489;
constexpr int32_t kBlankCode = ' ';

// A text result built in a work area of the pool's size.
struct TextResult {
    std::vector<int32_t> words = std::vector<int32_t>(kTextPoolWords);
    int32_t length = 0;
    // The length a text routine reports is held between 0 and the pool size before the span is
    // taken, so a negative length pushes an empty text and a longer one is cut. The words must
    // number at least kTextPoolWords, or the span could run past them; enlarge the vector, never
    // shrink it.
    void push(int32_t status) {
        push_text(std::span<const int32_t>(words).first(static_cast<std::size_t>(std::clamp(length, 0, kTextPoolWords))),
                  status);
    }
};

// Both ends are 1-based and inclusive: from 2 to 4 of ABCDE is BCD.
void push_extract(const PoppedText& t, int32_t from, int32_t to) {
    TextResult r;
    ASEXTR(t.text(), from, to, r.words, r.length);
    r.push(0);
}

// Takes the same arguments as push_extract so that substring can choose between the two by
// pointer, but here from and to are display columns.
void push_display_extract(const PoppedText& t, int32_t from, int32_t to) {
    TextResult r;
    ASEX16(t.text(), from, to, r.words, r.length);
    r.push(0);
}

bool multibyte() { return UQMBYT() > 0; }

// A real operand taken as a position or count: its status, 460 beyond the
// index bound.
int32_t index_status(const RealOperand& r) {
    // The operand's own status goes first, because the value of a failed operand is not worth
    // testing against the bound.
    if (r.status != 0) return r.status;
    return within_index_bound(r.value) ? 0 : kIndexBeyondBound;
}

void text_length() {
    const PoppedText t = pop_text();
    EXPURE(static_cast<float>(t.length()), unit_code::kPlain, t.status);
}

void display_width() {
    const PoppedText t = pop_text();
    EXPURE(static_cast<float>(CHMBDW(t.text())), unit_code::kPlain, t.status);
}

// The codes are changed in place in the popped operand, and its status is pushed unchanged beside
// them.
void change_case(bool upper) {
    PoppedText t = pop_text();
    if (upper) {
        UPCINT(t.words);
    } else {
        LOCINT(t.words);
    }
    push_text(t.text(), t.status);
}

// SUBS and DSUBS: with a count when counted; length is the text's extent in
// the units extracted.
void substring(bool counted, bool display) {
    RealOperand count;
    if (counted) count = pop_real();
    const RealOperand start = pop_real();
    const PoppedText t = pop_text();
    // An index beyond the bound becomes a status here, before truncated_index is applied to the
    // values below.
    const int32_t status = counted ? EX3DEF(index_status(count), index_status(start), t.status)
                                   : EXDEF(index_status(start), t.status);
    if (status != 0) return push_empty_text(status);
    const bool columns = display && multibyte();
    const auto extract = columns ? push_display_extract : push_extract;
    // Positions far outside the text are held in a range the sums cannot
    // leave; clipping to the text comes after.
    const int64_t length = columns ? CHMBDW(t.text()) : t.length();
    // The position is widened to 64 bits so that the sums with length and count below cannot
    // overflow before range narrows them.
    const int64_t n = truncated_index(start.value);
    const auto range = [&](int64_t from, int64_t to) {
        constexpr int64_t kFar = 1'000'000'000;
        return extract(t, static_cast<int32_t>(std::clamp(from, -kFar, kFar)),
                       static_cast<int32_t>(std::clamp(to, -kFar, kFar)));
    };
    // Without a count, a positive start runs to the end and a negative one marks the last
    // character kept, counted from the end. In ABCDE, 2 gives BCDE (2 to 5) and -2 gives ABCD (1
    // to 5 - 2 + 1 = 4). A start of 0 asks for 1 to 6, one past the end.
    if (!counted) return n >= 1 ? range(n, length) : range(1, length + n + 1);
    const int64_t m = truncated_index(count.value);
    if (m == 0) return push_empty_text(0);
    // A negative start counts from the end, and a negative count runs backwards, ending at the
    // start position. In ABCDE, start -2 is position 4: count 2 asks for 4 to 5, DE, and count -2
    // asks for 5 - 2 - 2 + 2 = 3 to 4, CD.
    if (n < 0) {
        const int64_t from = length + n + 1;
        return m >= 1 ? range(from, from + m - 1) : range(length + n + m + 2, from);
    }
    // From the front, start 2 with count 3 gives positions 2 to 4, and start 4 with count -2 gives
    // 3 to 4. A start of 0 also comes here, so count 3 asks for 0 to 2.
    return m >= 1 ? range(n, n + m - 1) : range(n + m + 1, n);
}

// The text and the text searched for, with their status.
struct SearchOperands {
    PoppedText text;
    PoppedText sought;
    int32_t status = 0;
};

// The text searched for is on top of the stack, so it is popped before the text it is sought in.
SearchOperands search_operands() {
    SearchOperands s;
    s.sought = pop_text();
    s.text = pop_text();
    s.status = EXDEF(s.sought.status, s.text.status);
    return s;
}

void after_or_before(bool after) {
    const SearchOperands s = search_operands();
    if (s.status != 0) return push_empty_text(s.status);
    // An empty search text counts as met in front of the first character: everything lies after it
    // and nothing before it.
    if (s.sought.words.empty()) return after ? push_text(s.text.text(), 0) : push_empty_text(0);
    int32_t first = 0;
    int32_t last = 0;
    bool found = false;
    ASFIND(s.text.text(), s.sought.text(), first, last, found);
    // Without a match the roles turn round: nothing comes after, and the whole text comes before.
    if (!found) return after ? push_empty_text(0) : push_text(s.text.text(), 0);
    // ASFIND gives the match's first and last positions. For "-" in "ab-cd" both are 3, so after
    // takes 4 to 5, "cd", and before takes 1 to 2, "ab".
    if (after) return push_extract(s.text, last + 1, s.text.length());
    push_extract(s.text, 1, first - 1);
}

void match_position(bool display) {
    const SearchOperands s = search_operands();
    if (s.status != 0) return push_plain_failure(s.status);
    // An empty search text keeps this 1, and a search without a match answers 0.
    int32_t position = 1;
    if (!s.sought.words.empty()) {
        int32_t last = 0;
        bool found = false;
        ASFIND(s.text.text(), s.sought.text(), position, last, found);
        if (!found) position = 0;
        if (found && display && multibyte()) {
            // The column is the width of what precedes the match, plus one: a match at character 3
            // after two characters of two columns each answers 5. The branch needs found, since
            // position - 1 must not be negative.
            position = CHMBDW(s.text.text().first(static_cast<std::size_t>(position - 1))) + 1;
        }
    }
    EXPURE(static_cast<float>(position), unit_code::kPlain, 0);
}

void join() {
    const PoppedText right = pop_text();
    const PoppedText left = pop_text();
    const int32_t status = EXDEF(right.status, left.status);
    if (status != 0) return push_empty_text(status);
    // The limit is on character codes, not columns: 1000 in all is accepted, 1001 answers 442.
    if (left.words.size() + right.words.size() > kJoinedLimit) return push_empty_text(kJoinedTooLong);
    std::vector<int32_t> joined = left.words;
    joined.insert(joined.end(), right.words.begin(), right.words.end());
    push_text(joined, 0);
}

void occurrences() {
    const SearchOperands s = search_operands();
    if (s.status != 0) return push_plain_failure(s.status);
    int32_t count = 0;
    ASCOUN(s.text.text(), s.sought.text(), count);
    EXPURE(static_cast<float>(count), unit_code::kPlain, 0);
}

// The option letters of TRIM: at most four; an empty option is one blank.
std::string trim_options(const PoppedText& o) {
    std::string options;
    for (std::size_t i = 0; i < std::min<std::size_t>(o.words.size(), 4); ++i) {
        // Just the low eight bits of each code are kept, as ASTRIM takes its options as a plain
        // string.
        options.push_back(static_cast<char>(o.words[i] & 0xFF));
    }
    return options.empty() ? std::string(" ") : options;
}

// The operands are pushed as text, option, character, and the optional ones are popped from the
// top. With the text alone, the options are "LR" and the character is a blank.
void trim(int32_t operands) {
    PoppedText character;
    PoppedText option;
    if (operands == 3) character = pop_text();
    if (operands >= 2) option = pop_text();
    const PoppedText t = pop_text();
    int32_t status = t.status;
    if (operands == 2) status = EXDEF(option.status, t.status);
    if (operands == 3) status = EX3DEF(character.status, option.status, t.status);
    if (status != 0) return push_empty_text(status);
    // This test must come before character.words[0] is read below. A character operand longer than
    // one code is accepted, and its first code is used.
    if (operands == 3 && character.words.empty()) return push_empty_text(kTrimCharacterEmpty);
    const std::string options = operands == 1 ? std::string("LR") : trim_options(option);
    TextResult r;
    ASTRIM(t.text(), options, operands == 3 ? character.words[0] : kBlankCode, r.words, r.length);
    r.push(0);
}

// MATCHWILD with two to four operands.
void match_wild(int32_t operands) {
    PoppedText single;
    PoppedText many;
    // Pushed order is text, pattern, many-character wildcard, one-character wildcard. With three
    // operands the last is therefore the many-character one, and the other stays '?'.
    if (operands == 4) single = pop_text();
    if (operands >= 3) many = pop_text();
    const PoppedText pattern = pop_text();
    const PoppedText t = pop_text();
    int32_t status = EXDEF(pattern.status, t.status);
    if (operands == 3) status = EX3DEF(many.status, pattern.status, t.status);
    if (operands == 4) status = EX4DEF(single.status, many.status, pattern.status, t.status);
    if (status != 0) return push_logical(false, status);
    int32_t many_code = '*';
    int32_t one_code = '?';
    if (operands >= 3) {
        if (many.words.size() != 1 || (operands == 4 && single.words.size() != 1)) {
            return push_logical(false, kWildcardNotOneCharacter);
        }
        many_code = many.words[0];
        if (operands == 4) one_code = single.words[0];
        // The defaults take part in this comparison: with three operands, giving '?' as the
        // many-character wildcard answers 464.
        if (many_code == one_code) return push_logical(false, kWildcardsEqual);
    }
    // Trailing blanks are dropped from the pattern but not from the text. The span points into
    // pattern, which must stay alive until the match is done.
    std::span<const int32_t> p = pattern.text();
    while (!p.empty() && p.back() == kBlankCode) p = p.first(p.size() - 1);
    bool matched = false;
    // An empty text is answered here without ASWILD: it matches when the trimmed pattern is
    // exactly one many-character wildcard.
    if (t.words.empty()) {
        matched = p.size() == 1 && p[0] == many_code;
    } else {
        int32_t ignored = 0;
        ASWILD(t.text(), p, many_code, one_code, matched, ignored);
    }
    push_logical(matched, 0);
}

void empty_test() {
    const PoppedText t = pop_text();
    // A text with a non-zero status is not reported as empty: the answer is false, and the status
    // goes with it.
    push_logical(t.status == 0 && t.words.empty(), t.status);
}

void replace(int32_t operands) {
    RealOperand count;
    RealOperand first;
    if (operands == 5) count = pop_real();
    // The fourth operand says which occurrence to start from and the fifth how many; ASREPL is
    // given 0 for each one that is absent.
    if (operands >= 4) first = pop_real();
    const PoppedText replacement = pop_text();
    const PoppedText searched = pop_text();
    const PoppedText t = pop_text();
    int32_t status = EX3DEF(replacement.status, searched.status, t.status);
    if (operands >= 4) status = EXDEF(index_status(first), status);
    if (operands == 5) status = EXDEF(index_status(count), status);
    if (status != 0) return push_empty_text(status);
    TextResult r;
    // ASREPL needs at least replace_work_area words to work in, which may exceed the pool. What is
    // pushed is still held to the pool's size.
    r.words.resize(std::max<std::size_t>(r.words.size(), replace_work_area));
    ASREPL(t.text(), searched.text(), replacement.text(), operands >= 4 ? truncated_index(first.value) : 0,
           operands == 5 ? truncated_index(count.value) : 0, r.words, r.length);
    r.push(0);
}

// The list of references goes with the test, whatever it answers.
void reference_in_list() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t reference_status = 0;
    EXPOFE(reference, type, reference_status);
    // Ask about the list before EXPOIA pops it, because the question concerns what is on top of
    // the stack.
    const bool list_given = reference_list_on_top();
    std::array<int32_t, kIntegerArrayPool> pair{};
    int32_t words = 0;
    int32_t list_status = 0;
    EXPOIA(pair, words, list_status);
    const int32_t status = EXDEF(reference_status, list_status);
    const bool listed = list_given && words >= 2 && pair[0] != 0 && HQEXST(pair[0]);
    // The search must precede HDLTEL, which removes the element that holds the list. The removal
    // does not depend on status, so a failed reference does not leave the scratch element behind.
    const bool found = status == 0 && listed && INSPLL(pair[0], pair[1], reference, 0) > 0;
    if (listed) HDLTEL(pair[0]);
    push_logical(found, status);
}

void later_date() {
    const PoppedText second = pop_text();
    const PoppedText first = pop_text();
    const int32_t status = EXDEF(second.status, first.status);
    if (status != 0) return push_logical(false, status);
    int32_t date_status = 0;
    // The operand popped first, the later one written, is AFTERD's first date. A non-zero status
    // from AFTERD forces the answer to false.
    const bool later = AFTERD(second.text(), second.length(), first.text(), first.length(), date_status);
    push_logical(date_status == 0 && later, date_status);
}

}  // namespace

void run_text_operator(int32_t opcode) {
    switch (opcode) {
        case 1301: return text_length();
        case 1302: return change_case(true);
        case 1303: return change_case(false);
        case 1304: return substring(false, false);
        case 1305: return substring(true, false);
        case 1306: return after_or_before(true);
        case 1307: return after_or_before(false);
        case 1308: return match_position(false);
        case 1309: return join();
        case 1310: return display_width();
        case 1311: return match_position(true);
        case 1312: return substring(false, true);
        case 1313: return substring(true, true);
        case 1314: return trim(1);
        case 1315: return trim(2);
        case 1316: return trim(3);
        case 1317: return match_wild(2);
        case 1318: return match_wild(3);
        case 1319: return match_wild(4);
        case 1320: return empty_test();
        case 1321: return occurrences();
        case 1322: return replace(3);
        case 1323: return replace(4);
        case 1324: return replace(5);
        case 1325: return reference_in_list();
        case 1326: return later_date();
        default: {
            // An unknown opcode pops and pushes nothing. The error is set just when none is
            // recorded, so that the first cause is kept.
            EvaluationStacksRecord& s = evaluation_stacks();
            if (s.error == 0) s.error = kDamagedEvaluation;
        }
    }
}

}  // namespace krv
