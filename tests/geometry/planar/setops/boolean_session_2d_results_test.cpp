// Results of the front end measured from what it reads back: the areas,
// span counts and orientation of the operations on squares, nested and
// disjoint squares, circles and a courtyard, the one-object operations, the
// trace, and areas against two independent implementations on random star
// polygons.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/planar/setops/boolean_session_2d.h"
#include "geometry/planar/setops/z2q_builder.h"

namespace krv::testing {
namespace {

// A point and the span that leaves it for the next vertex. The bulge is the tangent of a quarter
// of the arc's angle: 0 is a straight side, -1 a clockwise half circle.
struct Vertex {
    double x, y, bulge;
};
using Profile = std::vector<std::vector<Vertex>>;

// One loop as read back. The last span leads to the first point, which is not repeated, so a
// square has four entries.
struct ReadCurve {
    bool outer = false;
    std::vector<Vertex> spans;
};

// Twice the signed area a curve encloses anticlockwise, arcs' segments
// included: r^2 (t - sin t) / 2 per arc, t = 4 atan |bulge|, signed by the
// bulge.
double signed_area(const std::vector<Vertex>& spans) {
    double area = 0.0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Vertex& p = spans[i];
        const Vertex& q = spans[(i + 1) % spans.size()];
        // The chord's share, already halved, so that the straight sides add up to the area itself.
        // The square (0, 0), (0, 10), (10, 10), (10, 0) gives 0 - 50 - 50 + 0 = -100, negative
        // because it runs clockwise.
        area += (p.x * q.y - q.x * p.y) / 2.0;
        // A straight side has t = 0, and the radius below would divide by sin(0).
        if (p.bulge != 0.0) {
            const double t = 4.0 * std::atan(std::fabs(p.bulge));
            // A chord is 2 r sin(t / 2) long. For a bulge of -1, t is pi and r is half the chord.
            // Two such arcs on the unit circle add -pi / 2 each, and their chords cancel, leaving
            // -pi.
            const double r = std::hypot(q.x - p.x, q.y - p.y) / (2.0 * std::sin(t / 2.0));
            area += std::copysign(r * r * (t - std::sin(t)) / 2.0, p.bulge);
        }
    }
    return area;
}

// The tests work through the one shared session: feed() stacks operands, operate() replaces them
// by their result, read() takes the result back as curves. Objects left by an earlier test would
// become operands of the next, so SetUp() empties the session each time.
class BooleanResults : public Z2QTest {
protected:
    void SetUp() override {
        Z2QTest::SetUp();
        BooleanSession2D::instance().reset();
    }

    // The session wants its calls nested: an object around its curves, a curve around its spans. A
    // failed ASSERT here returns from feed() only; the calling test records the failure and goes
    // on.
    static void feed(const Profile& profile) {
        BooleanSession2D& s = BooleanSession2D::instance();
        s.beginObject();
        for (const auto& curve : profile) {
            ASSERT_EQ(s.beginKCurve(), 0);
            for (const Vertex& v : curve) ASSERT_EQ(s.addSpan(v.x, v.y, v.bulge), 0);
            ASSERT_EQ(s.endKCurve(), 0);
        }
        ASSERT_EQ(s.endObject(), 0);
    }

    // Reads the top object, index 0, in the session's own order: open the object, open a curve,
    // read its spans, open the next curve. The codes that end the two loops differ, -2 after the
    // last span and -1 after the last curve, and both are checked so that a real error does not
    // pass for an end.
    static std::vector<ReadCurve> read() {
        BooleanSession2D& s = BooleanSession2D::instance();
        std::vector<ReadCurve> curves;
        int32_t records = 0;
        EXPECT_EQ(s.openObject(0, records), 0);
        if (records == 0) return curves;
        int32_t outer = 0;
        int32_t error = 0;
        for (error = s.openKCurve(outer); error == 0; error = s.openKCurve(outer)) {
            ReadCurve curve;
            curve.outer = outer == 1;
            double x = 0, y = 0, b = 0;
            int32_t span = 0;
            for (span = s.readSpan(x, y, b); span == 0; span = s.readSpan(x, y, b)) curve.spans.push_back({x, y, b});
            EXPECT_EQ(span, -2);
            curves.push_back(curve);
        }
        EXPECT_EQ(error, -1);
        return curves;
    }

    // The operation on the two profiles; the result's curves.
    static std::vector<ReadCurve> combine(const Profile& a, const Profile& b, int32_t op) {
        // Resetting first lets one test combine several pairs. The first profile fed is the lower
        // object and the second the top one, so the order matters for the differences: 2 is a
        // minus b, 3 is b minus a.
        BooleanSession2D::instance().reset();
        feed(a);
        feed(b);
        EXPECT_EQ(BooleanSession2D::instance().operate(op), 0) << op;
        return read();
    }

    // The region's area: outer loops run clockwise, holes anticlockwise.
    static double area(const std::vector<ReadCurve>& curves) {
        double total = 0.0;
        // Subtracting makes clockwise outer loops count as positive and holes as negative. A
        // square of side 10 with a hole of side 3 gives 100 - 9 = 91.
        for (const ReadCurve& c : curves) total -= signed_area(c.spans);
        return total;
    }
};

// The corners run up, right and down, which is clockwise, the direction the results have for outer
// loops.
Profile square(double x, double y, double side) {
    return {{{x, y, 0}, {x, y + side, 0}, {x + side, y + side, 0}, {x + side, y, 0}}};
}

// Two clockwise half circles, from the right end of the diameter to the left end and back.
Profile circle(double cx, double r) { return {{{cx + r, 0, -1}, {cx - r, 0, -1}}}; }

TEST_F(BooleanResults, TheFourOperationsOnTwoSquares) {
    struct Row {
        int32_t op;
        std::size_t spans;
        double area;
    };
    // The squares share a 5 by 5 corner. The union is 100 + 100 - 25 = 175, each difference 100 -
    // 25 = 75 and the intersection 25.
    for (const Row row : {Row{1, 8, 175}, Row{2, 6, 75}, Row{3, 6, 75}, Row{4, 4, 25}}) {
        const std::vector<ReadCurve> result = combine(square(0, 0, 10), square(5, 5, 10), row.op);
        ASSERT_EQ(result.size(), 1U) << row.op;
        EXPECT_TRUE(result[0].outer);
        EXPECT_EQ(result[0].spans.size(), row.spans) << row.op;
        EXPECT_NEAR(area(result), row.area, 1e-9) << row.op;
        EXPECT_LT(signed_area(result[0].spans), 0.0) << "clockwise";
        for (const Vertex& v : result[0].spans) {
            // The crossings (5, 10) and (10, 5) use the same four values as the corners, so every
            // point of a result can be compared exactly, without a tolerance.
            const bool corner = (v.x == 0 || v.x == 10 || v.x == 5 || v.x == 15) &&
                                (v.y == 0 || v.y == 10 || v.y == 5 || v.y == 15);
            EXPECT_TRUE(corner) << v.x << " " << v.y;
        }
    }
}

TEST_F(BooleanResults, HolesNestingAndDisjointSquares) {
    const std::vector<ReadCurve> cut = combine(square(0, 0, 10), square(3, 3, 3), 2);
    ASSERT_EQ(cut.size(), 2U);
    EXPECT_TRUE(cut[0].outer);
    EXPECT_FALSE(cut[1].outer);
    EXPECT_EQ(cut[1].spans.size(), 4U);
    EXPECT_GT(signed_area(cut[1].spans), 0.0) << "the hole reads anticlockwise";
    EXPECT_NEAR(area(cut), 91.0, 1e-9);

    EXPECT_EQ(combine(square(0, 0, 10), square(50, 0, 10), 1).size(), 2U);
    EXPECT_TRUE(combine(square(0, 0, 10), square(50, 0, 10), 4).empty());

    // The smaller square is the lower object here and lies wholly inside the top one, so no sides
    // cross and the result has to come from containment alone.
    EXPECT_NEAR(area(combine(square(10, 10, 10), square(0, 0, 30), 4)), 100.0, 1e-9);
    EXPECT_NEAR(area(combine(square(10, 10, 10), square(0, 0, 30), 1)), 900.0, 1e-9);
    const std::vector<ReadCurve> ring = combine(square(0, 0, 30), square(10, 10, 10), 2);
    ASSERT_EQ(ring.size(), 2U);
    EXPECT_NEAR(area(ring), 800.0, 1e-9);

    // A U with a notch from x = 10 to 20, open above y = 10. The square added covers y = 20 to 50
    // and closes the notch, leaving a 10 by 10 courtyard in an outline of 30 by 50.
    const Profile u{{{0, 0, 0}, {0, 30, 0}, {10, 30, 0}, {10, 10, 0}, {20, 10, 0}, {20, 30, 0}, {30, 30, 0}, {30, 0, 0}}};
    const std::vector<ReadCurve> courtyard = combine(u, square(0, 20, 30), 1);
    ASSERT_EQ(courtyard.size(), 2U);
    EXPECT_TRUE(courtyard[0].outer);
    EXPECT_FALSE(courtyard[1].outer);
    EXPECT_NEAR(area(courtyard), 30.0 * 50.0 - 100.0, 1e-9);
}

TEST_F(BooleanResults, CirclesAreExact) {
    BooleanSession2D::instance().reset();
    feed(circle(0, 1));
    // Read back without any operation, so this shows what building alone does: the two half
    // circles have become four quarter arcs with bulge -tan(pi / 8).
    const std::vector<ReadCurve> alone = read();
    ASSERT_EQ(alone.size(), 1U);
    ASSERT_EQ(alone[0].spans.size(), 4U);
    for (const Vertex& v : alone[0].spans) {
        EXPECT_NEAR(v.bulge, -0.41421356, 1e-8);
        // On the unit circle |x| + |y| is 1 only at the four axis points; elsewhere it is larger.
        EXPECT_NEAR(std::fabs(v.x) + std::fabs(v.y), 1.0, 1e-12) << "an axis point";
    }
    const std::vector<ReadCurve> both = combine(circle(0, 1), circle(1, 1), 1);
    ASSERT_EQ(both.size(), 1U);
    EXPECT_EQ(both[0].spans.size(), 8U);
    // The lens of two unit circles with centres 1 apart is 2 pi / 3 - sqrt(3) / 2 = 1.2283697, and
    // the union is 2 pi less that. Each circle gives four spans to the union and two to the lens,
    // being split at its axis points as well as at the crossings.
    EXPECT_NEAR(area(both), 5.0548156, 1e-7);
    const std::vector<ReadCurve> lens = combine(circle(0, 1), circle(1, 1), 4);
    ASSERT_EQ(lens.size(), 1U);
    EXPECT_EQ(lens[0].spans.size(), 4U);
    EXPECT_NEAR(area(lens), 1.2283697, 1e-7);
}

TEST_F(BooleanResults, OneObjectOperations) {
    BooleanSession2D& s = BooleanSession2D::instance();
    feed({{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}});
    // Of a bow tie the clockwise lobe lies on the right of the object's own
    // sides, the anticlockwise one on the right of its reversed copy's.
    ASSERT_EQ(s.operate(5), 0);
    const std::vector<ReadCurve> bow = read();
    ASSERT_EQ(bow.size(), 1U);
    // The lobe kept is the triangle (5, 5), (10, 10), (10, 0), of area 10 * 5 / 2 = 25. It starts
    // at the crossing, which was not among the points fed.
    EXPECT_NEAR(-signed_area(bow[0].spans), 25.0, 1e-9);
    EXPECT_EQ(bow[0].spans[0].x, 5.0);
    s.reset();
    feed(square(0, 0, 10));
    // Nothing of a clockwise square is left by operation 6. The session keeps an entry marked 0
    // for the empty result, while the driver holds no object for it.
    ASSERT_EQ(s.operate(6), 0);
    EXPECT_EQ(s.states(), std::vector<int32_t>{0});
    EXPECT_EQ(z2q_work_area().objectCount, 0);
}

TEST_F(BooleanResults, ABrokenChainIsAFailureNotAResult) {
    BooleanSession2D& s = BooleanSession2D::instance();
    feed(square(0, 0, 10));
    feed(square(5, 5, 10));
    // The top square's last side leads back to itself.
    const Z2QWorkArea& w = z2q_work_area();
    const int32_t loop = w.objects[1].firstLoop;
    const int32_t last = loop_word(loop, LoopField::lastSide);
    // This writes into the driver's own data, so it has to come after both operands are built and
    // before the operation. A walk along the loop now stays on this side and never returns to the
    // first one.
    side_word(last, SideField::next) = last;
    printed([&] { EXPECT_EQ(s.operate(1), -20); });
    EXPECT_EQ(BooleanSession2D::errorText(-20), "Set operation failed");
    // Even when it fails, the operation has replaced two operands by one object. A caller must
    // remove it with operation 10 before going on.
    EXPECT_EQ(s.states().size(), 1U);
    EXPECT_EQ(w.objectCount, 1) << "the result stays for the caller to remove";
    EXPECT_EQ(s.operate(10), 0);
    EXPECT_EQ(s.addSpan(std::nan(""), 0, 0), -20);
}

TEST_F(BooleanResults, Traces) {
    BooleanSession2D& s = BooleanSession2D::instance();
    feed(square(0, 0, 10));
    feed(square(5, 5, 10));
    printed([&] { s.setTrace(2); });
    std::string out = printed([&] { s.operate(1); });
    EXPECT_NE(out.find("VERY.SMALL,DIM.SMALL,DIM2.SMALL\n"), std::string::npos);
    EXPECT_NE(out.find("Null holes\n"), std::string::npos);

    s.reset();
    printed([&] { s.setTrace(-1); });
    // Each later run starts from default flags, so that lines switched on by an earlier setTrace()
    // cannot appear in its output. The check below that a text is absent depends on this.
    z2q_work_area().trace = Z2QTraceFlags{};
    // Set after the flags are replaced, since the assignment above would overwrite it.
    z2q_work_area().trace.triggerCycle = -1;
    feed(square(0, 0, 10));
    feed(square(5, 5, 10));
    out = printed([&] { s.operate(4); });
    EXPECT_NE(out.find("set2d:: cycle =  1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("set2d:: results:\n"), std::string::npos) << out;

    s.reset();
    z2q_work_area().trace = Z2QTraceFlags{};
    printed([&] { s.setTrace(-18); });
    feed(square(0, 0, 10));
    feed(square(5, 5, 10));
    out = printed([&] { s.operate(1); });
    EXPECT_EQ(out.find("In SET2D::"), std::string::npos) << out;

    s.reset();
    z2q_work_area().trace = Z2QTraceFlags{};
    printed([&] { s.setTrace(-20); });
    feed(square(0, 0, 10));
    feed(square(5, 5, 10));
    out = printed([&] { s.operate(1); });
    EXPECT_NE(out.find(";_ from loop  1\n"), std::string::npos) << out;
}

// Star polygons of integer points below 1000, clockwise.
std::vector<Vertex> star(std::mt19937_64& rng) {
    // At least five points keep the step between neighbours at 72 degrees or less. The outline
    // then goes once round its centre and no side crosses another, as the area comparison needs.
    std::uniform_int_distribution<int> count(5, 60);
    std::uniform_real_distribution<double> radius(50.0, 400.0);
    std::uniform_int_distribution<int> centre(400, 600);
    const int n = count(rng);
    const double cx = centre(rng);
    const double cy = centre(rng);
    std::vector<Vertex> points;
    // Counting down makes the angle fall, and so the polygon runs clockwise.
    for (int i = n - 1; i >= 0; --i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        const double r = radius(rng);
        const Vertex v{std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a)), 0.0};
        // Drops a point equal to the one before, which would give a span of no length. With these
        // ranges neighbours are at least 50 sin(6 degrees), about 5.2, apart, so it matters only
        // if the radius shrinks or the count grows.
        if (points.empty() || v.x != points.back().x || v.y != points.back().y) points.push_back(v);
    }
    return points;
}

// Clipper works on an integer grid, 2^32 to the unit here, fine enough that
// its rounding of the crossings stays far below the comparison's 1e-9.
constexpr double kGrid = 4294967296.0;

double clipper_area(const std::vector<Vertex>& a, const std::vector<Vertex>& b, int32_t op) {
    const auto path = [](const std::vector<Vertex>& v) {
        ClipperLib::Path p;
        for (const Vertex& x : v) {
            // The points are whole numbers up to about 1000, so the scaled values stay below 2^42.
            // A double holds them exactly and the cast loses nothing.
            p.emplace_back(static_cast<ClipperLib::cInt>(x.x * kGrid), static_cast<ClipperLib::cInt>(x.y * kGrid));
        }
        return p;
    };
    ClipperLib::Clipper clipper;
    // Clipper subtracts the clip path from the subject. Operation 3 is b minus a, so the two
    // change places; for the others a is the subject.
    const bool swapped = op == 3;
    clipper.AddPath(path(swapped ? b : a), ClipperLib::ptSubject, true);
    clipper.AddPath(path(swapped ? a : b), ClipperLib::ptClip, true);
    const ClipperLib::ClipType type =
        op == 1 ? ClipperLib::ctUnion : op == 4 ? ClipperLib::ctIntersection : ClipperLib::ctDifference;
    ClipperLib::Paths result;
    clipper.Execute(type, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double total = 0.0;
    // Clipper gives holes the opposite orientation to outer paths, so their signed areas subtract
    // themselves. The sum is in grid units squared, hence the division by kGrid twice.
    for (const ClipperLib::Path& p : result) total += ClipperLib::Area(p);
    return total / (kGrid * kGrid);
}

// What Boost.Geometry finds for a pair: the net area, and the numbers of loops of each kind, which
// only this implementation is compared on.
struct Reference {
    double area = 0.0;
    int outers = 0;
    int holes = 0;
};

Reference boost_result(const std::vector<Vertex>& a, const std::vector<Vertex>& b, int32_t op) {
    namespace bg = boost::geometry;
    using Point = bg::model::d2::point_xy<double>;
    using Polygon = bg::model::polygon<Point>;
    using Multi = bg::model::multi_polygon<Polygon>;
    const auto polygon = [](const std::vector<Vertex>& v) {
        Polygon p;
        for (const Vertex& x : v) bg::append(p.outer(), Point(x.x, x.y));
        // Boost's default polygon is clockwise with its first point repeated at the end. The stars
        // do not repeat it, and this call closes the ring.
        bg::correct(p);
        return p;
    };
    const Polygon pa = polygon(a);
    const Polygon pb = polygon(b);
    Multi result;
    if (op == 1) bg::union_(pa, pb, result);
    if (op == 2) bg::difference(pa, pb, result);
    if (op == 3) bg::difference(pb, pa, result);
    if (op == 4) bg::intersection(pa, pb, result);
    Reference out;
    out.area = bg::area(result);
    out.outers = static_cast<int>(result.size());
    for (const Polygon& p : result) out.holes += static_cast<int>(p.inners().size());
    return out;
}

TEST_F(BooleanResults, AreasAgreeWithTwoOtherImplementations) {
    // The fixed seed gives the same sequence of pairs on every run, so the pair and operation in a
    // failure message are enough to find the case again.
    std::mt19937_64 rng(20261231);
    for (int pair = 0; pair < 200; ++pair) {
        const std::vector<Vertex> a = star(rng);
        const std::vector<Vertex> b = star(rng);
        for (int32_t op = 1; op <= 4; ++op) {
            const std::vector<ReadCurve> result = combine({a}, {b}, op);
            const double ours = area(result);
            const double clipper = clipper_area(a, b, op);
            const Reference reference = boost_result(a, b, op);
            // The tolerance is relative for large areas and absolute below 1. An area of 200000
            // may differ by 2e-4, and an empty intersection, whose area is 0, still has 1e-9 to
            // spare.
            const double scale = std::max(1.0, clipper);
            EXPECT_NEAR(ours, clipper, 1e-9 * scale) << "pair " << pair << " op " << op;
            EXPECT_NEAR(ours, reference.area, 1e-9 * scale) << "pair " << pair << " op " << op;
            // The loops are counted against Boost.Geometry: Clipper joins
            // two results that touch at a crossing into one.
            int outers = 0;
            for (const ReadCurve& c : result) outers += c.outer ? 1 : 0;
            EXPECT_EQ(outers, reference.outers) << "pair " << pair << " op " << op;
            EXPECT_EQ(static_cast<int>(result.size()) - outers, reference.holes) << "pair " << pair << " op " << op;
        }
    }
}

}  // namespace
}  // namespace krv::testing
