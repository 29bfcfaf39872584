// Reflections of vectors, points, orientations and bearing angles, and the
// kept axis of a component.
#include <cmath>

#include "database/changes/krvdblib/element_ppoints.h"
#include "geometry/values/mathlib_orientations.h"
#include "model/modelling/mirror/mirror_command.h"
#include "system/text/name_codes.h"

namespace krv {
namespace reflections {

// Holds the geometry of the mirror command. REFVEC and REFPOS reflect a direction and a point;
// REFMAT builds on REFVEC to give a right-handed frame, and REFORI wraps it for orientation
// angles. REFBAN works out a new bearing angle with SANGLE, and SYMAXI picks the local axis that
// REFMAT is to rebuild. The formulas expect a normal of unit length, which they do not check.
constexpr float kSmall = 5e-6F;
// As a cosine this allows about 2.6 degrees off the axis.
constexpr float kAlong = 0.999F;
constexpr float kAcross = 0.001F;
// 18000 divided by pi, so a quarter turn of 1.5708 radians gives 9000.
constexpr float kHundredthsPerRadian = 5729.578125F;
constexpr int32_t kHalfTurn = 18000;
constexpr int32_t kFullTurn = 36000;

float dot(const MirrorVector& a, const MirrorVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

MirrorVector cross(const MirrorVector& a, const MirrorVector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float length(const MirrorVector& v) { return std::sqrt(dot(v, v)); }

bool normalised(MirrorVector& v) {
    const float l = length(v);
    // A null vector is refused before the division and left as it was.
    if (l <= kSmall) return false;
    for (float& c : v) c /= l;
    return true;
}

MirrorVector column(const MirrorMatrix& m, int i) { return {m[3 * i], m[3 * i + 1], m[3 * i + 2]}; }

bool direction_of(int32_t number, MirrorVector& direction) {
    MirrorVector position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    CPOIN1(number, direction, position, bore, connection, true, status);
    return status == 0;
}

// The first axis whose component of v passes the test, 0 when none does.
template <typename Test>
int32_t first_axis(const MirrorVector& v, Test test) {
    for (int32_t i = 0; i < 3; ++i) {
        // Axes count from 1, which leaves 0 free for none; the lowest fitting axis wins.
        if (test(std::fabs(v[static_cast<std::size_t>(i)]))) return i + 1;
    }
    return 0;
}

}  // namespace reflections

MirrorVector REFVEC(const MirrorVector& v, const MirrorVector& normal) {
    // Twice the component along the normal is taken off: (3, 4, 0) with normal X has d 6 and gives
    // (-3, 4, 0).
    const float d = 2.0F * reflections::dot(v, normal);
    return {v[0] - d * normal[0], v[1] - d * normal[1], v[2] - d * normal[2]};
}

MirrorVector REFPOS(const MirrorVector& p, const MirrorVector& point, const MirrorVector& normal) {
    const MirrorVector offset{p[0] - point[0], p[1] - point[1], p[2] - point[2]};
    // Measured from the plane's point: x 100 with the plane at x 30 gives offset 70, d 140 and the
    // result -40.
    const float d = 2.0F * reflections::dot(offset, normal);
    return {p[0] - d * normal[0], p[1] - d * normal[1], p[2] - d * normal[2]};
}

MirrorMatrix REFMAT(const MirrorMatrix& m, const MirrorVector& normal, int32_t k) {
    namespace rf = reflections;
    std::array<MirrorVector, 3> axes{rf::column(m, 0), rf::column(m, 1), rf::column(m, 2)};
    // A k outside 1 to 3 is taken as 1.
    const int kept = k < 1 || k > 3 ? 0 : k - 1;
    const int a = (kept + 1) % 3;
    const int b = (kept + 2) % 3;
    axes[static_cast<std::size_t>(a)] = REFVEC(axes[static_cast<std::size_t>(a)], normal);
    axes[static_cast<std::size_t>(b)] = REFVEC(axes[static_cast<std::size_t>(b)], normal);
    // a and b follow the kept axis in cyclic order, so this product is right-handed; swapping them
    // would reverse it. The identity reflected across X with k 1 comes back as the identity.
    axes[static_cast<std::size_t>(kept)] = rf::cross(axes[static_cast<std::size_t>(a)], axes[static_cast<std::size_t>(b)]);
    MirrorMatrix out{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) out[3 * i + j] = axes[i][j];
    }
    return out;
}

MirrorVector REFORI(const MirrorVector& angles, const MirrorVector& normal, int32_t k) {
    MirrorMatrix m{};
    GTORI1(m, angles);
    const MirrorMatrix reflected = REFMAT(m, normal, k);
    MirrorVector out{};
    PTORI1(reflected, out);
    return out;
}

float SANGLE(const MirrorVector& a, const MirrorVector& b, const MirrorVector& axis) {
    const float d = reflections::dot(a, b);
    if (std::fabs(d) <= reflections::kSmall) return 0.0F;
    // The lengths of a and b cancel out, so they need not be unit vectors; the axis gives the
    // sign.
    return std::atan2(reflections::dot(reflections::cross(a, b), axis), d);
}

int32_t REFBAN(int32_t type, const MirrorMatrix& axes, int32_t bangle, const MirrorVector& normal) {
    namespace rf = reflections;
    switch (type) {
        case name_code("PCOJ"):
        case name_code("SCTN"):
        case name_code("PJOI"): {
            const MirrorVector y = rf::column(axes, 1);
            const MirrorVector z = rf::column(axes, 2);
            const MirrorVector p = rf::cross(y, normal);
            int32_t change = rf::kHalfTurn;
            if (rf::length(p) > rf::kSmall) {
                // For a unit normal, w is y projected onto the mirror plane. Reflection carries y
                // as far beyond w as w is from y, hence the doubled angle. With y along Y, z along
                // Z and the normal halfway between X and Y, w lies 45 degrees on and the change is
                // 9000. If y is parallel to the normal there is no w, and the half turn stands.
                const MirrorVector w = rf::cross(normal, p);
                change = static_cast<int32_t>(std::lround(2.0F * SANGLE(y, w, z) * rf::kHundredthsPerRadian));
            }
            int32_t turned = bangle + change;
            // One correction is enough for an angle that starts within a half turn either way:
            // 12000 + 9000 = 21000 becomes -15000.
            if (turned > rf::kHalfTurn) turned -= rf::kFullTurn;
            if (turned < -rf::kHalfTurn) turned += rf::kFullTurn;
            return turned;
        }
        case name_code("PFIT"):
        case name_code("FITT"):
        case name_code("SUBJ"):
        case name_code("SJOI"):
        case name_code("SCOJ"): return -bangle;
        default: return bangle;
    }
}

void SYMAXI(int32_t& k, int32_t& error) {
    namespace rf = reflections;
    MirrorVector d1{};
    if (!rf::direction_of(1, d1)) {
        error = 1;
        return;
    }
    MirrorVector d2{};
    MirrorVector d3{};
    if (rf::direction_of(2, d2)) {
        MirrorVector s = rf::cross(d1, d2);
        bool found = rf::normalised(s);
        // Opposite or parallel directions 1 and 2 span no plane, so p-point 3 is tried instead.
        if (!found && rf::direction_of(3, d3)) {
            s = rf::cross(d1, d3);
            found = rf::normalised(s);
        }
        if (found) {
            // s is normal to the plane of the p-points, whichever way it points: directions -X and
            // Y give -Z, so k is 3. A normal that is off the axes is an error, with no fall back
            // to the test below.
            const int32_t axis = rf::first_axis(s, [](float c) { return c > rf::kAlong; });
            if (axis == 0) {
                error = 1;
            } else {
                k = axis;
            }
            return;
        }
    }
    // With one line of p-points, the first axis square to it serves: direction Z gives k 1,
    // direction X gives k 2.
    const int32_t axis = rf::first_axis(d1, [](float c) { return c < rf::kAcross; });
    if (axis == 0) {
        error = 1;
    } else {
        k = axis;
    }
}

}  // namespace krv
