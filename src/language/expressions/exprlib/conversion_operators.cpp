// Conversions of expressions (opcode family 14): texts read as numbers,
// numbers, distances, logicals, elements, positions, directions and
// orientations written as text, the parts of a text, and words packed into
// name codes and back.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/text_functions.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using ConversionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Serves one conversion opcode at a time: run_conversion picks an operator, which pops its
// operands from the evaluation stacks, merges their statuses and pushes one result. Operands come
// off in reverse order of pushing, and the operators with several operands pop them all before
// judging a status, so a failed operand leaves the stacks level. A failure is pushed as an empty
// text or a plain failed number, which keeps a value in place for the next operator. The EXSTR
// routines have no text builder of their own: they let query routines append to the query buffer
// and take the characters back through query_text.
constexpr int32_t kNotANumber = 441;
constexpr int32_t kBadFormat = 443;
constexpr int32_t kDistanceTooLarge = 455;
// Far below the int32 range, so the whole inches of an accepted distance fit the integer that
// EXDST6 splits into feet and inches.
constexpr float kDistanceLimit = 1e8f;
constexpr int32_t kHashTooLong = 492;
constexpr int32_t kUnhashOutOfRange = 493;
// Limits both directions: hash_word refuses longer texts, and unhash_word sizes its buffer by it.
constexpr int32_t kHashWordLimit = 4;
constexpr int32_t kFirstLongNameCode = 1062882;  // codes from here name more than four letters
constexpr std::size_t kConversionWords = static_cast<std::size_t>(kTextPoolWords);

// Holds a result while it is built, with as many words as the text pool has. The span from text()
// views this object's own words, so it must not outlive the object; length is clamped there
// because the converters set it freely.
struct ConvertedText {
    std::vector<int32_t> words = std::vector<int32_t>(kConversionWords);
    int32_t length = 0;
    std::span<const int32_t> text() const {
        return std::span<const int32_t>(words).first(static_cast<std::size_t>(std::clamp(length, 0, kTextPoolWords)));
    }
};

// Characters beyond the room in text are dropped without a status, and length tells how many were
// kept.
void copy_characters(std::string_view characters, std::span<int32_t> text, int32_t& length) {
    length = static_cast<int32_t>(std::min(characters.size(), text.size()));
    // Going through unsigned char keeps bytes above 127 as 128 to 255 instead of negative words.
    for (int32_t i = 0; i < length; ++i) text[static_cast<std::size_t>(i)] = static_cast<unsigned char>(characters[i]);
}

// What a query routine appends, taken back out of the query buffer, which
// is left as it was.
template <typename Append>
void query_text(Append append, std::span<int32_t> text, int32_t& length) {
    // The length before the append marks where the new characters begin. With 10 before and 17
    // after, seven words are read back and the buffer is then returned to 10.
    int32_t before = 0;
    QULENG(before);
    append();
    int32_t after = 0;
    QULENG(after);
    // A length that went down would turn into a huge unsigned size, hence the floor of zero.
    std::vector<int32_t> appended(static_cast<std::size_t>(std::max(after - before, 0)));
    int32_t count = 0;
    QUXSTP(static_cast<int32_t>(appended.size()), appended, count);
    // The buffer is cut back after the characters have been extracted; the other order would lose
    // them.
    QUREST(before);
    length = std::min(count, static_cast<int32_t>(text.size()));
    std::copy_n(appended.begin(), length, text.begin());
}

// "D0" to "D6" (either case): the decimals, or -1.
int32_t display_decimals(std::span<const int32_t> format) {
    // The size test comes first so that both indexed reads are in range. "d3" gives 3, while "D7",
    // "D" and "D03" give -1.
    if (format.size() != 2 || (format[0] != 'D' && format[0] != 'd') || format[1] < '0' || format[1] > '6') return -1;
    return format[1] - '0';
}

std::string whole_number(int32_t value, std::string_view format) {
    std::array<char, 16> field{};
    const int32_t n = SYFMTI(value, format, field);
    return std::string(field.data(), static_cast<std::size_t>(std::clamp(n, 0, 16)));
}

// Counts a minus sign as well, since it measures the written number.
int32_t digits_of(int64_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

// The number read is pushed without a unit. A text that EXNUMB rejects is passed to MRSNCH, cut to
// the low byte of every word, before the 441 is pushed.
void read_number() {
    const PoppedText t = pop_text();
    if (t.status != 0) return push_plain_failure(t.status);
    float value = 0.0f;
    bool numeric = false;
    EXNUMB(t.text(), t.length(), value, numeric);
    if (!numeric) {
        std::string characters;
        for (const int32_t c : t.words) characters.push_back(static_cast<char>(c & 0xFF));
        MRSNCH(1, characters, static_cast<int32_t>(characters.size()));
        return push_plain_failure(kNotANumber);
    }
    EXPURE(value, unit_code::kPlain, 0);
}

// The format, when there is one, was pushed last and so comes off first. If both operands failed,
// the status of the format wins unless it is kValueUnset.
void write_number(bool formatted) {
    PoppedText format;
    if (formatted) format = pop_text();
    const RealOperand r = pop_real();
    const int32_t status = formatted ? EXDEF(format.status, r.status) : r.status;
    if (status != 0) return push_empty_text(status);
    ConvertedText out;
    int32_t written = 0;
    ASSTRG(r.value, format.text(), out.words, out.length, written);
    if (written != 0) return push_empty_text(written);
    push_text(out.text(), 0);
}

void write_distance() {
    const RealOperand r = pop_real();
    if (r.status != 0) return push_empty_text(r.status);
    ConvertedText out;
    int32_t status = 0;
    EXDIST(r.value, r.unit, out.words, out.length, status);
    push_text(out.text(), status);
}

// The pops mirror the push order value, feet, marks, fraction, n, zero_feet; changing one side
// alone would hand operands to the wrong parameter.
void write_feet_and_inches() {
    const LogicalOperand zero_feet = pop_logical();
    const RealOperand n = pop_real();
    const LogicalOperand fraction = pop_logical();
    const LogicalOperand marks = pop_logical();
    const LogicalOperand feet = pop_logical();
    const RealOperand value = pop_real();
    const int32_t status = EXDEF(EX3DEF(zero_feet.status, n.status, fraction.status),
                                 EX3DEF(marks.status, feet.status, value.status));
    if (status != 0) return push_empty_text(status);
    if (std::fabs(value.value) > kDistanceLimit) return push_empty_text(kDistanceTooLarge);
    // Checked before truncated_index so that a float too large for an index is never converted.
    if (!within_index_bound(n.value)) return push_empty_text(kIndexBeyondBound);
    ConvertedText out;
    EXDST6(value.value, truth(feet.value), truth(marks.value), truth(fraction.value), truncated_index(n.value),
           truth(zero_feet.value), out.words, out.length);
    push_text(out.text(), 0);
}

// Without a separator operand, ASPART receives the empty default. The part number's own failure
// comes before the range test, and an index out of bounds then takes part in the merge like an
// operand status.
void text_part(bool separated) {
    PoppedText separator;
    if (separated) separator = pop_text();
    const RealOperand n = pop_real();
    const PoppedText t = pop_text();
    const int32_t n_status = n.status != 0 ? n.status : (within_index_bound(n.value) ? 0 : kIndexBeyondBound);
    const int32_t status = separated ? EX3DEF(separator.status, n_status, t.status) : EXDEF(n_status, t.status);
    if (status != 0) return push_empty_text(status);
    ConvertedText out;
    ASPART(t.text(), truncated_index(n.value), separator.text(), out.words, out.length);
    push_text(out.text(), 0);
}

void write_reference() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    EXPOFE(reference, type, status);
    ConvertedText out;
    // On failure out keeps length 0, so an empty text is pushed along with the status;
    // write_logical and write_orientation work the same way.
    if (status == 0) EXSTRF(reference, out.words, out.length);
    push_text(out.text(), status);
}

void write_logical() {
    const LogicalOperand l = pop_logical();
    ConvertedText out;
    if (l.status == 0) EXSTRL(truth(l.value), out.words, out.length);
    push_text(out.text(), l.status);
}

// position chooses between a position and a direction; both arrive on the position stack as three
// values.
void write_position(bool position, bool formatted) {
    PoppedText format;
    if (formatted) format = pop_text();
    const PositionOperand p = pop_position();
    const int32_t status = formatted ? EXDEF(format.status, p.status) : p.status;
    if (status != 0) return push_empty_text(status);
    ConvertedText out;
    int32_t written = 0;
    EXSTRP(p.values, position, format.text(), format.length(), out.words, out.length, written);
    push_text(out.text(), written);
}

void write_orientation() {
    const PositionOperand p = pop_position();
    ConvertedText out;
    if (p.status == 0) EXSTRO(p.values, out.words, out.length);
    push_text(out.text(), p.status);
}

void hash_word() {
    PoppedText t = pop_text();
    if (t.status != 0) return push_plain_failure(t.status);
    if (t.length() > kHashWordLimit) return push_plain_failure(kHashTooLong);
    // The words pass through UPCINT before HSHPK6 reads them, so the code is made from what UPCINT
    // leaves there.
    UPCINT(t.words);
    int32_t code = 0;
    HSHPK6(t.text(), t.length(), code);
    // A float holds whole numbers exactly up to 16777216, well above kFirstLongNameCode, so the
    // code of a short word survives the cast.
    EXPURE(static_cast<float>(code), unit_code::kPlain, 0);
}

void unhash_word() {
    const RealOperand r = pop_real();
    if (r.status != 0) return push_empty_text(r.status);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. It
    // must precede the integer cast, which is undefined for values out of range.
    if (!(r.value >= 0.0f && r.value < kIndexBound)) return push_empty_text(kUnhashOutOfRange);
    const int32_t code = static_cast<int32_t>(std::nearbyint(r.value));
    // Tested after rounding: 1062881.75 becomes 1062882 and is refused.
    if (code >= kFirstLongNameCode) return push_empty_text(kUnhashOutOfRange);
    std::array<int32_t, kHashWordLimit> word{};
    int32_t length = 0;
    HSHTXT(code, word, kHashWordLimit, length);
    push_text(std::span<const int32_t>(word).first(static_cast<std::size_t>(std::clamp(length, 0, kHashWordLimit))), 0);
}

}  // namespace

// The odd-looking pairs differ by one extra operand on top: 1403, 1408, 1412 and 1414 are the
// forms with a format or separator.
void run_conversion(int32_t opcode) {
    switch (opcode) {
        case 1401: return read_number();
        case 1402: return write_number(false);
        case 1403: return write_number(true);
        case 1404: return write_distance();
        case 1406: return write_feet_and_inches();
        case 1407: return text_part(false);
        case 1408: return text_part(true);
        case 1409: return write_reference();
        case 1410: return write_logical();
        case 1411: return write_position(true, false);
        case 1412: return write_position(true, true);
        case 1413: return write_position(false, false);
        case 1414: return write_position(false, true);
        case 1415: return write_orientation();
        case 1416: return hash_word();
        case 1417: return unhash_word();
        default: {
            EvaluationStacksRecord& s = evaluation_stacks();
            // An unknown opcode, 1405 among them, pops and pushes nothing. An error already
            // recorded is kept, so the first cause is the one reported.
            if (s.error == 0) s.error = kDamagedEvaluation;
        }
    }
}

// Writes the sign, then works on the magnitude: optional feet, whole inches, then a fraction or
// decimals. For 30.5 with feet, marks, fraction and n = 4, whole is 30 and the numerator 2 of 4,
// reduced to 1/2; the split gives 2 feet and 6 inches, so the text is 2'- followed by the 6 in its
// two-place field, a blank and 1/2".
void EXDST6(float value, bool feet, bool marks, bool fraction, int32_t n, bool zero_feet, std::span<int32_t> text,
            int32_t& length) {
    const ConversionTrace trace("exprlib/EXDST6");
    std::string out;
    if (value < 0.0f) out += '-';
    // The callers refuse magnitudes above 1e8; a larger one is capped so that
    // its whole inches stay a whole number.
    double a = std::min(std::fabs(static_cast<double>(value)), 1e9);
    // std::min hands a NaN in its first argument through, so the cap does not remove it, and
    // casting it to an integer would be undefined.
    if (std::isnan(a)) a = 0.0;
    int32_t whole = static_cast<int32_t>(a);
    int32_t denominator = 1;
    int32_t numerator = 0;
    int32_t field = 0;
    if (fraction) {
        denominator = std::max(n, 1);
        // Adding half a step before truncating rounds to the nearest step. With n = 4, 5.9 gives
        // (0.9 + 0.125) * 4 = 4.1, so 4.
        numerator = static_cast<int32_t>((a - whole + 1.0 / (2.0 * denominator)) * denominator);
        if (numerator > 0) {
            const int32_t divisor = std::gcd(numerator, denominator);
            numerator /= divisor;
            denominator /= divisor;
            // A fraction rounded up to a full inch reduces to 1/1 and is carried. This has to
            // happen before feet are split off: 11.9 with n = 4 becomes 12 and then 1 foot 0, not
            // 0 feet 12.
            if (numerator == denominator) {
                ++whole;
                numerator = 0;
            }
        }
        // Room for the widest fraction: with n = 16 that is 15/16, two digits, two digits and a
        // slash, so 5. The subtraction is in 64 bits so that it cannot overflow.
        field = digits_of(static_cast<int64_t>(n) - 1) + digits_of(n) + 1;
    }
    bool feet_written = false;
    if (feet) {
        const int32_t count = whole / 12;
        whole -= 12 * count;
        // The decimal form prints a and the fraction form prints whole, so both have to lose the
        // feet.
        a -= 12.0 * count;
        if (zero_feet || count > 0) {
            out += std::to_string(count) + "'";
            if (marks) out += '-';
            feet_written = true;
        }
    }
    if (fraction) {
        // Half an inch without feet or zero_feet comes out as 1/2 with no leading zero.
        const bool whole_written = zero_feet || feet_written || whole > 0;
        if (whole_written) {
            out += feet_written ? whole_number(whole, marks ? "R2" : "I2") : std::to_string(whole);
        }
        // After written whole inches, both branches below add one character plus at least this
        // width, padding with blanks, so values with and without a fraction line up in columns.
        const std::size_t width = static_cast<std::size_t>(marks ? field + 1 : field);
        if (numerator > 0) {
            if (whole_written) out += marks ? ' ' : '.';
            const std::size_t began = out.size();
            out += std::to_string(numerator) + "/" + std::to_string(denominator);
            if (marks) out += '"';
            if (out.size() - began < width) out.append(width - (out.size() - began), ' ');
        } else {
            if (whole_written) out += marks ? '"' : ' ';
            out.append(width, ' ');
        }
    } else {
        const int32_t decimals = std::clamp(n, 0, 9);
        std::string format = "F" + std::to_string(decimals);
        // The R number counts two inch digits, the point and the decimals, so n = 2 after feet
        // gives F2R5.
        if (feet_written) format += "R" + std::to_string(decimals + 3);
        std::array<char, 64> written{};
        const int32_t count = std::clamp(SYFMTR(static_cast<float>(a), format, written), 0, 64);
        std::string number(written.data(), static_cast<std::size_t>(count));
        // Without marks no dash follows the foot mark, so a leading blank is filled with a zero to
        // keep feet and inches joined.
        if (feet_written && !marks && !number.empty() && number[0] == ' ') number[0] = '0';
        if (decimals == 0 && !number.empty() && number.back() == '.') number.pop_back();
        out += number;
        if (marks) out += '"';
    }
    // Cut here to the common limit; copy_characters may shorten the text further to the caller's
    // room.
    if (out.size() > kFeetInchTextLimit) out.resize(kFeetInchTextLimit);
    copy_characters(out, text, length);
}

void EXSTRF(std::span<const int32_t, 2> reference, std::span<int32_t> text, int32_t& length) {
    const ConversionTrace trace("exprlib/EXSTRF");
    query_text([&] { QADRFF(reference, 3, 1); }, text, length);
}

void EXSTRL(bool logical, std::span<int32_t> text, int32_t& length) {
    const ConversionTrace trace("exprlib/EXSTRL");
    query_text([&] { QADMSG(logical ? 419 : 420, 62); }, text, length);
}

void EXSTRP(std::span<const float, 3> values, bool position, std::span<const int32_t> format, int32_t format_length,
            std::span<int32_t> text, int32_t& length, int32_t& status) {
    const ConversionTrace trace("exprlib/EXSTRP");
    status = 0;
    length = 0;
    // Bounds the format by both its span and format_length, with a negative length counting as
    // empty. An empty format selects the default writers, so a formatted opcode given an empty
    // text acts like the unformatted one.
    const std::span<const int32_t> given = format.first(std::min(format.size(), static_cast<std::size_t>(std::max(format_length, 0))));
    if (given.empty()) {
        return query_text([&] { position ? QADPOS(values) : QADDIR(values, 0); }, text, length);
    }
    const int32_t decimals = display_decimals(given);
    if (decimals < 0) {
        // length is still 0 here, so a bad format yields an empty text with 443.
        status = kBadFormat;
        return;
    }
    query_text(
        [&] {
            if (position) return QADPSD(values, decimals, decimals, UQPREC(kUnitFeetInches, 1), true);
            QADDRD(values, 0, decimals);
        },
        text, length);
}

void EXSTRO(std::span<const float, 3> angles, std::span<int32_t> text, int32_t& length) {
    const ConversionTrace trace("exprlib/EXSTRO");
    std::array<float, 9> axes{};
    // The three angles are turned into nine axis values first, because QADORI is handed axes and
    // not angles.
    GTORI1(axes, angles);
    query_text([&] { QADORI(axes); }, text, length);
}

}  // namespace krv
