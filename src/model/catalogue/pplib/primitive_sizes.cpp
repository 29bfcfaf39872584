// The sizes, centres and axes of solid catalogue primitives.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_roles.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "model/catalogue/pplib/torus_frames.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace prim = primitive_roles;
using Axis3 = std::array<float, 3>;

// A sphere or a torus tube of no size is drawn this thick.
constexpr float kLeastDiameter = 0.1F;
// Axes closer to parallel than this make a U-turn torus.
constexpr float kParallelCosine = 0.99999F;
// An angle in QSSREV is held within this much either way, and an angle of almost nothing becomes
// exactly this.
constexpr float kFullTurn = 360.0F;
constexpr float kLeastTurn = 0.001F;

// Catalogue expressions may come out negative. A size is taken by its magnitude, so -25 gives 25,
// and callers need to guard only against zero.
float length_of(int32_t attribute) { return std::abs(YPARAM(attribute)); }

// The base is the point the axis passes through. The result is only a shorthand for status == 0,
// so callers can chain two axes with || and stop at the first that fails, leaving its status in
// place.
bool evaluate_axis(int32_t attribute, Axis3& direction, Axis3& base, int32_t& status) {
    NAXIS(attribute, direction, base, status);
    return status == 0;
}

void normalise(std::span<float, 3> v) {
    int32_t ierr = 0;
    VNORM(v, ierr);
}

// base + along x direction.
void place(std::span<float, 3> position, const Axis3& base, float along, const Axis3& direction) {
    for (std::size_t i = 0; i < 3; ++i) position[i] = base[i] + along * direction[i];
}

// The axial rule: the axis, its height made positive (the offset negated
// with it) and the unit direction; false with the axis's status.
struct AxialFrame {
    // Holds the raw direction while axial_frame runs. It is turned and normalised by the time that
    // returns true, so callers may multiply it by distances.
    Axis3 direction{};
    Axis3 base{};
};

// Turning the height, offset and direction together leaves the solid where it was. Height -100 and
// offset 20 along +Z become 100 and -20 along -Z; the centre, offset + height / 2, is then 30
// along -Z, the same point as 20 - 50 = -30 along +Z.
bool axial_frame(float& height, float& offset, AxialFrame& frame, int32_t& status) {
    if (!evaluate_axis(prim::kAxis, frame.direction, frame.base, status)) return false;
    // Written as a negated comparison so that a zero height is turned too, matching the test in
    // HCHECK. The offset has to change sign in the same branch, since HCHECK knows nothing of it.
    if (!(height > 0.0F)) {
        HCHECK(height, frame.direction);
        offset = -offset;
    }
    normalise(frame.direction);
    return true;
}

void copy3(std::span<float, 3> out, const Axis3& in) { std::copy(in.begin(), in.end(), out.begin()); }

// The unit axis and the point the distance along it from its base.
void along_axis(std::span<float, 3> axis, std::span<float, 3> position, float distance, int32_t& status) {
    Axis3 direction{};
    Axis3 base{};
    // On failure the axis and position are left as the caller passed them. Sizes that the caller
    // set earlier stay set, so the status must be looked at before any output is used.
    if (!evaluate_axis(prim::kAxis, direction, base, status)) return;
    // Normalising must come before place, which multiplies the direction by a distance.
    normalise(direction);
    copy3(axis, direction);
    place(position, base, distance, direction);
}

// The frame (d1, d2, d1 x d2) made orthonormal: its three columns.
std::array<float, 9> orthonormal(const Axis3& d1, const Axis3& d2) {
    Axis3 z{};
    VCROSS(z, d1, d2);
    // Stored by columns: elements 0 to 2 are d1, 3 to 5 are d2 and 6 to 8 their cross product.
    // QLSNOU and QLPYRA pick columns out of the result by these indices.
    std::array<float, 9> m{d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], z[0], z[1], z[2]};
    int32_t ierr = 0;
    ORTHOG(m, ierr);
    return m;
}

// base + orientation x local.
void place_local(std::span<float, 3> position, const Axis3& base, std::span<const float, 9> orientation,
                 const Axis3& local) {
    // The local point is turned into a separate array first, and the base is added only
    // afterwards, so the base itself is not rotated.
    Axis3 turned{};
    MVMULT(turned, orientation, local);
    for (std::size_t i = 0; i < 3; ++i) position[i] = base[i] + turned[i];
}

// The first two columns from two axis expressions, made orthonormal; the
// first axis's base point.
bool two_axis_orientation(std::span<float, 9> orientation, Axis3& base, int32_t& status) {
    Axis3 d1{};
    Axis3 d2{};
    Axis3 unused{};
    // The second axis gives only its direction; its base point goes into unused. When the first
    // axis fails the second is not evaluated, so the status is that of the first.
    if (!evaluate_axis(prim::kFirstAxis, d1, base, status) || !evaluate_axis(prim::kSecondAxis, d2, unused, status)) {
        return false;
    }
    std::array<float, 9> m{d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], 0.0F, 0.0F, 0.0F};
    // Writes the cross product straight into the third column, which the initialiser filled with
    // zeros to hold the place.
    VCROSS(std::span<float, 3>(m.data() + 6, 3), d1, d2);
    int32_t ierr = 0;
    ORTHOG(m, ierr);
    // The orientation is written only once both axes have been evaluated, so a failure leaves the
    // caller's matrix untouched.
    std::copy(m.begin(), m.end(), orientation.begin());
    return true;
}

// Signed, unlike the lengths: these are coordinates, so they do not go through length_of.
Axis3 position_expressions() { return {YPARAM(prim::kX), YPARAM(prim::kY), YPARAM(prim::kZ)}; }

}  // namespace

// Height and vector change together, so height x vector stays the same product. A height of zero
// also passes the test and turns the vector round.
void HCHECK(float& height, std::span<float, 3> vector) {
    if (height > 0.0F) return;
    height = -height;
    for (float& v : vector) v = -v;
}

// The box has no axis to evaluate, so there is no status to return: its orientation is the unit
// matrix and its position comes straight from the three coordinate expressions.
void QSBOX(std::span<float, 9> orientation, std::span<float, 3> position, float& x, float& y, float& z,
           int32_t& extra) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSBOX");
    x = length_of(prim::kXLength);
    y = length_of(prim::kYLength);
    z = length_of(prim::kZLength);
    copy3(position, position_expressions());
    MUNIT(orientation);
    extra = 0;
}

void QSCONE(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& top, float& bottom,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSCONE");
    height = YPARAM(prim::kHeight);
    top = 0.0F;
    bottom = length_of(prim::kDiameter);
    // The cone reads no offset expression, but axial_frame needs one to negate. It stays zero, so
    // the position is simply half the height along from the axis's base.
    float offset = 0.0F;
    AxialFrame frame;
    if (!axial_frame(height, offset, frame, status)) return;
    copy3(axis, frame.direction);
    place(position, frame.base, height / 2.0F, frame.direction);
}

void QSCYLI(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSCYLI");
    float offset = YPARAM(prim::kOffset);
    height = YPARAM(prim::kHeight);
    diameter = length_of(prim::kDiameter);
    AxialFrame frame;
    if (!axial_frame(height, offset, frame, status)) return;
    copy3(axis, frame.direction);
    // The position is the middle of the cylinder. This sum relies on the height and offset as
    // axial_frame left them, so it cannot be moved above that call.
    place(position, frame.base, offset + height / 2.0F, frame.direction);
}

void QLCYLI(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QLCYLI");
    const float bottom = YPARAM(prim::kBottomDistance);
    const float top = YPARAM(prim::kTopDistance);
    // Taking the magnitude here means the axis need not be turned when the distances are reversed.
    // Bottom 200 and top -100 give height 300 and a centre at 50, the same as with the two
    // exchanged.
    height = std::abs(top - bottom);
    diameter = length_of(prim::kDiameter);
    along_axis(axis, position, (bottom + top) / 2.0F, status);
}

void QSSLCY(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            std::span<float, 4> slopes, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSSLCY");
    float offset = YPARAM(prim::kOffset);
    height = YPARAM(prim::kHeight);
    diameter = length_of(prim::kDiameter);
    for (std::size_t i = 0; i < 4; ++i) slopes[i] = APARAM(prim::kSlopes[i]);
    // Has to be read before axial_frame, which makes the height positive and so destroys the
    // evidence that the direction was turned.
    const bool flipped = !(height > 0.0F);
    AxialFrame frame;
    if (!axial_frame(height, offset, frame, status)) return;
    // The slopes are signed relative to the axis direction, so they change sign when the axis
    // does.
    if (flipped) {
        for (float& s : slopes) s = -s;
    }
    copy3(axis, frame.direction);
    place(position, frame.base, offset + height / 2.0F, frame.direction);
}

void QSDISH(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            float& radius, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSDISH");
    float offset = YPARAM(prim::kOffset);
    height = YPARAM(prim::kHeight);
    diameter = length_of(prim::kDiameter);
    radius = length_of(prim::kRadius);
    AxialFrame frame;
    if (!axial_frame(height, offset, frame, status)) return;
    copy3(axis, frame.direction);
    // Unlike the cylinders, the position is the point at the offset and not the middle of the
    // height.
    place(position, frame.base, offset, frame.direction);
}

void QSDISC(std::span<float, 3> axis, std::span<float, 3> position, float& diameter, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSDISC");
    const float offset = YPARAM(prim::kOffset);
    diameter = length_of(prim::kDiameter);
    along_axis(axis, position, offset, status);
}

void QSSPHE(std::span<float, 3> axis, std::span<float, 3> position, float& diameter, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSSPHE");
    diameter = length_of(prim::kDiameter);
    // The diameter is already a magnitude, so in practice this catches zero: a diameter of 0
    // becomes 0.1.
    if (!(diameter > 0.0F)) diameter = kLeastDiameter;
    along_axis(axis, position, YPARAM(prim::kOffset), status);
}

void QLSNOU(std::span<float, 9> orientation, std::span<float, 3> position, float& height, float& first,
            float& second, float& offset, int32_t& extra, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QLSNOU");
    const float top = YPARAM(prim::kTopDistance);
    const float bottom = YPARAM(prim::kBottomDistance);
    height = top - bottom;
    first = length_of(prim::kTopDiameter);
    second = length_of(prim::kBottomDiameter);
    offset = YPARAM(prim::kOffset);
    extra = 0;
    Axis3 d1{};
    Axis3 b1{};
    Axis3 d2{};
    Axis3 unused{};
    if (!evaluate_axis(prim::kFirstAxis, d1, b1, status) || !evaluate_axis(prim::kSecondAxis, d2, unused, status)) {
        return;
    }
    // Negating d2 before the frame is built turns both d2 and the cross product while d1 stays, so
    // the frame remains right-handed. The diameters are exchanged so that first still belongs to
    // the end farther along d1. A height of exactly zero is left alone here, whereas QLPYRA turns
    // it.
    if (height < 0.0F) {
        height = -height;
        for (float& v : d2) v = -v;
        std::swap(first, second);
    }
    const std::array<float, 9> frame = orthonormal(d1, d2);
    // The snout's own Z is the first axis.
    const std::array<float, 9> m{frame[3], frame[4], frame[5], frame[6], frame[7],
                                 frame[8], frame[0], frame[1], frame[2]};
    // The columns are d2, d1 x d2 and d1, a cyclic reordering of the frame, which keeps it
    // right-handed.
    std::copy(m.begin(), m.end(), orientation.begin());
    // The first axis was not turned, so the signed distances still hold along local Z. With bottom
    // 100 and top 0 the height is 100 and the middle lies at 50 along d1 whichever end is named
    // top.
    place_local(position, b1, m, {offset / 2.0F, 0.0F, (bottom + top) / 2.0F});
}

void QLPYRA(std::span<float, 9> orientation, std::span<float, 3> position, float& size1a, float& size1b,
            float& size2a, float& size2b, float& x_offset, float& y_offset, float& height, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QLPYRA");
    size1a = length_of(prim::kPyramidSides[0]);
    size1b = length_of(prim::kPyramidSides[1]);
    size2a = length_of(prim::kPyramidSides[2]);
    size2b = length_of(prim::kPyramidSides[3]);
    const float top = YPARAM(prim::kTopDistance);
    const float bottom = YPARAM(prim::kBottomDistance);
    height = top - bottom;
    x_offset = YPARAM(prim::kXOffset);
    y_offset = YPARAM(prim::kYOffset);
    Axis3 d1{};
    Axis3 b1{};
    Axis3 d2{};
    Axis3 d3{};
    Axis3 unused{};
    if (!evaluate_axis(prim::kFirstAxis, d1, b1, status) || !evaluate_axis(prim::kSecondAxis, d2, unused, status)) {
        return;
    }
    // The same turn as in QLSNOU, with both pairs of sides exchanged between the ends. It must
    // precede orthonormal, which takes in the new d2.
    if (!(height > 0.0F)) {
        height = -height;
        for (float& v : d2) v = -v;
        std::swap(size1a, size1b);
        std::swap(size2a, size2b);
    }
    const std::array<float, 9> frame = orthonormal(d1, d2);
    // The third axis only chooses a sign, so it need be neither a unit vector nor square to the
    // others. Its base point is discarded.
    if (!evaluate_axis(prim::kThirdAxis, d3, unused, status)) return;
    const Axis3 z{frame[6], frame[7], frame[8]};
    // The vector z becomes the local Y column below. If the third axis points against it, an
    // offset of 30 becomes -30, and the local Y of the centre becomes -15.
    if (VDOT(d3, z) < 0.0F) y_offset = -y_offset;
    const std::array<float, 9> m{frame[3], frame[4], frame[5], frame[6], frame[7],
                                 frame[8], frame[0], frame[1], frame[2]};
    std::copy(m.begin(), m.end(), orientation.begin());
    place_local(position, b1, m, {x_offset / 2.0F, y_offset / 2.0F, (bottom + top) / 2.0F});
}

// For a quarter turn take d1 (-1,0,0) at (0,0,0) and d2 (0,1,0) at (100,100,0). Then y is
// (0,-1,0), x is (1,0,0), c is 0 and the angle is pi / 2. The radius is 100 and the centre
// (0,100,0), which lies 100 from both points.
TorusFrame torus_through(std::array<float, 3> d1, const std::array<float, 3>& b1, std::array<float, 3> d2,
                         const std::array<float, 3>& b2) {
    normalise(d1);
    normalise(d2);
    Axis3 z{};
    VCROSS(z, d1, d2);
    normalise(z);
    // Y points back against the second direction. Its cosine with d1 is therefore 1 for a straight
    // run, where the two directions are opposed, and -1 for a U-turn, where they agree.
    const Axis3 y{-d2[0], -d2[1], -d2[2]};
    Axis3 x{};
    VCROSS(x, y, z);
    TorusFrame torus;
    const float c = VDOT(d1, y);
    // Near-parallel axes have a cross product close to zero, so the z and x worked out above say
    // nothing useful. The frame is rebuilt from the line between the two points, whose half length
    // is the radius.
    if (std::abs(c) > kParallelCosine) {
        Axis3 across{};
        VSUB3(across, b2, b1);
        torus.radius = VLEN(across) / 2.0F;
        for (std::size_t i = 0; i < 3; ++i) torus.centre[i] = (b1[i] + b2[i]) / 2.0F;
        x = across;
        normalise(x);
        VCROSS(z, x, y);
        torus.angle = c > 0.0F ? 0.0F : std::numbers::pi_v<float>;
    } else {
        // The branch keeps |c| at or below 0.99999, so s is at least about 0.0045 and the division
        // by it below stays finite.
        const float s = std::sqrt(1.0F - c * c);
        torus.angle = std::atan2(s, c);
        Axis3 apart{};
        VSUB3(apart, b1, b2);
        torus.radius = std::abs(VDOT(apart, y) / s);
        // X runs from the centre to the second point, so stepping back one radius along it from b2
        // reaches the centre.
        for (std::size_t i = 0; i < 3; ++i) torus.centre[i] = b2[i] - torus.radius * x[i];
    }
    torus.orientation = {x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2]};
    return torus;
}

void QTORUS(std::span<float, 9> orientation, std::span<float, 3> centre, float& radius, float& angle,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QTORUS");
    Axis3 d1{};
    Axis3 b1{};
    Axis3 d2{};
    Axis3 b2{};
    // Both base points matter here, unlike in the routines that discard the second: torus_through
    // takes the radius from the distance between them.
    if (!evaluate_axis(prim::kFirstAxis, d1, b1, status) || !evaluate_axis(prim::kSecondAxis, d2, b2, status)) {
        return;
    }
    const TorusFrame torus = torus_through(d1, b1, d2, b2);
    std::copy(torus.orientation.begin(), torus.orientation.end(), orientation.begin());
    copy3(centre, torus.centre);
    radius = torus.radius;
    angle = torus.angle;
}

void QCTORU(std::span<float, 9> orientation, std::span<float, 3> centre, float& inside, float& outside,
            float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QCTORU");
    float radius = 0.0F;
    QTORUS(orientation, centre, radius, angle, status);
    // QTORUS leaves radius at its initial zero when an axis fails, so the sizes must not be worked
    // out from it.
    if (status != 0) return;
    float d = length_of(prim::kDiameter);
    if (!(d > 0.0F)) d = kLeastDiameter;
    // Radius 100 and tube diameter 40 give 80 inside and 120 outside.
    inside = radius - d / 2.0F;
    outside = radius + d / 2.0F;
}

void QRTORU(std::span<float, 9> orientation, std::span<float, 3> centre, float& inside, float& outside,
            float& height, float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QRTORU");
    float radius = 0.0F;
    QTORUS(orientation, centre, radius, angle, status);
    if (status != 0) return;
    const float w = length_of(prim::kWidth);
    height = length_of(prim::kHeight);
    // A section wider than twice the radius would reach past the centre, so the inner radius stops
    // at zero: radius 100 and width 240 give 0 and 220.
    inside = std::max(radius - w / 2.0F, 0.0F);
    outside = radius + w / 2.0F;
}

void QSSREV(std::span<float, 9> orientation, std::span<float, 3> position, float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSSREV");
    angle = YPARAM(prim::kAngle);
    // An angle of zero means a whole revolution. The replacement comes before the clamp, which
    // keeps the sign: -400 becomes -360.
    if (std::abs(angle) < kLeastTurn) angle = kFullTurn;
    angle = std::clamp(angle, -kFullTurn, kFullTurn);
    Axis3 base{};
    if (!two_axis_orientation(orientation, base, status)) return;
    const Axis3 offset = position_expressions();
    // The offset is added as it stands, not turned through the orientation as QSSEXT does.
    for (std::size_t i = 0; i < 3; ++i) position[i] = base[i] + offset[i];
}

void QSSEXT(std::span<float, 9> orientation, std::span<float, 3> position, float& height, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSSEXT");
    height = length_of(prim::kHeight);
    Axis3 base{};
    if (!two_axis_orientation(orientation, base, status)) return;
    // Reads back the orientation that two_axis_orientation has just filled, so the order of the
    // two calls matters.
    place_local(position, base, orientation, position_expressions());
}

void QTUBE(float& diameter, int32_t& extra) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QTUBE");
    diameter = length_of(prim::kDiameter);
    extra = 0;
}

void QBOXI(std::span<float, 3> axis, std::span<float, 3> base, float& first, float& second, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QBOXI");
    first = length_of(prim::kXLength);
    second = length_of(prim::kYLength);
    // The axis goes to the caller just as NAXIS gives it, without being normalised or turned.
    NAXIS(prim::kAxis, axis, base, status);
}

}  // namespace krv
