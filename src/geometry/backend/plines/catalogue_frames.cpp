// The origin and orientation of an element's catalogue geometry, and the
// wrappers that answer them for the current element.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/fitting_frames.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/profile_frames.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/backend/section_frames.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
constexpr int32_t kPositionAttribute = name_code("POS");

// P - R (x, y, 0): the profile origin placed so that the p-line of (x, y)
// passes through P.
mathlib::Vec3 profile_origin(const std::array<float, 3>& p, const std::array<float, 9>& r, float x, float y) {
    // R's first two columns scale x and y, so the offset stays in the profile plane. With R the
    // identity, p = (100, 0, 50) and (x, y) = (10, 20), the origin is (90, -20, 50).
    return mathlib::subtract(p,
                             mathlib::multiply(mathlib::load(std::span<const float, 9>(r)), mathlib::Vec3{x, y, 0.0F}));
}

// The linear joint counts here for the origin, while PICAOR's list of panel types leaves it out,
// so this test cannot stand in for that one.
bool is_panel_fitting_type(int32_t t) {
    return t == types::kLinearJoint || t == types::kCompoundPanelFitting || t == types::kPanelFitting ||
           t == types::kCopiedFitting;
}

// The element's position in the system of the structure that owns it.
int32_t structure_position(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> origin) {
    std::array<int32_t, 2> structure{};
    {
        // CLIMB moves the current element up to the structure, which is why current_reference then
        // names it. The block confines that move to the guard's lifetime; only the copied
        // reference is used after it.
        const DB_StackGuard keep;
        int32_t climbed = 0;
        CLIMB(types::kStructure, climbed);
        if (climbed != 0) return kPlineUnsuitableElement;
        structure = current_reference();
    }
    int32_t status = 0;
    GATPOS(element, type, kPositionAttribute, 0, structure, 0, origin, status);
    // The error state is cleared whatever GATPOS answered, and any failure of it reaches the
    // caller as 210, not as its own code.
    db_clear_error();
    return status == 0 ? 0 : kPlineUnsuitableElement;
}

// Chooses the rule by type, and the order of the tests matters because the last line takes every
// type not caught before it. Sections and joints go through profile_origin, fittings through their
// own origin routines, the rest through their position in the structure.
int32_t catalogue_origin(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> origin) {
    int32_t status = 0;
    std::array<float, 9> turned{};
    float x = 0.0F;
    float y = 0.0F;
    if (type == types::kSection) {
        // The joint line's position, in the axes turned onto the neutral axis.
        std::array<float, 3> s{};
        // Two readings feed one result: x and y are kept from the joint line, while turned and s
        // are overwritten by the neutral axis reading below. Swapping the calls would pair the
        // neutral axis offset with the joint line's axes. nx and ny are only there to receive
        // values.
        status = profile_frames::section_profile_frame(element, profile_frames::SectionLine::joint_line, turned, x, y,
                                                       s);
        float nx = 0.0F;
        float ny = 0.0F;
        if (status == 0) {
            status =
                profile_frames::section_profile_frame(element, profile_frames::SectionLine::neutral_axis, turned, nx,
                                                      ny, s);
        }
        if (status == 0) mathlib::store(origin, profile_origin(s, turned, x, y));
        return status;
    }
    if (pline_reads::is_joint(type)) {
        // Here one reading gives both the offset and the axes, and GJTORG supplies the point they
        // are applied to. Each step runs only while status is 0.
        status = profile_frames::joint_profile_frame(element, type, turned, x, y);
        std::array<float, 3> p{};
        if (status == 0) GJTORG(element, type, p, status);
        if (status == 0) mathlib::store(origin, profile_origin(p, turned, x, y));
        return status;
    }
    if (type == types::kFitting || type == types::kCompoundFitting) {
        GFIORG(element, origin, status);
        return status;
    }
    if (is_panel_fitting_type(type)) {
        GPFORG(element, origin, status);
        return status;
    }
    if (type == types::kSubFitting) {
        GSFORG(element, origin, status);
        return status;
    }
    // Without this line a generic section would fall through to structure_position and be given a
    // plain position as its origin.
    if (type == types::kGenericSection) return kPlineUnsuitableElement;
    return structure_position(element, type, origin);
}

}  // namespace

// The type is read from the current element and not from the argument, so element must be the
// current element. Only a successful origin is cached; a failure is worked out again at the next
// call.
void GCORG3(std::span<const int32_t, 2> element, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GCORG3");
    const DB_Ref key(element[0], element[1]);
    if (pline_cache_get_origin(key, origin) != 0) {
        status = 0;
        return;
    }
    // Working in a local array keeps a partly computed origin from reaching the caller when the
    // status is not 0.
    std::array<float, 3> found{};
    status = catalogue_origin(element, current_element_type(), found);
    if (status != 0) return;
    std::copy(found.begin(), found.end(), origin.begin());
    pline_cache_put_origin(key, origin);
}

void PICOPS(std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PICOPS");
    std::fill(origin.begin(), origin.end(), 0.0F);
    GCORG3(current_reference(), origin, status);
}

// Gives the point as GSCORG or GJTORG answers it, without the profile offset that GCORG3 takes off
// and without the origin cache.
void PINAPS(std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PINAPS");
    std::fill(position.begin(), position.end(), 0.0F);
    const int32_t type = current_element_type();
    if (type == types::kSection) {
        GSCORG(current_reference(), position, status);
    } else if (pline_reads::is_joint(type)) {
        GJTORG(current_reference(), type, position, status);
    } else {
        status = kPlineUnsuitableElement;
    }
}

void PINAOR(std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PINAOR");
    std::fill(orientation.begin(), orientation.end(), 0.0F);
    const int32_t type = current_element_type();
    if (type == types::kSection) {
        std::array<float, 3> s{};
        std::array<float, 3> e{};
        // These are the section's axes before ROTNAX turns them onto the neutral axis; PICAOR
        // answers the turned ones. The two end points are discarded.
        GSCORI(current_reference(), orientation, s, e, status);
    } else if (pline_reads::is_joint(type)) {
        GJTORI(current_reference(), type, orientation, status);
    } else {
        status = kPlineUnsuitableElement;
    }
}

void PICAOR(std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PICAOR");
    std::fill(orientation.begin(), orientation.end(), 0.0F);
    const std::array<int32_t, 2> element = current_reference();
    const int32_t type = current_element_type();
    float x = 0.0F;
    float y = 0.0F;
    if (type == types::kSection) {
        std::array<float, 3> s{};
        // This must stay the same frame that catalogue_origin uses to place a section's joint
        // line, or origin and orientation would no longer belong together.
        status = profile_frames::section_profile_frame(element, profile_frames::SectionLine::neutral_axis,
                                                       orientation, x, y, s);
    } else if (pline_reads::is_joint(type)) {
        status = profile_frames::joint_profile_frame(element, type, orientation, x, y);
    } else if (type == types::kFitting || type == types::kCompoundFitting) {
        GFIORI(element, orientation, status);
    } else if (type == types::kCompoundPanelFitting || type == types::kPanelFitting || type == types::kCopiedFitting) {
        GPFORI(element, orientation, status);
    } else if (type == types::kSubFitting) {
        GSFORI(element, orientation, status);
    } else {
        // GCORG3 may still find an origin for such a type through the owning structure, so success
        // there does not imply an orientation here.
        status = kPlineUnsuitableElement;
    }
}

namespace {
// While this is false, section_catalogue_frame declines every call and its caller has to use
// PICAOR and PICOPS.
bool share_section_frame = true;
}  // namespace

void share_section_catalogue_frame(bool share) { share_section_frame = share; }

// What PICAOR and PICOPS each work out of a section's axes, in their order:
// the neutral axis's frame is PICAOR's orientation and the frame in which
// PICOPS places the joint line, so one reading serves both.
bool section_catalogue_frame(std::span<float, 9> orientation, int32_t& orientation_status,
                             std::span<float, 3> origin, int32_t& origin_status) {
    // A false return means no output or status has been written. A true return means both statuses
    // are set, though either may be a failure, so the caller must still test them.
    if (!share_section_frame || db_memos_hidden_by_trace()) return false;
    const std::array<int32_t, 2> element = current_reference();
    if (current_element_type() != types::kSection) return false;
    std::array<float, 9> axes{};
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    int32_t status = 0;
    GSCORI(element, axes, start, end, status);
    if (status != 0) return false;
    std::fill(orientation.begin(), orientation.end(), 0.0F);
    float nx = 0.0F;
    float ny = 0.0F;
    ROTNAX(element, axes, orientation, nx, ny, orientation_status);
    std::fill(origin.begin(), origin.end(), 0.0F);
    const DB_Ref key(element[0], element[1]);
    // The cache is asked before orientation_status is looked at, so a known origin is answered
    // with status 0 even if ROTNAX failed, just as GCORG3 would.
    if (pline_cache_get_origin(key, origin) != 0) {
        origin_status = 0;
        return true;
    }
    std::array<float, 9> joint{};
    float x = 0.0F;
    float y = 0.0F;
    GJLORI(element, axes, joint, x, y, origin_status);
    // The joint line's failure takes precedence, as in catalogue_origin, where it is read first.
    // If GJLORI gives 0 and ROTNAX 211, the origin's status is 211; if GJLORI gives 9, it stays 9.
    if (origin_status == 0) origin_status = orientation_status;
    if (origin_status != 0) return true;
    std::array<float, 3> found{};
    std::array<float, 9> turned{};
    std::copy(orientation.begin(), orientation.end(), turned.begin());
    mathlib::store(found, profile_origin(start, turned, x, y));
    std::copy(found.begin(), found.end(), origin.begin());
    // GCORG3 reads the same key, so the value stored here must equal what catalogue_origin would
    // compute for the section.
    pline_cache_put_origin(key, origin);
    return true;
}

}  // namespace krv
