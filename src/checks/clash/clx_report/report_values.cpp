// The values of the clash report: the pair letters and kinds, positions
// and distances in the user's distance unit.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_numbers.h"

namespace krv {
namespace {

// Turns the numbers of a clash into report text: its pair and kind as short letters or, for the
// old format, as full words, and its position as compass letters with distances. CRPOS chooses
// world or site coordinates and passes them to POSOUT, which formats each axis through UNICON in
// the user's unit, with CRFTIN doing feet and inches. Pair numbers run from 0 for not proven to 9,
// in the order of these letters.
constexpr std::array<const char*, 10> kPairLetters{"NP", "HH", "HI", "HS", "IH", "II", "IS", "SH", "SI", "SS"};
constexpr std::array<const char*, 3> kRepresentations{"HARD", "INSULATION", "SOFT"};
constexpr std::array<const char*, 3> kKinds{"CLASH", "TOUCH", "CLEARANCE"};
constexpr int32_t kNumberColumn = 6;
constexpr int32_t kPositionColumn = 10;
constexpr int32_t kFeetAndInchesDenominator = 32;

std::string decimal(double value, int decimals) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

const char* letters(int32_t pair) {
    return pair >= 0 && pair < static_cast<int32_t>(kPairLetters.size()) ? kPairLetters[static_cast<std::size_t>(pair)]
                                                                          : "??";
}

}  // namespace

void end_open_line() {
    int32_t column = 0;
    OCQCOL(column);
    // Column 1 means nothing has been written on the line, so no empty line is put out.
    if (column > 1) OCFLSH();
}

void CRTYPE(int32_t number, int32_t kind, int32_t pair, bool spell_clash) {
    if (clash_settings().reportNumbering) {
        OCINT(number);
        // A template sets its own layout, so the number is followed by two blanks there instead of
        // a jump to a fixed column.
        if (clash_report_output().templateOutput) {
            OCTEXT("  ");
        } else {
            OCCOL(kNumberColumn);
        }
    }
    OCTEXT(letters(pair));
    OCTEXT("  ");
    if (kind == 0) {
        // An ordinary clash is left as three blanks, as wide as "TOU" and "CLE", so that the names
        // after it line up; CRMACR's type key asks for the word.
        OCTEXT(spell_clash ? "CLASH" : "   ");
    } else if (kind == 1) {
        OCTEXT("TOU");
    } else if (kind == 2) {
        OCTEXT("CLE");
    }
}

void CROLDT(int32_t kind, int32_t pair) {
    OCTEXT("               *** ");
    if (pair == 0) {
        OCTEXT("CLEARANCE NOT PROVEN");
    } else {
        // Undoes the numbering of three second representations for each first one: pair 6 gives
        // first 1 and second 3, INSULATION/SOFT, matching "IS" in the letters. Pair 10 gives first
        // 3 and is left out by the range test.
        const int32_t first = (pair - 1) / 3;
        const int32_t second = pair - 3 * first;
        if (first >= 0 && first < 3 && second >= 1 && second <= 3 && kind >= 0 && kind < 3) {
            OCTEXT(std::string(kRepresentations[static_cast<std::size_t>(first)]) + "/" +
                   kRepresentations[static_cast<std::size_t>(second - 1)] + " " + kKinds[static_cast<std::size_t>(kind)]);
        }
    }
    OCMES(" *** $/ $/");
}

void CRPOS(std::span<const float, 3> position, std::span<const float, 12> site) {
    const int32_t mode = clash_settings().reportPosition;
    // Any other setting writes no position at all.
    if (mode != 1 && mode != 2) return;
    std::array<float, 3> shown{position[0], position[1], position[2]};
    if (mode == 2) TRAVEC(shown, site, position);
    OCCOL(kPositionColumn);
    OCTEXT(mode == 1 ? "AT WORLD COORDINATES" : "AT SITE COORDINATES");
    std::string text;
    POSOUT(shown, text);
    OCMES(text + "$X");
    OCFLSH();
}

void POSOUT(std::span<const float, 3> position, std::string& text) {
    static constexpr std::array<std::array<const char*, 2>, 3> kPrefixes{
        {{" E", " W"}, {" N", " S"}, {" U", " D"}}};
    const int32_t unit = QDISUN();
    text.clear();
    for (std::size_t k = 0; k < 3; ++k) {
        // The limit of -0.5 keeps values that round to zero in millimetres on the positive letter:
        // -0.4 is shown as "E0", while -0.5 rounds to "W1". The sign lives in the letter alone, so
        // the value is passed on as its absolute size.
        text += kPrefixes[k][position[k] > -0.5F ? 0 : 1];
        std::string value;
        UNICON(std::fabs(position[k]), unit, false, value);
        text += value;
    }
}

// A unit that matches none of the cases leaves text empty. The unit's own text is added only for
// millimetres and inches.
void UNICON(float value, int32_t unit, bool with_unit, std::string& text) {
    text.clear();
    if (unit == kUnitFeetInches || unit == kUnitFeetInchesAlias) {
        CRFTIN(value, kFeetAndInchesDenominator, text);
    } else if (unit == kUnitMillimetres || unit == kUnitPlainNumber) {
        text = std::to_string(std::lround(value));
        if (with_unit) text += "mm";
    } else if (unit == kUnitInches) {
        const double tenths = std::round(static_cast<double>(value) / kMillimetresInAnInch * 10.0) / 10.0;
        // Inches are rounded to a tenth, and a whole number drops its decimal: 100 mm gives "3.9"
        // and 50.8 mm gives "2".
        text = tenths == std::trunc(tenths) ? decimal(tenths, 0) : decimal(tenths, 1);
        if (with_unit) text += "ins";
    }
}

void CRFTIN(float value, int32_t denominator, std::string& text) {
    int32_t d = denominator == 0 ? 1 : std::abs(denominator);
    const double half = kMillimetresInAnInch / (2.0 * d);
    const double size = std::fabs(static_cast<double>(value));
    // Anything up to half the smallest fraction is plain "0", which also keeps a minus sign off a
    // zero.
    if (size <= half) {
        text = "0";
        return;
    }
    text = value < 0.0F ? "-" : "";
    // Half a step is added first so that the truncations below round to the nearest fraction and
    // carry into inches and feet. With 32nds, 1000 mm becomes 39.386 inches: 3 feet, 3 inches and
    // 12/32, which is reduced to 3/8 and written "3'3.3/8 ".
    const double inches = (size + half) / kMillimetresInAnInch;
    const auto whole = static_cast<int64_t>(inches);
    const double fraction = inches - static_cast<double>(whole);
    const int64_t feet = whole / 12;
    const int64_t inch = whole - 12 * feet;
    auto numerator = static_cast<int64_t>(d * fraction);
    while (numerator % 2 == 0 && d % 2 == 0 && numerator != 0) {
        numerator /= 2;
        d /= 2;
    }
    if (numerator == 0) d = 1;
    if (feet != 0) text += std::to_string(feet) + "'";
    // Whole feet stop after the mark, as 304.8 mm gives "1'"; only a text with inches or a
    // fraction ends in a blank.
    if (numerator != 0 || inch != 0) {
        if (inch != 0) text += std::to_string(inch);
        if (numerator != 0) text += "." + std::to_string(numerator) + "/" + std::to_string(d);
        text += " ";
    }
}

}  // namespace krv
