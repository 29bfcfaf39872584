// The generic section's plane geometry without a database: the sweep angle
// between two directions, across the seam of atan2 too; how far a profile
// reaches to a mitre plane; a profile against the spin axis of an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "item_fixture.h"
#include "model/elements/items/db_gensec.h"
#include "recording_scan.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv::testing {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

D2_Profile square(double low, double high) {
    D2_Profile profile(D2_Point(low, low), 4);
    profile.addSpan(0.0, D2_Point(high, low));
    profile.addSpan(0.0, D2_Point(high, high));
    profile.addSpan(0.0, D2_Point(low, high));
    profile.close(0.0);
    return profile;
}

class GensecGeometry : public ItemTree {
protected:
    void TearDown() override {
        MTR_Entry::SetTraceFlag(31, 0);
        ItemTree::TearDown();
    }
};

TEST_F(GensecGeometry, TheSweepAngleStaysWithinHalfATurn) {
    struct Row {
        D3_Vector current;
        D3_Vector next;
        double degrees;
    };
    // The last two fold back across the seam at 180 degrees: the raw
    // difference of their atan2 values is nearly a full turn.
    const Row rows[] = {
        {D3_Vector(1, 0, 0), D3_Vector(0, 1, 0), 90.0},
        {D3_Vector(-1, 0, 0), D3_Vector(0, 1, 0), 90.0},
        {D3_Vector(-1, 0.01, 0), D3_Vector(-1, -0.01, 0), 2.0 * std::atan(0.01) / kDegree},
        {D3_Vector(-1, -0.01, 0), D3_Vector(-1, 0.01, 0), 2.0 * std::atan(0.01) / kDegree},
    };
    for (const Row& row : rows) {
        D3_Transform xy;
        const double theta = DB_Gensec::mySweepAngle(D3_Vector(), row.current, row.next, xy);
        EXPECT_NEAR(theta / kDegree, row.degrees, 1e-9) << row.current << row.next;
    }
    // About a given axis the sense counts: a quarter turn back is -90.
    D3_Transform xy;
    EXPECT_NEAR(DB_Gensec::mySweepAngle(D3_Vector(0, 0, 1), D3_Vector(0, 1, 0), D3_Vector(1, 0, 0), xy) / kDegree,
                -90.0, 1e-9);
    EXPECT_NEAR(
        DB_Gensec::mySweepAngle(D3_Vector(0, 0, 1), D3_Vector(-1, 0.01, 0), D3_Vector(-1, -0.01, 0), xy) / kDegree,
        2.0 * std::atan(0.01) / kDegree, 1e-9);
}

TEST_F(GensecGeometry, AProfileReachesAMitrePlaneOnlyAcrossIt) {
    const D2_Profile profile = square(-50, 50);
    // The plane at 45 degrees about Y: the far corner x = 50 lies 50 along
    // the line, the near one -50; the block covers the box through both.
    const D3_Vector tilted = D3_Vector(1, 0, 1).unit();
    double width = -1.0;
    EXPECT_NEAR(DB_Gensec::extendProfileToPlane(profile, tilted, D3_Vector(0, 0, -1), width), 50.0, 1e-9);
    EXPECT_NEAR(width, 2.2 * std::sqrt(100.0 * 100.0 * 3.0), 1e-9);
    // A plane holding the line, exactly or nearly: no extension, no width.
    for (const double nz : {0.0, 1e-12, -1e-7}) {
        width = -1.0;
        EXPECT_EQ(DB_Gensec::extendProfileToPlane(profile, D3_Vector(1, 0, nz), D3_Vector(0, 0, 1), width), 0.0);
        EXPECT_EQ(width, -1.0);
    }
    EXPECT_EQ(DB_Gensec::extendPointToPlane(D2_Point(10, 0), D3_Vector(1, 0, 1), D3_Vector(1, 0, -1)), 0.0);
}

TEST_F(GensecGeometry, AProfileBeyondTheSpinAxisCannotBeRevolved) {
    DB_Gensec section(DB_Ref(), nullptr, 0);
    EXPECT_EQ(section.segmentCount(), 0);
    // A vertex above the axis stops the revolution; one on it (within
    // 1e-6) or below does not. The messages that go with them are the
    // module's channel output, checked on ABC.
    EXPECT_TRUE(section.crossesSpinAxis(square(0, 100.001), 100.0));
    EXPECT_FALSE(section.crossesSpinAxis(square(0, 100.0 + 1e-7), 100.0));
    EXPECT_FALSE(section.crossesSpinAxis(square(0, 50.0), 100.0));
    MTR_Entry::SetTraceFlag(31, 1);
    DB_Gensec traced(DB_Ref(), nullptr, 0);
    EXPECT_TRUE(traced.crossesSpinAxis(square(0, 101.0), 100.0));
    EXPECT_NE(last_standard_output().find("crossesSpinAxis [ yOffset 100"), std::string::npos);
}

TEST_F(GensecGeometry, PlinesFollowOnlyTheCatalogueTheSolidWasBuiltFrom) {
    DB_Gensec section(DB_Ref(), nullptr, 0);
    RecordingScan scan;
    section.setScan(&scan);
    const std::string_view mismatch = "!!! cat_ref not same as m_cat_ref !!!";
    const auto said = [&mismatch] {
        const std::string out = last_standard_output();
        int count = 0;
        for (std::size_t at = out.find(mismatch); at != std::string::npos; at = out.find(mismatch, at + 1)) ++count;
        return count;
    };
    const int before = said();
    EXPECT_EQ(section.buildMemberLines(item_ref("/PL")), 0);
    EXPECT_EQ(said(), before + 1);
    // The catalogue last handed over, with no segments: nothing, quietly.
    EXPECT_EQ(section.buildMemberLines(DB_Ref()), 0);
    EXPECT_EQ(said(), before + 1);
    D3_Transform transform;
    EXPECT_EQ(section.do_line_segments(transform), 0);
    EXPECT_EQ(section.DB_makeCSG(transform), 0);
    EXPECT_EQ(section.DB_makeCSG(transform), 0);
}

}  // namespace
}  // namespace krv::testing
