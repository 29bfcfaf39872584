// The p-point directions of a catalogue component against what its symbol
// key says the component is: which directions must be in line, at a given
// angle or apart, and which p-points must exist.
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/error_list.h"
#include "checks/consistency/shared_checks.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr float kDirectionDegrees = 57.29578F;

bool is_one_of(int32_t type, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (type == pack_name(name)) return true;
    }
    return false;
}

bool key_one_of(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (const std::string_view k : keys) {
        if (key == k) return true;
    }
    return false;
}

class DirectionRules {
public:
    DirectionRules(const CheckVector& d1, const CheckVector& d2, const CheckVector& d3, const CheckVector& d4)
        : d_{d1, d2, d3, d4}, tolerance_(representation_settings().angle_tolerance[0]) {}

    // The angle between p-point 1 and p-point n; false, reported, when it
    // cannot be computed.
    bool angle(int32_t n, float& value) const {
        int32_t ierr = 0;
        VANGLE(d_[0], d_[static_cast<std::size_t>(n - 1)], value, ierr);
        if (ierr == 0) return true;
        pair_inserts(n);
        COERR(265, 250);
        return false;
    }
    bool near(float value, float expected) const { return std::abs(value - expected) <= tolerance_; }

    // Passes when the angle to p-point n is one of the expected ones (in
    // degrees); reported against the first.
    bool expect(int32_t n, std::initializer_list<float> expected_degrees) const {
        float value = 0.0F;
        if (!angle(n, value)) return false;
        for (const float e : expected_degrees) {
            if (near(value, e / kDirectionDegrees)) return true;
        }
        pair_inserts(n);
        MRSREL(1, value * kDirectionDegrees);
        MRSREL(2, *expected_degrees.begin());
        COERR(266, 260);
        return false;
    }
    // The direction of p-point n is neither along nor against p-point 1's.
    void apart(int32_t n) const {
        float value = 0.0F;
        if (!angle(n, value)) return;
        if (!near(value, 0.0F) && !near(value, datacon::kHalfTurn)) return;
        pair_inserts(n);
        COERR(267, 270);
    }

private:
    static void pair_inserts(int32_t n) {
        MRSINT(1, 1);
        MRSINT(3, n);
    }

    std::array<CheckVector, 4> d_;
    float tolerance_;
};

void missing(int32_t n) {
    MRSINT(1, n);
    COERR(264, 230);
}

}  // namespace

void CHISO(int32_t type, const CheckVector& d1, const CheckVector& d2, const CheckVector& d3, const CheckVector& d4,
           const CheckVector& p1, const CheckVector& p2, bool has3, bool has4) {
    const DataconTrace trace("datacon/CHISO");
    const SymbolKeyScratch& scratch = symbol_key_scratch();
    std::string key(4, ' ');
    for (int32_t i = 0; i < std::min(scratch.length, 4); ++i) {
        key[static_cast<std::size_t>(i)] = static_cast<char>(scratch.characters[static_cast<std::size_t>(i)]);
    }
    const std::string_view k1 = std::string_view(key).substr(0, 1);
    const std::string_view k12 = std::string_view(key).substr(0, 2);
    const DirectionRules rules(d1, d2, d3, d4);

    // Rule 1: kinds whose directions the key leaves free.
    if ((is_one_of(type, {"VALV"}) && k1 == "A") || (is_one_of(type, {"TRAP"}) && k12 == "TA") ||
        (is_one_of(type, {"PCOM"}) && k12 == "BA") ||
        (is_one_of(type, {"INST"}) && key_one_of(k12, {"IA", "RA", "XA", "CA", "SA", "MA"})) ||
        (is_one_of(type, {"FILT"}) && k12 == "FA")) {
        return;
    }
    // Rule 2: the two ends point the same way.
    if ((is_one_of(type, {"TRAP"}) && k12 == "TR") || (is_one_of(type, {"PCOM"}) && k12 == "BR") ||
        (is_one_of(type, {"INST"}) && k12 == "IR") || (is_one_of(type, {"FILT"}) && k12 == "FR") ||
        (is_one_of(type, {"ELBO"}) && key == "EUBW") || (is_one_of(type, {"BEND"}) && k12 == "BU")) {
        rules.expect(2, {0.0F});
        return;
    }
    // Rule 3: an elbow turns by a right angle or by 135 degrees.
    if (is_one_of(type, {"ELBO"})) {
        rules.expect(2, {90.0F, 135.0F});
        return;
    }
    // Rule 4: a bend with a tee end.
    if (is_one_of(type, {"BEND"}) && (key[0] == 'T' || key[1] == 'T')) {
        rules.expect(3, {180.0F});
        return;
    }
    // Rule 5: in-line kinds.
    if (is_one_of(type, {"CROS", "WELD", "INST", "FILT", "PCOM", "TRAP", "VALV", "VTWA", "VFWA", "OLET", "TEE",
                         "VENT", "UNIO", "REDU", "LJSE", "FTUB", "FLAN", "FBLI", "COUP", "CAP", "CLOS"})) {
        if (rules.expect(2, {180.0F}) && !LCROSS(p1, p2, p1)) COERR(269, 290);
    }
    // Rule 6: four-way kinds.
    if (is_one_of(type, {"CROS", "VFWA"}) || (is_one_of(type, {"INST"}) && key_one_of(k12, {"C4", "M4", "H4"}))) {
        if (!has3) return missing(3);
        if (!has4) return missing(4);
        rules.apart(3);
        rules.apart(4);
    }
    // Rule 7: three-way kinds.
    if (is_one_of(type, {"VTWA", "TEE", "OLET"}) || (is_one_of(type, {"INST"}) && key_one_of(k12, {"C3", "M3", "H3"}))) {
        if (!has3) return missing(3);
        rules.apart(3);
    }
}

}  // namespace krv
