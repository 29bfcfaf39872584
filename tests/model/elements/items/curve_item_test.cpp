// The spine curve item: its readers before it has data, the two made-up
// forms, what it draws, and a download while the spine data cannot be had.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "item_fixture.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_spine.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv::testing {
namespace {

constexpr std::string_view kNotDownloaded = "!!! DB_Curve: info not downloaded from DB yet";

// How many warnings the standard output has shown.
std::size_t warnings() {
    const std::string text = last_standard_output();
    std::size_t count = 0;
    for (std::size_t at = text.find(kNotDownloaded); at != std::string::npos; at = text.find(kNotDownloaded, at + 1))
        ++count;
    return count;
}

class CurveItem : public ItemTree {
protected:
    void TearDown() override {
        MTR_Entry::SetTraceFlag(31, 0);
        gm_RemoveAllObjects();
        ItemTree::TearDown();
    }
    // A spine point of no element at the position.
    static std::unique_ptr<DB_Poinsp> point_at(const D3_Point& p) {
        auto point = std::make_unique<DB_Poinsp>(DB_Ref(), nullptr, 0);
        point->setPosition(p);
        return point;
    }
    // The library's types of the owner's members, in order.
    static std::vector<int32_t> pieces(int32_t owner) {
        std::vector<int32_t> types;
        for (int32_t i = 1; i <= gm_QueryNumberOfMembers(owner); ++i)
            types.push_back(gm_QueryType(gm_QueryMember(owner, static_cast<uint32_t>(i))));
        return types;
    }
};

TEST_F(CurveItem, ReadersWarnUntilTheSegmentHasData) {
    const DB_Curve curve(item_ref("/CRV"), nullptr, 0);
    const std::size_t before = warnings();
    EXPECT_EQ(curve.radius(), 0.0);
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(curve.centre(), D3_Point());
    EXPECT_EQ(curve.startPoinsp(), nullptr);
    EXPECT_EQ(curve.sweepAngle(), 0.0);
    EXPECT_EQ(warnings(), before + 4);
}

TEST_F(CurveItem, AMadeUpStraightBetweenOnePointTwiceHasNoTangent) {
    const auto a = point_at(D3_Point(5, 5, 5));
    const auto b = point_at(D3_Point(5, 5, 5));
    DB_Curve curve(item_ref("/CRV"), nullptr, 0);
    EXPECT_EQ(curve.synthesize(a.get(), b.get()), 0);
    const std::size_t before = warnings();
    EXPECT_EQ(curve.startTangent(), D3_Vector());
    EXPECT_EQ(curve.subtype(), DB_Curve::kStraight);
    EXPECT_TRUE(curve.isSynthetic());
    EXPECT_EQ(warnings(), before);
    const auto c = point_at(D3_Point(5, 5, 15));
    EXPECT_EQ(curve.synthesize(a.get(), c.get()), 0);
    EXPECT_EQ(curve.endTangent(), D3_Vector(0, 0, 1));
}

TEST_F(CurveItem, TheSweepComesBackFromTheBulge) {
    DB_Curve curve(item_ref("/CRV"), nullptr, 0);
    for (const double sweep : {-2 * std::numbers::pi + 0.01, -1.0, 0.0, 0.5, std::numbers::pi, 6.2}) {
        EXPECT_EQ(curve.synthesize(nullptr, nullptr, 0, D3_Point(), D3_Point(1, 0, 0), D3_Point(0, 1, 0),
                                   D3_Point(-1, 0, 0), sweep),
                  0);
        EXPECT_NEAR(curve.sweepAngle(), sweep, 1e-12) << sweep;
    }
}

TEST_F(CurveItem, DrawnPiecesSkipWhatIsShorterThanAMicron) {
    const auto a = point_at(D3_Point(10, 0, 0));
    const auto b = point_at(D3_Point(0, 20, 0));
    DB_Curve curve(item_ref("/CRV"), nullptr, 0);
    const int32_t owner = gm_CreateCombination(5);
    EXPECT_EQ(curve.draw_me(owner, D3_Transform()), 1);  // nothing to draw yet
    // A quarter arc of radius 10 about the origin, starting on the first
    // spine point: no straight before it, one after it to the second.
    curve.synthesize(a.get(), b.get(), DB_Curve::kArcWithStraights, D3_Point(), D3_Point(10, 0, 0),
                     D3_Point(10 * std::cos(0.5), 10 * std::sin(0.5), 0), D3_Point(0, 10, 0), std::numbers::pi / 2);
    EXPECT_EQ(curve.draw_me(owner, D3_Transform()), 0);
    EXPECT_EQ(pieces(owner), (std::vector<int32_t>{41, 41}));
    // A straight is drawn as given, whatever the transform.
    const int32_t line_owner = gm_CreateCombination(5);
    curve.synthesize(a.get(), b.get());
    EXPECT_EQ(curve.draw_me(line_owner, D3_Transform(D3_Matrix(1.0), D3_Vector(7, 7, 7))), 0);
    EXPECT_EQ(pieces(line_owner), (std::vector<int32_t>{39}));
    const D3_Limits box = gm_QueryLimits(line_owner, D3_Transform());
    EXPECT_NEAR(box.minCorner().x(), 0.0, 1e-6);
    EXPECT_NEAR(box.maxCorner().y(), 20.0, 1e-6);
}

TEST_F(CurveItem, ADownloadWithoutSpineDataLeavesTheSegmentEmpty) {
    const std::unique_ptr<DB_Item> spine = DB_Item::makeItem(item_ref("/SPI"), nullptr, 0);
    ASSERT_NE(spine, nullptr);
    auto* curve = dynamic_cast<DB_Curve*>(spine->findChild(item_ref("/CRV")));
    auto* first = dynamic_cast<DB_Poinsp*>(spine->findChild(item_ref("/PT1")));
    auto* second = dynamic_cast<DB_Poinsp*>(spine->findChild(item_ref("/PT2")));
    ASSERT_TRUE(curve != nullptr && first != nullptr && second != nullptr);
    const KernelPlace before = kernel_place();
    EXPECT_EQ(curve->download(first, second), 1);
    EXPECT_EQ(kernel_place(), before);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(curve->draw_me(gm_CreateCombination(5), D3_Transform()), 1);
    // With the trace on the error word is printed instead of the message.
    MTR_Entry::SetTraceFlag(31, 1);
    DB_Curve traced(item_ref("/CRV"), nullptr, 0);
    EXPECT_EQ(traced.download(first, second), 1);
    EXPECT_NE(last_standard_output().find(" getSpineSegmentDirs ierr 211"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
