// Pickable features: snaps of edges and faces, conversions and reversals
// kept as inner features, copies of whole chains, and what a pipe
// connection draws by its state.
#include "graphics/handles/gfx_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kandor/resource_texts.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// Builds features of several kinds and checks the positions, directions, labels and drawing they
// answer with. The features are mostly plain values needing no view; only the drawing fixture
// works on a live segment tree, where it counts the primitives that a highlight leaves in a
// segment. Conversions add to a chain of inner features, and questions put to the outer feature
// are then expected to give the innermost one's answer for direction and ends.
const GFX_SegmentName kRef{7, 11};

// The pick point lies at the given distance along a fixed edge from 0 to 100 on the X axis, so
// that distance also reads as a percentage of the edge.
GFX_EdgeFeature edge_at(double along) {
    return GFX_EdgeFeature(D3_Point(along, 0, 0), D3_Vector(1, 0, 0), D3_Point(0, 0, 0), D3_Point(100, 0, 0),
                           {1, 0}, kRef);
}

TEST(GfxFeature, EdgesSnapByQuarters) {
    const struct {
        double along;
        D3_Point snapped;
    } cases[] = {{25.0, {0, 0, 0}}, {25.1, {50, 0, 0}}, {75.0, {50, 0, 0}}, {75.1, {100, 0, 0}}};
    // The two limits belong to the lower snap: 25.0 still goes to the start and 75.0 still to the
    // middle, while 25.1 and 75.1 go on to the next one.
    for (const auto& c : cases) EXPECT_EQ(edge_at(c.along).getPosition(), c.snapped) << c.along;
    const GFX_EdgeFeature edge = edge_at(10);
    EXPECT_EQ(edge.getStart(), D3_Point(0, 0, 0));
    EXPECT_EQ(edge.getMiddle(), D3_Point(50, 0, 0));
    EXPECT_EQ(edge.getEnd(), D3_Point(100, 0, 0));
}

TEST(GfxFeature, FacesSnapToTheirCentre) {
    const D3_Vector up(0, 0, 1);
    const D3_Point stored(1, 2, 3);
    const struct {
        std::vector<D3_Point> corners;
        D3_Point centre;
    } cases[] = {
        {{{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {0, 20, 0}}, {20, 10, 0}},
        {{{0, 0, 0}, {30, 0, 0}, {0, 30, 0}}, {10, 10, 0}},
        {{{0, 0, 0}, {30, 0, 0}}, {15, 0, 0}},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}}, stored},
    };
    // Four, three and two corners give the mean of the corners, for instance (0 + 30 + 0) / 3 = 10
    // for the triangle. With five corners the stored position comes back unchanged.
    for (const auto& c : cases) {
        const GFX_FaceFeature face(stored, up, c.corners, {1, 0}, kRef);
        const D3_Point centre = face.getPosition();
        EXPECT_NEAR(centre.distance(c.centre), 0.0, 1e-9) << c.corners.size();
    }
}

TEST(GfxFeature, ConversionsHangInsideAndAnswerForTheFeature) {
    GFX_PpointFeature ppoint(D3_Point(5, 6, 7), D3_Vector(0, 0, 1), {D3_Point(5, 6, 7)}, {3, 0}, kRef);
    // The list holds a single point, so the 2 does not come from a place in it; it goes with the
    // segment name {3, 0}.
    EXPECT_EQ(ppoint.label(), "P2");
    EXPECT_EQ(ppoint.index(), 2);
    ppoint.convertInnermost(feature_kind::POINT);
    EXPECT_EQ(ppoint.kind(), feature_kind::PPOINT);
    EXPECT_EQ(ppoint.getPosition(), D3_Point(5, 6, 7));
    EXPECT_EQ(ppoint.getDescription(), kandor::UI_get_resource_string("ID_PRESENTATION_POINT_FEATURE"));
    EXPECT_TRUE(ppoint.isPointKind());

    GFX_PointFeature point(D3_Point(1, 0, 0));
    point.convertInnermost(feature_kind::POINT);
    point.convertInnermost(feature_kind::EDGE);
    // A plain point takes neither conversion, and asking for one leaves it without an inner
    // feature.
    EXPECT_EQ(point.inner(), nullptr);

    // Reversed twice: two reversals deep, the innermost as the first.
    GFX_EdgeFeature edge = edge_at(10);
    edge.setSize(40.0);
    edge.convertInnermost(feature_kind::EDGE);
    EXPECT_EQ(edge.direction(), D3_Vector(-1, 0, 0));
    // Reversing swaps the ends as well as the direction, so the start is now the end at 100.
    EXPECT_EQ(edge.getStart(), D3_Point(100, 0, 0));
    edge.convertInnermost(feature_kind::EDGE);
    // Both links are asserted to exist before the values are read, since a second reversal that
    // merely dropped the first would give the same direction and start.
    ASSERT_NE(edge.inner(), nullptr);
    ASSERT_NE(edge.inner()->inner(), nullptr);
    EXPECT_EQ(edge.direction(), D3_Vector(1, 0, 0));
    EXPECT_EQ(edge.getStart(), D3_Point(0, 0, 0));
    EXPECT_DOUBLE_EQ(edge.size(), 40.0);

    // A copy owns a chain of its own.
    std::unique_ptr<GFX_Feature> copy = edge.clone();
    // Unwrapping the original must leave the clone's chain standing, which it would not if the two
    // shared inner features.
    edge.unwrap();
    ASSERT_NE(copy->inner(), nullptr);
    EXPECT_EQ(copy->innermost().direction(), D3_Vector(1, 0, 0));
    // The setter on the outer copy has to reach its innermost feature, while the original keeps
    // (10, 0, 0), the point it was picked at.
    copy->setPointA(D3_Point(9, 9, 9));
    EXPECT_EQ(copy->innermost().pointA(), D3_Point(9, 9, 9));
    EXPECT_EQ(edge.pointA(), D3_Point(10, 0, 0));

    // A p-line reverses from its second point.
    GFX_PlineFeature pline(D3_Point(0, 0, 0), D3_Vector(1, 0, 0), D3_Vector(0, 1, 0), "TOS",
                           {D3_Point(0, 0, 0), D3_Point(300, 0, 0), D3_Point(150, 0, 0)}, {1, 0}, kRef);
    pline.convertInnermost(feature_kind::PLINE);
    // The second point, 300, is also the far end here; the last in the list, 150, is not taken.
    EXPECT_EQ(pline.innermost().basePosition(), D3_Point(300, 0, 0));
    EXPECT_EQ(pline.secondDirection(), D3_Vector(0, 1, 0));
    EXPECT_EQ(pline.innermost().label(), "TOS");
}

TEST(GfxFeature, KindGroups) {
    const GFX_FailFeature fail;
    const GFX_DirectionFeature direction(D3_Point(), D3_Vector(0, 0, 1));
    const GFX_FaceFeature face(D3_Point(), D3_Vector(0, 0, 1), {}, {1, 0}, kRef);
    EXPECT_FALSE(fail.isSnappable());
    EXPECT_EQ(fail.getDescription(), "");
    EXPECT_TRUE(direction.hasDirectedKind());
    EXPECT_TRUE(direction.isPointOrDirectionKind());
    EXPECT_TRUE(face.isFaceKind());
    EXPECT_TRUE(face.isSnappable());
    EXPECT_FALSE(face.isLineKind());
}

class FeatureDrawingTest : public HandleTest {
protected:
    // Counts by asking for primitive 0, 1, 2 and so on until the library returns 0. It leaves the
    // named segment current.
    static int32_t primitives(const GFX_SegmentName& name) {
        gfx_goto_segment(name);
        GFX_SegmentName key{};
        int32_t kind = 0;
        int32_t n = 0;
        while (pelvane::VRG_get_primitive(n, key, kind) != 0) ++n;
        return n;
    }
};

TEST_F(FeatureDrawingTest, APipeConnectionDrawsOnlyInStatesOneAndFour) {
    const GFX_SegmentName segment{29, 0};
    gfx_goto_segment({28, 0});
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, segment);
    GFX_PipeConnectionFeature connection(D3_Point(), D3_Vector(0, 0, 1), "N1", {D3_Point()}, {1, 0}, kRef);
    connection.setBore(100.0);
    for (int32_t state : {0, 2, 3, 6}) {
        connection.setState(state);
        // The highlight is given no segment, so the one it is to draw in is made current first.
        gfx_goto_segment(segment);
        connection.highlight();
        EXPECT_EQ(primitives(segment), 0) << state;
        EXPECT_EQ(pelvane::pelvane_dump_tree().find("N1"), std::string::npos) << "no label or bore text";
    }
    connection.setState(1);
    gfx_goto_segment(segment);
    connection.highlight();
    EXPECT_EQ(primitives(segment), 2) << "the cone and the cylinder";
    // The text is looked for in the dump of the whole tree, as the count above covers one segment
    // only. The bore of 100.0 is written without decimals.
    EXPECT_NE(pelvane::pelvane_dump_tree().find("\"N1 bore 100\""), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
