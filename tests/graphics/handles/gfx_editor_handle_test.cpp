// The model and equipment editors' tripod handles in the view looked
// straight down, where model (x, y) is pixel (200 + x, 200 - y): their parts
// and segment tree, picks by pixel, the prelight of a picked part, cursors,
// ghosts and the feedback of a drag.
#include "graphics/handles/gfx_editor_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_feature.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// First word of every segment name the first handle owns; the second word picks the part, so a
// second handle in the same test takes kTripod + 1 and the two trees stay apart.
constexpr int32_t kTripod = 50;
constexpr int32_t kBlue = static_cast<int32_t>(0x800000ffU);

// (kind, name) of each primitive of the segment, and its texts.
struct SegmentContents {
    std::vector<std::pair<int32_t, int32_t>> primitives;
    std::vector<std::string> texts;
    // True for one or more matches, so a repeated primitive goes unnoticed; tests that care about
    // number or order compare the whole vector instead.
    bool has(int32_t kind, int32_t name) const {
        for (const auto& p : primitives) {
            if (p.first == kind && p.second == name) return true;
        }
        return false;
    }
    // Merges repeats and drops the kind, which lets a test state exactly which names occur without
    // fixing how many primitives share one.
    std::set<int32_t> names() const {
        std::set<int32_t> all;
        for (const auto& p : primitives) all.insert(p.second);
        return all;
    }
};

// Leaves the named segment open as a side effect, so a caller must go to its own segment again
// before it defines or reads anything there. A segment that does not exist gives the same empty
// result as one without primitives; tests that need the difference call exists().
SegmentContents contents_of(const GFX_SegmentName& name) {
    SegmentContents found;
    if (pelvane::VRG_query_exist(name) == 0) return found;
    gfx_goto_segment(name);
    GFX_SegmentName key{};
    int32_t kind = 0;
    // The index counts from 0 until the library returns 0. Just the second word of the key is
    // kept, since that is where the handle puts the names tested here.
    for (int32_t i = 0; pelvane::VRG_get_primitive(i, key, kind) != 0; ++i) found.primitives.emplace_back(kind, key[1]);
    // The texts are read from the dump: the lines under the segment's own.
    std::istringstream dump(pelvane::pelvane_dump_tree());
    // The closing space keeps a search for segment 50 100 from matching the line of segment 50
    // 1000.
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::string line;
    // npos stands for "the segment's own line is not found yet"; afterwards this holds the
    // indentation of that line.
    std::size_t indent = std::string::npos;
    while (std::getline(dump, line)) {
        const std::size_t at = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            if (line.compare(at, head.size(), head) == 0) indent = at;
            continue;
        }
        // A line no deeper than the segment's own begins a sibling or an outer segment, so its
        // contents are complete.
        if (at <= indent) break;
        // Direct entries stand two columns deeper. Markers of child segments stand deeper still
        // and are left out, so the texts of {50, 1000} do not include those of a segment nested in
        // it.
        if (at == indent + 2 && line.compare(at, 7, "marker ") == 0) {
            // Searching from both ends takes all between the outer quotes, even when the text
            // itself holds a quote.
            const std::size_t quote = line.find('"');
            found.texts.push_back(line.substr(quote + 1, line.rfind('"') - quote - 1));
        }
    }
    return found;
}

// The same mode id is added to 3000 for a part of the drawn tripod and to 4000 for its ghost, so
// one mode finds both.
GFX_SegmentName tripod_part(int32_t offset, const GFX_Movemode& mode) { return {kTripod, offset + mode.id()}; }

// Primitive kinds as the library reports them, to be compared with the first of each pair.
constexpr int32_t kLine = 11, kMarker = 21, kCone = 3, kArc = 20, kPolygon = 12, kBall = 6;

using EditorHandleTest = HandleTest;

// Needs no render(), because it reads segments and attributes and picks nothing.
TEST_F(EditorHandleTest, CreateDrawsEveryPartAtTheTransform) {
    GFX_ME_Handle handle(kTripod, kMagenta);
    handle.create(D3_Transform(D3_IdentityMatrix, D3_Vector(5000, 4000, 0)));
    EXPECT_EQ(attribute({kTripod, 0}, COLOUR), kMagenta);
    EXPECT_EQ(attribute({kTripod, 0}, TAG), -1);
    for (const auto& [number, value] : std::vector<std::pair<int32_t, int32_t>>{
             {STYLE_NUMBER, 15}, {MOVING, 1}, {LINE_STYLE, 1}, {TAG, -1}, {VISIBILITY, 1}}) {
        EXPECT_EQ(attribute({kTripod, 3000}, number), value) << number;
    }
    // Arrows with cones, two-line corners and rings with a cone at each
    // end, each named by its mode; the whole rings are not drawn.
    for (const GFX_Movemode* arrow : {&GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis()}) {
        // The shaft has the fixed name 100 and only the cone has the mode's id, which is how the
        // ghost test later tells a bare line from a full arrow.
        const SegmentContents part = contents_of(tripod_part(3000, *arrow));
        EXPECT_TRUE(part.has(kLine, 100) && part.has(kCone, arrow->id())) << arrow->name();
    }
    for (const GFX_Movemode* corner :
         {&GFX_Movemode::PlanarXY(), &GFX_Movemode::PlanarYZ(), &GFX_Movemode::PlanarZX()}) {
        EXPECT_EQ(contents_of(tripod_part(3000, *corner)).primitives.size(), 2U) << corner->name();
    }
    for (const GFX_Movemode* ring : {&GFX_Movemode::YAboutX(), &GFX_Movemode::ZAboutX(), &GFX_Movemode::XAboutY(),
                                     &GFX_Movemode::ZAboutY(), &GFX_Movemode::XAboutZ(), &GFX_Movemode::YAboutZ()}) {
        const SegmentContents part = contents_of(tripod_part(3000, *ring));
        // Compares the whole vector, so the arc must come first and exactly two cones must follow
        // it.
        EXPECT_EQ(part.primitives, (std::vector<std::pair<int32_t, int32_t>>{
                                       {kArc, ring->id()}, {kCone, ring->id()}, {kCone, ring->id()}}))
            << ring->name();
    }
    for (const GFX_Movemode* whole : {&GFX_Movemode::AboutX(), &GFX_Movemode::AboutY(), &GFX_Movemode::AboutZ()}) {
        EXPECT_FALSE(exists(tripod_part(3000, *whole))) << whole->name();
    }
    EXPECT_EQ(contents_of({kTripod, 1000}).texts, (std::vector<std::string>{"X", "Y", "Z"}));
    // The geometry and the aids carry the placement; the ghost will carry
    // its own.
    for (const GFX_SegmentName& placed : {GFX_SegmentName{kTripod, 3000}, GFX_SegmentName{kTripod, 1000}}) {
        // The matrix is read from the open segment, so the segment has to be opened first.
        gfx_goto_segment(placed);
        D3_Transform matrix;
        gfx_get_matrix(matrix);
        EXPECT_EQ(matrix.shift(), D3_Vector(5000, 4000, 0)) << placed[1];
    }
}

TEST_F(EditorHandleTest, PicksPreferTheArrowAndPrelightThePickedParts) {
    GFX_ME_Handle handle(kTripod, kMagenta);
    handle.create(D3_Transform());
    render();
    // Asked of the handle, so the checks hold whatever highlight colour it works out from magenta.
    const int32_t light = handle.lightColour();
    // The arrow tip lies on the ring about Z next to X: the arrow, listed
    // earlier, wins.
    const struct {
        int32_t x, y;
        const GFX_Movemode& mode;
    } cases[] = {
        {300, 200, GFX_Movemode::XAxis()},    {287, 150, GFX_Movemode::XAboutZ()}, {250, 114, GFX_Movemode::YAboutZ()},
        {233, 183, GFX_Movemode::PlanarXY()}, {200, 100, GFX_Movemode::YAxis()},   {140, 260, GFX_Movemode::NoMove()},
    };
    for (const auto& c : cases) EXPECT_EQ(handle.pick(c.x, c.y, *view_object_), c.mode) << c.x << ", " << c.y;

    // A pick also changes the highlight, so the call matters although its answer is dropped.
    handle.pick(300, 200, *view_object_);
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::XAxis()), COLOUR), light);
    EXPECT_EQ(attribute({kTripod, 1015}, VISIBILITY), 1);
    // A ring lights its arm and its axis; the arrow goes back.
    handle.pick(250, 114, *view_object_);
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::XAxis()), COLOUR), kMagenta);
    for (const GFX_Movemode* lit : {&GFX_Movemode::YAboutZ(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis()}) {
        EXPECT_EQ(attribute(tripod_part(3000, *lit), COLOUR), light) << lit->name();
    }
    // A corner lights the arrows of its plane only.
    handle.pick(233, 183, *view_object_);
    // The ring and the Z arrow were lit by the previous pick and must go back, while the Y arrow
    // belongs to both picks and stays lit.
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::YAboutZ()), COLOUR), kMagenta);
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::XAxis()), COLOUR), light);
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::YAxis()), COLOUR), light);
    EXPECT_EQ(attribute(tripod_part(3000, GFX_Movemode::ZAxis()), COLOUR), kMagenta);
    EXPECT_EQ(attribute({kTripod, 1015}, VISIBILITY), 2);
}

TEST_F(EditorHandleTest, CursorFollowsTheKindOfThePickedPart) {
    GFX_ME_Handle handle(kTripod, kMagenta);
    handle.create(D3_Transform());
    render();
    const struct {
        int32_t x, y;
        bool set;
        int32_t style;
    } cases[] = {{300, 200, true, 27}, {287, 150, true, 31}, {233, 183, true, 28}, {140, 260, false, 5}};
    for (const auto& c : cases) {
        // Set back to 5 before each pick, so the last case shows that a miss leaves the view's
        // cursor untouched rather than keeping the style of the corner before it.
        view_object_->setCursorStyle(5);
        handle.pick(c.x, c.y, *view_object_);
        // Receives neither pixel nor mode: it works from what the preceding pick left in the
        // handle, so the pick must come first.
        EXPECT_EQ(handle.setViewCursor(*view_object_), c.set) << c.x;
        EXPECT_EQ(view_object_->cursorStyle(), c.style) << c.x;
    }
}

TEST_F(EditorHandleTest, RotationGhostsNameTheirRings) {
    GFX_ME_Handle handle(kTripod, kMagenta);
    handle.create(D3_Transform());
    const struct {
        const GFX_Movemode& mode;
        const GFX_Movemode& neighbour;
        // Names expected on the dragged ring and on its neighbour. They follow the ring, not its
        // role: dragging YAboutX gives it 180, but dragging ZAboutY gives it 184 and its neighbour
        // 180.
        int32_t own, other;
    } cases[] = {{GFX_Movemode::YAboutX(), GFX_Movemode::ZAboutX(), 180, 184},
                 {GFX_Movemode::ZAboutY(), GFX_Movemode::XAboutY(), 184, 180},
                 {GFX_Movemode::YAboutZ(), GFX_Movemode::XAboutZ(), 180, 184}};
    for (const auto& c : cases) {
        // The ghost segment is made before the ghost is drawn into it, anew for each mode.
        handle.makeGhostSeg();
        handle.makeGhost(c.mode.id(), GFX_Movemode::NoMove().id());
        EXPECT_TRUE(contents_of(tripod_part(4000, c.mode)).has(kArc, c.own)) << c.mode.name();
        EXPECT_TRUE(contents_of(tripod_part(4000, c.neighbour)).has(kArc, c.other)) << c.mode.name();
    }
    // YAboutZ: a cone on the arm, a ball on the axis, a bare line on X.
    EXPECT_TRUE(contents_of(tripod_part(4000, GFX_Movemode::YAxis())).has(kCone, 182));
    EXPECT_TRUE(contents_of(tripod_part(4000, GFX_Movemode::ZAxis())).has(kBall, 183));
    EXPECT_EQ(contents_of(tripod_part(4000, GFX_Movemode::XAxis())).names(), std::set<int32_t>{100});
}

TEST_F(EditorHandleTest, MoveLegsOnlyWhereTheyExceedAMillimetre) {
    // Built with the same formatter class, so the expected label follows the distance format in
    // force.
    const std::string forty = "Z " + DistanceFormatter().format(40);
    // The equipment editor names its legs apart, the model editor all 200.
    GFX_EE_Handle equipment(kTripod, kBlue);
    equipment.create(D3_Transform(D3_IdentityMatrix, D3_Vector(10, 20, 0)));
    equipment.startMove(GFX_Movemode::ZAxis().id(), GFX_Movemode::NoMove().id());
    EXPECT_EQ(attribute({kTripod, 3000}, VISIBILITY), 2);
    EXPECT_TRUE(contents_of(tripod_part(4000, GFX_Movemode::ZAxis())).has(kMarker, 180));
    // This is the displacement, whereas the relationship and endMove below get the resulting
    // position: (10, 20, 0) plus 40 along Z is (10, 20, 40).
    equipment.makeMove(D3_Transform(D3_IdentityMatrix, D3_Vector(0, 0, 40)));
    equipment.drawMoveRelationship(GFX_Movemode::ZAxis(), D3_Point(10, 20, 40));
    SegmentContents aid = contents_of({kTripod, 1000});
    EXPECT_EQ(aid.names(), (std::set<int32_t>{181, 200, 205}));
    // X and Y have not changed, so Z gives the one label.
    EXPECT_EQ(aid.texts, std::vector<std::string>{forty});

    GFX_ME_Handle model(kTripod + 1, kMagenta);
    model.create(D3_Transform());
    model.makeMove(D3_Transform());
    // Half a millimetre is under the limit, so the marker and line named 200 remain without a leg
    // or a label.
    model.drawMoveRelationship(GFX_Movemode::XAxis(), D3_Point(0.5, 0, 0));
    aid = contents_of({kTripod + 1, 1000});
    EXPECT_EQ(aid.primitives, (std::vector<std::pair<int32_t, int32_t>>{{kMarker, 200}, {kLine, 200}}));
    EXPECT_TRUE(aid.texts.empty());
    // The point is 50 away along all three axes, far over the limit, so it is the rotation mode
    // that suppresses the legs.
    model.drawMoveRelationship(GFX_Movemode::YAboutZ(), D3_Point(50, 50, 50));
    EXPECT_EQ(contents_of({kTripod + 1, 1000}).primitives.size(), 2U) << "rotations draw no legs";

    equipment.endMove(D3_Transform(D3_IdentityMatrix, D3_Vector(10, 20, 40)));
    EXPECT_EQ(attribute({kTripod, 3000}, VISIBILITY), 1);
    // Quitting after endMove removes the ghost and the aids but keeps the new position; it does
    // not return to the start.
    equipment.quitMove();
    EXPECT_FALSE(exists({kTripod, 4000}));
    EXPECT_FALSE(exists({kTripod, 1000}));
    EXPECT_EQ(equipment.currentPosition(), D3_Point(10, 20, 40));
}

TEST_F(EditorHandleTest, RotationFeedbackArcOnlyForATurn) {
    GFX_ME_Handle handle(kTripod, kMagenta);
    handle.create(D3_Transform());
    handle.makeMove(D3_Transform());
    const D3_Vector z(0, 0, 1);
    const struct {
        D3_Vector axis, to;
        bool arc, axis_arrow;
    } cases[] = {
        {z, D3_Vector(1, 0, 0), false, false},                  // by 0: the direction label alone
        {z, D3_Vector(0, 1, 0), true, false},                   // a quarter turn about a principal axis
        {D3_Vector(0, 1, 1), D3_Vector(0, -1, 1), true, true},  // an axis off the principal ones is drawn
    };
    for (const auto& c : cases) {
        // The mode is the same in each case, so the axis argument decides whether the arrow is
        // drawn. Each call replaces the earlier feedback: the labels stay at two in the last case
        // instead of adding up.
        handle.drawRotationRelationship(GFX_Movemode::XAboutZ(), c.axis, D3_Vector(1, 0, 0), c.to);
        const SegmentContents feedback = contents_of({kTripod, 1015});
        EXPECT_EQ(feedback.has(kArc, 200), c.arc);
        EXPECT_EQ(feedback.has(kCone, 200), c.axis_arrow);
        EXPECT_EQ(feedback.texts.size(), c.arc ? 2U : 1U) << "angle and direction labels";
    }
}

TEST_F(EditorHandleTest, FeatureFeedbackOfTheTwoEditors) {
    GFX_ME_Handle model(kTripod, kMagenta);
    GFX_EE_Handle equipment(kTripod + 1, kBlue);
    // Calls through the base class give both editors the same input, so differing results come
    // from the handles themselves.
    GFX_EditorHandle* const both[] = {&model, &equipment};
    for (GFX_EditorHandle* handle : both) {
        handle->create(D3_Transform());
        // An identity move comes before any relationship is drawn, as in the other feedback tests;
        // keep that order.
        handle->makeMove(D3_Transform());
    }
    GFX_PointFeature point(D3_Point(40, 30, 0));
    // Each feature is given its point A before it is drawn. Here it lies 30 from the feature along
    // Y.
    point.setPointA(D3_Point(40, 0, 0));
    // A point met in a planar move: only the equipment editor relates it.
    model.drawAlignWithFeatureRelationship(GFX_Movemode::PlanarXY(), point, D3_Vector(0, 0, 1));
    equipment.drawAlignWithFeatureRelationship(GFX_Movemode::PlanarXY(), point, D3_Vector(0, 0, 1));
    EXPECT_TRUE(contents_of({kTripod, 2000}).primitives.empty());
    EXPECT_EQ(contents_of({kTripod + 1, 2000}).primitives,
              (std::vector<std::pair<int32_t, int32_t>>{{kLine, 301}}));

    // An edge aligned with by a rotation: the projected edge drawn 15 wide
    // by the model editor, 30 by the equipment editor.
    GFX_EdgeFeature edge(D3_Point(50, 60, 20), D3_Vector(1, 0, 0), D3_Point(20, 60, 20), D3_Point(80, 60, 20), {1, 0},
                         {9, 9});
    // The edge runs at height 20 and its point A lies at height 0, so projecting along the Z
    // normal brings the edge down by 20.
    edge.setPointA(D3_Point(50, 60, 0));
    model.drawAlignWithFeatureRelationship(GFX_Movemode::XAboutZ(), edge, D3_Vector(0, 0, 1));
    equipment.drawAlignWithFeatureRelationship(GFX_Movemode::XAboutZ(), edge, D3_Vector(0, 0, 1));
    EXPECT_TRUE(contents_of({kTripod, 2010}).has(kLine, 303));
    EXPECT_EQ(attribute({kTripod, 2010}, STYLE_NUMBER), 15);
    EXPECT_TRUE(contents_of({kTripod + 1, 2002}).has(kLine, 306));
    EXPECT_EQ(attribute({kTripod + 1, 2002}, STYLE_NUMBER), 30);
    EXPECT_TRUE(contents_of({kTripod + 1, 2001}).has(kPolygon, 305));

    // A move through a short edge kept 25 off it: the plane where each
    // editor keeps it, the offset outline in aid part 8, the text.
    GFX_EdgeFeature short_edge(D3_Point(100, 50, 0), D3_Vector(0, 1, 0), D3_Point(100, 48, 0), D3_Point(100, 52, 0),
                               {1, 0}, {9, 9});
    short_edge.setPointA(D3_Point(100, 0, 0));
    // The plane square to X at 100 holds both the four-long edge and its point A, where the X axis
    // meets it.
    const D3_Plane across(D3_Vector(1, 0, 0), D3_Point(100, 0, 0));
    for (GFX_EditorHandle* handle : both) {
        handle->drawThroughFeatureRelationship(GFX_Movemode::XAxis(), short_edge, across, D3_Vector(1, 0, 0), 25.0,
                                               "Through edge");
    }
    EXPECT_TRUE(contents_of({kTripod, 2009}).has(kPolygon, 305));
    EXPECT_TRUE(contents_of({kTripod + 1, 1009}).has(kPolygon, 305));
    // Shows that the equipment editor keeps the plane among its aids instead of, not in addition
    // to, the place the model editor uses.
    EXPECT_FALSE(exists({kTripod + 1, 2009}));
    for (const int32_t number : {kTripod, kTripod + 1}) {
        EXPECT_EQ(contents_of({number, 1008}).primitives.size(), 4U) << number;
        // Exact equality also shows that the earlier alignments left no text here.
        EXPECT_EQ(contents_of({number, 1000}).texts, std::vector<std::string>{"Through edge"}) << number;
    }
}

}  // namespace
}  // namespace krv::testing
