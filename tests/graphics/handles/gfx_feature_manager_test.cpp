// The feature manager over boxes and a p-line drawn in the view looked
// straight down: the candidates of a target and the likeliest of them, the
// vertex behind a face, the current feature's ownership and transform, the
// targets, the feature menu and the frame's through-feature text.
#include "graphics/handles/gfx_feature_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/toolkit_state.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

constexpr GFX_SegmentName kElement{10, 5};

// Fixture around the one feature manager of the process. A test draws into the model, renders,
// sets a mode and picks at a pixel, then reads the candidates, the targets and the current feature
// from the manager.
class FeatureManagerTest : public HandleTest {
protected:
    void SetUp() override {
        HandleTest::SetUp();
        // Faces are picked by what the shaded picture shows.
        view_object_->setShaded(true);
        // The manager keeps its state from one test to the next, so everything a test may have
        // changed is put back before it starts.
        features.setMode(0);
        features.clearPossibles();
        features.setCurrent(nullptr);
        features.clearTargets();
        features.setReverse(false);
        features.setFeatureSize(100.0);
        features.setHighlight(true);
    }
    void TearDown() override {
        features.setCurrent(nullptr);
        features.clearTargets();
        // Switching the highlight off also drops the targets, and mode 0 stops the picking, so
        // later tests find the manager idle.
        features.setHighlight(false);
        features.setMode(0);
        HandleTest::TearDown();
    }
    // The element's segment under the model's parent, with a box.
    static void drawBox(const D3_Point& low, const D3_Point& high) {
        // The new segment becomes a child of the one that is open, and the box goes into the new
        // segment, so these three calls must keep their order.
        gfx_goto_segment({1, 0});
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kElement);
        gfx_define_box(low, high, 1);
    }
    static void drawPline(const D3_Point& a, const D3_Point& b) {
        // Opens the element's segment without defining it, so drawBox has to run first.
        gfx_goto_segment(kElement);
        // The explicit cast is needed because narrowing a double to a float inside braces does not
        // compile.
        const auto f = [](double v) { return static_cast<float>(v); };
        const std::array<float, 6> ends{f(a.x()), f(a.y()), f(a.z()), f(b.x()), f(b.y()), f(b.z())};
        std::array<float, 16> identity{};
        pelvane::VRG_identity_matrix(identity);
        const std::array<int32_t, 1> aux{0};
        pelvane::VRG_define_primitive(primitive_kind::PLINE, {0, 2}, aux, ends, identity);
    }
    // Model (x, y) of the top view as a pixel.
    static std::array<int32_t, 2> pixel(double x, double y) {
        // Model (0, 0) is pixel (200, 200), one pixel to a unit, with y running downwards: (20,
        // 30) becomes (220, 170). Fractions are cut off, not rounded.
        return {200 + static_cast<int32_t>(x), 200 - static_cast<int32_t>(y)};
    }
    // A kind that was not offered has no entry, so comparing the whole map also proves that no
    // other kind is among the candidates.
    std::map<int32_t, int32_t> kindsOfPossibles() const {
        std::map<int32_t, int32_t> kinds;
        for (const auto& f : features.possibles()) ++kinds[f->kind()];
        return kinds;
    }
    static std::vector<std::string> menuTexts(const V3_Popup& popup) {
        std::vector<std::string> texts;
        for (const int32_t child : kandor::find_widget(popup.menu())->children) {
            // Separators carry no text; the dashes make them visible in the expected lists.
            const std::string& text = kandor::find_widget(child)->text;
            texts.push_back(text.empty() ? "----" : text);
        }
        return texts;
    }

    GFX_FeatureManager& features = GFX_FeatureManager::instance();
};

TEST_F(FeatureManagerTest, WithPickingOffTheCursorBecomesANullFeature) {
    drawBox({-50, -50, -5}, {50, 50, 5});
    render();
    const auto [x, y] = pixel(20, 30);
    // The return value speaks for real features, while the null feature made for the cursor is
    // still stored as current. That is why hasCurrent and hasFeature disagree below.
    EXPECT_EQ(features.pickFeature(x, y, view_object_), nullptr) << "nothing real was or is current";
    ASSERT_TRUE(features.hasCurrent());
    EXPECT_FALSE(features.hasFeature());
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::NONE);
    const D3_Point at = features.currentFeature()->getPosition();
    // The box covers this pixel, yet the position is the plain cursor point and no target is
    // taken.
    EXPECT_EQ(at, view_object_->cursorToModel(x, y));
    EXPECT_TRUE(features.targets().empty());
}

TEST_F(FeatureManagerTest, APlineOfThreeHundredGivesFourDirectionsAndThreeVerticesAndTheMiddleWins) {
    // The p-line runs just over the box, so that its markers show.
    drawBox({-100, -10, -5}, {200, 10, 5});
    // 300 units long and at z 6, one above the top of the box.
    drawPline({-100, 0, 6}, {200, 0, 6});
    // A target hides the p-lines its element is not justified by; this one
    // has no element to be justified by, so it is shown again.
    features.addTarget(kElement, D3_Transform());
    gfx_goto_segment(kElement);
    pelvane::VRG_set_prim_attribute(primitive_kind::PLINE, {0, 2}, 1, 1);
    render();
    features.setMode(3);
    const auto [x, y] = pixel(50, 0);
    const GFX_Feature* found = features.pickFeature(x, y, view_object_);
    ASSERT_NE(found, nullptr);
    // Three vertices are the two ends and the middle, at x -100, 200 and 50. The 300 units split
    // into three sections of 100, whose four bounds give the directions. With the line itself that
    // makes eight.
    EXPECT_EQ(kindsOfPossibles(), (std::map<int32_t, int32_t>{{feature_kind::VERTEX, 3},
                                                                {feature_kind::PLINE, 1},
                                                                {feature_kind::PLINE_DIRECTION, 4}}));
    std::vector<double> along;
    for (const auto& f : features.possibles()) {
        if (f->kind() == feature_kind::PLINE_DIRECTION) along.push_back(f->basePosition().x());
    }
    EXPECT_EQ(along, (std::vector<double>{-100, 0, 100, 200})) << "three sections, ends included";
    // The marker of the middle vertex lies under the cursor and the element
    // under it: the point beats the line.
    EXPECT_EQ(found->kind(), feature_kind::VERTEX);
    EXPECT_EQ(found->getPosition(), D3_Point(50, 0, 6));
    EXPECT_TRUE(features.hasFeature());
    // Each candidate has a marker segment of its own, numbered from 101 in step with the count of
    // eight; the check on 109 shows that there is no ninth.
    for (int32_t k = 1; k <= 8; ++k) EXPECT_TRUE(exists({features.rootName()[0], 100 + k})) << k;
    EXPECT_FALSE(exists({features.rootName()[0], 109}));
    // The same address is expected, so a second pick over an unchanged target must keep its
    // candidate objects and not build new ones.
    EXPECT_EQ(features.pickFeature(x, y, view_object_), found) << "chosen again among the same candidates";
    EXPECT_EQ(features.possibles().size(), 8U);

    // Forgetting the current feature drops the candidates it came from.
    features.setCurrent(nullptr);
    EXPECT_TRUE(features.possibles().empty());
    EXPECT_FALSE(exists({features.rootName()[0], 101}));
}

TEST_F(FeatureManagerTest, AVertexOnTheTopIsOfferedAndAFailedPickLeavesNoDanglingFeature) {
    drawBox({-50, -50, -5}, {50, 50, 5});
    render();
    features.setMode(1);
    // Two units inside the corner both ways: the pick has to reach the vertex at (50, 50), not
    // return the cursor's own place.
    const auto [x, y] = pixel(48, 48);
    const GFX_Feature* found = features.pickFeature(x, y, view_object_);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isPointKind());
    const D3_Point at = found->getPosition();
    // From straight above, the corners at z 5 and z -5 fall on the same pixel, so the height alone
    // tells which was offered.
    EXPECT_EQ(at.z(), 5.0) << "the corner behind the top face is never offered";
    EXPECT_NEAR(at.x(), 50.0, 1e-9);
    EXPECT_NEAR(at.y(), 50.0, 1e-9);
    ASSERT_EQ(features.targets().size(), 1U);
    EXPECT_TRUE(features.targets().front()->hasName(kElement));

    // Clearing the candidates takes a current feature that was one of them.
    features.clearPossibles();
    // The current feature is one of the candidates itself, so keeping it would leave a pointer to
    // a destroyed object.
    EXPECT_FALSE(features.hasCurrent());
    EXPECT_TRUE(features.possibles().empty());
    // Far from the box, the cursor is no feature.
    const auto [fx, fy] = pixel(-150, -150);
    // The return value is ignored on purpose: what counts is that the old vertex and its target do
    // not survive a pick over empty space.
    features.pickFeature(fx, fy, view_object_);
    ASSERT_TRUE(features.hasCurrent());
    EXPECT_FALSE(features.hasFeature());
    EXPECT_TRUE(features.targets().empty()) << "no target is left under the cursor";
}

TEST_F(FeatureManagerTest, TheHighlightOverAnElementIsNeverTakenForATarget) {
    drawBox({-50, -50, -5}, {50, 50, 5});
    // The arrow of a direction feature stands towards the eye over the
    // box's corner, nearer than the box.
    features.setDirectionFeature({48, 48, 6}, {0, 0, 1});
    render();
    features.setMode(1);
    const auto [x, y] = pixel(48, 48);
    features.pickFeature(x, y, view_object_);
    ASSERT_EQ(features.targets().size(), 1U);
    EXPECT_TRUE(features.targets().front()->hasName(kElement));
    // The same pixel and mode gave the box's corner when no arrow stood there. With the arrow in
    // front nothing is offered, although the box behind it is still found as the target.
    EXPECT_TRUE(features.possibles().empty()) << "no vertex of the arrow is offered";
}

TEST_F(FeatureManagerTest, APpointIsOfferedWithItsDirectionButNoPipeEndIsKnown) {
    drawBox({-50, -50, -5}, {50, 50, 5});
    // At (20, 10, 6) and pointing along +x, so that its direction does not
    // hide it in the view.
    gfx_goto_segment(kElement);
    const std::array<float, 3> origin{0, 0, 0};
    // The last row places the point at (20, 10, 6). The third row, where the local Z axis goes, is
    // (1, 0, 0), which is the direction expected at the end.
    const std::array<float, 16> placed{0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 20, 10, 6, 1};
    pelvane::VRG_define_primitive(primitive_kind::NON_GRAPHICAL, {0, 3}, std::array<int32_t, 1>{0}, origin, placed);
    render();
    // Two units from the point along its own direction, not exactly on it.
    const auto [x, y] = pixel(22, 10);
    features.setMode(4);
    features.pickFeature(x, y, view_object_);
    EXPECT_TRUE(features.possibles().empty()) << "the pipe-routing operations know no pipe end";
    EXPECT_FALSE(features.hasFeature());

    // A pick over a target already held may reuse its candidates, so the target is dropped before
    // the same pixel is tried in another mode.
    features.clearTargets();
    features.setMode(1);
    const GFX_Feature* found = features.pickFeature(x, y, view_object_);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(kindsOfPossibles(),
              (std::map<int32_t, int32_t>{{feature_kind::PPOINT, 1}, {feature_kind::PPOINT_DIRECTION, 1}}));
    // The point and its direction are both candidates; the point is the one chosen.
    EXPECT_EQ(found->kind(), feature_kind::PPOINT);
    EXPECT_EQ(found->getPosition(), D3_Point(20, 10, 6));
    EXPECT_EQ(found->direction(), D3_Vector(1, 0, 0));
}

TEST_F(FeatureManagerTest, TheCurrentFeatureAnswersForTheMoveAndWrapsItsResult) {
    D3_Transform t;
    // False stands for two cases here: no current feature at all, and further down a feature whose
    // transform is the identity.
    EXPECT_FALSE(features.getFeatureTransform(t));
    EXPECT_FALSE(features.applyFeatureTransform(t));
    features.setPointFeature({1, 2, 3});
    EXPECT_TRUE(features.isSnapped());
    EXPECT_FALSE(features.applyFeatureTransform(t)) << "an identity transform changes nothing";
    D3_Transform shift;
    shift.translate({10, 0, 0});
    features.currentFeature()->setTransform(shift);
    D3_Transform given;
    given.translate({0, 5, 0});
    ASSERT_TRUE(features.applyFeatureTransform(given));
    // The feature's shift of 10 in X joins the 5 in Y already there. Two translations give the
    // same sum either way round, so this does not settle the order of the two transforms.
    EXPECT_EQ(given.shift(), D3_Vector(10, 5, 0));

    // A result wraps the current feature and answers for it.
    for (const double x : {7.0, 8.0}) {
        std::unique_ptr<GFX_Feature> fail = features.newFailFeature();
        fail->setPointA({x, 0, 0});
        fail->setPointB({0, 0, 1});
        // Ownership passes to the manager, so fail is empty afterwards.
        features.wrapCurrent(std::move(fail));
    }
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::FAIL);
    // Point A answers as the position and point B as the reference.
    EXPECT_EQ(features.currentPosition(), D3_Point(8, 0, 0));
    EXPECT_EQ(features.currentReference(), D3_Point(0, 0, 1));
    std::string name;
    EXPECT_TRUE(features.featureName(name));
}

TEST_F(FeatureManagerTest, TargetsMoveToTheEndWhenAddedAgainAndGoWithTheHighlighting) {
    drawBox({-50, -50, -5}, {50, 50, 5});
    EXPECT_TRUE(features.addTarget({10, 5}, D3_Transform()));
    EXPECT_TRUE(features.addTarget({11, 5}, D3_Transform()));
    // False means that the name was already held, but the call still has an effect: the order goes
    // from 10, 11 to 11, 10.
    EXPECT_FALSE(features.addTarget({10, 5}, D3_Transform()));
    ASSERT_EQ(features.targets().size(), 2U);
    EXPECT_TRUE(features.targets().back()->hasName({10, 5}));
    features.setHighlight(false);
    EXPECT_TRUE(features.targets().empty());
    // Attributes are read from the open segment, so the feature segment has to be opened first.
    gfx_goto_segment(features.featureSegmentName());
    EXPECT_EQ(pelvane::VRG_get_attribute(VISIBILITY), 2);
    EXPECT_TRUE(gfx_segment_is_aid(features.featureSegmentName()));
    EXPECT_FALSE(gfx_segment_is_aid(kElement));
}

TEST_F(FeatureManagerTest, OnlyAPointFeatureOffersItsMenu) {
    V3_Popup popup(this);
    features.setDirectionFeature({0, 0, 0}, {1, 0, 0});
    features.makeFeatureMenu(popup, 3);
    // Nothing is added, not even Cancel, which is why the same popup can serve again for the point
    // feature.
    EXPECT_TRUE(menuTexts(popup).empty());
    features.setPointFeature({0, 0, 0});
    features.makeFeatureMenu(popup, 3);
    EXPECT_EQ(menuTexts(popup),
              (std::vector<std::string>{"Move selection here", "Handle selection here", "----", "Cancel"}));
}

TEST_F(FeatureManagerTest, TheFrameNamesTheCurrentFeatureInItsThroughText) {
    // The smallest frame that can be built: the moves do nothing, so the text under test comes
    // from the base class alone.
    class TextFrame : public GFX_FrameOfRef {
    public:
        bool startMove(const GFX_Movemode&, bool, const D3_Point&, const GFX_Movemode&, const D3_Vector&) override {
            return true;
        }
        void makeMove() override {}
        void endMove() override {}
        void quitMove() override {}
        bool calcXForm(const GFX_SetIncrement&, const D3_Vector&) override { return false; }
        void getDragDirection(D3_Vector& direction, const GFX_Movemode*) const override { direction = xAxis(); }
    } frame;
    EXPECT_EQ(frame.getThroughFeatureText(), "");
    // Lives on the stack and is handed over by address, so it must stay alive while the frame may
    // still use it.
    const GFX_VertexFeature vertex({1, 2, 3}, {1, 0}, kElement);
    frame.setFeature(&vertex);
    EXPECT_EQ(frame.getThroughFeatureText(), "Through Vertex feature");
    // A clearance other than zero changes the wording from passing through the feature to standing
    // off from it, with the distance in millimetres.
    frame.setClearance(25.0);
    EXPECT_EQ(frame.getThroughFeatureText(), "Offset 25mm from Vertex feature");
    frame.setFeature(nullptr);
    // The frame was given the null, yet the manager has no current feature: both work on the same
    // one.
    EXPECT_FALSE(features.hasCurrent());
}

}  // namespace
}  // namespace krv::testing
