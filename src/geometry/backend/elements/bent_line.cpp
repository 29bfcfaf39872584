// A polyline with its inner corners turned into arcs: a positive bend value
// is the radius of a fillet, a negative one the length of the tangents.
#include <cmath>

#include "geometry/backend/elements/db_scan_to_ovx.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/values/d3_matrix.h"
#include "model/elements/items/db_item.h"

using namespace krv;

namespace {

// Serves three measures: the sine of an angle, a distance between lines, and the smallest bend
// value that counts.
inline constexpr double kTolerance = 1e-6;
inline constexpr int32_t kBentLineKind = 1;

// The length of the cross product of unit vectors is the sine of their angle, so opposite
// directions count as parallel too.
bool parallel(const D3_Vector& a, const D3_Vector& b) { return a.unit().cross(b.unit()).length() < kTolerance; }

}  // namespace

namespace krv {

// Both directions must be unit vectors, as the formula for t relies on it. With p (0,0,0), u
// (1,0,0), q (3,4,0) and v (0,1,0), uv is 0 and t is 3, giving (3,0,0). The parallel test also
// keeps the divisor from being zero.
std::optional<D3_Point> ovx_line_intersection(const D3_Point& p, const D3_Vector& u, const D3_Point& q,
                                              const D3_Vector& v) {
    const D3_Vector normal = u.cross(v);
    if (normal.length() < kTolerance) return std::nullopt;
    const D3_Vector across = q - p;
    // The gap between the lines along their common normal: skew lines have no intersection.
    if (std::abs(across.dot(normal.unit())) > kTolerance) return std::nullopt;
    const double uv = u.dot(v);
    const double t = across.dot(u - uv * v) / (1.0 - uv * uv);
    return p + t * u;
}

}  // namespace krv

// Each bend belongs to the point of the same index; those of the first and last points are not
// read, and missing ones count as 0. Returns 0 when the piece is not wanted or there are fewer
// than two points.
int32_t DB_Scan_to_OVX::bentLine(std::span<const D3_Point> points, std::span<const double> bends) {
    DB_Item* item = currentItem();
    const DB_Ref reference = item != nullptr ? item->reference() : DB_Ref();
    const int32_t type = item != nullptr ? item->type() : 0;
    if (!wantPiece(item, reference, type, kBentLineKind) || points.size() < 2) return 0;
    const int32_t line = newCombination5();
    if (line == 0) return 0;

    // The arc from a to b bulging towards the side of c x (b - a).
    const auto add_arc = [&](const D3_Point& a, const D3_Point& b, const D3_Vector& c, double bulge) {
        const D3_Vector x = (b - a).unit();
        const D3_Vector y = c.cross(x);
        const D3_Vector z = x.cross(y);
        const D3_Transform frame(D3_Matrix({x.x(), x.y(), x.z(), y.x(), y.y(), y.z(), z.x(), z.y(), z.z()}),
                                 a - D3_Point());
        const int32_t arc = gm_CreateArc(D2_Point(0.0, 0.0), bulge, D2_Point((b - a).length(), 0.0));
        addMemberWithTransform(line, arc, frame);
    };
    const auto add_straight = [&](const D3_Point& a, const D3_Point& b) { addMember(line, newStraight(a, b)); };

    // r is where the next straight starts, s the corner being handled and q the point after it.
    D3_Point r = points[0];
    D3_Point s = points[1];
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const D3_Point q = points[i + 1];
        const double b = i < bends.size() ? bends[i] : 0.0;
        bool bent = false;
        // A corner between parallel segments has no plane, so c below would have no direction.
        if (std::abs(b) > kTolerance && !parallel(s - r, q - s)) {
            const D3_Vector d = (s - r).unit();
            const D3_Vector f = (q - s).unit();
            const D3_Vector c = d.cross(f).unit();
            const D3_Vector h = c.cross(d).unit();
            const D3_Vector j = c.cross(f).unit();
            const double angle = d.angle(f);
            if (b > 0.0) {
                // The centre lies on both segments shifted inwards by the radius. For (0,0),
                // (10,0), (10,10) and b = 2 it is (8,2), and the arc runs from (8,0) to (10,2).
                if (const auto centre = ovx_line_intersection(r + b * h, d, q + b * j, f)) {
                    const D3_Point from = *centre - b * h;
                    const D3_Point to = *centre - b * j;
                    add_straight(r, from);
                    add_arc(from, to, c, std::tan(angle / 4.0));
                    r = to;
                    bent = true;
                }
            } else {
                // As b is negative, this steps back from the corner: b = -2 puts l two units
                // before s and m two units after it.
                const D3_Point l = s + b * d;
                const D3_Point m = s - b * f;
                if (ovx_line_intersection(l, h, m, j)) {
                    add_straight(r, l);
                    // The arc is tangent to both segments, as the fillet's
                    // is: it turns through the same angle.
                    add_arc(l, m, c, std::tan(angle / 4.0));
                    r = m;
                    bent = true;
                }
            }
        }
        if (!bent) {
            add_straight(r, s);
            r = s;
        }
        s = q;
    }
    // The last straight has no corner at its end; for two points it is the whole line.
    add_straight(r, s);
    return line;
}
