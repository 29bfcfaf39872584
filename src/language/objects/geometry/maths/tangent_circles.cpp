/*
 * Finds the circles touching three lines from the crossings of their angle bisectors, then picks
 * the one that belongs to a given position. The spatial lines are first dropped into a plane whose
 * origin is the position. The candidates found there are compared with it by the signs of their
 * triangle weights, or by the side of the cutting line when two lines are parallel. The chosen arc
 * is carried back to space and held about its own centre.
 */
#include "language/objects/geometry/maths/tangent_circles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/linear_solver.h"
#include "language/objects/geometry/maths/orientation_angles.h"

namespace {

struct Candidate {
    D2_Point centre;
    double radius;
};

// The arc about the centre through the feet of the perpendiculars on the
// three lines, anticlockwise from the first to the last of them.
mth2Arc contactArc(const Candidate& c, const std::array<const Line2*, 3>& lines) {
    std::array<double, 3> angles{};
    for (std::size_t i = 0; i < 3; ++i) {
        angles[i] = mthAngle::ofVector(lines[i]->nearestPoint(c.centre) - c.centre).value(mthAngle::Degrees);
    }
    std::sort(angles.begin(), angles.end());
    // The contacts straddle the angle where the values jump. Contacts at -170, 100 and 170 degrees
    // span 340; normalised and sorted again they are 100, 170 and 190, so the arc covers 90
    // degrees.
    if (angles[2] - angles[0] > 180.0) {
        for (double& a : angles) a = mthAngle(a, mthAngle::NormalisedDegrees).value(mthAngle::Degrees);
        std::sort(angles.begin(), angles.end());
    }
    return mth2Arc(c.centre, c.radius, mthAngle(angles[0], mthAngle::Degrees), mthAngle(angles[2], mthAngle::Degrees),
                   true);
}

}  // namespace

bool barycentricWeights(const std::vector<D2_Point>& triangle, const D2_Point& q, std::vector<double>& out) {
    if (triangle.size() != 3) return false;
    if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0]) return false;
    const D2_Point origin;
    // The equations are dotted with the two other corners taken as vectors from the origin. A
    // corner at the origin would make one equation all zeros, so it has to be the base. The choice
    // depends on the corners alone, never on q, so the weights of two points in the same triangle
    // come in the same order.
    std::size_t base = 2;
    if (triangle[0] == origin) {
        base = 0;
    } else if (triangle[1] == origin) {
        base = 1;
    }
    const D2_Point& b = triangle[base];
    const D2_Vector r = triangle[(base + 1) % 3] - origin;
    const D2_Vector s = triangle[(base + 2) % 3] - origin;
    const D2_Vector rb = triangle[(base + 1) % 3] - b;
    const D2_Vector sb = triangle[(base + 2) % 3] - b;
    const D2_Vector qb = q - b;
    std::vector<double> weights;
    int singular = 0;
    // Solves u * rb + v * sb = qb. For corners (0, 0), (4, 0), (0, 4) and q = (1, 1) the base is
    // corner 0, the matrix is 16, 0, 0, 16 and the right side 4, 4, so the weights are 0.25, 0.25
    // and 0.5.
    if (!solveLinear(2, {{rb.dot(r), sb.dot(r)}, {rb.dot(s), sb.dot(s)}}, {qb.dot(r), qb.dot(s)}, weights, singular)) {
        return false;
    }
    out.push_back(weights[0]);
    out.push_back(weights[1]);
    out.push_back(1.0 - weights[0] - weights[1]);
    return true;
}

bool circlesTangentToThreeLines(const Line2& l0, const Line2& l1, const Line2& l2, std::vector<mth2Arc>& out) {
    out.clear();
    const std::array<const Line2*, 3> lines = {&l0, &l1, &l2};
    std::vector<Line2> bisectors;
    for (std::size_t i = 0; i < 3; ++i) {
        const Line2& a = *lines[i];
        const Line2& b = *lines[(i + 1) % 3];
        D2_Point crossing;
        if (!intersectLines2(a, b, crossing)) continue;
        // The halved angle gives one of the two bisectors at the crossing and the quarter turn
        // gives the other, so it does not matter which way the lines point. Bisectors are
        // therefore stored in pairs.
        const Line2 bisector(crossing, mthAngle::interpolate(a.angle(), b.angle(), 0.5), mth3Line::Infinite);
        bisectors.push_back(bisector);
        bisectors.emplace_back(bisector, mthAngle90);
    }
    if (bisectors.empty()) return false;

    std::vector<Candidate> candidates;
    std::size_t smallest = 0;
    // Only the first crossing's pair is met with the later ones. A triangle has six bisectors,
    // giving eight meetings, and each of its four centres turns up twice; the distance test drops
    // the repeats. With two parallel lines there are four bisectors and two centres.
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = 2; j < bisectors.size(); ++j) {
            D2_Point centre;
            if (!intersectLines2(bisectors[i], bisectors[j], centre)) continue;
            const bool known = std::any_of(candidates.begin(), candidates.end(),
                                           [&](const Candidate& c) { return c.centre.distance(centre) <= 0.0001; });
            if (known) continue;
            // A centre on the bisectors is equally far from all three lines, so the distance to l0
            // serves as the radius.
            candidates.push_back({centre, std::fabs(l0.signedDistance(centre))});
            if (candidates.back().radius < candidates[smallest].radius) smallest = candidates.size() - 1;
        }
    }

    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& c = candidates[k];
        if (candidates.size() == 4 && c.radius == candidates[smallest].radius) {
            // The inscribed circle leads the list.
            const mth2Arc circle(c.centre, c.radius);
            if (out.empty()) {
                out.push_back(circle);
            } else {
                // The arc at the front moves to the back: arcs A, B and then the circle C become
                // C, B, A.
                const mth2Arc first = out.front();
                out.front() = circle;
                out.push_back(first);
            }
            if (!circle.isValid()) return false;
            continue;
        }
        out.push_back(contactArc(c, lines));
        if (!out.back().isValid()) return false;
    }
    return true;
}

bool arcTangentToThreeLines(const mth3Line& m0, const mth3Line& m1, const mth3Line& m2, const D3_Point& position,
                            const D3_Vector& direction, mth2Arc& arc, mthOrientedPlane& plane) {
    std::vector<double> angles;
    if (!orientationOfDirection(direction, angles)) return false;
    const mthOrientedPlane work(position, angles[0], angles[1], angles[2]);
    const Line2 e0(m0, work, true);
    const Line2 e1(m1, work, true);
    const Line2 e2(m2, work, true);
    std::vector<mth2Arc> circles;
    if (!circlesTangentToThreeLines(e0, e1, e2, circles) || circles.empty()) return false;

    const D2_Point origin;
    const mth2Arc* chosen = nullptr;
    D2_Point c01;
    D2_Point c12;
    D2_Point c20;
    const bool meet01 = intersectLines2(e0, e1, c01);
    const bool meet12 = intersectLines2(e1, e2, c12);
    const bool meet20 = intersectLines2(e2, e0, c20);
    if (circles.size() == 2) {
        // The reference is the line that cuts the two parallel ones, since the two circles lie on
        // either side of it. When e0 and e1 meet but e1 and e2 do not, that line is e0.
        const Line2& reference = meet01 ? (meet12 ? e1 : e0) : e2;
        const int side = reference.side(origin, 0.0001);
        chosen = reference.side(circles[0].centre(), 0.0001) == side ? &circles[0] : &circles[1];
    } else {
        if (!meet01 || !meet12 || !meet20) return false;
        const std::vector<D2_Point> corners = {c01, c12, c20};
        std::vector<double> own;
        if (!barycentricWeights(corners, origin, own)) return false;
        for (const mth2Arc& circle : circles) {
            std::vector<double> weights;
            if (!barycentricWeights(corners, circle.centre(), weights)) return false;
            // Equal signs for all three weights put the centre and the position in the same region
            // of the three lines. A position on a line, or in the region beyond a corner where two
            // weights are negative, matches no circle, and the answer is false.
            if (own[0] * weights[0] > 0.0 && own[1] * weights[1] > 0.0 && own[2] * weights[2] > 0.0) {
                chosen = &circle;
                break;
            }
        }
    }
    if (chosen == nullptr || !chosen->isValid()) return false;

    const D3_Point centre = work.to3D(chosen->centre());
    if (chosen->isCircle()) {
        plane = work;
        plane.setOrigin(centre);
        arc = mth2Arc(D2_Point(), chosen->radius());
        return arc.isValid() && plane.isValid();
    }
    const D3_Point start = work.to3D(chosen->start());
    const D3_Point end = work.to3D(chosen->end());
    const D3_Point middle = work.to3D(chosen->pointAt(mthAngle::interpolate(chosen->startAngle(), chosen->endAngle(), 0.5)));
    const D3_Vector x = start - centre;
    // The x axis runs from the centre to the start, so the arc begins at angle 0, and crossing
    // with direction keeps the normal along it. The plane must be set before the three points are
    // converted, and the middle point fixes which way round the arc goes.
    plane = mthOrientedPlane(centre, x, direction.cross(x));
    arc = mth2Arc(plane.to2D(start), plane.to2D(middle), plane.to2D(end), mth2Arc::ThroughPoint);
    return arc.isValid() && plane.isValid();
}
