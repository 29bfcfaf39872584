// The formatter of queried values: one form for each data-type code, the real
// rules that choose the unit a real is shown in, and the copy of numeric
// values that the VAR command reads back from the query area.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbscroutines/plug_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/position_operands.h"
#include "model/catalogue/unit_settings.h"
#include "query/query_codes.h"
#include "query/selection_text.h"
#include "query/value_formatting.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using FormatTrace = RoutineTrace<kQueryLibrariesFlag>;
using FormattingPlug = void(std::span<const float>, int32_t, int32_t, int32_t, int32_t);

// The key QFORMT gives to tell_module before it falls back on QEXDFL.
constexpr int32_t kFormattingPlugKey = 'G';
constexpr int32_t kAreaCode = name_code("SQIN");
constexpr int32_t kVolumeCode = name_code("CUIN");
// Divisors for areas and volumes held in millimetres; 645.16 is 25.4 squared.
constexpr float kSquareInch = 645.16f;
constexpr float kCubicInch = 16387.0625f;
constexpr int32_t kNotATextModule = 66;
constexpr int32_t kNotAText = 51;
// This value ends a p-point list early; it is not shown itself.
constexpr int32_t kEndOfPpoints = 1000;

// The values of a part of the block that count asks for, never more than
// the part holds.
template <typename T>
std::span<const T> first_of(std::span<const T> part, int32_t count) {
    // A negative count gives an empty span, because it is raised to 0 before the cast to an
    // unsigned size.
    return part.first(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), part.size()));
}

int32_t size_of(std::span<const float> values) { return static_cast<int32_t>(values.size()); }

// The query area element the VAR command reads: one word a value, type
// word 1 for reals and 0 for integers and logicals.
void keep_reals(std::span<const float> values) {
    // The element is created, filled, typed and only then handed to QUACIN. If it stays 0 after
    // HCRTEL, the copy for VAR is dropped, while the text in the query buffer is unaffected.
    int32_t element = 0;
    HCRTEL(query_buffer_record().area, size_of(values), 0, element);
    if (element == 0) return;
    HPUTRA(element, 1, values, size_of(values));
    HTYPEL(element, 1);
    QUACIN(element);
}

// The same steps as keep_reals, with type word 0.
void keep_integers(std::span<const int32_t> values) {
    int32_t element = 0;
    const auto n = static_cast<int32_t>(values.size());
    HCRTEL(query_buffer_record().area, n, 0, element);
    if (element == 0) return;
    HPUTIA(element, 1, values, n);
    HTYPEL(element, 0);
    QUACIN(element);
}

bool plain_number(int32_t unit) {
    // The code "UKNO" is a plain number here, while the similar "UNKN" is replaced by the distance
    // unit in shown_unit. Swapping the two changes which values get a unit.
    return unit == name_code("NONE") || unit == kUnitPlainNumber || unit == name_code("UKNO") || unit == 0;
}

// A length not converted yet is in the distance unit.
int32_t shown_unit(int32_t unit) { return unit == name_code("UNKN") ? QDISUN() : unit; }

// The order of the tests is the rule: areas and volumes first, then plain numbers, then bore and
// distance units that agree. The value's own unit counts only when none of these applies.
void reals_by_rules(std::span<const float> values, int32_t unit, int32_t attribute, int32_t mode) {
    const auto n = static_cast<int32_t>(values.size());
    if (unit == kAreaCode || unit == kVolumeCode) {
        // Areas and volumes are shown as stored when the distance unit is millimetres. Otherwise
        // they are divided: an area of 1290.32 becomes 2.
        if (QDISUN() == kUnitMillimetres) return QADRA(values, n);
        const float per = unit == kAreaCode ? kSquareInch : kCubicInch;
        // The caller must not pass more than kValueBlockWords values, since the loop writes by
        // index into this fixed array.
        std::array<float, kValueBlockWords> scaled{};
        for (std::size_t i = 0; i < values.size(); ++i) scaled[i] = values[i] / per;
        return QADRA(scaled, n);
    }
    if (plain_number(unit)) return QADRA(values, n);
    const int32_t bore = QBORUN();
    const int32_t distance = QDISUN();
    if (bore == kUnitFeetInches && distance == kUnitFeetInches) {
        // Feet and inches need a known attribute and a mode other than 2 and 3; otherwise the same
        // length is shown in inches alone.
        const bool feet = attribute != 0 && mode != 2 && mode != 3;
        return QADRAU(values, n, feet ? kUnitFeetInches : kUnitInches);
    }
    if (bore == kUnitInches && distance == kUnitInches) return QADRAU(values, n, kUnitInches);
    if (bore == kUnitMillimetres && distance == kUnitMillimetres) return QADRAU(values, n, kUnitMillimetres);
    // Reached when bore and distance units differ, or agree on a unit not handled above.
    QADRAU(values, n, shown_unit(unit));
}

void show_reals(std::span<const float> values, int32_t unit, int32_t attribute, int32_t mode) {
    reals_by_rules(values, unit, attribute, mode);
    // VAR gets the values as stored, not as shown: the area displayed as 2 square inches is kept
    // as 1290.32.
    keep_reals(values);
}

std::span<const int32_t, 2> reference_at(std::span<const int32_t> words, std::size_t entry, std::size_t width) {
    // The span is built from a bare pointer, so the caller must have checked that both words of
    // the entry exist.
    return std::span<const int32_t, 2>(words.data() + entry * width, 2);
}

bool is_tube(std::span<const int32_t> words, std::size_t entry, std::size_t width) {
    // A width of 2 means there is no type word to read, so such an entry is never taken for a
    // tube.
    return width > 2 && words[entry * width + 2] == kImpliedTubeType;
}

bool null_reference(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

void element_name(std::span<const int32_t, 2> reference) { QADRFL(reference, 3, 0, kFullNameFlag); }

void references(std::span<const int32_t> words, int32_t count, int32_t mode) {
    // Here count is a number of entries, not of words, and is cut to the whole entries the block
    // holds.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() / kReferenceEntryWords);
    for (std::size_t i = 0; i < n; ++i) {
        const auto reference = reference_at(words, i, kReferenceEntryWords);
        if (mode == 1 && n > 1) {
            // Skipped null references still use up their number: if the second of three is null,
            // the lines are numbered 1 and 3.
            if (null_reference(reference)) continue;
            QADNL();
            // The extra blank lines up the numbers 1 to 9 with those of two digits.
            if (i + 1 < 10) QADAS1(' ');
            QADI1(static_cast<int32_t>(i + 1));
            QADAS1(' ');
        } else if (mode == 3 && n > 1) {
            // In mode 3 a dollar sign and a new line come before all entries but the first, so the
            // list does not end with a dangling dollar sign.
            if (i > 0) {
                QADAS1('$');
                QADNL();
            }
            QADAS1(' ');
        } else if (i > 0) {
            QADAS1(' ');
        }
        if (is_tube(words, i, kReferenceEntryWords)) QADCHN("ileave tube of ");
        element_name(reference);
    }
}

void members(std::span<const int32_t> words, int32_t count, int32_t mode) {
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() / kReferenceEntryWords);
    // The new line and the QGENIN call happen even when there are no members. QGENIN has to stay
    // ahead of the first QMENAM and runs once for the whole list.
    QADNL();
    QGENIN();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < 10) QADAS1(' ');
        if (mode == 1) {
            QADI1(static_cast<int32_t>(i + 1));
            QADAS1(' ');
        }
        QMENAM(reference_at(words, i, kReferenceEntryWords));
    }
}

void logicals(std::span<const int32_t> values) {
    std::array<int32_t, kValueBlockWords> kept{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) QADAS1(' ');
        // Only the lowest bit decides: 3 and -1 are true, 2 is false. The copy for VAR is reduced
        // to 1 or 0 in the same way, so it agrees with the text.
        const bool on = (values[i] & 1) != 0;
        QADCHS(on ? "true" : "false");
        kept[i] = on ? 1 : 0;
    }
    keep_integers(std::span<const int32_t>(kept).first(values.size()));
}

void text(std::span<const int32_t> characters, int32_t code, int32_t mode) {
    const auto n = static_cast<int32_t>(characters.size());
    // The length test comes first because the later tests index the first two and the last two
    // characters. The shortest bracketed text is an opening bracket, two blanks and a closing
    // bracket.
    const bool bracketed = n >= 4 && characters[0] == '(' && characters[1] == ' ' &&
                           characters[characters.size() - 2] == ' ' && characters.back() == ')';
    // In mode 3 the text goes through QADASR, except for plain text and for characters already in
    // the bracketed form. These two, and all texts in other modes, use QADASC.
    if (mode == 3 && code != value_code::kPlainText && !(code == value_code::kCharacters && bracketed)) {
        return QADASR(characters, n);
    }
    QADASC(characters, n);
}

// Three values of a position, direction or orientation; false for another
// count.
bool geometry(int32_t code, std::span<const float> values) {
    // Another count is refused before anything is written or kept, so QFORMT can show the values
    // as ordinary reals without doubling the output. It also guards the span of exactly three
    // below.
    if (values.size() != 3) return false;
    keep_reals(values);
    const std::span<const float, 3> three(values.data(), 3);
    if (code == value_code::kPosition) {
        QADPOS(three);
    } else if (code == value_code::kDirection) {
        QADDIR(three, 0);
    } else {
        // An orientation is kept for VAR as its three values, but GTORI1 turns them into nine
        // before QADORI writes them.
        std::array<float, 9> axes{};
        MUNIT(axes);
        GTORI1(axes, three);
        QADORI(axes);
    }
    return true;
}

void ppoints(std::span<const int32_t> values) {
    // Numbers below 100 are P points, the others T points less 100: the values 3, 104, 1000 give
    // "P3 T4".
    for (std::size_t i = 0; i < values.size() && values[i] != kEndOfPpoints; ++i) {
        if (i > 0) QADAS1(' ');
        QADAS1(values[i] < 100 ? 'P' : 'T');
        QADI1(values[i] < 100 ? values[i] : values[i] - 100);
    }
}

using TextWriter = void(std::span<const int32_t>, std::span<char>, int32_t&, int32_t&);

// A stored selection or rule turned back into its text; "unset" for none.
void stored_text(TextWriter writer, std::span<const int32_t> words, int32_t count) {
    if (count <= 0) return QADCHS("unset");
    std::array<char, 2000> characters{};
    int32_t length = 0;
    int32_t status = 0;
    writer(first_of(words, count), characters, length, status);
    // A writer that fails leaves a message in the buffer in place of the text.
    if (status != 0) return QADMSG(kNotAText, kNotATextModule);
    // The length is held within the array, whatever the writer answered, and is passed on
    // separately because the view covers all 2000 characters.
    QADCHL(std::string_view(characters.data(), characters.size()), std::clamp<int32_t>(length, 0, 2000));
}

void position_text(std::span<const float> values, std::span<const int32_t> words, int32_t count) {
    // Exactly three values are a direction held in units of 1/100000, so 100000 is 1.0. The
    // divided numbers are both shown and kept for VAR.
    if (values.size() == 3) {
        std::array<float, 3> direction{};
        for (std::size_t i = 0; i < 3; ++i) direction[i] = values[i] / 100000.0f;
        keep_reals(direction);
        return QADDIR(direction, 1);
    }
    std::array<char, 1000> characters{};
    int32_t length = 0;
    int32_t status = 0;
    DORTXT(first_of(words, count), 2, characters, length, status);
    // Unlike stored_text, a failure here writes nothing at all.
    if (status != 0) return;
    QADCHL(std::string_view(characters.data(), characters.size()), std::clamp<int32_t>(length, 0, 1000));
}

// Two words: one reference; else entries of four words: reference, type,
// p-point number.
void connections(std::span<const int32_t> words, int32_t count) {
    // The count is passed beside the span to tell a single bare reference from a list. Otherwise
    // incomplete entries at the end are ignored: ten words give two entries.
    if (count == 2 && words.size() >= 2) return element_name(reference_at(words, 0, 2));
    const std::size_t n = words.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        if (n > 1) QADNL();
        const int32_t point = words[i * 4 + 3];
        // A point of -1 means the connection has no p-point, and just the element is named.
        if (point != -1) {
            QADAS1('P');
            QADI1(point);
            QADCHN(" of ");
        }
        if (is_tube(words, i, 4)) QADCHN("ILeave tube of ");
        element_name(reference_at(words, i, 4));
    }
}

// Entries of 23 words: reference, kind, then up to twenty numbers.
void part_numbers(std::span<const int32_t> words) {
    constexpr std::size_t kEntry = 23;
    // The bound lets only complete entries through, which makes the fixed offsets below valid.
    // "END" is written even when there are none.
    for (std::size_t i = 0; i + kEntry <= words.size(); i += kEntry) {
        QADNL();
        element_name(std::span<const int32_t, 2>(words.data() + i, 2));
        const int32_t kind = words[i + 2];
        QADCHN(kind == 1 ? " Boltpartnumbers" : kind == 2 ? " Mtopartnumbers" : " PBendNumber");
        // The first number below 1 ends the entry's list: 12, 14, 0 shows 12 and 14, and later
        // words are not looked at.
        for (std::size_t j = 3; j < kEntry && words[i + j] >= 1; ++j) {
            QADAS1(' ');
            QADI1(words[i + j]);
        }
    }
    QADNL();
    QADCHS("END");
}

void weld(std::span<const int32_t> words) {
    // QFORMT passes the whole integer part here, not the part cut to count, so this test is on
    // what the block holds.
    if (words.size() < 3) return;
    element_name(reference_at(words, 0, 3));
    QADCHN(" weld ");
    QADI1(words[2]);
}

void part_number_list(std::span<const int32_t> words) {
    const std::size_t n = words.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        // A single entry stays on the current line; several start a line apiece. The closing "END"
        // has its own line in both cases.
        if (n > 1) QADNL();
        if (is_tube(words, i, 4)) QADCHN("ILeave tube of ");
        element_name(reference_at(words, i, 4));
        QADCHN(" Partnumber ");
        QADI1(words[i * 4 + 3]);
    }
    QADNL();
    QADCHS("END");
}

void bracketed_reals(std::span<const float> values, int32_t unit) {
    QADAS1('(');
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The value's unit is used directly, without the rules of reals_by_rules, and no copy is
        // kept for VAR.
        QADR1U(values[i], unit);
        // The line breaks after eight values unless the last was just written. Otherwise a blank
        // follows, so the closing bracket comes after a blank.
        if ((i + 1) % 8 == 0 && i + 1 < values.size()) {
            QADNL();
        } else {
            QADAS1(' ');
        }
    }
    QADAS1(')');
}

// The whole entries of a width among the count words, never more than the
// block holds.
std::span<const int32_t> entries(const ValueBlock& value, int32_t width) {
    // Count is in words here and is rounded down to whole entries: 50 words at width 23 give 46,
    // that is two entries.
    const std::size_t words = first_of(value.integers, value.count).size();
    return value.integers.first(words - words % static_cast<std::size_t>(width));
}

}  // namespace

void QFORMT(const ValueBlock& value, int32_t mode, int32_t& status) {
    const FormatTrace trace("query/QFORMT");
    // Status is cleared here and not set again below; a failed conversion shows up in the text, if
    // at all. Codes without a case write nothing.
    status = 0;
    const std::span<const float> reals = first_of(value.reals, value.count);
    const std::span<const int32_t> integers = first_of(value.integers, value.count);
    const int32_t code = value.code;
    const bool debug_listing = trace_flag(kDebugListingFlag) != 0;
    switch (code) {
        case value_code::kSelection:
        case value_code::kRule:
            // With debug listing on, selections and rules leave this switch and reach the next
            // one, where their raw words are listed and kept for VAR.
            if (debug_listing) break;
            if (code == value_code::kSelection) return stored_text(ATTRT2, value.integers, value.count);
            return stored_text(EXRTXT, value.integers, value.count);
        default: break;
    }
    switch (code) {
        case 1:
        case 2:
        case value_code::kSelection:
        case value_code::kRule: QADIA(integers, static_cast<int32_t>(integers.size())); return keep_integers(integers);
        case 3:
        case 4: return show_reals(reals, value.unit, value.attribute, mode);
        case value_code::kReference:
            if (value.integers.size() < 2) return;
            if (is_tube(value.integers, 0, value.integers.size() >= 3 ? 3 : 2)) QADCHN("ileave tube of ");
            return element_name(reference_at(value.integers, 0, 2));
        case value_code::kMembers: return members(value.integers, value.count, mode);
        case value_code::kLogicals: return logicals(first_of(value.logicals, value.count));
        case value_code::kReferences: return references(value.integers, value.count, mode);
        case value_code::kCharacters:
        case value_code::kPlainText:
        case value_code::kText: return text(integers, code, mode);
        case value_code::kPosition:
        case value_code::kDirection:
        case value_code::kOrientation:
            // A position, direction or orientation without exactly three values is shown by the
            // rules for reals.
            if (!geometry(code, reals)) show_reals(reals, value.unit, value.attribute, mode);
            return;
        case value_code::kMixed:
            // Names are looked for only when the unit is plain, since a real with a unit is a
            // measure. The mixed form keeps no copy for VAR.
            if (plain_number(value.unit)) return QADMIX(reals, size_of(reals));
            return show_reals(reals, value.unit, value.attribute, mode);
        case value_code::kAxis:
            // An unusable block is passed on as 0 and 0, which writes nothing, instead of reading
            // words that may not be there.
            if (value.count < 1 || value.count > 4 || value.integers.size() < 2) return QPTAXI(0, 0);
            return QPTAXI(value.integers[0], value.integers[1]);
        case value_code::kPpoints: return ppoints(integers);
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 39:
        case 43:
            // The plug is asked first; a true answer ends the work, so the default form is not
            // added after it.
            if (tell_module<FormattingPlug>(kFormattingPlugKey, reals, size_of(reals), value.unit, code,
                                            value.attribute)) {
                return;
            }
            return QEXDFL(reals, size_of(reals), value.unit, code, value.attribute);
        case 31:
            if (reals.size() == 3) return QADDIR(std::span<const float, 3>(reals.data(), 3), 0);
            return QADRA(reals, size_of(reals));
        case 36:
            if (!value.logicals.empty()) QADCHS((value.logicals[0] & 1) != 0 ? "On" : "Off");
            return;
        case value_code::kRelation:
            if (!value.integers.empty()) QPTREL(value.integers[0]);
            return;
        case 40: return position_text(reals, value.integers, value.count);
        case 41:
            if (value.integers.size() >= 2) QADREF(reference_at(value.integers, 0, 2));
            return;
        case value_code::kWords: return QADHSH(integers, static_cast<int32_t>(integers.size()));
        case 44: return connections(first_of(value.integers, value.count), value.count);
        case 45: return part_numbers(entries(value, 23));
        case 46: return weld(value.integers);
        case 47: return part_number_list(entries(value, 4));
        case 49: return bracketed_reals(reals, value.unit);
        case 50: return QADATT(integers, static_cast<int32_t>(integers.size()));
        default: return;
    }
}

}  // namespace krv
