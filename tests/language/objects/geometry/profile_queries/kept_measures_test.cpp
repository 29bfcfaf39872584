// The nearest span and the containment of points against an outline answer
// alike whether the outline's span boxes and area are kept or worked out at
// every call, and what is kept is forgotten when the outline changes.
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "bench/language/objects/profile_outlines.h"

namespace krv::testing {
namespace {

struct Answer {
    std::size_t span = 0;
    D2_Point nearest;
    int inside = -1;
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<Answer> answers(ZEKProfile& profile, const std::vector<D2_Point>& points) {
    std::vector<Answer> out;
    for (const D2_Point& p : points) {
        Answer a;
        a.span = profile.nearestSpan(p, a.nearest);
        a.inside = profile.pointIsInside(p);
        out.push_back(a);
    }
    return out;
}

// Random points over the outline and beyond it, and its vertices and span
// middles themselves, where nearest spans tie.
std::vector<D2_Point> probes(const D2_Profile& outline) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-11000.0, 11000.0);
    std::vector<D2_Point> points;
    for (int i = 0; i < 3000; ++i) points.emplace_back(coordinate(random), coordinate(random));
    for (int i = 0; i < outline.numberOfVertices(); ++i) points.push_back(outline.vertex(i));
    for (int i = 1; i <= outline.numberOfSpans(); ++i) points.push_back(outline.span(i).pointAt(0.5));
    return points;
}

class KeptMeasures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bench::start_profiles()); }
    void TearDown() override { D2_Profile::keepMeasures(true); }
};

TEST_F(KeptMeasures, NearestSpansAndContainmentAnswerAlikeBothWays) {
    for (const int spans : {3, 40, 400}) {
        const D2_Profile outline = bench::star(spans, 41 + static_cast<uint32_t>(spans), D2_Point(0, 0));
        D2_Profile reversed = outline;
        reversed.reverse();  // clockwise
        for (const D2_Profile* shape : std::array<const D2_Profile*, 2>{&outline, &reversed}) {
            ZEKProfile profile(bench::profile_variable(*shape), bench::world_reference());
            const std::vector<D2_Point> points = probes(*shape);
            D2_Profile::keepMeasures(false);
            const std::vector<Answer> afresh = answers(profile, points);
            D2_Profile::keepMeasures(true);
            const std::vector<Answer> kept = answers(profile, points);
            ASSERT_EQ(kept.size(), afresh.size());
            int outside = 0;
            for (std::size_t i = 0; i < kept.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << spans << " spans, point " << i);
                EXPECT_EQ(kept[i].span, afresh[i].span);
                EXPECT_TRUE(same_bits(kept[i].nearest.x(), afresh[i].nearest.x()));
                EXPECT_TRUE(same_bits(kept[i].nearest.y(), afresh[i].nearest.y()));
                EXPECT_EQ(kept[i].inside, afresh[i].inside);
                outside += kept[i].inside == 1 ? 1 : 0;
            }
            // Both sides and the outline itself are met.
            EXPECT_GT(outside, 0);
            EXPECT_LT(outside, static_cast<int>(kept.size()));
        }
    }
}

TEST_F(KeptMeasures, EveryChangeOfTheOutlineForgetsWhatWasKept) {
    const D2_Profile start = bench::star(12, 5, D2_Point(0, 0));
    using Change = void (*)(D2_Profile&);
    const Change changes[] = {
        [](D2_Profile& p) { p.reverse(); },
        [](D2_Profile& p) { p.shift(D2_Vector(300, -20)); },
        [](D2_Profile& p) { p.rotate(30); },
        [](D2_Profile& p) { p.rotate(30, D2_Point(500, 500)); },
        [](D2_Profile& p) { p.mirrorX(D2_Point(10, 10)); },
        [](D2_Profile& p) { p.mirrorY(); },
        [](D2_Profile& p) { p.scale(0.5); },
        [](D2_Profile& p) { p.scale(2, D2_Point(100, 0)); },
        [](D2_Profile& p) { p.setVertex(3, D2_Point(20000, 20000)); },
        [](D2_Profile& p) { p.addSpan(0.3, D2_Point(1, 2)); },
    };
    for (std::size_t c = 0; c < std::size(changes); ++c) {
        SCOPED_TRACE(c);
        D2_Profile kept = start;
        (void)kept.spanBoxes();
        (void)kept.area();
        changes[c](kept);
        D2_Profile fresh = start;
        changes[c](fresh);
        D2_Profile::keepMeasures(false);
        const std::vector<D2_Limits> boxes = fresh.spanBoxes();
        const double area = fresh.area();
        D2_Profile::keepMeasures(true);
        ASSERT_EQ(kept.spanBoxes().size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(kept.spanBoxes()[i].min(), boxes[i].min());
            EXPECT_EQ(kept.spanBoxes()[i].max(), boxes[i].max());
        }
        EXPECT_TRUE(same_bits(kept.area(), area));
        EXPECT_EQ(kept, fresh);
    }
}

}  // namespace
}  // namespace krv::testing
