// The unit codes of two reals met by an operator: which code their sum,
// comparison, product or quotient carries, and the scaling of a length not
// yet converted when it meets a length in millimetres shown in inches; and a
// distance written in the current distance unit.
#include <algorithm>
#include <array>
#include <cmath>

#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/text_functions.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_numbers.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using UnitTrace = RoutineTrace<kDatabaseAccessFlag, 2>;


// These two codes carry no settled unit: a plain number, and a length not yet converted. Pairs
// made up of them are handled before the current distance unit is looked at.
bool plain_or_length(int32_t code) { return code == unit_code::kPlain || code == unit_code::kLength; }

// Feet and inches is a way of writing, so for the code of a result it counts as inches.
int32_t inches_for_feet(int32_t code) { return code == unit_code::kFeetInches ? unit_code::kInches : code; }

// The power of a length that a code carries: 1 for a length in inches or
// millimetres, 2 an area, 3 a volume, 0 anything else.
int32_t length_power(int32_t code) {
    if (code == unit_code::kInches || code == unit_code::kMillimetres) return 1;
    if (code == unit_code::kArea) return 2;
    if (code == unit_code::kVolume) return 3;
    // A length not yet converted also gets 0, which lets the callers tell it from one already held
    // in millimetres.
    return 0;
}

// Pops the two operands: the right one first.
void pop_pair(float& right, float& left, int32_t& right_unit, int32_t& left_unit, int32_t& status) {
    int32_t right_status = 0;
    int32_t left_status = 0;
    EXPORE(right, right_unit, right_status);
    EXPORE(left, left_unit, left_status);
    // The status is merged, but nothing stops here: the callers still work out a unit and may
    // scale a value, so status has to be looked at before the numbers are used.
    status = EXDEF(right_status, left_status);
}

// Power 1 gives 25.4, and power 2, for an area, gives 645.16.
float inch_scale(int32_t power) { return std::pow(unit_code::kMillimetresPerInch, static_cast<float>(power)); }

}  // namespace

int32_t current_length_unit() { return inches_for_feet(QDISUN()); }

int32_t current_bore_unit() { return inches_for_feet(QBORUN()); }

// Serves sums and comparisons, where both operands must end on the same scale. Equal codes need no
// work, and a plain number with an unconverted length gives a plain result.
void EXPOR2(float& right, float& left, int32_t& unit, int32_t& status) {
    const UnitTrace trace("exprlib/EXPOR2");
    int32_t r = 0;
    int32_t l = 0;
    pop_pair(right, left, r, l, status);
    if (l == r) {
        unit = l;
        return;
    }
    if (plain_or_length(l) && plain_or_length(r)) {
        unit = unit_code::kPlain;
        return;
    }
    unit = current_length_unit();
    // With millimetres as the distance unit the result takes that code even for areas and volumes,
    // and no operand is scaled.
    if (unit == unit_code::kMillimetres) return;
    // Volume is tested after area, so it wins when one operand is an area and the other a volume.
    if (l == unit_code::kArea || r == unit_code::kArea) unit = unit_code::kArea;
    if (l == unit_code::kVolume || r == unit_code::kVolume) unit = unit_code::kVolume;
    // Values coded as inches are held in millimetres, so the unconverted side is brought to
    // millimetres too. An unconverted 2 met by 50.8 coded as inches becomes 50.8, and the two
    // compare equal. Against an area the factor is squared.
    if (l == unit_code::kLength && length_power(r) > 0 && r != unit_code::kMillimetres) {
        left *= inch_scale(length_power(r));
    }
    if (r == unit_code::kLength && length_power(l) > 0 && l != unit_code::kMillimetres) {
        right *= inch_scale(length_power(l));
    }
}

void EXPORM(float& right, float& left, int32_t& unit, int32_t& status) {
    const UnitTrace trace("exprlib/EXPORM");
    int32_t r = 0;
    int32_t l = 0;
    pop_pair(right, left, r, l, status);
    // Equal codes are kept for just these two. Inches times inches must go on to become an area,
    // and two unconverted lengths fall to the next test, which keeps them a length.
    if (l == r && (l == unit_code::kMillimetres || l == unit_code::kPlain)) {
        unit = l;
        return;
    }
    if (plain_or_length(l) && plain_or_length(r)) {
        unit = unit_code::kLength;
        return;
    }
    unit = current_length_unit();
    if (unit != unit_code::kInches) return;
    // Multiplying adds the powers: inches by inches is 2, an area; area by inches is 3, a volume;
    // inches by a plain number is 1 and stays inches.
    const int32_t powers = length_power(l) + length_power(r);
    if (powers == 2) unit = unit_code::kArea;
    if (powers > 2) unit = unit_code::kVolume;
}

void EXPORD(float& right, float& left, int32_t& unit, int32_t& status) {
    const UnitTrace trace("exprlib/EXPORD");
    int32_t r = 0;
    int32_t l = 0;
    pop_pair(right, left, r, l, status);
    if (l == r) {
        // Like divided by like is a plain ratio, except that two unconverted lengths stay an
        // unconverted length.
        unit = l == unit_code::kLength ? unit_code::kLength : unit_code::kPlain;
        return;
    }
    if (plain_or_length(l) && plain_or_length(r)) {
        unit = unit_code::kLength;
        return;
    }
    unit = current_length_unit();
    if (unit != unit_code::kInches) return;
    // Dividing subtracts the powers: volume by inches is 3 - 1 = 2, an area; area by inches is 1
    // and stays inches; inches by area is -1 and becomes plain.
    const int32_t difference = length_power(l) - length_power(r);
    if (difference <= 0) unit = unit_code::kPlain;
    if (difference == 2) unit = unit_code::kArea;
    if (difference >= 3) unit = unit_code::kVolume;
    // The unconverted dividend has power 0, so -difference is the divisor's power. An unconverted
    // 10 over 50.8 coded as inches becomes 254 / 50.8 = 5.
    if (l == unit_code::kLength && (difference == -1 || difference == -2)) left *= inch_scale(-difference);
}

void EXDIST(float value, int32_t unit, std::span<int32_t> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("exprlib/EXDIST");
    status = 0;
    length = 0;
    const int32_t distance_unit = QDISUN();
    // Numbers given without a unit are already in the distance unit.
    const bool converted = unit != unit_code::kLength && unit != unit_code::kGivenWithoutUnit && unit != unit_code::kPlain;
    // Converted values are held in millimetres, so 254 is written as 10 unless the distance unit
    // is millimetres. This must come before the feet-and-inches branch, which formats the same
    // value.
    if (converted && distance_unit != kUnitMillimetres) value /= unit_code::kMillimetresPerInch;
    if (distance_unit == kUnitFeetInches || distance_unit == kUnitFeetInchesAlias) {
        // At most 20 characters.
        std::array<char, 20> field{};
        const int32_t n = std::clamp(INTOFI(value, UQPREC(kUnitFeetInches, 1), field), 0, 20);
        length = std::min(n, static_cast<int32_t>(text.size()));
        for (int32_t i = 0; i < length; ++i) {
            // Going through unsigned char keeps a character above 127 from becoming a negative
            // code.
            text[static_cast<std::size_t>(i)] = static_cast<unsigned char>(field[static_cast<std::size_t>(i)]);
        }
        return;
    }
    ASSTRG(value, {}, text, length, status);
}

}  // namespace krv
