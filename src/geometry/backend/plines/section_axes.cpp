// A section's own axes and the axes turned onto its neutral axis or joint
// line.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_orientations.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0F;

// The profile position and axis angle of the p-line, read with the element
// as the catalogue's design element; false when it cannot be read (an axis
// named by a p-line counts as angle 0).
bool profile_frame(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, int32_t& status) {
    float dx = 0.0F;
    float dy = 0.0F;
    GPLDET(pline, x, y, angle, dx, dy, status);
    db_clear_error();
    if (status == kPlineNamedAxis) {
        angle = 0.0F;
        status = 0;
    }
    return status == 0;
}

// The orientation turned by a quarter turn less the p-line's angle.
void turn_onto(std::span<const float, 9> orientation, float angle, std::span<float, 9> turned) {
    mathlib::store(turned, pline_reads::turned_about_z(mathlib::load(orientation), kQuarterTurn - angle));
}

// The orientation turned onto the p-line the lookup finds, read in the
// catalogue context that set_context makes, and that p-line's profile
// position. Without a p-line the axes are kept when keep_without is set,
// else turned as for an angle of 0.
template <typename Lookup, typename Context>
void turn_onto_found(Lookup lookup, Context set_context, bool keep_without, std::span<const float, 9> orientation,
                     std::span<float, 9> turned, float& x, float& y, int32_t& status) {
    x = y = 0.0F;
    status = 0;
    int32_t key = 0;
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    lookup(key, pline, set);
    float angle = 0.0F;
    if (is_null_reference(pline)) {
        if (keep_without) {
            std::copy(orientation.begin(), orientation.end(), turned.begin());
            return;
        }
    } else {
        set_context();
        if (!profile_frame(pline, x, y, angle, status)) return;
    }
    turn_onto(orientation, angle, turned);
}

}  // namespace

void GSCORI(std::span<const int32_t, 2> element, std::span<float, 9> orientation, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSCORI");
    GTPSPE(start, end, status);
    // Ends that cannot be read are no frame, whatever the cache keeps.
    if (status != 0) return;
    const DB_Ref key(element[0], element[1]);
    if (pline_cache_get_orientation(key, orientation) != 0) {
        status = 0;
        return;
    }
    if (current_element_type() != types::kSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 3> ds{};
    std::array<float, 3> de{};
    std::array<float, 3> reference{};
    std::array<float, 3> axis{};
    GTDIRS(ds, de, reference, axis, status);
    if (status != 0) return;
    std::array<float, 9> frame{};
    ORNMAT(axis, reference, frame, status);
    if (status != 0) return;
    mathlib::store(orientation, pline_reads::turned_about_z(frame, pline_reads::beta_radians()));
    pline_cache_put_orientation(key, orientation);
}

void ROTNAX(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/ROTNAX");
    turn_onto_found(GTNAID, [element] { CSTCAT(element); }, true, orientation, turned, x, y, status);
}

void GJLORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GJLORI");
    // Without a joint line the angle is 0: the axes still turn a quarter.
    turn_onto_found(GTJLID, [element] { CSTCAT(element); }, false, orientation, turned, x, y, status);
}

void GNAORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GNAORI");
    x = y = 0.0F;
    status = 0;
    const int32_t type = current_element_type();
    int32_t key = 0;
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    if (type == types::kSection) {
        GTNAID(key, pline, set);
        std::array<float, 3> offset{};
        GPLORI(element, pline, turned, offset, status);
        if (status != 0 || is_null_reference(pline)) return;
        CSTCT2(element, type);
        float angle = 0.0F;
        profile_frame(pline, x, y, angle, status);
        return;
    }
    if (!pline_reads::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    turn_onto_found(GTNAID, [element, type] { CSTCT2(element, type); }, false, orientation, turned, x, y, status);
}

}  // namespace krv
