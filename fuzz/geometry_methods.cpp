// The computations behind the geometry objects' methods, called in a
// sequence the input decodes, with numbers from the input: bounded ones, and
// raw bit patterns (NaN, infinities, 1e300) that may only not crash. A valid
// result made from bounded numbers has no NaN in it.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "language/objects/geometry/grids/irregular_cartesian_grid.h"
#include "language/objects/geometry/grids/irregular_polar_grid.h"
#include "language/objects/geometry/grids/regular_cartesian_grid.h"
#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/linear_solver.h"
#include "language/objects/geometry/maths/mth_3arc.h"
#include "language/objects/geometry/maths/orientation_angles.h"
#include "language/objects/geometry/maths/tangent_circles.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"

using krv::fuzzing::require;

namespace {

// Each call of the sequence draws its numbers through this reader, which shares one input with the
// choices and flags that the call reads directly. The reader remembers whether a raw bit pattern
// has been handed out since the last reset, and check holds a result to its promise only while
// none has. One byte picks the construction, its arguments follow in a fixed order, and results
// that are not checked still have to be computed without a crash.
class Numbers {
public:
    explicit Numbers(krv::fuzzing::FuzzInput& input) : input_(input) {}
    // Mostly a number of at most 2e6 with a thousandth's steps; now and then
    // any double at all.
    double next() {
        // A word of 1500 gives 1.5, and the largest gives 2147483.647. Once the input is used up,
        // the choice byte reads as 0, so the raw branch answers 0.0 and marks the call as
        // unbounded.
        if (input_.small(0, 15) != 0) return input_.word() / 1000.0;
        bounded_ = false;
        uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(input_.word())) << 32 |
                        static_cast<uint32_t>(input_.word());
        double value = 0.0;
        // Copying the bytes keeps the pattern as it is, NaN and infinities included.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Braces evaluate their items from left to right, so x, y and z come from the input in that
    // order; the parentheses of an ordinary call would not promise this.
    D3_Point point() { return {next(), next(), next()}; }
    D3_Vector vector() { return {next(), next(), next()}; }
    D2_Point flat() { return {next(), next()}; }
    bool bounded() const { return bounded_; }
    void reset() { bounded_ = true; }

private:
    krv::fuzzing::FuzzInput& input_;
    // Stays false after one raw number, whatever is drawn later, until reset is called.
    bool bounded_ = true;
};

// The arguments of a construction, read in the order written: the input
// means the same whichever order a compiler evaluates a call's arguments in.
struct Construction {
    // A construction with fewer points leaves the remaining entries as D3_Point's default makes
    // them.
    std::array<D3_Point, 4> p;
    D3_Vector d;
    double r = 0.0;
};

bool finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }
bool finite(const D2_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The flag is read at the moment of the check, so every number drawn earlier in the same call
// counts, even one that had no part in this result.
void check(const Numbers& n, bool finite_result, const char* promise) {
    if (n.bounded()) require(finite_result, promise);
}

void arc_queries(Numbers& n, const mth2Arc& arc) {
    // The queries are for valid arcs only; a refused one ends the call before more input is taken.
    if (!arc.isValid()) return;
    std::vector<D2_Point> out;
    arc.intersections(mth2Arc{n.flat(), n.next()}, out);
    arc.tangentPoints(n.flat(), out);
    arc.commonTangents(mth2Arc{n.flat(), n.next()}, out);
    arc.spans(n.flat());
    (void)arc.length();
    (void)arc.height();
    // The resized and trimmed arcs are not looked at afterwards; these calls only have to come
    // back.
    mth2Arc resized;
    arcOfChord(arc, n.next(), resized);
    arcOfHeight(arc, n.next(), resized);
    trimArcStart(arc, n.flat(), resized);
    trimArcEnd(arc, n.flat(), resized);
    // The check comes after the trims have drawn their numbers, so a raw number in any of the
    // queries lifts the promise for all the points.
    for (const D2_Point& p : out) check(n, finite(p), "arc answers no NaN point");
}

// The reset comes first, so a raw number in one call does not switch off the checks of the next.
// The byte is taken modulo 14: 20 picks case 6.
void one_call(krv::fuzzing::FuzzInput& input, Numbers& n) {
    n.reset();
    mth2Arc arc;
    mthOrientedPlane plane;
    D3_Point point;
    switch (input.small(0, 13)) {
        case 0: {
            const mthAngle a{n.next(), input.small(0, 4)};
            (void)a.cos();
            (void)a.sin();
            double q = 0.0;
            a.tan(q);
            // A folded angle has to be finite only where the angle's own value is.
            check(n, std::isfinite(a.normalised()) || !std::isfinite(a.value(0)), "a folded angle is a number");
            break;
        }
        case 1: {
            std::vector<D3_Point> points;
            const mth3Line first{n.point(), n.point(), 2};
            const mth3Line second{n.point(), n.vector(), 2};
            if (intersectLines3(first, second, points)) {
                for (const D3_Point& p : points) check(n, finite(p), "nearest points are numbers");
            }
            break;
        }
        case 2: {
            const D3_Plane cut{n.vector(), n.point()};
            const mth3Line line{n.point(), n.point(), 0};
            if (intersectPlaneLine(cut, line, point)) check(n, finite(point), "a plane and a line meet at a number");
            break;
        }
        case 3:
            arc_queries(n, mth2Arc{n.flat(), n.flat(), n.flat(), input.small(0, 1)});
            break;
        case 4:
            arc_queries(n, mth2Arc{n.flat(), n.next(), mthAngle{n.next(), 0}, mthAngle{n.next(), 0}, (input.byte() & 1) != 0});
            break;
        case 5: {
            const mth3Arc space{n.point(), n.point(), n.point()};
            if (space.isValid()) check(n, std::isfinite(space.radius()) && finite(space.centre()), "an arc has a centre");
            break;
        }
        case 6: {
            // The five makers read their arguments only when they are called, so a maker that is
            // not reached takes nothing from the input.
            const auto fillet = [&] {
                const Construction c{{n.point(), n.point(), n.point()}, n.vector(), n.next()};
                return arcFillet(c.p[0], c.p[1], c.p[2], c.d, c.r, arc, plane);
            };
            const auto radius = [&] {
                const Construction c{{n.point(), n.point(), n.point()}, n.vector(), n.next()};
                return arcOfRadius(c.p[0], c.p[1], c.p[2], c.d, c.r, (input.byte() & 1) != 0, arc, plane);
            };
            const auto bend = [&] {
                const Construction c{{n.point(), n.point(), n.point()}, n.vector(), n.next()};
                return arcBendThrough(c.p[0], c.p[1], c.p[2], c.d, c.r, arc, plane);
            };
            const auto around = [&] {
                const Construction c{{n.point(), n.point(), n.point(), n.point()}, n.vector(), n.next()};
                return arcAroundPoint(c.p[0], c.p[1], c.p[2], c.p[3], c.d, c.r, arc, plane);
            };
            const auto through = [&] {
                const Construction c{{n.point(), n.point(), n.point()}, n.vector()};
                return arcThroughPoints(c.p[0], c.p[1], c.p[2], c.d, arc, plane);
            };
            // The first maker to succeed ends the chain and leaves its arc for the check. What is
            // read therefore depends on the results: a refused fillet has used 13 numbers (three
            // points, a vector and a radius) before the next maker draws its own.
            if (fillet() || radius() || bend() || around() || through()) {
                // A full circle is excused from having a finite start and bulge.
                check(n, (finite(arc.start()) && std::isfinite(arc.bulge())) || arc.isCircle(), "a made arc is numbers");
            }
            break;
        }
        case 7: {
            std::vector<double> angles;
            // Drawn in a statement of its own because the call below draws another vector, and the
            // order of a call's arguments is left to the compiler.
            const D3_Vector z = n.vector();
            orientationOfAxes(z, n.vector(), angles);
            orientationOfDirection(n.vector(), angles);
            for (const double a : angles) check(n, std::isfinite(a), "orientation angles are numbers");
            break;
        }
        case 8: {
            const mth::Regular_Cartesian_Grid grid{mthOrientedPlane(), n.next(), n.next()};
            D2_Point out;
            // Zero is the answer that makes the output point worth checking; after another status
            // it is ignored.
            if (grid.snap(n.flat(), out) == 0) check(n, finite(out), "a snapped point is a number");
            if (grid.snapToCentre(n.flat(), out) == 0) check(n, finite(out), "a cell centre is a number");
            break;
        }
        case 9: {
            // Both lengths are read before the values. Either list may be empty, and the values
            // arrive unsorted and may repeat.
            std::vector<double> xs(static_cast<std::size_t>(input.small(0, 6)));
            std::vector<double> ys(static_cast<std::size_t>(input.small(0, 6)));
            for (double& x : xs) x = n.next();
            for (double& y : ys) y = n.next();
            const mth::Irregular_Cartesian_Grid grid(mthOrientedPlane(), xs, ys);
            D2_Point out;
            grid.snap(n.flat(), out);
            grid.snapToCentre(n.flat(), out);
            // From -2 to 8, the column can lie on either side of a list of at most six values. It
            // is read ahead of the row to fix the order.
            const int32_t column = input.small(-2, 8);
            grid.gridPoint(column, input.small(-2, 8), out);
            break;
        }
        case 10: {
            std::vector<double> radii(static_cast<std::size_t>(input.small(0, 5)));
            std::vector<mthAngle> angles;
            for (double& r : radii) r = n.next();
            for (int i = input.small(0, 5); i > 0; --i) angles.push_back(mthAngle{n.next(), mthAngle::NormalisedDegrees});
            const mth::Irregular_Polar_Grid grid(mthOrientedPlane(), radii, angles);
            D2_Point out;
            if (grid.snap(n.flat(), out) == 0) check(n, finite(out), "a polar snap is a number");
            grid.snapToCentre(n.flat(), out);
            grid.locate(n.flat());
            break;
        }
        case 11: {
            std::vector<mth2Arc> circles;
            const std::array<Line2, 3> flat{Line2{n.flat(), n.flat(), 2}, Line2{n.flat(), n.flat(), 2},
                                            Line2{n.flat(), n.flat(), 2}};
            circlesTangentToThreeLines(flat[0], flat[1], flat[2], circles);
            const std::array<mth3Line, 3> lines{mth3Line{n.point(), n.point(), 2}, mth3Line{n.point(), n.point(), 2},
                                                mth3Line{n.point(), n.point(), 2}};
            const Construction c{{n.point()}, n.vector()};
            arcTangentToThreeLines(lines[0], lines[1], lines[2], c.p[0], c.d, arc, plane);
            break;
        }
        case 12: {
            // The overlap and union raise macro errors and need the engine.
            const D3_Point s = n.point();
            const D3_Point e = n.point();
            // Nearly coincident points give a line no usable direction, so they are left out
            // before further points are drawn.
            if (!s.closeTo(e, 1e-6)) {
                const std::array<D3_Point, 2> other{n.point(), n.point()};
                (void)krv::geo_line_line_distance(s, e, other[0], other[1]);
                const mth3Line moved = krv::geo_line_parallel_through(s, e, n.point());
                if (moved.isValid()) check(n, finite(moved.start()), "a parallel line is numbers");
            }
            break;
        }
        default: {
            std::vector<double> x;
            int singular = 0;
            // A size of 0 tries the empty system. The matrix is square and b has the same length,
            // so only the values vary, not the shapes.
            const unsigned size = static_cast<unsigned>(input.small(0, 4));
            std::vector<std::vector<double>> a(size, std::vector<double>(size));
            std::vector<double> b(size);
            for (auto& row : a) {
                for (double& v : row) v = n.next();
            }
            for (double& v : b) v = n.next();
            solveLinear(size, a, b, x, singular);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    Numbers numbers(input);
    // Each call takes at least its choice byte, so the loop moves on even when a construction
    // draws no numbers.
    for (int calls = 0; calls < 64 && !input.empty(); ++calls) one_call(input, numbers);
    return 0;
}
