// The rack router's layout figures on its records alone: the row of pipes
// across the rack, centred or from the rack's edge, with the sides aligned;
// the set-down height of plain and insulated pipes; the direction test of
// the drag, the axis chooser and the perpendicular test of legs.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "piping/router/rac/rack_analysis.h"
#include "piping/router/rac/rack_command.h"
#include "piping/router/rac/rack_layout.h"
#include "piping/router/rac/rack_records.h"

namespace krv {
namespace {

struct Extents {
    float cmax;
    float cmin;
};

// A rack 1000 wide along Y with the hits at Y 0, shifted in hit order.
std::vector<float> row_of(std::initializer_list<Extents> pipes) {
    RACINI();
    RackSettings& settings = RACCOM();
    settings.sizes = {6000.0F, 1000.0F, 300.0F};
    RackCollection& collection = RACBRN();
    collection.hit_count = 0;
    for (const Extents& pipe : pipes) {
        RackHit& hit = collection.hits[static_cast<std::size_t>(collection.hit_count++)];
        hit = RackHit{};
        hit.cmax = pipe.cmax;
        hit.cmin = pipe.cmin;
        hit.position = {0.0F, 25.0F, 0.0F};
    }
    std::vector<float> places;
    for (int32_t n = 1; n <= collection.hit_count; ++n) {
        const RackPoint move = PSHIFT(n);
        EXPECT_EQ(move[0], 0.0F);
        EXPECT_EQ(move[2], 0.0F);
        EXPECT_FLOAT_EQ(move[1], collection.hits[static_cast<std::size_t>(n - 1)].position[1] - 25.0F);
        places.push_back(collection.hits[static_cast<std::size_t>(n - 1)].position[1]);
    }
    return places;
}

TEST(RackLayout, PipesGoSideBySideAcrossTheRack) {
    // Spacing 0.6 of the facing extents plus the clearance 50: 170 for
    // pipes of 100, centred on the rack.
    EXPECT_EQ(row_of({{100, 100}, {100, 100}, {100, 100}}), (std::vector<float>{-170, 0, 170}));
    EXPECT_EQ(row_of({{100, 100}}), (std::vector<float>{0}));
    // The larger of the two ways round: 0.6 x (300 + 100) + 50 = 290.
    EXPECT_EQ(row_of({{100, 300}, {100, 100}}), (std::vector<float>{-145, 145}));
    RACCOM().shift_sense = -1.0F;
    RackCollection& collection = RACBRN();
    collection.hits[0].position[1] = 0.0F;
    collection.hits[1].position[1] = 0.0F;
    PSHIFT(1);
    PSHIFT(2);
    EXPECT_EQ(collection.hits[0].position[1], 145.0F);
    EXPECT_EQ(collection.hits[1].position[1], -145.0F);
}

TEST(RackLayout, EdgeAlignmentAndSideAlignment) {
    RACINI();
    RACCOM().sizes = {6000.0F, 1000.0F, 300.0F};
    RACCOM().edge_alignment = true;
    RackCollection& collection = RACBRN();
    collection.hit_count = 3;
    for (RackHit& hit : std::span(collection.hits).first(3)) hit = RackHit{.cmax = 100, .cmin = 100};
    PSHIFT(1);
    PSHIFT(2);
    // From the edge: -(1000 - 100 - 4 x 50) / 2, then the usual spacing.
    EXPECT_EQ(collection.hits[0].position[1], -350.0F);
    EXPECT_EQ(collection.hits[1].position[1], -180.0F);
    // Alignment -1 takes CMAX for both sides, 1 takes CMIN.
    for (const auto& [alignment, spacing] : {std::pair{-1, 0.6F * 400 + 50}, std::pair{1, 0.6F * 200 + 50}}) {
        RACINI();
        RACCOM().sizes = {6000.0F, 1000.0F, 300.0F};
        RACCOM().side_alignment = alignment;
        collection.hit_count = 2;
        collection.hits[0] = RackHit{.cmax = 200, .cmin = 100};
        collection.hits[1] = RackHit{.cmax = 200, .cmin = 100};
        PSHIFT(1);
        PSHIFT(2);
        EXPECT_FLOAT_EQ(collection.hits[1].position[1] - collection.hits[0].position[1], spacing) << alignment;
    }
}

TEST(RackLayout, PipesAreSetDownOnTheRack) {
    struct Case {
        float dmin;
        bool insulated;
        float sense;
        float height;
    };
    for (const Case& c : {Case{200, true, 1, 150}, Case{200, false, 1, 100}, Case{100, false, 1, 50},
                          Case{100, true, -1, -100}}) {
        RACINI();
        RackCollection& collection = RACBRN();
        collection.hit_count = 1;
        collection.hits[0] = RackHit{.dmin = c.dmin, .insulated = c.insulated};
        RACCOM().bottom_sense = c.sense;
        std::array<float, 3> point{10.0F, 20.0F, 400.0F};
        const RackPoint move = QSHIFT(1, point);
        EXPECT_EQ(point, (std::array<float, 3>{10.0F, 20.0F, c.height}));
        EXPECT_EQ(move, (RackPoint{0.0F, 0.0F, c.height - 400.0F}));
    }
}

TEST(RackLayout, DirectionsAlongTheMove) {
    float a = 1.0F;
    float b = 2.0F;
    RACMXM(a, b);
    EXPECT_EQ(a, 2.0F);
    EXPECT_EQ(b, 1.0F);
    RACINI();
    RACMOV().direction = {0.0F, 1.0F, 0.0F};
    // Within 5 degrees either way, or too short to have a direction.
    EXPECT_TRUE(ANLTDG(RackPoint{0, -100, 0}));
    EXPECT_TRUE(ANLTDG(RackPoint{0.08F, 1, 0}));
    EXPECT_FALSE(ANLTDG(RackPoint{0.1F, 1, 0}));
    EXPECT_TRUE(ANLTDG(RackPoint{0.05F, 0, 0}));
    EXPECT_FALSE(ANLTDG(RackPoint{1, 0, 0}));
}

TEST(RackLayout, AxisChooserAndPerpendicularLegs) {
    struct Case {
        RackPoint v;
        int32_t axis;
        float sense;
    };
    // Z when strictly largest, else Y when larger than X and at least Z;
    // the sense turns only for a component that is not positive.
    for (const Case& c : {Case{{0, 0, 1}, 3, 1}, Case{{0, 0, -1}, 3, -1}, Case{{1, 1, 1}, 1, 1},
                          Case{{0, 1, 1}, 2, 1}, Case{{0.2F, -0.9F, 0.1F}, 2, -1}, Case{{-1, 0, 0}, 1, -1}}) {
        int32_t axis = 0;
        float sense = 1.0F;
        RACAXS(c.v, axis, sense);
        EXPECT_EQ(axis, c.axis) << c.v[0] << " " << c.v[1] << " " << c.v[2];
        EXPECT_EQ(sense, c.sense) << c.v[0] << " " << c.v[1] << " " << c.v[2];
    }
    EXPECT_EQ(ORTHO(RackPoint{1000, 0, 0}, RackPoint{0, 1, 0}), 1);
    EXPECT_EQ(ORTHO(RackPoint{1000, 1, 0}, RackPoint{0, 1, 0}), 0);
    // A leg of no length has no direction to be perpendicular.
    EXPECT_EQ(ORTHO(RackPoint{0, 0, 0}, RackPoint{0, 1, 0}), 0);
}

}  // namespace
}  // namespace krv
