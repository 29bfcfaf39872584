// Whether a value held still equals what its rule yields.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_vectors.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using namespace xrules;

// This is an absolute tolerance, whatever the size of the numbers: 12.00005 equals 12.0, but
// 12.001 does not.
constexpr float kRealTolerance = 0.0001F;
// Unit vectors this far apart are one direction: PTSAME's distance of 1.0
// would take directions 60 degrees apart as equal.
const double kDirectionTolerance = std::sin(0.01 * std::numbers::pi / 180.0);

bool reals_equal(float a, float b) { return std::fabs(a - b) <= kRealTolerance; }

// Compares the distance between the tips, not the angle, so both vectors must have unit length.
// The limit is about 0.000175: directions 0.02 degrees apart lie about 0.00035 from each other and
// differ.
bool directions_equal(std::span<const float, 3> a, std::span<const float, 3> b) {
    double distance = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
        distance += d * d;
    }
    return std::sqrt(distance) < kDirectionTolerance;
}

// The rule's value against the value held; false for a getter that fails.
bool holds_rule_value(Element element, int32_t type, int32_t attribute, int32_t kind, const RuleValue& value) {
    int32_t status = 0;
    switch (kind) {
        case 2: {
            // Without keys the rule yields a single number, and its first real is compared; with
            // keys only the listed elements of the array are.
            if (value.keys.empty()) {
                float held = 0.0F;
                GATRE1(element, type, attribute, held, status);
                return status == 0 && !value.reals.empty() && reals_equal(held, value.reals.front());
            }
            // There is room for one more than the rule's reals, and for at least two, so three
            // reals give room for four. The count returned is then cut to that room before it
            // bounds any index.
            std::vector<float> held(std::max<std::size_t>(value.reals.size(), 1) + 1);
            int32_t count = 0;
            GATRAR(element, type, attribute, held, count, status);
            if (status != 0) return false;
            count = std::min(count, static_cast<int32_t>(held.size()));
            // Keys are 1-based: key 3 compares the third element of both arrays. A key beyond
            // either array makes the value differ, while held elements that no key names are
            // ignored.
            return std::all_of(value.keys.begin(), value.keys.end(), [&](int32_t key) {
                const auto k = static_cast<std::size_t>(key);
                return key >= 1 && key <= count && k <= value.reals.size() &&
                       reals_equal(held[k - 1], value.reals[k - 1]);
            });
        }
        case 1: {
            int32_t held = 0;
            GATIN1(element, type, attribute, held, status);
            int32_t expected = value.integer;
            // The value put is held in hundredths.
            if (attribute == kHundredths &&
                (value.reals.empty() || !rounds_to_integer(value.reals.front() * 100.0F, expected))) {
                return false;
            }
            return status == 0 && held == expected;
        }
        case 3: {
            int32_t held = 0;
            GATLG1(element, type, attribute, held, status);
            // Only the lowest bit carries the truth value, so 1 and -1 are the same answer.
            return status == 0 && (held & 1) == (value.logical & 1);
        }
        case 7:
        case 8:
        case 9: {
            std::array<float, 3> held{};
            // The three kinds share one buffer and differ in their getter. Directions need their
            // own tight tolerance, while the other two go through PTSAME.
            if (kind == 7) GATDR1(element, type, attribute, held, status);
            if (kind == 8) GATPS1(element, type, attribute, held, status);
            if (kind == 9) GATOR1(element, type, attribute, held, status);
            if (status != 0) return false;
            return kind == 7 ? directions_equal(held, value.position) : PTSAME(held, value.position);
        }
        case 4: {
            std::vector<int32_t> held(kMostText);
            int32_t length = 0;
            GATTXT(element, type, attribute, 0, held, length, status);
            // Word 0 of the rule's text is its length and the characters follow from word 1.
            // Lengths are compared first, so ASEQUL sees two spans of the same size.
            if (status != 0 || value.text.empty() || length != value.text[0] || length > kMostText) return false;
            return ASEQUL(std::span<const int32_t>(held).first(static_cast<std::size_t>(length)),
                          std::span<const int32_t>(value.text).subspan(1, static_cast<std::size_t>(length)));
        }
        case 5: {
            std::array<int32_t, 2> held{};
            GATRF1(element, type, attribute, held, status);
            return status == 0 && EQREF(held, value.reference);
        }
        // Other kinds have no comparison here and count as consistent, so no message is raised for
        // them.
        default: return true;
    }
}

}  // namespace

// Every early return leaves consistent true, also when the element cannot be reached or the rule
// fails to evaluate. Callers must therefore look at status before they take true as a match; false
// comes only from a comparison that was made.
void SARVER(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool report, bool& consistent,
            int32_t& status) {
    const RuleTrace trace("xrules/SARVER");
    consistent = true;
    status = 0;
    if (attribute < 0) return;
    // The puts verify the element they have just written, current already.
    std::optional<GetterFrame> frame;
    // The frame is made only when the element is not already in place, and before the move to it.
    // Held in the optional, it lasts until the routine returns, so the getters below still read
    // this element.
    if (!getter_reads_in_place(element, type)) {
        frame.emplace();
        if (!go_to_reference(element)) return;
    }
    // Most puts meet no rule: one word of room tells.
    std::array<int32_t, 1> first{};
    int32_t count = 1;
    DGETIA(-attribute, first, count);
    // The error is copied before it is cleared, because the test below tells an unset rule from
    // other failures. Those go on to SARGRL, which reports its own status.
    const int32_t error = db_last_error();
    db_clear_error();
    if (error == kUnsetAttribute || (error == 0 && count == 0)) return;
    const int32_t kind = attribute_kind(attribute);
    if (kind == 0) return;
    RuleValue value;
    SARGRL(attribute, kind, value, status);
    // Having no rule is a normal outcome here, so this status is turned back into 0.
    if (status == kNoRule) {
        status = 0;
        return;
    }
    if (status != 0) return;
    // Scaling has to come before the comparison, and it applies only to values without keys.
    if (value.keys.empty()) scale_plain_numbers(attribute, kind, value);
    if (holds_rule_value(element, type, attribute, kind, value)) return;
    consistent = false;
    if (report) print_rule_message(kDiffers, attribute, element);
}

}  // namespace krv
