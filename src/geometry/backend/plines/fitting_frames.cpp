/*
 * Places fittings on sections, fittings on panels and the sub-fittings that hang on either, giving
 * each an origin and an orientation in its owner's system. Section fittings take a distance along
 * the section and the axes of a keyed p-line; panel fittings take a position on the plate, with
 * copies resolved through the fitting they refer to. Sub-fittings build on those results through
 * owner_frame. The routines read attributes of the current element, so values of the fitting must
 * be fetched before moving to its owner, and stack guards bring the position back.
 */
#include "geometry/backend/fitting_frames.h"

#include <algorithm>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/panel_justification.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/keyed_axes.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
namespace ml = member_lines;

namespace {

// Status for a panel fitting or its copy source that cannot be reached, including a chain of
// copies that is too long.
inline constexpr int32_t kFittingUnreachable = 1;
// A copied fitting is followed through at most this many references, so
// that copies referring to each other end.
inline constexpr int32_t kCopiedFittingDepth = 16;
// A copy names the fitting it repeats in the first of these and, optionally, the element whose
// system it is placed in by the second.
inline constexpr int32_t kCopiedFrom = name_code("FREF");
inline constexpr int32_t kCopiedFrame = name_code("RREF");
inline constexpr int32_t kFittingDistance = name_code("ZDIS");
inline constexpr int32_t kSide = name_code("SIDE");
inline constexpr int32_t kSideBack = name_code("BACK");
inline constexpr int32_t kSideBottom = name_code("BOTTOM");
inline constexpr int32_t kSideDown = name_code("DOWN");
inline constexpr int32_t kJustification = name_code("SJUS");
inline constexpr int32_t kPanelLoop = name_code("PLOO");
inline constexpr int32_t kPlateThickness = name_code("HEIG");

bool is_fitting(int32_t t) { return t == rd::type::kFitting || t == rd::type::kCompoundFitting; }
bool is_panel_fitting(int32_t t) {
    return t == rd::type::kPanelFitting || t == rd::type::kCopiedFitting || t == rd::type::kCompoundPanelFitting;
}

rd::Mat3 frame_of(std::span<const float, 9> m) { return mathlib::load(m); }

// The fitting made current, or the status of why it is not one.
int32_t reach_fitting(std::span<const int32_t, 2> fitting) {
    if (!rd::go_to(fitting)) return kPlineDataMissing;
    return is_fitting(rd::current_type()) ? 0 : kPlineUnsuitableElement;
}

// The copied fitting's referenced fitting and the transform that carries
// values from the system the referenced fitting is placed in (its owner's)
// into the copy's reference frame (RREF, else the copy's owner). Neither is
// the copy itself, whose own placement comes from this.
int32_t copied_source(rd::Ref& source, std::array<float, 12>& t) {
    rd::Ref frame{};
    // A reference whose element has no type is treated like a missing one, so a copy whose source
    // no longer exists fails here.
    if (!rd::reference(kCopiedFrom, source) || rd::is_null(source) || rd::type_of(source) == 0) {
        return kFittingUnreachable;
    }
    if (!rd::reference(kCopiedFrame, frame) || rd::is_null(frame)) rd::reference(name_code("OWNER"), frame);
    rd::Ref placed{};
    {
        // The source is made current only to read its owner; the guard returns to the copy.
        const DB_StackGuard keep;
        if (!rd::go_to(source) || !rd::reference(name_code("OWNER"), placed)) return kFittingUnreachable;
    }
    int32_t failed = 0;
    CSTRAM(t, frame, placed, failed);
    // The failure is already held in the local status, so the kernel's error must not linger for
    // later reads.
    db_clear_error();
    return failed == 0 ? 0 : kFittingUnreachable;
}

// A panel fitting's value: a copy's is its source's (followed to at most
// kCopiedFittingDepth copies) carried by the copy's transform, any other's
// is read from the fitting itself, which is current.
template <typename Value, typename Own, typename Carry>
int32_t through_copies(std::span<const int32_t, 2> fitting, int32_t depth, Value& value, Own own, Carry carry) {
    const DB_StackGuard keep;
    if (!rd::go_to(fitting)) return kFittingUnreachable;
    const int32_t type = rd::current_type();
    // The chain has to end at a panel fitting: a source of another type gives the unsuitable
    // status, which passes back unchanged through each copy.
    if (type != rd::type::kCopiedFitting) return is_panel_fitting(type) ? own(value) : kPlineUnsuitableElement;
    // The first fitting has depth 0, so copies at depths 0 to 15 are followed and a seventeenth
    // ends the chain. Two copies that refer to each other stop here too.
    if (depth >= kCopiedFittingDepth) return kFittingUnreachable;
    rd::Ref source{};
    std::array<float, 12> t{};
    int32_t status = copied_source(source, t);
    if (status != 0) return status;
    // Transforms apply from the inside out: for A copying B copying C, the value of C is carried
    // by the transform of B and then by that of A. The result is assigned only on success.
    Value from{};
    status = through_copies(source, depth + 1, from, own, carry);
    if (status == 0) value = carry(t, from);
    return status;
}

// The word the panel fitting (current) holds, else its panel's.
int32_t own_or_panel_word(int32_t code) {
    int32_t word = 0;
    // A stored 0 counts as not set and falls through to the panel, whose own missing word gives 0.
    if (rd::integer(code, word) && word != 0) return word;
    const DB_StackGuard keep;
    word = 0;
    if (!rd::go_to_owner() || !rd::integer(code, word)) word = 0;
    db_clear_error();
    return word;
}

// Only these three sides turn the fitting; other words, and the 0 of an unset side, leave it
// upright.
bool turned_over(int32_t side) {
    return side == kSideBack || side == kSideBottom || side == kSideDown;
}

// The panel's plate (current: the fitting's panel) from its first loop: the
// thickness and the justification.
void panel_plate(float& thickness, int32_t& justification) {
    // These values stand when the panel has no loop or an attribute cannot be read.
    thickness = 0.0F;
    justification = 0;
    for (const rd::Ref& member : rd::members_of(rd::current_reference())) {
        if (rd::type_of(member) != kPanelLoop) continue;
        const DB_StackGuard keep;
        if (rd::go_to(member)) {
            rd::real(kPlateThickness, thickness);
            rd::integer(kJustification, justification);
        }
        // Only the first loop describes the plate; later ones are not looked at.
        break;
    }
    db_clear_error();
}

int32_t panel_orientation(std::span<const int32_t, 2> fitting, rd::Mat3& m) {
    const auto own = [](rd::Mat3& out) {
        int32_t beta = 0;
        // The integer read serves only to prove that the fitting has this attribute; the angle
        // itself comes from beta_radians below.
        if (!rd::integer(rd::code::kBeta, beta)) return kPlineUnsuitableElement;
        rd::Mat3 frame = mathlib::kIdentity;
        if (turned_over(own_or_panel_word(kSide))) {
            // A half turn about x: x stays, y and z change sign, so (0,0,1) becomes (0,0,-1). The
            // beta turn is applied to the frame after this.
            frame = rd::Mat3{1.0F, 0.0F, 0.0F, 0.0F, -1.0F, 0.0F, 0.0F, 0.0F, -1.0F};
        }
        out = rd::turned_about_z(frame, rd::beta_radians());
        return 0;
    };
    const auto carry = [](const std::array<float, 12>& t, const rd::Mat3& from) {
        // Axes are directions, so the copy's translation must not reach them; the origin's carry
        // below uses the whole transform.
        return mathlib::multiply(mathlib::rotation_of(t), from);
    };
    m = mathlib::kIdentity;
    return through_copies(fitting, 0, m, own, carry);
}

// A panel fitting stands on its panel's plate: its stored height is
// replaced by the plate's face its own justification names, measured from
// the loop where the panel's justification puts the plate.
int32_t panel_origin(std::span<const int32_t, 2> fitting, rd::Vec3& p) {
    const auto own = [](rd::Vec3& out) {
        if (!rd::three(rd::code::kPosition, out)) return kPlineDataMissing;
        int32_t fitting_justification = 0;
        if (!rd::integer(kJustification, fitting_justification)) fitting_justification = 0;
        float thickness = 0.0F;
        int32_t panel_justification = 0;
        {
            const DB_StackGuard keep;
            if (rd::go_to_owner()) panel_plate(thickness, panel_justification);
        }
        db_clear_error();
        // The difference of two offsets for the same thickness: when fitting and panel have the
        // same justification it is 0 and the fitting lies in the plane of the loop.
        out[2] = plate_bottom_offset(panel_justification, thickness) -
                 plate_bottom_offset(fitting_justification, thickness);
        return 0;
    };
    const auto carry = [](const std::array<float, 12>& t, const rd::Vec3& from) {
        std::array<float, 3> moved{};
        TRAVEC(moved, t, from);
        return rd::Vec3(moved);
    };
    return through_copies(fitting, 0, p, own, carry);
}

// The owner's origin and orientation of a sub-fitting.
int32_t owner_frame(const rd::Ref& owner, rd::Vec3& origin, rd::Mat3& m, bool& panel) {
    const int32_t type = rd::type_of(owner);
    std::array<float, 9> orientation{};
    std::array<float, 3> point{};
    int32_t status = 0;
    // Passed back because GSFORG treats the offset differently on a panel. The origin and matrix
    // are assigned even after a failure, so callers must test the status before using them.
    panel = type == rd::type::kCompoundPanelFitting;
    if (type == rd::type::kCompoundFitting) {
        GFIORI(owner, orientation, status);
        if (status == 0) GFIORG(owner, point, status);
    } else if (panel) {
        GPFORI(owner, orientation, status);
        if (status == 0) GPFORG(owner, point, status);
    } else {
        return kPlineUnsuitableElement;
    }
    origin = point;
    m = frame_of(orientation);
    return status;
}

}  // namespace

// Gives the point on the section's axis at the fitting's distance. On failure the caller's point
// is not written.
void GFIPOS(std::span<const int32_t, 2> fitting, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIPOS");
    const DB_StackGuard keep;
    status = reach_fitting(fitting);
    if (status != 0) return;
    float distance = 0.0F;
    // Read while the fitting is still current; a distance that cannot be read leaves 0, the start
    // of the measure.
    rd::real(kFittingDistance, distance);
    if (!rd::go_to_owner()) {
        status = kPlineDataMissing;
        return;
    }
    rd::Vec3 at{};
    status = member_lines::point_along(distance, at);
    if (status == 0) mathlib::store(point, at);
}

// The key picks the section's axes, ORNMAT builds a frame on them, and beta turns that frame about
// its own z. The result is the identity whenever the status is not 0.
void GFIORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIORI");
    const DB_StackGuard keep;
    mathlib::store(orientation, mathlib::kIdentity);
    status = reach_fitting(fitting);
    if (status != 0) return;
    int32_t key = 0;
    if (!rd::integer(rd::code::kJointKey, key)) {
        status = kPlineDataMissing;
        return;
    }
    // Beta and the fallback direction belong to the fitting and must be read before the move to
    // the section below.
    const float beta = rd::beta_radians();
    const rd::Vec3 fallback = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
    if (!rd::go_to_owner()) {
        status = kPlineDataMissing;
        return;
    }
    rd::Vec3 z{};
    rd::Vec3 reference{};
    status = rd::keyed_axes(rd::current_reference(), key, fallback, z, reference);
    if (status != 0) return;
    std::array<float, 9> frame{};
    ORNMAT(z, reference, frame, status);
    if (status == 0) mathlib::store(orientation, rd::turned_about_z(frame_of(frame), beta));
}

// Starts from the axis point of GFIPOS, shifts it sideways to the keyed p-line and adds the joint
// offset in the fitting's own frame.
void GFIORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIORG");
    const DB_StackGuard keep;
    std::array<float, 3> base{};
    GFIPOS(fitting, base, status);
    if (status != 0) return;
    // The guard in GFIPOS has put the earlier current element back, so the fitting must be made
    // current again.
    rd::go_to(fitting);
    int32_t key = 0;
    rd::integer(rd::code::kJointKey, key);
    // These two keys name an end direction rather than a p-line, so the axis point is the origin
    // and no offset is added.
    if (key == kStartDirectionKey || key == kEndDirectionKey) {
        mathlib::store(origin, base);
        return;
    }
    rd::Vec3 offset{};
    rd::three(rd::code::kJointOffset, offset);
    if (!rd::go_to_owner()) {
        status = kPlineDataMissing;
        return;
    }
    const rd::Ref section = rd::current_reference();
    const rd::Ref pline = ml::pline_or_neutral_axis(key);
    // Without either p-line the fitting stays on the section's axis.
    rd::Vec3 p = base;
    ml::SpaceLine line;
    std::array<float, 3> axis{};
    int32_t failed = rd::is_null(pline) ? kPlineNotFound : ml::pline_line(section, pline, line);
    if (failed == 0) GSCDIR(section, axis, failed);
    // Moves to where the p-line crosses the plane through the axis point and square to the
    // section. With axis point (0,0,500), axis (0,0,1) and a p-line from (0,100,0) along (0,0,1),
    // the result is (0,100,500).
    if (failed == 0) ml::meet_plane(line.start, line.direction, base, axis, p);
    std::array<float, 9> m{};
    int32_t turned = 0;
    GFIORI(fitting, m, turned);
    // The offset is given along the fitting's axes and must be rotated first; without an
    // orientation it is left out and the point stands.
    if (turned == 0) p = mathlib::add(p, mathlib::multiply(frame_of(m), offset));
    mathlib::store(origin, p);
    status = 0;
}

void GPFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPFORI");
    rd::Mat3 m{};
    status = panel_orientation(fitting, m);
    // The identity is stored on failure, so the caller's matrix is filled either way; GPFORG
    // instead leaves its origin unwritten.
    mathlib::store(orientation, status == 0 ? m : mathlib::kIdentity);
}

void GPFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPFORG");
    rd::Vec3 p{};
    status = panel_origin(fitting, p);
    if (status == 0) mathlib::store(origin, p);
}

// The stored direction is relative to the owner's frame, so it is turned by that frame before it
// becomes the z axis. As in GFIORI, a failure leaves the identity.
void GSFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSFORI");
    const DB_StackGuard keep;
    mathlib::store(orientation, mathlib::kIdentity);
    rd::Ref owner{};
    if (!rd::go_to(fitting) || !rd::reference(rd::code::kAttached, owner)) {
        status = kPlineDataMissing;
        return;
    }
    const float beta = rd::beta_radians();
    const rd::Vec3 direction = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
    rd::Vec3 origin{};
    rd::Mat3 f{};
    bool panel = false;
    status = owner_frame(owner, origin, f, panel);
    if (status != 0) return;
    const rd::Vec3 z = mathlib::multiply(f, direction);
    std::array<float, 9> frame{};
    ORNMAT(z, mathlib::column(f, 1), frame, status);
    // A z along column 1 of the owner's frame gives no second axis to build on; column 2 is square
    // to column 1 and serves in that case.
    if (status != 0) ORNMAT(z, mathlib::column(f, 2), frame, status);
    if (status == 0) mathlib::store(orientation, rd::turned_about_z(frame_of(frame), beta));
}

// Adds the owner's arrive point and the joint offset, both along the owner's axes, to the owner's
// origin.
void GSFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSFORG");
    const DB_StackGuard keep;
    rd::Ref owner{};
    if (!rd::go_to(fitting) || !rd::reference(rd::code::kAttached, owner)) {
        status = kPlineDataMissing;
        return;
    }
    rd::Vec3 offset{};
    rd::three(rd::code::kJointOffset, offset);
    // Without an arrive p-point the sub-fitting sits on its owner's origin.
    rd::Vec3 arrive{};
    rd::Vec3 direction{};
    // Must run while the sub-fitting is current, since the call takes no element.
    ml::arrive_point(arrive, direction);
    rd::Vec3 p{};
    rd::Mat3 f{};
    bool panel = false;
    status = owner_frame(owner, p, f, panel);
    if (status != 0) return;
    // On a panel only the in-plane part of the offset counts. With an unrotated owner at
    // (100,0,0), arrive (0,0,5) and offset (1,2,3), the origin is (101,2,5) on a panel and
    // (101,2,8) on a section fitting.
    if (panel) offset[2] = 0.0F;
    p = mathlib::add(p, mathlib::multiply(f, arrive));
    mathlib::store(origin, mathlib::add(p, mathlib::multiply(f, offset)));
}

}  // namespace krv
