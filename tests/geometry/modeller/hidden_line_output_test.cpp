// Hidden-line output of facet structures in picture space: a block seen
// along its z, a cylinder from the side, a second block behind a block, faces cut back by the faces in
// front, gaps behind curve edges, the perspective divide, chained output,
// composites and the faults of missing callbacks and turned faces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "facets_fixture.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_draw_line_data.h"
#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/values/d2_labelled_polygon.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::add_box;

constexpr double kPictureMinLength = 1.0;
constexpr double kPictureTolerance = 0.01;
constexpr double kPictureGapFactor = 1.0;
constexpr int32_t kPictureRemove = 2;
constexpr int32_t kPictureKeep = 3;

struct PicturePiece {
    D3_Point start;
    D3_Point end;
    int32_t label;
    int32_t type;
    int32_t status;
};

struct PictureFace {
    int32_t label;
    double area;
};

// The area to the left of a set's directed sides.
double region_area(const D2_PolySet& set) {
    double twice = 0.0;
    for (int i = 0; i < set.numberOfSides(); ++i) {
        const D2_Point& a = set.sideStart(i);
        const D2_Point& b = set.sideEnd(i);
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2.0;
}

struct PictureOutput {
    std::vector<PicturePiece> pieces;
    std::vector<PictureFace> faces;

    void collect(GM_FacetStructure& s) {
        s.outputLines(
            [this](const D3_Point& a, const D3_Point& b, int32_t label, int32_t type, int32_t status) {
                pieces.push_back({a, b, label, type, status});
            },
            [this](int32_t label, const D3_Plane&, const D2_PolySet& region) {
                faces.push_back({label, region_area(region)});
            });
    }
    int count(int32_t type, int32_t status) const {
        int n = 0;
        for (const PicturePiece& p : pieces) n += p.type == type && p.status == status ? 1 : 0;
        return n;
    }
    // The summed length in x and y of the pieces of that status.
    double length(int32_t status) const {
        double sum = 0.0;
        for (const PicturePiece& p : pieces) {
            if (p.status == status) sum += std::hypot(p.end.x() - p.start.x(), p.end.y() - p.start.y());
        }
        return sum;
    }
};

// The steps up to the hiding, run on one structure.
void prepare_picture(GM_FacetStructure& s, int32_t mode, const D2_Limits& window = D2_Limits()) {
    s.findFrontFacets(window, mode, false);
    s.findLines(window, kPictureMinLength, mode, false);
    s.selfHide(mode, kPictureGapFactor, kPictureTolerance, false, false);
}

class HiddenLineOutputTest : public gm_testing::ModellerTest {};

TEST_F(HiddenLineOutputTest, ABlockSeenAlongItsZ) {
    // Only the top faces the viewer: its edges turn silhouettes and are
    // drawn; the bottom edges go with the back facets or come out hidden.
    // The uprights are points in the picture and give no line.
    struct Case {
        int32_t mode;
        int32_t edges_left;
        int front;
        int back_hidden;
    };
    for (const Case& c : {Case{kPictureRemove, 4, 4, 0}, Case{kPictureKeep, 12, 4, 4}}) {
        GM_Facets block;
        add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 10, 10), 7);
        prepare_picture(block, c.mode);
        EXPECT_EQ(block.numberOfFacets(), 1) << c.mode;
        EXPECT_EQ(block.numberOfEdges(), c.edges_left) << c.mode;
        PictureOutput out;
        out.collect(block);
        EXPECT_EQ(out.count(gm_edge_visible, 0), c.front) << c.mode;
        EXPECT_EQ(out.count(gm_edge_back_visible, 2), c.back_hidden) << c.mode;
        EXPECT_EQ(out.pieces.size(), static_cast<std::size_t>(c.front + c.back_hidden)) << c.mode;
        for (const PicturePiece& p : out.pieces) EXPECT_EQ(p.label, 7);
    }
}

TEST_F(HiddenLineOutputTest, ABlockHidesHalfOfTwoFrontEdgesOfOneBehindIt) {
    // The second block's top square is shifted by half a side in x and y:
    // two of its edges run half under the first block.
    struct Case {
        int32_t mode;
        bool hidden_status;
        int32_t covered_status;
    };
    for (const Case& c : {Case{kPictureRemove, false, 3}, Case{kPictureKeep, false, 1}, Case{kPictureKeep, true, 2}}) {
        GM_Facets front;
        add_box(front, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
        GM_Facets behind;
        add_box(behind, D3_Point(5, 5, -30), D3_Vector(10, 10, 10));
        prepare_picture(front, c.mode);
        prepare_picture(behind, c.mode);
        EXPECT_EQ(behind.obscure(front, c.mode, kPictureGapFactor, kPictureTolerance, false, c.hidden_status, false), 2);
        // Nothing of the front block lies behind the other.
        EXPECT_EQ(front.obscure(behind, c.mode, kPictureGapFactor, kPictureTolerance, false, c.hidden_status, false), 0);
        PictureOutput out;
        out.collect(behind);
        EXPECT_NEAR(out.length(0), 30.0, 1e-9) << c.mode;
        // Removed parts are not drawn; in mode 3 the bottom edges come out
        // hidden by the block itself.
        const double expected = c.covered_status == 3 ? 0.0 : c.covered_status == 1 ? 10.0 : 10.0 + 40.0;
        EXPECT_NEAR(out.length(c.covered_status), expected, 1e-9) << c.mode;
        int covered = 0;
        for (const GM_Line& line : behind.lines()) {
            if (line.statuses() == std::vector<int32_t>{0, c.covered_status} ||
                line.statuses() == std::vector<int32_t>{c.covered_status, 0}) {
                ++covered;
                EXPECT_NEAR(line.breaks()[1], 0.5, 1e-9);
            }
        }
        EXPECT_EQ(covered, 2) << c.mode;
    }
}

TEST_F(HiddenLineOutputTest, TheWindowLimitsFacetsAndLines) {
    GM_Facets block;
    add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
    prepare_picture(block, kPictureRemove, D2_Limits(5, 20, -5, 20));
    PictureOutput out;
    out.collect(block);
    // The left edge lies outside; the bottom and top edges keep their right
    // halves.
    EXPECT_EQ(out.pieces.size(), 3U);
    EXPECT_NEAR(out.length(0), 20.0, 1e-9);

    GM_Facets away;
    add_box(away, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
    away.findFrontFacets(D2_Limits(50, 60, 50, 60), kPictureRemove, false);
    EXPECT_EQ(away.numberOfFacets(), 0);
}

TEST_F(HiddenLineOutputTest, ShortAndInvisibleEdgesGiveNoLine) {
    GM_Facets block;
    add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 0.5, 10));
    // The top's first edge is invisible, inside one smooth surface.
    block.edge(4).type = gm_edge_invisible;
    block.findFrontFacets(D2_Limits(), kPictureRemove, false);
    // The top's invisible edge became an invisible silhouette and is drawn;
    // the two short sides (0.5 across) are not.
    block.findLines(D2_Limits(), kPictureMinLength, kPictureRemove, false);
    EXPECT_EQ(block.lines().size(), 2U);
}

// A cylinder of eight sides along x, seen from the side: its caps and the
// sides turned away are back facets. The edges along it between two front
// sides stay invisible, those between a front and a back side become
// silhouettes and are drawn.
GM_Facets side_view_cylinder() {
    constexpr int kSides = 8;
    GM_Facets s;
    for (int end = 0; end < 2; ++end) {
        for (int i = 0; i < kSides; ++i) {
            const double a = 45.0 * i / 57.29577951308232;
            s.addVertex(end * 100.0, 10.0 * std::cos(a), 10.0 * std::sin(a));
        }
    }
    for (int i = 0; i < kSides; ++i) s.addEdge(i, (i + 1) % kSides, 1, gm_edge_visible);
    for (int i = 0; i < kSides; ++i) s.addEdge(kSides + i, kSides + (i + 1) % kSides, 1, gm_edge_visible);
    for (int i = 0; i < kSides; ++i) s.addEdge(i, kSides + i, 1, gm_edge_invisible);
    std::vector<int32_t> near_cap;
    std::vector<int32_t> far_cap;
    for (int i = kSides - 1; i >= 0; --i) near_cap.push_back(gm_edge_use(i, 1));
    for (int i = 0; i < kSides; ++i) far_cap.push_back(gm_edge_use(kSides + i, 0));
    s.addFacet(near_cap, 1);
    s.addFacet(far_cap, 1);
    for (int i = 0; i < kSides; ++i) {
        const int next = (i + 1) % kSides;
        s.addFacet({gm_edge_use(i, 0), gm_edge_use(2 * kSides + next, 0), gm_edge_use(kSides + i, 1),
                    gm_edge_use(2 * kSides + i, 1)},
                   1);
    }
    return s;
}

TEST_F(HiddenLineOutputTest, ACylinderFromTheSideDrawsItsOutline) {
    // The four front sides' rim edges (two rims) and the two silhouettes;
    // the three invisible edges between front sides only when asked for.
    for (const bool include_invisible : {false, true}) {
        GM_Facets s = side_view_cylinder();
        s.findFrontFacets(D2_Limits(), kPictureRemove, false);
        EXPECT_EQ(s.numberOfFacets(), 4);
        s.findLines(D2_Limits(), kPictureMinLength, kPictureRemove, include_invisible);
        s.selfHide(kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false);
        PictureOutput out;
        out.collect(s);
        EXPECT_EQ(out.count(gm_edge_visible, 0), 10) << include_invisible;
        EXPECT_EQ(out.count(gm_edge_invisible, 0), include_invisible ? 3 : 0);
        EXPECT_EQ(out.pieces.size(), include_invisible ? 13U : 10U);
    }
}

TEST_F(HiddenLineOutputTest, FacesAreCutBackByTheFacesInFront) {
    GM_Facets front;
    add_box(front, D3_Point(0, 0, 0), D3_Vector(10, 10, 10), 1);
    GM_Facets behind;
    add_box(behind, D3_Point(5, 5, -30), D3_Vector(10, 10, 10), 2);
    const D2_Limits window(-100, 100, -100, 100);
    for (GM_Facets* s : {&front, &behind}) {
        s->findFrontFacets(window, kPictureRemove, false);
        s->findFaces(window, {1, 2});
        EXPECT_EQ(s->numberOfFaceRecords(), 1);
        s->selfHide(kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false);
    }
    behind.obscure(front, kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false, false);
    PictureOutput out;
    out.collect(front);
    out.collect(behind);
    ASSERT_EQ(out.faces.size(), 2U);
    EXPECT_EQ(out.faces[0].label, 1);
    EXPECT_NEAR(out.faces[0].area, 100.0, 1e-9);
    EXPECT_EQ(out.faces[1].label, 2);
    EXPECT_NEAR(out.faces[1].area, 75.0, 1e-9);

    // A facet cut by the window keeps only its part inside; an unlisted
    // label, or the empty window of a default box, gives no face.
    GM_Facets cut;
    add_box(cut, D3_Point(0, 0, 0), D3_Vector(10, 10, 10), 1);
    cut.findFrontFacets(D2_Limits(), kPictureRemove, false);
    cut.findFaces(D2_Limits(), {1});
    cut.findFaces(D2_Limits(-5, 4, -5, 20), {2});
    EXPECT_EQ(cut.numberOfFaceRecords(), 0);
    cut.findFaces(D2_Limits(-5, 4, -5, 20), {1});
    ASSERT_EQ(cut.numberOfFaceRecords(), 1);
    EXPECT_NEAR(region_area(cut.faceRecord(0).region), 40.0, 1e-9);
}

TEST_F(HiddenLineOutputTest, CrossingFacesHideOnlyWhereTheyAreInFront) {
    // A flat square at z 0 and a square tilted through it along x = 5:
    // the tilted one is in front over x below 5 only.
    GM_Facets flat;
    flat.addVertex(0, 0, 0);
    flat.addVertex(10, 0, 0);
    flat.addVertex(10, 10, 0);
    flat.addVertex(0, 10, 0);
    for (int32_t k = 0; k < 4; ++k) flat.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    flat.addFacet({0, 2, 4, 6}, 1);
    GM_Facets tilted;
    tilted.addVertex(0, 0, 5);
    tilted.addVertex(10, 0, -5);
    tilted.addVertex(10, 10, -5);
    tilted.addVertex(0, 10, 5);
    for (int32_t k = 0; k < 4; ++k) tilted.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    tilted.addFacet({0, 2, 4, 6}, 9);
    const D2_Limits window(-100, 100, -100, 100);
    flat.findFrontFacets(window, kPictureRemove, false);
    flat.findFaces(window, {1});
    tilted.findFrontFacets(window, kPictureRemove, false);
    flat.obscure(tilted, kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false, false);
    ASSERT_EQ(flat.numberOfFaceRecords(), 1);
    const D2_PolySet& left = flat.faceRecord(0).region;
    EXPECT_NEAR(region_area(left), 50.0, 1e-6);
    // The side along the crossing carries the larger label.
    D2_PolySet formed(left);
    ASSERT_EQ(formed.numberOfRegions(), 1);
    const D2_LabelledPolygon& outline = formed.region(0).outer();
    int along = 0;
    for (int i = 0; i < outline.numberOfVertices(); ++i) {
        const D2_Point& a = outline.vertex(i);
        const D2_Point& b = outline.vertex((i + 1) % outline.numberOfVertices());
        if (std::abs(a.x() - 5) < 1e-9 && std::abs(b.x() - 5) < 1e-9) {
            ++along;
            EXPECT_EQ(outline.label(i), 9);
        }
    }
    EXPECT_EQ(along, 1);
}

TEST_F(HiddenLineOutputTest, GapsAreCutWhereALinePassesBehindACurveEdge) {
    // A line behind a curve edge that crosses it: a gap of gap factor x
    // minimum length on either side; none for a factor of 0.5.
    for (const double factor : {kPictureGapFactor, 0.5}) {
        GM_Facets line;
        line.setKind(1);
        line.addVertex(0, 0, -10);
        line.addVertex(20, 0, -10);
        line.addEdge(0, 1, 0, gm_edge_visible);
        GM_Facets curve;
        curve.setKind(1);
        curve.addVertex(10, -5, 0);
        curve.addVertex(10, 5, 0);
        curve.addEdge(0, 1, 0, gm_edge_curve);
        line.findFrontFacets(D2_Limits(), kPictureKeep, false);
        line.findLines(D2_Limits(), kPictureMinLength, kPictureKeep, false);
        curve.findFrontFacets(D2_Limits(), kPictureKeep, true);
        EXPECT_EQ(curve.sortedEdges().size(), 1U);
        line.obscure(curve, kPictureKeep, factor, kPictureTolerance, false, false, false);
        PictureOutput out;
        out.collect(line);
        EXPECT_NEAR(out.length(0), factor > 0.5 ? 18.0 : 20.0, 1e-9) << factor;
    }
}

TEST_F(HiddenLineOutputTest, PerspectiveDividesByTheDistanceFromTheEye) {
    for (const double factor : {0.0, -0.1}) {
        GM_Facets block;
        add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
        const D3_Point before = block.vertex(6);
        block.applyPerspective(factor);
        EXPECT_EQ(block.vertex(6), before) << factor;
    }
    GM_Facets block;
    add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
    block.applyPerspective(0.05);
    // (10, 10, 10) / (1 - 0.5): nearer points look larger.
    EXPECT_NEAR(block.vertex(6).x(), 20.0, 1e-12);
    EXPECT_NEAR(block.vertex(6).z(), 20.0, 1e-12);
    EXPECT_EQ(block.vertex(0), D3_Point(0, 0, 0));
    EXPECT_NEAR(block.limits().maxX(), 20.0, 1e-12);
}

TEST_F(HiddenLineOutputTest, JoiningChainsPiecesEndToEnd) {
    // Three collinear edges of one label, type and status, given out of
    // order, arrive as one chain; with joining off they come as given.
    for (const int32_t joining : {0, 1}) {
        gm_settings().line_output_joining = joining;
        GM_Facets s;
        s.setKind(1);
        for (const double x : {20.0, 30.0, 0.0, 10.0, 10.0, 20.0}) s.addVertex(x, 0, 0);
        for (int32_t k = 0; k < 3; ++k) s.addEdge(2 * k, 2 * k + 1, 4, gm_edge_visible);
        s.findFrontFacets(D2_Limits(), kPictureKeep, false);
        s.findLines(D2_Limits(), kPictureMinLength, kPictureKeep, false);
        PictureOutput out;
        out.collect(s);
        ASSERT_EQ(out.pieces.size(), 3U);
        if (joining == 0) {
            EXPECT_EQ(out.pieces[0].start.x(), 20.0);
            continue;
        }
        EXPECT_EQ(out.pieces[0].start.x(), 0.0);
        for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(out.pieces[i].start, out.pieces[i - 1].end) << i;
        EXPECT_EQ(out.pieces[2].end.x(), 30.0);
    }
}

TEST_F(HiddenLineOutputTest, AChainOfEqualPointsInARingEnds) {
    DrawLineData data;
    const D3_Point a(0, 0, 0);
    const D3_Point b(1, 0, 0);
    const D3_Point c(0, 1, 0);
    data.add(a, b, 1, 2, 0);
    data.add(b, c, 1, 2, 0);
    data.add(c, a, 1, 2, 0);
    data.add(a, a, 1, 2, 0);
    data.add(b, a, 5, 2, 0);
    std::vector<std::tuple<D3_Point, D3_Point, int32_t>> calls;
    data.flush([&calls](const D3_Point& s, const D3_Point& e, int32_t label, int32_t, int32_t) {
        calls.emplace_back(s, e, label);
    });
    EXPECT_EQ(calls.size(), 5U);
    EXPECT_TRUE(data.empty());
    // The last group goes first.
    EXPECT_EQ(std::get<2>(calls.front()), 5);
}

TEST_F(HiddenLineOutputTest, ACompositeHidesPartByPartAndForwardsEachStep) {
    for (const int32_t transparency : {0, 2}) {
        GM_CompFacets composite;
        auto front = std::make_unique<GM_Facets>();
        add_box(*front, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
        auto behind = std::make_unique<GM_Facets>();
        add_box(*behind, D3_Point(5, 5, -30), D3_Vector(10, 10, 10));
        composite.addSubstructure(std::move(behind), 0, kPictureTolerance);
        composite.addSubstructure(std::move(front), 0, kPictureTolerance);
        composite.setTransparency(transparency);
        prepare_picture(composite, kPictureKeep);
        PictureOutput out;
        out.collect(composite);
        // Within one composite what a part hides of another is its own.
        EXPECT_EQ(out.count(gm_edge_visible, 0), 8) << transparency;
        EXPECT_NEAR(out.length(2), transparency == 0 ? 10.0 + 40.0 + 40.0 : 80.0, 1e-9) << transparency;
        EXPECT_NEAR(out.length(1), 0.0, 1e-9);
        composite.clearLines();
        PictureOutput none;
        none.collect(composite);
        EXPECT_TRUE(none.pieces.empty());
    }

    // A simple block behind a composite is obscured by the composite's
    // parts; a fully transparent composite hides nothing.
    for (const int32_t transparency : {0, 3}) {
        GM_CompFacets composite;
        auto part = std::make_unique<GM_Facets>();
        add_box(*part, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
        composite.addSubstructure(std::move(part), 0, kPictureTolerance);
        composite.setTransparency(transparency);
        GM_Facets behind;
        add_box(behind, D3_Point(5, 5, -30), D3_Vector(10, 10, 10));
        prepare_picture(composite, kPictureRemove);
        prepare_picture(behind, kPictureRemove);
        EXPECT_EQ(behind.obscure(composite, kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false, false),
                  transparency == 3 ? 3 : 2);
        PictureOutput out;
        out.collect(behind);
        EXPECT_NEAR(out.length(0), transparency == 3 ? 40.0 : 30.0, 1e-9) << transparency;
    }
}

TEST_F(HiddenLineOutputTest, MissingCallbacksAndTurnedFacesAreReported) {
    GM_Facets block;
    add_box(block, D3_Point(0, 0, 0), D3_Vector(10, 10, 10), 1);
    const D2_Limits window(-100, 100, -100, 100);
    block.findFrontFacets(window, kPictureRemove, false);
    block.findLines(window, kPictureMinLength, kPictureRemove, false);
    block.findFaces(window, {1});
    block.outputLines(nullptr, nullptr);
    int line_faults = 0;
    int face_faults = 0;
    for (const gm_testing::SentMessage& m : messages()) {
        line_faults += m.text == "Internal fault detected, please report: GM_Facets:3976" ? 1 : 0;
        face_faults += m.text == "Internal fault detected, please report: GM_Facets:4196" ? 1 : 0;
    }
    EXPECT_EQ(line_faults, 4);
    EXPECT_EQ(face_faults, 1);

    // A face record whose facet has since turned away is skipped before
    // its plane's z divides anything.
    gm_testing::sent_messages().clear();
    block.transform(D3_Transform(std::vector<double>{1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0}));
    GM_Facets cover;
    add_box(cover, D3_Point(-50, -50, 20), D3_Vector(100, 100, 1), 2);
    cover.findFrontFacets(window, kPictureRemove, false);
    block.obscure(cover, kPictureRemove, kPictureGapFactor, kPictureTolerance, false, false, false);
    EXPECT_TRUE(gm_testing::fault_reported("GM_Facets:3850"));
    PictureOutput out;
    out.collect(block);
    ASSERT_EQ(out.faces.size(), 1U);
    EXPECT_NEAR(std::abs(out.faces[0].area), 100.0, 1e-9);
}

}  // namespace
