// The handle base in a 400 x 400 view looked straight down, where model
// (x, y) is pixel (200 + x, 200 - y): its segment tree, colours, picks by
// pixel with the list's tie-break, and the ghost of a drag.
#include "graphics/handles/gfx_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

TEST_F(HandleTest, CreateBuildsTheSegmentTreeAndTheDestructorRemovesIt) {
    {
        BoxHandle handle;
        handle.create(D3_Transform());
        GFX_SegmentName owner{};
        gfx_goto_segment({kNumber, 0});
        ASSERT_NE(pelvane::VRG_get_segment(segment_navigation::OWNER, owner), 0);
        EXPECT_EQ(owner, (GFX_SegmentName{28, 0}));
        EXPECT_EQ(attribute({kNumber, 0}, COLOUR), kMagenta);
        EXPECT_EQ(attribute({kNumber, 0}, TAG), -1);
        const struct {
            int32_t attribute, value;
        } geometry[] = {{STYLE_NUMBER, 15}, {MOVING, 1}, {LINE_STYLE, 1}, {TAG, -1}, {VISIBILITY, 1}};
        for (const auto& g : geometry) EXPECT_EQ(attribute({kNumber, 3000}, g.attribute), g.value) << g.attribute;
        for (int32_t part : {3006, 3012, 3099}) EXPECT_TRUE(exists({kNumber, part})) << part;
        EXPECT_TRUE(exists({kNumber, 1000}));
        EXPECT_EQ(attribute({kNumber, 1015}, COLOUR), kMagenta);
        EXPECT_EQ(attribute({kNumber, 1015}, DISPLAY_CLASS), 2);

        // A redraw empties the parts rather than stacking a second drawing.
        handle.redraw();
        gfx_goto_segment({kNumber, 3006});
        GFX_SegmentName key{};
        int32_t kind = 0;
        EXPECT_NE(pelvane::VRG_get_primitive(0, key, kind), 0);
        EXPECT_EQ(pelvane::VRG_get_primitive(1, key, kind), 0);

        handle.erase();
        EXPECT_FALSE(exists({kNumber, 3000}));
        EXPECT_FALSE(exists({kNumber, 1000}));
        EXPECT_TRUE(exists({kNumber, 0}));
    }
    EXPECT_FALSE(exists({kNumber, 0}));
}

TEST_F(HandleTest, PickTakesTheListedPartAddedFirst) {
    BoxHandle handle;
    EXPECT_EQ(handle.pick(250, 200, *view_object_), GFX_Movemode::NoMove());
    EXPECT_TRUE(handle.prelit.empty()) << "no prelight before the geometry exists";

    handle.create(D3_Transform());
    render();
    const struct {
        int32_t x, y;
        const GFX_Movemode& mode;
    } cases[] = {
        {270, 200, GFX_Movemode::XAxis()},      // the arrow alone
        {250, 185, GFX_Movemode::PlanarXY()},   // the plane alone
        // On the plane with the arrow's end within the tolerance: the arrow
        // was added first.
        {258, 200, GFX_Movemode::XAxis()},
        {150, 200, GFX_Movemode::NoMove()},     // a part of a mode not offered
        {200, 100, GFX_Movemode::NoMove()},     // empty space
    };
    for (const auto& c : cases) {
        handle.prelit.clear();
        EXPECT_EQ(handle.pick(c.x, c.y, *view_object_), c.mode) << c.x << ", " << c.y;
        EXPECT_EQ(handle.getMoveMode(), c.mode);
        EXPECT_EQ(handle.prelit, std::vector<int32_t>{c.mode.id()});
    }
}

TEST_F(HandleTest, ColoursFollowTheGhostRuleAndLightenTowardWhite) {
    BoxHandle handle;
    const struct {
        uint32_t colour, light;
    } shades[] = {{0x00000000U, 0x00a5a5a5U}, {0x80ffffffU, 0x80ffffffU}, {0x80de00deU, 0x80f3a5f3U}};
    for (const auto& s : shades) {
        EXPECT_EQ(static_cast<uint32_t>(handle.lighterColour(static_cast<int32_t>(s.colour))), s.light);
    }

    // The ghost colour follows the colour while the two agree ...
    handle.setColour(kGfxRed);
    EXPECT_EQ(handle.ghostColour(), kGfxRed);
    EXPECT_EQ(handle.aidColour(), kGfxRed);
    EXPECT_EQ(handle.featureAidColour(), kGfxRed);
    EXPECT_EQ(attribute({kNumber, 0}, COLOUR), kGfxRed);
    // ... and once changed apart, stays and is what the aids take.
    struct GhostOwn : BoxHandle {
        void paleGhost() { setGhostColour(kGfxWhite); }
    } other;
    other.paleGhost();
    other.setColour(kGfxBlue);
    EXPECT_EQ(other.colour(), kGfxBlue);
    EXPECT_EQ(other.ghostColour(), kGfxWhite);
    EXPECT_EQ(other.aidColour(), kGfxWhite);
    EXPECT_EQ(other.featureAidColour(), kGfxWhite);
}

TEST_F(HandleTest, OwnsEveryPartOfItsOwnSegmentsOnly) {
    BoxHandle handle;
    EXPECT_TRUE(handle.ownsSegment({kNumber, 0}));
    EXPECT_TRUE(handle.ownsSegment({kNumber, 3006}));
    EXPECT_TRUE(handle.ownsSegment({kNumber, 4001}));
    EXPECT_FALSE(handle.ownsSegment({kNumber + 1, 3006}));
    EXPECT_FALSE(handle.ownsSegment({28, 0}));
}

TEST_F(HandleTest, ADragHidesTheGeometryAndMovesTheGhost) {
    BoxHandle handle;
    const D3_Transform at(D3_IdentityMatrix, D3_Vector(30, 40, 0));
    handle.create(at);
    EXPECT_EQ(handle.origin(), D3_Point(30, 40, 0));
    handle.startMove(230, 160);
    EXPECT_EQ(attribute({kNumber, 3000}, VISIBILITY), 2);
    ASSERT_TRUE(handle.ghostSegmentExists());
    EXPECT_EQ(attribute({kNumber, 4000}, COLOUR), kMagenta);

    handle.makeMove(D3_Transform(D3_IdentityMatrix, D3_Vector(100, 0, 0)));
    EXPECT_EQ(handle.currentPosition(), D3_Point(130, 40, 0));
    EXPECT_EQ(handle.localPosition(), D3_Point(100, 0, 0));
    EXPECT_EQ(handle.toLocal(D3_Point(30, 50, 0)), D3_Point(0, 10, 0));
    // The aids are ready for the feedback and shown while the geometry hides.
    EXPECT_TRUE(handle.openAidPart(15));
    EXPECT_TRUE(handle.featureAidSegmentExists());
    EXPECT_EQ(attribute({kNumber, 1000}, VISIBILITY), 1);
}

}  // namespace
}  // namespace krv::testing
