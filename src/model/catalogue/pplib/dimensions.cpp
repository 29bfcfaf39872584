// Four-word dimensions and the argument words they are built of.
#include <array>
#include <cmath>
#include <cstdint>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// Dividing an angle in degrees by this gives half of it in radians: 90 becomes about 0.7854, which
// is 45 degrees.
constexpr double kDegreesToHalfRadians = 114.59156;  // 360 / pi
// Multipliers are stored in fortieths, so 40 stands for a factor of 1 and 20 for 0.5.
constexpr int32_t kUnitMultiplier = 40;
constexpr int32_t kBadArgument = 110;  // PPMES: message 42/10

struct ListRange {
    int32_t first;  // the word of value 1
    int32_t last;
    int32_t attribute;
};
constexpr std::array<ListRange, 7> kListRanges{{{1, 50, names::kParam},
                                                {51, 100, names::kDesignParam},
                                                {101, 200, names::kIparam},
                                                {201, 250, names::kAparam},
                                                {251, 300, names::kDesignAparam},
                                                {301, 350, names::kOparam},
                                                {351, 400, names::kDesignOparam}}};

// The design element's radius, angle and height as last read, each kept
// while no database has changed or opened since: an evaluation asks for
// them at every dimension that names them, and each read would go to the
// design element and back. Only values stored as they are kept (no
// derived one), and none while a trace is on.
struct KeptDesignValue {
    std::array<int32_t, 2> design{};
    int32_t type = 0;
    int32_t attribute = 0;
    uint64_t changes = 0;
    uint64_t openings = 0;
    float value = 0.0F;
    bool held = false;
};

struct DesignValueMemo {
    bool on = true;
    std::array<KeptDesignValue, 3> kept{};
};

DesignValueMemo& design_value_memo() {
    static DesignValueMemo memo;
    return memo;
}

// Radius and angle have a slot each and any other attribute takes the third; design_value compares
// the attribute as well before it trusts a slot.
KeptDesignValue& kept_slot(int32_t attribute) {
    auto& kept = design_value_memo().kept;
    if (attribute == names::kDesignRadius) return kept[0];
    return attribute == names::kDesignAngle ? kept[1] : kept[2];
}

bool stored_as_it_is(int32_t attribute) {
    int32_t resolved = attribute;
    bool stored = false;
    bool pseudo = false;
    int32_t status = 0;
    GATTYP(attribute, ValueKind::real, resolved, stored, pseudo, status);
    return status == 0 && stored && !pseudo;
}

float design_value(int32_t attribute) {
    const CatalogueContextRecord& context = catalogue_context();
    const bool keep = design_value_memo().on && !db_memos_hidden_by_trace();
    KeptDesignValue& slot = kept_slot(attribute);
    if (keep && slot.held && slot.attribute == attribute && slot.design == context.design &&
        slot.type == context.type && slot.changes == db_change_total() && slot.openings == db_openings()) {
        // The getter's frame leaves the kernel's error clear.
        db_clear_error();
        return slot.value;
    }
    // Emptied before the read, so a failed read or a derived value leaves nothing behind for the
    // next call to find.
    slot.held = false;
    float value = 0.0F;
    int32_t status = 0;
    GATRE1(context.design, context.type, attribute, value, status);
    if (status == 0) {
        if (keep && stored_as_it_is(attribute)) {
            slot = {context.design, context.type, attribute, db_change_total(), db_openings(), value, true};
        }
        return value;
    }
    DEMES(attribute, 0, status);
    return 0.0F;
}

// One value of a parameter list, as the real getter hands it to the
// catalogue's cache.
float list_value(int32_t attribute, int32_t index) {
    const CatalogueContextRecord& context = catalogue_context();
    float value = 0.0F;
    int32_t status = 0;
    GATPAR(context.design, context.type, attribute, index, value, status);
    return status == 0 ? value : 0.0F;
}

// The error left in the context also stops SAPPOI from keeping an answer computed with this 0.0.
float bad_argument() {
    catalogue_context().error = 1;
    PPMES(kBadArgument);
    return 0.0F;
}

}  // namespace

void keep_design_values(bool keep) {
    design_value_memo().on = keep;
    for (KeptDesignValue& slot : design_value_memo().kept) slot.held = false;
}

// The words are multiplier, operation and two arguments. For example, 20, 4 and arguments worth 30
// and 10 give 0.5 * (30 + 10) = 20. A zero multiplier or an operation outside 1 to 9 gives 0.0.
float SPARAM(std::span<const int32_t, 4> dimension) {
    const int32_t multiplier = dimension[0];
    const int32_t operation = dimension[1];
    if (multiplier == 0 || operation < 1 || operation > 9) return 0.0F;
    // Here the last two words are plain numbers, not argument codes: 2 and 500 give 2500. They
    // must not go through DECARG, and the multiplier does not scale them.
    if (operation == 7) {
        return static_cast<float>(static_cast<double>(dimension[2]) * 1000.0 + static_cast<double>(dimension[3]));
    }
    const double t = multiplier == kUnitMultiplier ? 1.0 : static_cast<double>(multiplier) / kUnitMultiplier;
    const double a = DECARG(dimension[2]);
    // Both arguments are decoded even for operation 1, which uses only the first, so an invalid
    // second word still records an error.
    const double b = DECARG(dimension[3]);
    const double half = b / kDegreesToHalfRadians;
    double value = 0.0;
    switch (operation) {
        case 1: value = t * a; break;
        case 2: {
            const double c = std::cos(half);
            // This is the tangent of half the angle. Near 180 degrees the cosine vanishes and 0.0
            // is given instead of a huge value.
            value = std::fabs(c) < 1e-6 ? 0.0 : t * a * std::sin(half) / c;
            break;
        }
        case 3: value = t * (a - b); break;
        case 4: value = t * (a + b); break;
        case 5: value = t * a * std::sin(half); break;
        case 6: value = t * a * std::cos(half); break;
        case 8: value = t * a * b; break;
        // Operation 9 divides; a zero, tiny or negative divisor gives 0.0.
        default: value = b > 1e-6 ? t * a / b : 0.0; break;
    }
    return static_cast<float>(value);
}

// Must agree with DECARG: words -3 to -5 read the design element and positive words read parameter
// lists, so neither may count as constant.
bool argument_is_constant(int32_t word) { return word == 0 || word == -1 || word == -2 || word < -5; }

bool dimension_is_constant(std::span<const int32_t, 4> dimension) {
    const int32_t operation = dimension[1];
    if (dimension[0] == 0 || operation < 1 || operation > 9 || operation == 7) return true;
    return argument_is_constant(dimension[2]) && argument_is_constant(dimension[3]);
}

float DECARG(int32_t word) {
    switch (word) {
        case 0:
        case -1: return 0.0F;
        case -2: return 1.0F;
        case -3: return design_value(names::kDesignRadius);
        case -4: return design_value(names::kDesignAngle);
        case -5: return design_value(names::kDesignHeight);
        default: break;
    }
    // Other negative words are literals in tenths, so -25 gives 2.5.
    if (word < 0) return static_cast<float>(-static_cast<double>(word) / 10.0);
    double sign = 1.0;
    // The offsets are removed in this order, 1000 for a negative sign and then 500 for doubling.
    // Word 1503 becomes 503 and then 3, giving minus twice the third value of the first list.
    if (word > 1000) {
        word -= 1000;
        sign = -1.0;
    }
    if (word > 500) {
        word -= 500;
        sign *= 2.0;
    }
    // List indices start at 1, so word 203 asks for value 3 of the range starting at 201. Words in
    // the gaps between ranges, or beyond the last one, end as a bad argument.
    for (const ListRange& range : kListRanges) {
        if (word >= range.first && word <= range.last) {
            return static_cast<float>(sign * list_value(range.attribute, word - range.first + 1));
        }
    }
    return bad_argument();
}

}  // namespace krv
