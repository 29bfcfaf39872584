// The special kinds of queried values: reals that may be name codes, the unit
// lines, axes with their coded angle arguments, relation words and the
// module's special data types in their default forms.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "model/catalogue/unit_settings.h"
#include "query/query_codes.h"
#include "query/query_frame.h"
#include "query/value_formatting.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using KindTrace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kBadAxisCode = 330;
// The lowest and highest whole numbers that QADMIX writes as a name code; both limits count as
// names.
constexpr int32_t kLowestMixedName = 531442;
constexpr int32_t kHighestMixedName = 387951929;
constexpr double kNameCodeBound = 2147483648.0;
constexpr int32_t kPlainUnit = name_code("NONE");

int32_t buffer_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode;
}

void appended_message(int32_t number) { QADMSG(number, kQueryMessageModule); }

// The reals in the unit when it is one, else as plain numbers.
void reals_in_unit(std::span<const float> reals, int32_t n, int32_t unit) {
    if (unit != kPlainUnit && unit != kUnitPlainNumber && unit != 0) return QADRAU(reals, n, unit);
    QADRA(reals, n);
}

// A negative count becomes 0 before the cast, which would otherwise turn -1 into a huge size and
// select the whole span. A count of 8 over 3 reals gives 3.
int32_t held(std::span<const float> reals, int32_t count) {
    return static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), reals.size()));
}

}  // namespace

void QADMIX(std::span<const float> reals, int32_t count) {
    const KindTrace trace("query/QADMIX");
    const int32_t n = held(reals, count);
    const int32_t mode = buffer_mode();
    for (int32_t i = 0; i < n; ++i) {
        const float value = reals[static_cast<std::size_t>(i)];
        const double whole = std::trunc(static_cast<double>(value));
        // The test runs on the truncated value, so 531442.75 is written as the name code 531442,
        // while 531441.75 goes out as a real.
        if (value >= 0.0f && static_cast<double>(value) < kNameCodeBound && whole >= kLowestMixedName &&
            whole <= kHighestMixedName) {
            QADHS1(static_cast<int32_t>(whole));
        } else {
            QADR1(value);
        }
        // A lone value stops here and gets no trailing blank; in a longer list the last value is
        // followed by one too.
        if (n < 2) continue;
        QADAS1(' ');
        // Modes 1 and 3 break the line after five values, but not after the last one: ten values
        // give a single break. Mode 3 puts a dollar sign before the new line.
        if ((mode == 1 || mode == 3) && (i + 1) % 5 == 0 && i + 1 < n) {
            if (mode == 3) QADAS1('$');
            QADNL();
        }
    }
}

void QPTUNI() {
    const KindTrace trace("query/QPTUNI");
    QADHS1(QBORUN());
    QADCHS(" Bore");
    QADNL();
    QADHS1(QDISUN());
    QADCHS(" Distance");
    QADNL();
}

void QPTXYZ(int32_t axis) {
    const KindTrace trace("query/QPTXYZ");
    // Codes 1 to 3 are X, Y and Z, and 4 to 6 the same letters with a minus: 5 gives "-Y". Any
    // other code writes nothing.
    if (axis < 1 || axis > 6) return;
    if (axis > 3) QADAS1('-');
    QADAS1('X' + (axis - 1) % 3);
}

void QPTARG(int32_t argument) {
    const KindTrace trace("query/QPTARG");
    if (argument == 0) return QADI1(0);
    // Negative arguments are special cases: -1 writes a zero and a blank, -2 to -5 write messages
    // 463 to 466, and anything lower is a real in tenths, so -125 shows 12.5.
    if (argument < 0) {
        const int32_t size = -argument;
        if (size == 1) {
            QADAS1('0');
            QADAS1(' ');
        } else if (size <= 5) {
            appended_message(461 + size);
        } else {
            QADR1(static_cast<float>(size) / 10.0f);
        }
        return;
    }
    int32_t value = argument;
    // The thousand has to go before the test for 500. For 1760 the messages are 454, 475, 476 and
    // 477, and the value falls to 760, 260, 60 and at last 10.
    if (value >= 1000) {
        appended_message(454);
        value -= 1000;
    }
    if (value > 499) {
        appended_message(475);
        value -= 500;
    }
    // Each band of a hundred is one kind of angle; the upper half of a band
    // is the same angle measured the other way.
    const auto halves = [&value](int32_t band_start, int32_t message) {
        // The lambda changes the caller's value, which is the number written at the end. Fifty
        // stays in the lower half: 250 gives message 477 and 50, but 251 gives 476, 477 and 1.
        value -= band_start;
        if (value > 50) {
            appended_message(476);
            value -= 50;
        }
        appended_message(message);
    };
    if (value >= 1 && value <= 100) {
        halves(0, 456);
    } else if (value >= 101 && value <= 200) {
        // This band has no halves: 160 writes message 455 and then 60.
        value -= 100;
        appended_message(455);
    } else if (value >= 201 && value <= 300) {
        halves(200, 477);
    } else if (value >= 301 && value <= 400) {
        halves(300, 478);
    }
    QADI1(value);
}

void QPTAXI(int32_t first, int32_t second) {
    const KindTrace trace("query/QPTAXI");
    const int32_t size = std::abs(first);
    // Sizes below 3 name one axis, and exactly 2 turns it to the negative side: 2 with 1 gives
    // "-X". QFORMT passes 0 and 0 for an unusable block, which writes nothing.
    if (size < 3) return QPTXYZ(std::abs(second) + (first == 2 ? 3 : 0));
    if (first == 3) {
        int32_t point = second;
        // A thousand on the point number stands for the minus: 1004 gives "-P4".
        if (point >= 1000) {
            QADAS1('-');
            point -= 1000;
        }
        QADAS1('P');
        return QADI1(point);
    }
    // The two digits are axis codes around the angle: 26 writes Y, the angle, then -Z. A digit
    // outside 1 to 6, or a size of 100 or more, is reported through QUERR.
    const int32_t tens = (size / 10) % 10;
    const int32_t units = size % 10;
    const bool digits_are_axes = size < 100 && tens >= 1 && tens <= 6 && units >= 1 && units <= 6;
    if (!digits_are_axes) return QUERR(1, kBadAxisCode, kQueryMessageModule);
    QPTXYZ(tens);
    QADAS1(' ');
    // The sign of first tells how the angle is held: a coded argument when positive, hundredths
    // when negative, so 4550 is 45.5.
    if (first > 0) {
        QPTARG(second);
    } else {
        QADR1(static_cast<float>(second) / 100.0f);
    }
    QADAS1(' ');
    QPTXYZ(units);
}

void QPTREL(int32_t flags) {
    const KindTrace trace("query/QPTREL");
    constexpr std::array<int32_t, 6> kWords{490, 491, 492, 487, 488, 489};
    // The last two decimal digits hold the bits, so 103 leaves 3 and writes messages 490 and 491.
    const int32_t bits = flags % 100;
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if ((bits & (1 << i)) != 0) appended_message(kWords[i]);
    }
}

void QEXDFL(std::span<const float> reals, int32_t count, int32_t unit, int32_t code, int32_t /*attribute*/) {
    const KindTrace trace("query/QEXDFL");
    const int32_t n = held(reals, count);
    // QFORMT also hands over codes 29, 39 and 43, for which nothing is written here.
    switch (code) {
        case 23:
        case 27:
            // The first real is rounded to the nearest whole number, halves away from zero, so 2.5
            // shows 3.
            if (n > 0) QADI1(static_cast<int32_t>(std::lround(reals[0])));
            return;
        case 24:
        case 25:
        case 28:
            if (n <= 0) return QADCHS("unset");
            return reals_in_unit(reals, n, unit);
        case 26:
            if (n > 0) reals_in_unit(reals, 1, unit);
            return;
        default: return;
    }
}

}  // namespace krv
