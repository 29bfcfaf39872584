// Catalogue direction codes and axes.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/csscat/catalogue_roles.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using DirectionTrace = RoutineTrace<kGeneralCommandsFlag>;
namespace roles = catalogue_roles;

// A p-point key is code times this factor plus value: code 100 with value 5 asks for p-point
// 100005.
constexpr int32_t kKeyFactor = 1000;

bool read_code(int32_t attribute, int32_t& code, int32_t& value) {
    const std::vector<int32_t> pair = read_integers(attribute, 2);
    // A code without its value is of no use, so anything but two integers counts as a failure and
    // leaves the outputs untouched.
    if (pair.size() != 2) return false;
    code = pair[0];
    value = pair[1];
    return true;
}

}  // namespace

// Codes between -66 and 66 give an axis direction at once. Larger ones name a p-point in the set
// of the current element, whose position is taken and whose own code is read in turn. The stack
// guard lets the search move about while the caller keeps its current element.
void RVPLAX(int32_t attribute, std::span<float, 3> direction, std::span<const float, 3> default_direction,
            std::span<float, 3> position, std::span<const float, 3> default_position) {
    const DirectionTrace trace("csscat/RVPLAX");
    const DB_StackGuard keep;
    const auto take_defaults = [&] {
        std::ranges::copy(default_direction, direction.begin());
        std::ranges::copy(default_position, position.begin());
    };
    // Written before the first read, so the early return already leaves valid results.
    take_defaults();
    int32_t code = 0;
    int32_t value = 0;
    if (!read_code(attribute, code, value)) {
        db_clear_error();
        return;
    }
    std::ranges::fill(direction, 0.0F);
    // Once a code has been read the position starts from zero, not from the default: a plain axis
    // code gives (0, 0, 0).
    std::ranges::fill(position, 0.0F);
    float sign = 1.0F;
    // Every key passed is kept, so that a chain through any number of
    // p-points that comes back to one stops there.
    std::vector<int32_t> visited;
    // A p-line starts at 2, so the pass test below refuses a p-point reference at once; a plain
    // axis code is still accepted.
    int32_t pass = current_element_type() == roles::kPlineType ? 2 : 1;
    for (;; ++pass) {
        // Widened before abs, because the lowest 32-bit integer has no positive counterpart in 32
        // bits.
        if (std::abs(static_cast<int64_t>(code)) < 67) {
            if (axis_code_direction(code, value, direction)) {
                for (float& component : direction) component *= sign;
            } else {
                ERROR(roles::kMessageModule, roles::kBadDirectionDigits, true);
                take_defaults();
            }
            break;
        }
        // A negative reference reverses the direction found at its end: (0, 0, 1) becomes (0, 0,
        // -1).
        sign = code < 1 ? -1.0F : 1.0F;
        // Worked out in 64 bits and then clamped: code 3000000 would give 3000000000, beyond the
        // 32-bit range, and becomes 2147483647.
        const int64_t wide_key = static_cast<int64_t>(code) * kKeyFactor + value;
        const int32_t key = static_cast<int32_t>(
            std::clamp<int64_t>(wide_key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        if (std::ranges::find(visited, key) != visited.end()) {
            ERROR(roles::kMessageModule, roles::kPpointReachedTwice, true);
            take_defaults();
            break;
        }
        if (pass >= 2) {
            ERROR(roles::kMessageModule, roles::kPpointFromPline, true);
            take_defaults();
            break;
        }
        ElementRef set{};
        if (!read_reference(roles::kPpointSet, set) || !go_to_reference(set)) {
            db_clear_error();
            take_defaults();
            break;
        }
        // A hit makes the p-point the current element, and the reads of PX, PY and the direction
        // code below depend on that.
        DFINDI(kDbDirectionFromStart, roles::kPpointNumber, key, key);
        if (db_last_error() != 0) {
            db_clear_error();
            // The key is handed over as message text before ERROR raises the message.
            MRSNCH(1, std::to_string(key), -1);
            ERROR(roles::kPpointMessageModule, roles::kPpointKeyMissing, true);
            take_defaults();
            break;
        }
        visited.push_back(key);
        // Only two coordinates come from the p-point; the third keeps the zero set before the
        // loop.
        position[0] = YPARAM(roles::kPositionX);
        position[1] = YPARAM(roles::kPositionY);
        if (!read_code(roles::kPpointDirection, code, value)) {
            db_clear_error();
            take_defaults();
            break;
        }
    }
    db_clear_error();
}

void RVAXI(int32_t attribute, std::span<float, 3> direction, std::span<const float, 3> default_direction,
           std::span<float, 3> base, std::span<const float, 3> default_base) {
    const DirectionTrace trace("csscat/RVAXI");
    int32_t status = 0;
    // NAXIS writes straight into the caller's spans, so on failure both are overwritten together
    // and no half-made axis is left behind.
    NAXIS(attribute, direction, base, status);
    if (status != 0) {
        std::ranges::copy(default_direction, direction.begin());
        std::ranges::copy(default_base, base.begin());
    }
    db_clear_error();
}

}  // namespace krv
