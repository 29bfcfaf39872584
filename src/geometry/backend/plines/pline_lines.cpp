// Where a p-line runs along a member, and its frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
namespace moves = pline_reads::move;
constexpr float kQuarterOfTurn = std::numbers::pi_v<float> / 2.0F;
// A p-line no longer than this has no usable direction of its own, and GSPVEC reads one from the
// element instead.
constexpr float kNoLength = 0.001F;
constexpr int32_t kSectionStartDirection = name_code("DRNS");

void put3(std::span<float, 3> out, const mathlib::Vec3& v) { std::copy(v.begin(), v.end(), out.begin()); }

// The p-line data at the first or last spine point of the current generic
// section, carried into its owner's system.
int32_t spine_end_line(std::span<const int32_t, 2> pline, const std::array<float, 12>& t, bool last,
                       mathlib::Vec3& point, mathlib::Vec3& y, mathlib::Vec3& z) {
    // The searches below move the current element. It has to be back at the generic section on
    // return, because GSPLNU calls this twice and each call looks for the spine from there.
    const DB_StackGuard keep;
    DFINDI(moves::kFirstMember, kTypeAttribute, types::kSpine, types::kSpine);
    if (db_last_error() != 0) {
        // The failed search becomes a status, and the error is cleared so that it does not show up
        // in a later test of db_last_error.
        db_clear_error();
        return kPlineDataMissing;
    }
    // The last point begins no segment of its own: the end is read along
    // the whole spine, measured back from its far end.
    const ElementRef spine = current_reference();
    const int32_t direction = last ? moves::kLastMember : moves::kFirstMember;
    // The search makes a spine point current, which is why the spine's reference is taken before
    // it. For the far end it only confirms that a point exists, since GPLDOP is then given the
    // spine.
    DFINDI(direction, kTypeAttribute, types::kSpinePoint, types::kSpinePoint);
    if (db_last_error() != 0) {
        db_clear_error();
        return kPlineDataMissing;
    }
    std::array<float, 3> position{};
    std::array<float, 9> orientation{};
    std::array<float, 3> py{};
    std::array<float, 3> pz{};
    std::array<int32_t, 2> used{};
    float along = 0.0F;
    int32_t status = 0;
    GPLDOP(last ? spine : current_reference(), pline, last, false, 0.0F, 0.0F, position, orientation, py, pz, used,
           along, status);
    if (status != 0) return status;
    const mathlib::Mat3 r = mathlib::rotation_of(t);
    // The position is turned and shifted, while the two directions below are only turned: adding
    // the shift would spoil them as directions.
    point = mathlib::add(mathlib::multiply(r, position), mathlib::shift_of(t));
    y = mathlib::multiply(r, py);
    z = mathlib::multiply(r, pz);
    return 0;
}

}  // namespace

// Finds the axes of a straight line: z along it, y the frame's x axis turned by the angle towards
// the frame's y axis and then squared to z. With an identity frame and a quarter turn y starts as
// (0, 1, 0).
void GSPVEC(float angle, std::span<const float, 9> orientation, std::span<const float, 3> start,
            std::span<const float, 3> end, std::span<float, 3> y, std::span<float, 3> y_copy, std::span<float, 3> z,
            std::span<float, 3> z_copy) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSPVEC");
    const mathlib::Mat3 m = mathlib::load(orientation);
    const mathlib::Vec3 x_axis = mathlib::column(m, 0);
    const mathlib::Vec3 y_axis = mathlib::column(m, 1);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const mathlib::Vec3 y0{c * x_axis[0] + s * y_axis[0], c * x_axis[1] + s * y_axis[1], c * x_axis[2] + s * y_axis[2]};
    mathlib::Vec3 along = mathlib::subtract(mathlib::load(end), mathlib::load(start));
    // The fallback reads an attribute of the current element, so the section must be current when
    // the line has no length.
    if (mathlib::length(along) <= kNoLength || !mathlib::normalise(along)) {
        along = section_frame_reads::direction_or_up(kSectionStartDirection);
    }
    // The double product keeps the part of y0 square to the line, which matters when a taper tilts
    // the line against the frame. For a line along (0, 0, 1) and y0 (0, 0.6, 0.8) it gives (0,
    // 0.6, 0), normalised to (0, 1, 0).
    mathlib::Vec3 across = mathlib::cross(mathlib::cross(along, y0), along);
    mathlib::normalise(across);
    for (auto out : {y, y_copy}) put3(out, across);
    for (auto out : {z, z_copy}) put3(out, along);
}

// The element passed in must also be the current one. Results are first built in locals, so a
// status other than 0 leaves the caller's outputs untouched.
void GSPLNU(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, std::span<float, 3> y_start, std::span<float, 3> z_start,
            std::span<float, 3> y_end, std::span<float, 3> z_end, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSPLNU");
    const int32_t type = current_element_type();
    if (type == types::kSection) {
        std::array<float, 9> frame{};
        std::array<float, 3> s{};
        std::array<float, 3> e{};
        GSCORI(element, frame, s, e, status);
        if (status != 0) return;
        // These defaults serve a null p-line: the section's own line and frame with angle 0.
        std::array<float, 9> line_frame = frame;
        float angle = 0.0F;
        std::array<float, 3> ps = s;
        std::array<float, 3> pe = e;
        if (!is_null_reference(pline)) {
            float x = 0.0F;
            float y = 0.0F;
            ROTNAX(element, frame, line_frame, x, y, status);
            if (status != 0) return;
            std::array<float, kPlineRecordSize> p{};
            std::array<float, kPlineRecordSize> n{};
            std::array<float, kPlineRecordSize> j{};
            // This status is kept apart and not returned: GPLSOF reads the p-line again and falls
            // back to the section's line when it can't.
            int32_t data_status = 0;
            GPDATA(pline, p, n, j, data_status);
            // The joint line goes before the neutral axis here, the reverse of GPDATA's order.
            // Both have the same type, so swapping them would compile and give wrong offsets and
            // angles.
            GPLSOF(element, j, n, pline, s, e, line_frame, ps, pe, angle);
        }
        std::array<float, 3> y{};
        std::array<float, 3> z{};
        // A section's p-line is straight, so one pair of axes serves both ends; the start's copies
        // are made below.
        GSPVEC(angle, line_frame, ps, pe, y, y_end, z, z_end);
        std::copy(y.begin(), y.end(), y_start.begin());
        std::copy(z.begin(), z.end(), z_start.begin());
        std::copy(ps.begin(), ps.end(), start.begin());
        std::copy(pe.begin(), pe.end(), end.begin());
        status = 0;
        return;
    }
    if (type != types::kGenericSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 12> t{};
    // Read while the generic section is still current. Clearing the error afterwards lets the
    // tests in spine_end_line see just their own searches.
    GETRAM(t);
    db_clear_error();
    mathlib::Vec3 s{};
    mathlib::Vec3 ys{};
    mathlib::Vec3 zs{};
    mathlib::Vec3 e{};
    mathlib::Vec3 ye{};
    mathlib::Vec3 ze{};
    status = spine_end_line(pline, t, false, s, ys, zs);
    if (status == 0) status = spine_end_line(pline, t, true, e, ye, ze);
    if (status != 0) return;
    put3(start, s);
    put3(y_start, ys);
    put3(z_start, zs);
    put3(end, e);
    put3(y_end, ye);
    put3(z_end, ze);
}

// Gives a p-line's frame and its offset for a section or joint, which must be the current element.
// Identity and zero are set first, so a refused element type leaves defined values. A generic
// section is refused, although GSPLNU can serve one.
void GPLORI(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 9> orientation,
            std::span<float, 3> offset, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLORI");
    mathlib::store(orientation, mathlib::kIdentity);
    std::fill(offset.begin(), offset.end(), 0.0F);
    const int32_t type = current_element_type();
    if (type == types::kSection) {
        std::array<float, 3> s{};
        std::array<float, 3> e{};
        std::array<float, 3> ys{};
        std::array<float, 3> zs{};
        std::array<float, 3> ye{};
        std::array<float, 3> ze{};
        GSPLNU(element, pline, s, e, ys, zs, ye, ze, status);
        if (status != 0) return;
        // Z points out of the p-line, Y runs along the member.
        ORNMAT(ys, zs, orientation, status);
        if (status != 0) return;
        std::array<float, 3> section_start{};
        std::array<float, 3> section_end{};
        int32_t ends = 0;
        GTPSPE(section_start, section_end, ends);
        // Without a section start the offset is measured from the origin, which makes it the
        // p-line's start position.
        if (ends != 0) section_start = {};
        mathlib::store(offset, mathlib::subtract(s, section_start));
        return;
    }
    if (!pline_reads::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 9> joint{};
    GJTORI(element, type, joint, status);
    if (status != 0) return;
    std::array<float, kPlineRecordSize> p{};
    std::array<float, kPlineRecordSize> n{};
    std::array<float, kPlineRecordSize> j{};
    // Unlike in GSPLNU, a failed read here ends the routine with its status.
    GPDATA(pline, p, n, j, status);
    if (status != 0) return;
    // Index 2 is the angle, and the sum is the one GPLSOF forms: equal angles turn the joint's
    // frame by a quarter.
    mathlib::store(orientation, pline_reads::turned_about_z(joint, kQuarterOfTurn - n[2] + p[2]));
    // The offset uses the joint's frame before that turn, since record positions are in profile
    // axes. It is taken from the neutral axis, not the joint line: an axis at (0, 0) and a p-line
    // at (0, 150) give (0, 150, 0) before rotation.
    mathlib::store(offset, mathlib::multiply(mathlib::load(std::span<const float, 9>(joint)),
                                             mathlib::Vec3{p[0] - n[0], p[1] - n[1], 0.0F}));
}

void PIPLOR(std::span<const int32_t, 2> pline, std::span<float, 9> orientation, std::span<float, 3> offset,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLOR");
    const int32_t type = current_element_type();
    if (type != types::kSection && !pline_reads::is_joint(type)) {
        mathlib::store(orientation, mathlib::kIdentity);
        std::fill(offset.begin(), offset.end(), 0.0F);
        status = kPlineUnsuitableElement;
        return;
    }
    // Passing the current element's reference meets GPLORI's need for both to agree.
    GPLORI(current_reference(), pline, orientation, offset, status);
}

}  // namespace krv
