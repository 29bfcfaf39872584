// Segment wrappers over the segment library: the highlight and its undoing
// off the draw list, moves and quitting them, wrappers of segments deleted
// by others, markers of segments that draw nothing, and the lists of an
// element's segments.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/managers/segments/gfx_segment.h"
#include "platform/pelvane/pelvane.h"

namespace krv::testing {
namespace {

using namespace segment_attribute;

constexpr GFX_SegmentName kPlantRoot{0, 1000};
constexpr GFX_SegmentName kPumpSegment{4, 17};

// Each test gets the library started anew, with the pump as a child of the plant root and one box
// in the pump. The library keeps one open segment that defines, draws, attribute calls and matrix
// calls act on, so the order of gotos decides where things land.
class SegmentWrappers : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::VRG_initialise();
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kPlantRoot);
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kPumpSegment);
        // Values that neither the highlight nor its undoing sets: the first test sees the colour
        // go from 5 to the highlight's and then to 0, and the style from 3 to 17 and then to 15.
        pelvane::VRG_set_attribute(EDGE_COLOUR, 5);
        pelvane::VRG_set_attribute(STYLE_NUMBER, 3);
        gfx_define_box(D3_Point(0, 0, 0), D3_Point(10, 10, 10), 1);
    }
    void TearDown() override { pelvane::VRG_terminate(); }

    // Leaves the named segment open, so a test that defines or draws after this must first go back
    // to the segment it means.
    static int32_t attribute(const GFX_SegmentName& name, int32_t number) {
        gfx_goto_segment(name);
        return pelvane::VRG_get_attribute(number);
    }
    // The null name as reference gives the matrix against the world; elements 12, 13 and 14 hold
    // the x, y and z shift.
    static pelvane::Matrix world(const GFX_SegmentName& name) {
        pelvane::Matrix m{};
        pelvane::VRG_get_matrix(name, pelvane::kNullName, m);
        return m;
    }
    static D3_Transform shift(double x, double y, double z) { return D3_Transform(D3_Matrix(1.0), D3_Vector(x, y, z)); }
};

TEST_F(SegmentWrappers, AHighlightShowsWhetherItMovesAndOffTheDrawListTheLookIsPlain) {
    GFX_Segment pump(kPumpSegment);
    pump.highlightSegment();
    EXPECT_EQ(attribute(kPumpSegment, EDGE_COLOUR), kGfxMovableHighlight);
    EXPECT_EQ(attribute(kPumpSegment, DISPLAY_CLASS), 1);
    EXPECT_EQ(attribute(kPumpSegment, STYLE_NUMBER), 17);
    EXPECT_EQ(attribute(kPumpSegment, EDGES), 1);
    // Highlighted again without an unhighlight between: the second call must replace the movable
    // look, display class 1, by the fixed one, class 2.
    pump.setFlag(false);
    pump.highlightSegment();
    EXPECT_EQ(attribute(kPumpSegment, EDGE_COLOUR), kGfxFixedHighlight);
    EXPECT_EQ(attribute(kPumpSegment, DISPLAY_CLASS), 2);

    // Gives the unhighlight a line style to clear, so that the 0 below is a reset.
    pump.setStyle(2);
    EXPECT_EQ(attribute(kPumpSegment, LINE_STYLE), 2);
    pump.unhighlightSegment();
    EXPECT_EQ(attribute(kPumpSegment, LINE_STYLE), 0);
    EXPECT_EQ(attribute(kPumpSegment, DISPLAY_CLASS), 1);
    EXPECT_EQ(attribute(kPumpSegment, EDGES), 0);
    EXPECT_EQ(attribute(kPumpSegment, EDGE_COLOUR), 0);
    EXPECT_EQ(attribute(kPumpSegment, STYLE_NUMBER), 15) << "not on the draw list";
}

TEST_F(SegmentWrappers, QuittingAfterSeveralMovesPutsBackTheExactStartMatrix) {
    // The owner is turned and shifted: a world move must come out as itself.
    gfx_goto_segment(kPlantRoot);
    // With the owner turned, a shift wrongly applied along the owner's axes would spill part of
    // the 10 into world x and fail the check of element 12.
    D3_Transform owner;
    owner.rotateZ(30.0);
    owner.translate(D3_Vector(100.0, 0.0, 0.0));
    gfx_set_matrix(owner);
    gfx_goto_segment(kPumpSegment);
    D3_Transform own;
    own.rotateX(10.0);
    // Fractions such as 0.1 have no exact binary form, so undoing the moves by arithmetic could
    // leave rounding behind.
    own.translate(D3_Vector(0.1, 0.2, 0.3));
    gfx_set_matrix(own);
    const pelvane::Matrix start = world(kPumpSegment);
    pelvane::Matrix local{};
    // Taken against the owner, where the pump's own matrix stands without the owner's turn
    // multiplied in; this is the one compared for equality at the end.
    pelvane::VRG_get_matrix(kPumpSegment, kPlantRoot, local);

    GFX_Segment pump(kPumpSegment);
    pump.startMove(1);
    EXPECT_EQ(attribute(kPumpSegment, TRANSLUCENCY), 1);
    EXPECT_EQ(attribute(kPumpSegment, LINE_STYLE), 2);
    pump.makeMove(shift(0.0, 10.0, 0.0));
    const pelvane::Matrix moved = world(kPumpSegment);
    EXPECT_NEAR(moved[12] - start[12], 0.0, 1e-3);
    EXPECT_NEAR(moved[13] - start[13], 10.0, 1e-3) << "a world move";
    pump.makeMove(shift(3.0, 0.0, 0.0));
    pump.makeMove(shift(0.0, 0.0, 7.0));
    EXPECT_NEAR(world(kPumpSegment)[14] - start[14], 7.0, 1e-3) << "each move from the start, not the last";
    pump.quitMove();
    pelvane::Matrix back{};
    pelvane::VRG_get_matrix(kPumpSegment, kPlantRoot, back);
    // Exact equality, unlike the 1e-3 allowed for the moves: quitting has to put back the stored
    // matrix.
    EXPECT_EQ(back, local);
    EXPECT_EQ(attribute(kPumpSegment, STYLE_NUMBER), 17) << "ended: highlighted again";
}

TEST_F(SegmentWrappers, AWrapperOfASegmentDeletedByOthersDoesNothing) {
    auto pump = std::make_unique<GFX_Segment>(kPumpSegment);
    pelvane::VRG_delete_segment(kPumpSegment);
    // The root is open while the calls run, so a pump made anew or an attribute set without a
    // successful goto would land there.
    gfx_goto_segment(kPlantRoot);
    pump->highlightSegment();
    pump->highlightSegment(3);
    pump->unhighlightSegment();
    pump->setStyle(1);
    pump->startMove(0);
    pump->makeMove(shift(1, 2, 3));
    pump->quitMove();
    pump->trimPrims();
    pump->deleteSegment();
    EXPECT_FALSE(pump->exists()) << "nothing made anew";
    EXPECT_TRUE(pump->isNonGraphical());
    GFX_SegmentList list;
    list.addElementSegment(kPumpSegment);
    EXPECT_EQ(list.size(), 0U);
    // An empty list counts as drawing nothing.
    EXPECT_TRUE(list.allNonGraphical());

    // Release deletes the segment and the wrapper.
    std::unique_ptr<GFX_Segment> held = std::make_unique<GFX_Segment>(GFX_SegmentName{9, 9});
    // Nobody defined {9, 9}: constructing the wrapper made it, whereas the list above made nothing
    // for a missing name.
    ASSERT_TRUE(held->exists());
    GFX_SegmentPtr::release(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(pelvane::VRG_query_exist({9, 9}), 0);
    // The pointer is null by now; a second release must accept that.
    GFX_SegmentPtr::release(held);
}

TEST_F(SegmentWrappers, ListsWrapTubeGroupsAndSegmentsThatDrawNothingShowAMarker) {
    gfx_goto_segment(kPlantRoot);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {-4, 18});  // the branch's tube pieces
    // The group is still open, so {4, 18} becomes its child, and the line below is drawn in {4,
    // 18}.
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {4, 18});
    gfx_define_line(D3_Point(0, 0, 0), D3_Point(1, 0, 0), 1);
    // Without going back to the root, {4, 19} would be defined below {4, 18}.
    gfx_goto_segment(kPlantRoot);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {4, 19});  // draws nothing

    GFX_SegmentList list;
    list.addElementSegment({4, 18});
    list.addElementSegment({4, 19});
    list.addElementSegment(kPumpSegment);
    ASSERT_EQ(list.size(), 3U);
    EXPECT_TRUE(list.front()->hasName({-4, 18})) << "the group is wrapped";
    EXPECT_TRUE(list.contains({4, 19}));
    // contains() compares the name with its sign, and the list holds {-4, 18}; containsAbs()
    // ignores the sign, so 4 matches -4.
    EXPECT_FALSE(list.contains({4, 18}));
    EXPECT_TRUE(list.containsAbs({4, 18}));
    EXPECT_FALSE(list.allNonGraphical());

    list.highlight(true);
    gfx_goto_segment({4, 19});
    GFX_SegmentName key{};
    int32_t kind = 0;
    ASSERT_NE(pelvane::VRG_get_primitive(0, key, kind), 0) << "a marker";
    EXPECT_EQ(kind, primitive_kind::MARKER);
    EXPECT_EQ(key, (GFX_SegmentName{0, 100}));
    list.unhighlight();
    gfx_goto_segment({4, 19});
    EXPECT_EQ(pelvane::VRG_get_primitive(0, key, kind), 0);

    list.setPickable(false);
    // 2 is not pickable, 1 is pickable.
    EXPECT_EQ(attribute({-4, 18}, PICKABLE), 2);
    EXPECT_EQ(attribute({4, 18}, PICKABLE), 2) << "descendants too";
    list.setPickable(true);
    EXPECT_EQ(attribute({4, 18}, PICKABLE), 1);
}

TEST_F(SegmentWrappers, AnAttributeSegmentIsAChildOfItsOwnerMarkedWhileHighlighted) {
    GFX_Segment pump(kPumpSegment);
    GFX_SegmentList list;
    list.addAttributeSegment(nullptr, &pump, 31);
    list.addAttributeSegment(nullptr, &pump, 31);  // found again, not made twice
    gfx_goto_segment(kPumpSegment);
    GFX_SegmentName child{};
    ASSERT_NE(pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child), 0);
    EXPECT_EQ(child, (GFX_SegmentName{31, 0}));
    // The goto before moved to {31, 0}, so this asks for a sibling of it; 0 shows that the second
    // add made no other child.
    EXPECT_EQ(pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child), 0);
    list.front()->highlightSegment();
    gfx_goto_segment({31, 0});
    GFX_SegmentName key{};
    int32_t kind = 0;
    ASSERT_NE(pelvane::VRG_get_primitive(0, key, kind), 0);
    EXPECT_EQ(kind, primitive_kind::MARKER);
    EXPECT_EQ(attribute({31, 0}, EDGE_COLOUR), kGfxMovableHighlight);
    // A segment is open here, yet without an owner the wrapper must not hang {32, 0} below it.
    GFX_AttributeSegment orphan(nullptr, nullptr, 32);
    EXPECT_FALSE(orphan.gotoSegment()) << "no owner";
}

}  // namespace
}  // namespace krv::testing
