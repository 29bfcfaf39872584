// Whether a tube runs from a point along a direction to another point: the
// branch walk's test of the tube before an attachment.
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bolting.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// A tube-like component takes the place of the tube.
constexpr int32_t kTubeLike = name_code("TULIKE");
constexpr int32_t kPosition = name_code("POS");
constexpr float kShortestTube = 1.2e-38F;
constexpr float kLargestAngle = 0.1F;

// Whether the next member lies at c: then there is no tube to it.
bool next_member_at(std::span<const float, 3> c) {
    const DB_StackGuard keep;
    if (!return_up() || !move_down(kDbDirectionForward, 1)) return false;
    const ElementRef member = current_reference();
    const int32_t type = current_element_type();
    const std::array<int32_t, 2> none{};
    std::array<float, 3> position{};
    int32_t status = 0;
    GATPOS(member, type, kPosition, 0, none, 0, position, status);
    return status == 0 && SAMPOS(c, position);
}

}  // namespace

bool ARRTUB(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c, bool flag) {
    const bool tube_like = logical_is_set(kTubeLike);
    if (SAMPOS(a, c)) {
        if (tube_like) return false;
        return !next_member_at(c);
    }
    std::array<float, 3> v = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length <= kShortestTube) return false;
    for (float& x : v) x /= length;
    float angle = 0.0F;
    int32_t error = 0;
    VANGLE(v, b, angle, error);
    if (angle <= kLargestAngle) return true;
    return flag && !tube_like;
}

}  // namespace krv
