/*
 * Inverts, expands and builds TRAMs. Inversion relies on the transpose, so R must be orthonormal:
 * a scaled or sheared R would give a wrong inverse without an error. ROTRAM joins the pieces,
 * using DIRMAT for a frame on the axis, INTRAM for the way back and CONCAT to chain them.
 */
#include "geometry/values/mathlib_transforms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::Mat3;
using mathlib::rotation_of;
using mathlib::shift_of;
using mathlib::Vec3;

namespace {

constexpr float kFullTurn = 6.2831855F;
constexpr float kHalfTurn = 3.1415927F;
constexpr float kQuarterTurn = 1.5707964F;

// The cosine and sine of angle radians, exact where a turn is whole,
// half or quarter within the angle's own rounding.
void exact_turn(float angle, float& c, float& s) {
    // Reduces to the nearest whole turn, leaving about -pi to pi. An angle of 4.712389 leaves
    // -1.5707965 and so gives c = 0, s = -1.
    const float rest = angle - kFullTurn * std::round(angle / kFullTurn);
    // The tolerance grows with the angle because float spacing does.
    const float tol = std::max(2e-6F * std::abs(angle), 1e-6F);
    if (std::abs(rest) < tol) {
        c = 1.0F;
        s = 0.0F;
    } else if (std::abs(std::abs(rest) - kHalfTurn) < tol) {
        c = -1.0F;
        s = 0.0F;
    } else if (std::abs(std::abs(rest) - kQuarterTurn) < tol) {
        c = 0.0F;
        s = rest > 0.0F ? 1.0F : -1.0F;
    } else {
        c = std::cos(angle);
        s = std::sin(angle);
    }
}

}  // namespace

void TRAVCI(std::span<float, 3> c, std::span<const float, 12> t, std::span<const float, 3> p) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/TRAVCI");
    // The shift comes off before the turn is undone, the reverse of the forward order.
    mathlib::store(c, mathlib::multiply_transposed(rotation_of(t), mathlib::subtract(mathlib::load(p), shift_of(t))));
}

void INTRAM(std::span<float, 12> t) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/INTRAM");
    const Mat3 back = mathlib::transpose(rotation_of(t));
    // From Q = R P + T follows P = R' Q - R' T, with R' the transpose. The new shift is worked out
    // before the store overwrites the old one. A quarter turn about Z with shift (10,0,0) inverts
    // to shift (0,10,0).
    mathlib::store(t, back, mathlib::negate(mathlib::multiply(back, shift_of(t))));
}

void CONV(std::span<float, 16> t) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/CONV");
    const std::span<const float, 12> tram = t.first<12>();
    const Mat3 r = rotation_of(tram);
    const Vec3 shift = shift_of(tram);
    // A separate buffer is needed because the layouts overlap: slot 3 holds the start of the
    // second column on entry and a 0 on return.
    std::array<float, 16> out{};
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t i = 0; i < 3; ++i) out[4 * j + i] = r[3 * j + i];
        out[12 + j] = shift[j];
    }
    out[15] = 1.0F;
    std::copy(out.begin(), out.end(), t.begin());
}

void ROTRAM(std::span<const float, 3> p, std::span<const float, 3> d, float angle, std::span<float, 12> t,
            int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ROTRAM");
    float c = 1.0F;
    float s = 0.0F;
    exact_turn(angle, c, s);
    const std::array<float, 12> turn{c, s, 0, -s, c, 0, 0, 0, 1, 0, 0, 0};
    // The frame with Z along the axis, at p: turn about its Z in between
    // leaving it and coming back.
    std::array<float, 12> frame{};
    DIRMAT(std::span<float, 12>(frame).first<9>(), d, ierr);
    if (ierr != 0) {
        ierr = 1;
        return;
    }
    std::copy(p.begin(), p.end(), frame.begin() + 9);
    std::array<float, 12> back = frame;
    INTRAM(back);
    std::array<float, 12> turned{};
    CONCAT(turned, turn, back);
    // Read right to left: into the frame, turn about its Z, and back out. The X and Y that DIRMAT
    // happened to choose cancel. A half turn about Z through (1,0,0) takes the origin to (2,0,0).
    CONCAT(t, frame, turned);
    ierr = 0;
}

}  // namespace krv
