// Lengths (held in millimetres) written in millimetres, decimal inches, feet
// and inches, or inches with fractions.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_number_text.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Turns a length in millimetres into text and adds it to the query buffer, composing each number
// in a NumberText that is flushed at the end. QADMM and QADINC share one body for decimals, QADFIN
// and QADINF another for fractions of an inch. The other routines only choose among these four:
// QADR1U takes precision and style from the settings for the current mode, while QADR1D is told
// the precision by its caller. Rounding is done by adding half of the smallest step to the
// magnitude and cutting off the rest, so the sign is handled apart.
constexpr double kMillimetresPerInch = 25.4;

// Unit suffixes are for the display: always in mode 1, in mode 3 only after
// decimal inches.
bool unit_suffix(int32_t mode, int32_t unit) { return mode == 1 || (mode == 3 && unit == kUnitInches); }

// The denominator is used as a divisor, so 0 and negative values become 1, which rounds to whole
// inches.
int32_t usable_denominator(int32_t denominator) { return denominator < 1 ? 1 : denominator; }

// Gives 10 to the power of decimals, so 3 gives 1000. The clamp to 0 through 9 keeps the scale,
// and the digits later taken with it, well inside 64 bits.
int64_t scale_of(int32_t decimals) {
    int64_t scale = 1;
    for (int32_t i = 0; i < std::clamp(decimals, 0, 9); ++i) scale *= 10;
    return scale;
}

// A magnitude in its unit, rounded at the decimals and written with no
// trailing zeros: the shared body of millimetres and decimal inches.
void add_rounded_magnitude(NumberText& text, double magnitude, bool negative, int32_t decimals, int32_t mode) {
    int64_t scale = scale_of(decimals);
    // The half step is added before the split so that a carry reaches the whole part: 2.999 at 2
    // decimals becomes 3.004 and is written as 3, not as 2 with a fraction of 100.
    const double s = magnitude + 0.5 / static_cast<double>(scale);
    const double whole = std::floor(s);
    double fraction = s - whole;
    int64_t digits = static_cast<int64_t>(static_cast<double>(scale) * fraction);
    // Trailing zeros go here: 12.5 at 2 decimals has digits 50 and scale 100, which become 5 and
    // 10. When digits is 0 the loop still ends, because scale stops at 1.
    while (digits % 10 == 0 && scale % 10 == 0) {
        digits /= 10;
        scale /= 10;
    }
    if (negative) text.add('-');
    text.add_automatic(static_cast<float>(whole), mode);
    if (digits == 0) return;
    text.add('.');
    // Zeros just after the point are lost in the integer digits and are put back here: 12.05 at 2
    // decimals leaves a fraction of 0.055 and digits 5, so one '0' is written before the 5. The
    // return on digits 0 above matters, as a fraction of 0 would never reach 0.1.
    while (fraction < 0.1) {
        fraction *= 10.0;
        text.add('0');
    }
    text.add_automatic(static_cast<float>(digits), mode);
}

// Feet, inches and fraction; with_feet false keeps the inches whole.
void add_fraction_length(NumberText& text, float value, int32_t denominator, int32_t style, bool with_feet,
                         int32_t mode) {
    const bool us = style == kStyleUS;
    int64_t q = usable_denominator(denominator);
    const double magnitude = std::fabs(double{value});
    // Half of the smallest step, in millimetres: 0.79375 for sixteenths. Lengths up to this are
    // written as a plain 0, which also keeps a minus sign from standing before a zero.
    const double half = kMillimetresPerInch / (2.0 * static_cast<double>(q));
    if (!std::isfinite(magnitude) || magnitude <= half) {
        // A length beyond every real number has no feet or inches to show.
        text.add_automatic(std::isfinite(magnitude) ? 0.0F : value, mode);
        return;
    }
    // 1000 mm in sixteenths gives 39.4013 inches after rounding: 3 feet, 3 inches and a p of 6,
    // reduced to 3/8. In US style that is written 3'-3 3/8", otherwise 3'3.3/8.
    const double s = (magnitude + half) / kMillimetresPerInch;
    double inches = std::trunc(s);
    const double fraction = s - inches;
    double feet = 0.0;
    if (with_feet) {
        feet = std::trunc(inches / 12.0);
        inches -= 12.0 * feet;
    }
    int64_t p = static_cast<int64_t>(static_cast<double>(q) * fraction);
    // Only factors of two are cancelled, which fully reduces halves, quarters, eighths and so on.
    // For p of 0 the loop ends once q is odd.
    while (p % 2 == 0 && q % 2 == 0) {
        p /= 2;
        q /= 2;
    }
    if (value < 0) text.add('-');
    if (feet != 0.0) {
        text.add_automatic(static_cast<float>(feet), mode);
        text.add('\'');
    }
    // Whole feet end here, without inches or a closing quote: 304.8 mm is written as 1'.
    if (p == 0 && inches == 0.0) return;
    // US style leaves out inches of 0 when there are no feet, so half an inch is 1/2", while the
    // other styles write 0.1/2.
    const bool lead = feet != 0.0 || inches != 0.0;
    if (us) {
        if (feet != 0.0) text.add('-');
        if (lead) text.add_automatic(static_cast<float>(inches), mode);
    } else {
        text.add_automatic(static_cast<float>(inches), mode);
    }
    if (p != 0) {
        if (!us) text.add('.');
        else if (lead) text.add(' ');
        text.add_automatic(static_cast<float>(p), mode);
        text.add('/');
        text.add_automatic(static_cast<float>(q), mode);
    }
    if (us) text.add('"');
}

}  // namespace

void QADMM(float value, int32_t decimals, bool suffix) {
    const RoutineTrace<kLibrariesFlag> trace("qulibx/QADMM");
    const int32_t mode = query_mode();
    const double limit = mode == 1 ? 100000.0 : 1000000.0;
    const double magnitude = std::fabs(double{value});
    NumberText text;
    // The negated comparison also catches a value that is not a number, which would fail the plain
    // test and must not reach the integer conversion in add_rounded_magnitude.
    if (!(magnitude <= limit)) text.add_automatic(value, mode);
    else if (magnitude <= 0.5 / static_cast<double>(scale_of(decimals))) text.add_automatic(0.0F, mode);
    else add_rounded_magnitude(text, magnitude, value < 0, decimals, mode);
    if (suffix) text.add("mm");
    text.flush();
}

void QADINC(float value, int32_t decimals, bool suffix) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADINC");
    const int32_t mode = query_mode();
    const double limit = mode == 1 ? 100000.0 : 1000000.0;
    const double magnitude = std::fabs(double{value});
    const double inches = magnitude / kMillimetresPerInch;
    NumberText text;
    if (!(inches <= limit)) {
        text.add_automatic(static_cast<float>(double{value} / kMillimetresPerInch), mode);
    } else if (magnitude <= kMillimetresPerInch / (2.0 * static_cast<double>(scale_of(decimals)))) {
        text.add_automatic(0.0F, mode);
    } else {
        add_rounded_magnitude(text, inches, value < 0, decimals, mode);
    }
    if (suffix) text.add("in");
    text.flush();
}

void QADFIN(float value, int32_t denominator, int32_t style) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADFIN");
    NumberText text;
    add_fraction_length(text, value, denominator, style, true, query_mode());
    text.flush();
}

void QADINF(float value, int32_t denominator, int32_t style) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADINF");
    NumberText text;
    add_fraction_length(text, value, denominator, style, false, query_mode());
    text.flush();
}

void QADR1U(float value, int32_t unit) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADR1U");
    const int32_t mode = query_mode();
    // The precision table has two columns, and the mode decides which one supplies both the
    // decimals and the denominator.
    const std::size_t column = precision_column(mode) == 1 ? 0 : 1;
    const QueryPrecisionTable& table = query_buffer_record().precision;
    const bool suffix = unit_suffix(mode, unit);
    const int32_t denominator = usable_denominator(table.fraction_denominator[column]);
    if (unit == kUnitFeetInches) return QADFIN(value, denominator, QDISTY());
    if (unit == kUnitInches) {
        const int32_t style = QDISTY();
        // Decimal inches serve the default style too; any other style is written with fractions,
        // where the suffix plays no part.
        if (style == kStyleDecimal || style == kStyleDefault) {
            return QADINC(value, table.inch_decimals[column], suffix);
        }
        return QADINF(value, denominator, style);
    }
    // Millimetres are the fallback for every unit code not handled above.
    QADMM(value, table.millimetre_decimals[column], suffix);
}

void QADRAU(std::span<const float> values, int32_t n, int32_t unit) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRAU");
    const auto count = static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(values.size())));
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) query_append_code(' ');
        QADR1U(values[i], unit);
    }
}

// The meaning of precision depends on the unit: a denominator for feet and inches, a number of
// decimals for the other two. Feet and inches use the default style without asking QDISTY and
// ignore suffix. An unknown unit writes nothing, unlike in QADR1U.
void QADR1D(float value, int32_t unit, int32_t precision, bool suffix) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADR1D");
    if (unit == kUnitFeetInches) QADFIN(value, precision, kStyleDefault);
    else if (unit == kUnitInches) QADINC(value, precision, suffix);
    else if (unit == kUnitMillimetres) QADMM(value, precision, suffix);
}

void QADDST(float value) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADDST");
    QADR1U(value, QDISUN());
}

void QADBOR(float value) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADBOR");
    QADR1U(value, QBORUN());
}

void QADDSD(float value, int32_t millimetre_decimals, int32_t inch_decimals, int32_t denominator,
            bool suffix) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADDSD");
    const int32_t unit = QDISUN();
    // Just one of the three precisions is used, picked by the same unit that is then passed on, so
    // that a denominator is never taken for a number of decimals.
    const int32_t precision = unit == kUnitMillimetres ? millimetre_decimals
                              : unit == kUnitInches    ? inch_decimals
                                                       : denominator;
    QADR1D(value, unit, precision, suffix);
}

}  // namespace krv
