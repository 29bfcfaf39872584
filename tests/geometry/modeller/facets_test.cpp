/*
 * Checks GM_Facets through the calls that build, move, relabel, squeeze, join, compare, measure
 * and print it. Records refer to one another by array index: an edge holds two vertices and two
 * facets, with -1 for no facet, and a facet holds a list of uses. A use is twice the edge index,
 * plus 1 when the facet is that edge's facet1, so use 7 is edge 3 seen from facet1. Calls that
 * drop or append records must therefore rewrite the indices held by other records. Refused calls
 * leave a message instead of throwing, and the tests count these with faults().
 */
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "facets_fixture.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_limits_array.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::add_box;
using gm_testing::add_box_by_edges;
using gm_testing::every_edge_has_two_facets;

class FacetsTest : public gm_testing::ModellerTest {
protected:
    // Only messages with code 2999 that name GM_Facets are counted, so reports from other classes
    // do not disturb the totals. The tests compare exact numbers, which makes one report too many
    // a failure as well.
    static int faults() {
        int n = 0;
        for (const auto& m : messages()) {
            if (m.code == 2999 && m.text.find("GM_Facets") != std::string::npos) ++n;
        }
        return n;
    }
    static std::string printed(const GM_FacetStructure& s) {
        std::ostringstream os;
        s.printOn(os);
        return os.str();
    }
    static GM_FacetRequest withSurfaces() {
        GM_FacetRequest request;
        request.setWantsSurfaces(true);
        return request;
    }
    // The raw label of a facet is a surface index when the structure keeps surfaces, and the
    // caller's own label otherwise. realLabel() resolves that difference, this helper does not.
    static std::vector<int32_t> facetLabels(const GM_Facets& s) {
        std::vector<int32_t> labels;
        for (int32_t f = 0; f < s.numberOfFacets(); ++f) labels.push_back(s.facet(f).label());
        return labels;
    }
};

TEST_F(FacetsTest, NewStructureIsAnEmptySolidAtStageTwo) {
    GM_Facets s;
    EXPECT_EQ(s.kind(), 3);
    EXPECT_TRUE(s.isSolid());
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(s.hasSurfaces());
    EXPECT_TRUE(s.limits().isEmpty());
    EXPECT_EQ(printed(s),
              "GM_Facets[\n GM_FacetStructure[  ; pictureStatus : 0 ]\n\nnormalisationStage_ : 2\n"
              "   theVertices[\n   ]\n   theEdges[\n   ]\n   theFacets[\n   ]\n   theLines[\n   ]\n]\n");
    // hasSurfaces() tells the mode the structure was made with, not whether a surface is stored:
    // it is true here with no surface added.
    EXPECT_TRUE(GM_Facets(withSurfaces()).hasSurfaces());
}

TEST_F(FacetsTest, BothBuildingOrdersGiveTheSameClosedBox) {
    GM_Facets primitive;
    add_box(primitive, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    GM_Facets set_op;
    add_box_by_edges(set_op, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    for (const GM_Facets* s : {&primitive, &set_op}) {
        EXPECT_EQ(s->numberOfVertices(), 8);
        EXPECT_EQ(s->numberOfEdges(), 12);
        EXPECT_EQ(s->numberOfFacets(), 6);
        EXPECT_TRUE(every_edge_has_two_facets(*s));
    }
    // buildFacets hands out uses in edge order.
    EXPECT_EQ(set_op.facet(0).uses(), (std::vector<int32_t>{1, 3, 5, 7}));
    // The same four edges as above, walked the other way round. All the uses are odd, so the
    // bottom facet is facet1 of edges 0 to 3, which the check of edge 0 confirms.
    EXPECT_EQ(primitive.facet(0).uses(), (std::vector<int32_t>{7, 5, 3, 1}));
    EXPECT_EQ(primitive.edge(0).facet0, 2);
    EXPECT_EQ(primitive.edge(0).facet1, 0);
    EXPECT_EQ(faults(), 0);
}

// Equal coordinates still give a new index, so the index returned by addVertex() is the count
// before the call. Callers can rely on this when they compute edge indices ahead.
TEST_F(FacetsTest, VerticesAreNeverMerged) {
    GM_Facets s;
    EXPECT_EQ(s.addVertex(1, 2, 3), 0);
    EXPECT_EQ(s.addVertex(D3_Point(1, 2, 3)), 1);
    EXPECT_EQ(s.numberOfVertices(), 2);
}

TEST_F(FacetsTest, BuildingWithIndicesOutsideTheArraysAddsNothing) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    struct Case {
        int32_t start, end, facet0, facet1;
    };
    // The box has vertices 0 to 7 and facets 0 to 5, so in turn the end, the start, facet0 and
    // facet1 are out of range. A facet index of -1 means no facet and is no error, but -2 is.
    for (const Case& c : {Case{0, 8, -1, -1}, Case{-1, 1, -1, -1}, Case{0, 1, 6, -1}, Case{0, 1, -1, -2}}) {
        EXPECT_EQ(s.addEdge(c.start, c.end, c.facet0, c.facet1, 0, gm_edge_visible), -1);
    }
    // Use 24 stands for edge 12, one past the last edge. Use 0 before it is good, yet the whole
    // facet is refused and edge 0 keeps its two facets, as the last check shows.
    EXPECT_EQ(s.addFacet(std::vector<int32_t>{0, 24}, 0), -1);
    EXPECT_EQ(s.addFacet(std::vector<int32_t>{-1}, 0), -1);
    // One message for each refused call: four edges and two facets.
    EXPECT_EQ(faults(), 6);
    EXPECT_EQ(s.numberOfEdges(), 12);
    EXPECT_EQ(s.numberOfFacets(), 6);
    EXPECT_TRUE(every_edge_has_two_facets(s));
}

TEST_F(FacetsTest, TransformKeepsReversesOrClearsTheSortedVertexOrder) {
    GM_Facets s;
    for (int z : {3, 1, 2, 1}) s.addVertex(z, 0, z);
    EXPECT_EQ(s.sortedVertices(), (std::vector<int32_t>{3, 1, 2, 0}));  // equal z: later first
    // sortPos() gives the number of vertices whose z is not above the value. With z sorted as 1,
    // 1, 2, 3 the value 1.0 gives 2, so equal vertices lie before the position.
    EXPECT_EQ(s.sortPos(1.0), 2);
    EXPECT_EQ(s.sortPos(0.5), 0);
    EXPECT_EQ(s.sortPos(3.0), 4);

    D3_Transform about_z;
    // A turn about z and a shift change no z relative to another, so the sorted order can stay as
    // it is.
    about_z.rotateZ(30);
    about_z.translate(D3_Vector(0, 0, 5));
    s.transform(about_z);
    EXPECT_EQ(s.sortedVertices(), (std::vector<int32_t>{3, 1, 2, 0}));

    // A half turn about x, written out so that its zeros are exact.
    const D3_Transform half_turn_x(D3_Matrix({1, 0, 0, 0, -1, 0, 0, 0, -1}), D3_Vector(0, 0, 0));
    s.transform(half_turn_x);
    // This is the old list back to front, with vertex 1 before vertex 3. Sorting afresh would put
    // the later of the two equal vertices first and give 0, 2, 3, 1, so the check tells a reversal
    // from a new sort.
    EXPECT_EQ(s.sortedVertices(), (std::vector<int32_t>{0, 2, 1, 3}));

    D3_Transform about_y;
    // A quarter turn about y makes the new z depend on the old x, so neither the old order nor its
    // reverse can be relied on.
    about_y.rotateY(90);
    s.transform(about_y);
    // Cleared and built again from the new z.
    const std::vector<int32_t> order = s.sortedVertices();
    ASSERT_EQ(order.size(), 4U);
    // Only the ordering rule is checked, since rounding in the rotation may separate vertices that
    // had equal z.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(s.vertex(order[i - 1]).z(), s.vertex(order[i]).z());
}

TEST_F(FacetsTest, TransformMovesVerticesLimitsPlanesAndSurfaces) {
    GM_Facets s(withSurfaces());
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    s.addSurface(gm_surface_flat, D3_Point(0, 0, 1), D3_Vector(0, 0, 1), 4);
    EXPECT_DOUBLE_EQ(s.limits().maxZ(), 1.0);
    // The plane equation is normal . p + d = 0, so the top facet at z = 1 with normal (0, 0, 1)
    // has d = -1, and d = -11 once it is raised by 10.
    EXPECT_DOUBLE_EQ(s.facet(1).plane().d(), -1.0);
    D3_Transform t;
    t.translate(D3_Vector(0, 0, 10));
    s.transform(t);
    EXPECT_DOUBLE_EQ(s.limits().maxZ(), 11.0);
    EXPECT_DOUBLE_EQ(s.facet(1).plane().d(), -11.0);
    EXPECT_DOUBLE_EQ(s.facet(1).limits().minZ(), 11.0);
    EXPECT_EQ(s.surface(0).point, D3_Point(0, 0, 11));
    // A direction takes the rotation only. Adding the shift to it as to a point would give (0, 0,
    // 11).
    EXPECT_EQ(s.surface(0).direction, D3_Vector(0, 0, 1));
    // transformedLimits() works out the box as it would be after a further shift, 10 + 10 = 20,
    // and leaves the structure where it is, as the next check shows.
    EXPECT_EQ(s.transformedLimits(t).minZ(), 20.0);
    EXPECT_EQ(s.limits().minZ(), 10.0);
}

TEST_F(FacetsTest, ReLabelMapsFacetOrSurfaceLabelsAndEdgeLabels) {
    GM_Facets plain;
    add_box(plain, D3_Point(0, 0, 0), D3_Vector(1, 1, 1), 3);
    // A label becomes label * factor + offset, so factor 1 and offset 0 change nothing. The next
    // call turns 3 into 3 * 2 + 5 = 11.
    plain.reLabel(1, 0);
    EXPECT_EQ(plain.facet(0).label(), 3);
    plain.reLabel(2, 5);
    EXPECT_EQ(plain.facet(5).label(), 11);
    EXPECT_EQ(plain.edge(11).label, 11);

    GM_Facets with(plain);
    with.keepSurfaces();
    with.reLabel(2, 5);
    // With surfaces kept, the facet label is an index and must not be scaled. The surface label
    // changes instead, 11 * 2 + 5 = 27, and realLabel() finds it through the index. Edges have no
    // surface, so their labels are still mapped directly.
    EXPECT_EQ(with.facet(0).label(), 0);
    EXPECT_EQ(with.surface(0).label, 27);
    EXPECT_EQ(with.realLabel(3), 27);
    EXPECT_EQ(with.edge(0).label, 27);

    // 32-bit words wrap rather than overflow.
    plain.reLabel(0x40000000, 0);
    // 11 * 0x40000000 is 0x2C0000000, of which the low 32 bits are 0xC0000000.
    EXPECT_EQ(plain.edge(0).label, static_cast<int32_t>(0xC0000000U));
}

TEST_F(FacetsTest, KeepAndDropSurfaces) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    // An emptied facet keeps its place in the array until squeezeFacets() closes the gaps, so the
    // count is checked only after that.
    for (int32_t f = 3; f < 6; ++f) s.facet(f).makeEmpty();
    s.squeezeFacets();
    ASSERT_EQ(s.numberOfFacets(), 3);
    for (int32_t f = 0; f < 3; ++f) s.facet(f).setLabel(f < 2 ? 7 : 4);
    // Labels 7, 7, 4 become two surfaces and the facets get the indices 0, 0, 1. A second pass
    // must not take these indices for labels, or the real ones would be lost.
    EXPECT_EQ(s.keepSurfaces(), 0);
    ASSERT_EQ(s.numberOfSurfaces(), 2);
    EXPECT_EQ(facetLabels(s), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(s.surface(0).label, 7);
    EXPECT_EQ(s.surface(1).label, 4);
    EXPECT_EQ(s.surface(1).type, gm_surface_unknown);
    EXPECT_EQ(s.keepSurfaces(), 0);  // a second call changes nothing
    EXPECT_EQ(s.numberOfSurfaces(), 2);
    // The labels move back from the surfaces to the facets before the surfaces go, so keeping and
    // dropping is a round trip.
    s.dropSurfaces();
    EXPECT_FALSE(s.hasSurfaces());
    EXPECT_EQ(facetLabels(s), (std::vector<int32_t>{7, 7, 4}));
}

TEST_F(FacetsTest, PlaneSurfaceFacetsRecordTheirPlane) {
    GM_Facets s(withSurfaces());
    GM_Facets plain;
    add_box(plain, D3_Point(0, 0, 0), D3_Vector(2, 2, 2));
    for (int32_t i = 0; i < 8; ++i) s.addVertex(plain.vertex(i));
    // This form of addEdge() names no facets. Each addFacet() below then enters the new facet in
    // its edges, on the side given by the low bit of the use.
    for (int32_t e = 0; e < 12; ++e) s.addEdge(plain.edge(e).start, plain.edge(e).end, 0, gm_edge_visible);
    EXPECT_EQ(s.addFacet(plain.facet(0).uses(), 9, withSurfaces()), 0);
    // The request makes addFacet() store a flat surface with label 8 and give the facet the
    // surface index, 1, as its label. The point and direction come from the top facet of the box.
    EXPECT_EQ(s.addFacet(plain.facet(1).uses(), 8, withSurfaces()), 1);
    EXPECT_EQ(s.facet(1).label(), 1);
    EXPECT_EQ(s.surface(1).type, gm_surface_flat);
    EXPECT_EQ(s.surface(1).point, D3_Point(0, 0, 2));
    EXPECT_EQ(s.surface(1).direction, D3_Vector(0, 0, 1));
    EXPECT_EQ(s.realLabel(1), 8);
    // Without the request no surface is made, even in a structure that has surfaces, and 8 is
    // stored in the facet unchanged.
    EXPECT_EQ(s.addFacet(plain.facet(2).uses(), 8, GM_FacetRequest{}), 2);
    EXPECT_EQ(s.facet(2).label(), 8);
}

TEST_F(FacetsTest, SqueezeEdgesDropsWhatNoFacetUses) {
    GM_Facets curve;
    curve.setKind(1);
    curve.addVertex(0, 0, 0);
    curve.addVertex(1, 0, 0);
    curve.addEdge(0, 0, 1, gm_edge_curve);
    curve.addEdge(0, 1, 2, gm_edge_curve);
    curve.addEdge(1, 1, 3, gm_edge_curve);
    // A curve has no facets, so being without one is no reason to drop an edge here. The edges
    // that start and end at the same vertex go, and the one with label 2 stays.
    curve.squeezeEdges();
    ASSERT_EQ(curve.numberOfEdges(), 1);
    EXPECT_EQ(curve.edge(0).label, 2);

    GM_Facets solid;
    solid.addVertex(5, 5, 5);
    solid.addVertex(6, 5, 5);
    solid.addEdge(0, 1, 0, gm_edge_visible);
    add_box(solid, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    // In a solid an edge without facets goes. The box edges move down by one, so each use falls by
    // 2: 9, 7, 5, 3 becomes 7, 5, 3, 1.
    solid.squeezeEdges();
    EXPECT_EQ(solid.numberOfEdges(), 12);
    EXPECT_EQ(solid.facet(0).uses(), (std::vector<int32_t>{7, 5, 3, 1}));
    EXPECT_TRUE(every_edge_has_two_facets(solid));
    // Squeezing the edges first matters, because the stray edge would otherwise still hold
    // vertices 0 and 1. Once they go, the box starts at vertex 0 again and the limits shrink from
    // 6 to 1 in x.
    solid.squeezeVertices();
    EXPECT_EQ(solid.numberOfVertices(), 8);
    EXPECT_EQ(solid.edge(0).start, 0);
    EXPECT_EQ(solid.vertex(0), D3_Point(0, 0, 0));
    EXPECT_DOUBLE_EQ(solid.limits().maxX(), 1.0);
}

TEST_F(FacetsTest, SqueezeVerticesKeepsEveryMark) {
    GM_Facets marks;
    // In kind 0 the vertices are the content itself and must survive without edges. In kind 1 a
    // vertex that no edge uses is dropped, which empties the structure.
    marks.setKind(0);
    marks.addVertex(1, 1, 1);
    marks.addVertex(2, 2, 2);
    marks.squeezeVertices();
    EXPECT_EQ(marks.numberOfVertices(), 2);
    marks.setKind(1);
    marks.squeezeVertices();
    EXPECT_EQ(marks.numberOfVertices(), 0);
}

TEST_F(FacetsTest, SqueezeFacetsAndSurfacesRenumber) {
    GM_Facets s(withSurfaces());
    for (int32_t i = 0; i < 3; ++i) s.addSurface(gm_surface_flat, D3_Point(), D3_Vector(0, 0, 1), 10 + i);
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1), 2);
    s.facet(0).makeEmpty();
    s.facet(1).setLabel(1);
    s.squeezeFacets();
    ASSERT_EQ(s.numberOfFacets(), 5);
    EXPECT_EQ(s.edge(0).facet0, 1);  // the front facet moved down by one
    // Edge 4 borders the top facet, which was number 1 and is now 0.
    EXPECT_EQ(s.edge(4).facet0, 0);
    // Surface 0 lost its last facet when facet 0 was emptied, so it is dropped. The facet labels 1
    // and 2 must fall to 0 and 1 to keep pointing at the surfaces labelled 11 and 12.
    s.squeezeSurfaces();
    ASSERT_EQ(s.numberOfSurfaces(), 2);
    EXPECT_EQ(s.surface(0).label, 11);
    EXPECT_EQ(facetLabels(s), (std::vector<int32_t>{0, 1, 1, 1, 1}));
    EXPECT_EQ(s.realLabel(2), 12);
}

TEST_F(FacetsTest, AppendRenumbersAndCopiesSurfaces) {
    GM_Facets a;
    add_box(a, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    a.keepSurfaces();
    a.addSurface(gm_surface_flat, D3_Point(), D3_Vector(0, 0, 1), 5);
    GM_Facets b(a);
    // The joined structure ends at the lower stage of the two: a is still at 2, b is at 0, and the
    // result is 0.
    b.resetStage();
    a.append(b);
    EXPECT_EQ(faults(), 0);
    EXPECT_EQ(a.numberOfVertices(), 16);
    EXPECT_EQ(a.numberOfEdges(), 24);
    EXPECT_EQ(a.numberOfFacets(), 12);
    EXPECT_EQ(a.numberOfSurfaces(), 4);
    EXPECT_EQ(a.facet(6).label(), 2);
    // The appended indices are raised by the old counts. Uses rise by twice the 12 edges, so 7
    // becomes 31, vertex 0 becomes 8, facet 2 becomes 8, and surface label 0 becomes 2.
    EXPECT_EQ(a.facet(6).uses(), (std::vector<int32_t>{31, 29, 27, 25}));
    EXPECT_EQ(a.edge(12).start, 8);
    EXPECT_EQ(a.edge(12).facet0, 8);
    EXPECT_EQ(a.normalisationStage(), 0U);
    EXPECT_TRUE(every_edge_has_two_facets(a));
}

TEST_F(FacetsTest, AppendWithSurfacesToOneWithoutKeepsTheGeometryOnly) {
    GM_Facets with(withSurfaces());
    add_box(with, D3_Point(0, 0, 0), D3_Vector(1, 1, 1), 7);
    GM_Facets without;
    // The mismatch is reported but does not stop the append: the records are copied with their raw
    // facet labels, and only the surfaces are left out.
    without.append(with);
    EXPECT_EQ(faults(), 2);  // the mismatch, then the surface copy
    EXPECT_FALSE(without.hasSurfaces());
    EXPECT_EQ(without.numberOfFacets(), 6);
    EXPECT_EQ(without.facet(0).label(), 7);
}

TEST_F(FacetsTest, AppendToItselfAndSelfAssignmentChangeNothing) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    const std::string before = printed(s);
    // Appending to itself is refused with one message and no change. Self-assignment below changes
    // nothing either, but reports nothing.
    s.append(s);
    EXPECT_EQ(faults(), 1);
    EXPECT_EQ(printed(s), before);
    GM_Facets& same = s;
    s = same;
    EXPECT_EQ(printed(s), before);
    EXPECT_EQ(faults(), 1);
}

TEST_F(FacetsTest, CopiesAreEqualAndAssignmentReplacesContent) {
    GM_Facets a;
    add_box(a, D3_Point(0, 0, 0), D3_Vector(1, 2, 3), 4);
    // Kind and stage are moved away from their starting values, 3 and 2, so that a copy that
    // forgot them would show.
    a.setKind(1);
    a.resetStage();
    auto copy = a.copy();
    EXPECT_TRUE(copy->isEqual(a));
    EXPECT_EQ(printed(*copy), printed(a));
    GM_Facets b;
    add_box(b, D3_Point(5, 5, 5), D3_Vector(1, 1, 1));
    add_box(b, D3_Point(9, 5, 5), D3_Vector(1, 1, 1));
    EXPECT_FALSE(b.isEqual(a));
    b = a;
    EXPECT_TRUE(b.isEqual(a));
    EXPECT_EQ(b.kind(), 1);
    EXPECT_EQ(b.normalisationStage(), 0U);

    GM_Facets shifted(a);
    D3_Transform t;
    // Even 1e-9 makes two structures unequal, so isEqual() applies no tolerance that would hide
    // it. Labels, in contrast, take no part in the comparison.
    t.translate(D3_Vector(1e-9, 0, 0));
    shifted.transform(t);
    EXPECT_FALSE(shifted.isEqual(a));
    GM_Facets relabelled(a);
    relabelled.reLabel(3, 1);
    EXPECT_TRUE(relabelled.isEqual(a));
}

TEST_F(FacetsTest, SolidCopyAndSplitFollowTheKind) {
    GM_Facets solid;
    add_box(solid, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    EXPECT_TRUE(solid.solidCopy()->isEqual(solid));
    GM_FacetStructure* solid_part = nullptr;
    GM_FacetStructure* other_part = nullptr;
    solid.split(solid_part, other_part);
    // split() hands back the structure itself, not a copy, so the pointer gives the caller no
    // second object to delete.
    EXPECT_EQ(solid_part, &solid);
    EXPECT_EQ(other_part, nullptr);

    auto curve = std::make_unique<GM_Facets>();
    curve->setKind(1);
    curve->addVertex(0, 0, 0);
    EXPECT_TRUE(curve->solidCopy()->isEmpty());
    // The plain pointer keeps the address after curve has given up ownership, so the last check
    // can show that the same object came out in the other part.
    GM_FacetStructure* raw = curve.get();
    std::unique_ptr<GM_FacetStructure> s;
    std::unique_ptr<GM_FacetStructure> o;
    raw->splitAndRelease(std::move(curve), s, o);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(o.get(), raw);
}

TEST_F(FacetsTest, CombineWithRunsTheSetOperationUnlessACurveIsCutByMode1) {
    GM_Facets a;
    add_box(a, D3_Point(0, 0, 0), D3_Vector(10, 10, 10));
    GM_Facets b;
    add_box(b, D3_Point(5, 5, 5), D3_Vector(10, 10, 10));
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    // Each box has volume 1000 and they share a cube of 5 * 5 * 5 = 125. Operation 1 joins them,
    // 1000 + 1000 - 125 = 1875, operation 2 keeps the shared 125, and operation 3 leaves 1000 -
    // 125 = 875.
    for (const auto& [operation, volume] : {std::pair{1, 1875.0}, std::pair{2, 125.0}, std::pair{3, 875.0}}) {
        auto result = a.combineWith(b, operation, 1);
        EXPECT_NEAR(result->massProperties(area, centre, moments), volume, 1e-9) << operation;
    }
    a.setKind(1);
    EXPECT_TRUE(a.combineWith(b, 2, 1)->isEqual(a));
    EXPECT_EQ(faults(), 0);
}

TEST_F(FacetsTest, MassPropertiesOfABox) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    EXPECT_NEAR(s.massProperties(area, centre, moments), 1.0, 1e-12);
    EXPECT_NEAR(centre.x(), 0.5, 1e-12);
    EXPECT_NEAR(centre.y(), 0.5, 1e-12);
    EXPECT_NEAR(centre.z(), 0.5, 1e-12);
    // The moments are taken about the origin, not the centre: the integral of y * y + z * z over
    // the unit cube is 1/3 + 1/3. The off-diagonal term is minus the integral of y * z, which is
    // -1/4.
    EXPECT_NEAR(moments(0, 0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(moments(2, 1), -0.25, 1e-12);

    GM_Facets block;
    add_box(block, D3_Point(-50, -25, -10), D3_Vector(100, 50, 20));
    EXPECT_NEAR(block.massProperties(area, centre, moments), 100000.0, 1e-6);
    EXPECT_NEAR(centre.x(), 0.0, 1e-9);

    GM_Facets empty;
    // The output arguments still hold the values of the block, so this also shows that an empty
    // structure clears the moments.
    EXPECT_EQ(empty.massProperties(area, centre, moments), 0.0);
    EXPECT_EQ(moments(0, 0), 0.0);
}

TEST_F(FacetsTest, NearestCrossingShortensTheSegmentToTheFirstFacet) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1), 6);
    s.facet(1).setLabel(8);
    // Through the top at (0.48, 0.49, 1) and the bottom further on.
    D3_Point end(0.6, 0.55, -5);
    D3_Plane plane;
    int32_t label = 0;
    // The end point is both input and output. From z = 5 to -5 the top is met after 0.4 of the
    // way, at x = 0.4 + 0.4 * 0.2 = 0.48, and the bottom after 0.5, so the top wins and its label
    // 8 is returned.
    s.nearestCrossing(D3_Point(0.4, 0.45, 5), end, plane, label);
    EXPECT_NEAR(end.x(), 0.48, 1e-12);
    EXPECT_NEAR(end.y(), 0.49, 1e-12);
    EXPECT_NEAR(end.z(), 1.0, 1e-12);
    EXPECT_EQ(plane.normal(), D3_Vector(0, 0, 1));
    EXPECT_EQ(label, 8);

    D3_Point miss(5, 5, -5);
    label = 0;
    // With no crossing, the end point and the label keep what the caller put in them.
    s.nearestCrossing(D3_Point(5, 5, 5), miss, plane, label);
    EXPECT_EQ(miss, D3_Point(5, 5, -5));
    EXPECT_EQ(label, 0);
}

TEST_F(FacetsTest, WiresOfPointsAndLines) {
    GM_Facets line;
    line.setKind(1);
    line.addVertex(0, 0, 0);
    line.addVertex(1, 0, 0);
    line.addVertex(1, 1, 0);
    line.addEdge(0, 1, 0, gm_edge_curve);
    line.addEdge(1, 2, 0, gm_edge_curve);
    int32_t vertices = 0;
    int32_t edges = 0;
    line.wireCounts(vertices, edges);
    EXPECT_EQ(vertices, 3);
    EXPECT_EQ(edges, 2);
    std::vector<D3_Point> points{D3_Point(9, 9, 9)};
    std::vector<int32_t> indices;
    line.exportWire(points, indices);
    // Indices count from 1 and allow for points already in the list. One point was there, so
    // vertex 0 of the line becomes 2, and each edge adds a pair.
    EXPECT_EQ(indices, (std::vector<int32_t>{2, 3, 3, 4}));
    ASSERT_EQ(points.size(), 4U);
    EXPECT_EQ(points[3], D3_Point(1, 1, 0));

    GM_Facets solid;
    add_box(solid, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    // A solid has no wire, and the counts are set to 0 rather than left at 3 and 2.
    solid.wireCounts(vertices, edges);
    EXPECT_EQ(vertices, 0);
    EXPECT_EQ(edges, 0);
}

TEST_F(FacetsTest, LimitsArraysHoldOneBoxPerRecord) {
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 2, 3));
    D3_LimitsArray vertices;
    D3_LimitsArray edges;
    D3_LimitsArray facets;
    s.getVertexLimitsArray(vertices);
    s.getEdgeLimitsArray(edges);
    s.getFacetLimitsArray(facets);
    EXPECT_EQ(vertices.size(), 8);
    EXPECT_EQ(edges.size(), 12);
    EXPECT_EQ(facets.size(), 6);
    EXPECT_TRUE(facets.cellsFormed());
    EXPECT_EQ(vertices.limits(6).minCorner(), D3_Point(1, 2, 3));
    EXPECT_EQ(edges.limits(8).maxCorner(), D3_Point(0, 0, 3));
    EXPECT_EQ(facets.limits(1).minCorner(), D3_Point(0, 0, 3));
    // The second form leaves a formed array alone.
    GM_Facets other;
    other.addVertex(7, 7, 7);
    // With true, an array that is already formed is kept, even though it came from another
    // structure. A caller that changes the geometry must use the plain form to refresh it.
    other.getVertexLimitsArray(vertices, true);
    EXPECT_EQ(vertices.size(), 8);
    other.getVertexLimitsArray(vertices);
    EXPECT_EQ(vertices.size(), 1);
}

TEST_F(FacetsTest, PrintedForms) {
    GM_Facets s;
    s.addVertex(0, 0, 0);
    s.addVertex(1, 0, 0);
    s.addEdge(0, 1, 5, gm_edge_set_op);
    // Type 9 has no word, so the printed edge ends after its label. The numbers before it are
    // start, end, facet0, facet1 and label.
    s.addEdge(1, 0, 6, 9);
    s.addFacet(std::vector<int32_t>{0, 2}, 4);
    EXPECT_EQ(printed(s),
              "GM_Facets[\n GM_FacetStructure[  ; pictureStatus : 0 ]\n\nnormalisationStage_ : 2\n"
              "   theVertices[\n      0: D3_Point[0, 0, 0]\n      1: D3_Point[1, 0, 0]\n   ]\n"
              "   theEdges[\n      0: GM_Edge[0 1 0 -1 5 Set-op intersection]\n"
              "      1: GM_Edge[1 0 0 -1 6]\n   ]\n"
              "   theFacets[\n      0: GM_SuperFacet[ array(2) [ 0 2]4] \n   ]\n   theLines[\n   ]\n]\n");
    std::ostringstream os;
    GM_Surface{3, D3_Point(1, 2, 3), D3_Vector(0, 0, 1), 7}.printOn(os);
    EXPECT_EQ(os.str(), "GM_Surface\n[\n   type: ***\n   point: D3_Point[1, 2, 3]\n"
                        "   direction: D3_Vector[0, 0, 1] \n   label: 7\n]");
    s.resetPicture();
    EXPECT_NE(printed(s).find("pictureStatus : 1"), std::string::npos);
}

TEST_F(FacetsTest, EdgeTypeWordsAndFacetRemoval) {
    EXPECT_EQ(gm_edge_type_word(0), " Intersection");
    EXPECT_EQ(gm_edge_type_word(8), " Back visible");
    EXPECT_EQ(gm_edge_type_word(9), "");
    EXPECT_EQ(gm_edge_type_word(-1), "");
    GM_Facets s;
    add_box(s, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    GM_Edge& e = s.edge(0);
    e.type = gm_edge_invisible;
    // Edge 0 has facet 2 as facet0 and facet 0 as facet1. The argument is a facet index, not a
    // side, and each removal also moves the type on: invisible, invisible silhouette, back
    // invisible.
    e.removeFacet(2);
    EXPECT_EQ(e.facet0, -1);
    EXPECT_EQ(e.type, gm_edge_invisible_silhouette);
    e.removeFacet(0);
    EXPECT_EQ(e.facet1, -1);
    EXPECT_EQ(e.type, gm_edge_back_invisible);
    EXPECT_TRUE(e.isOutsideXY(D3_Limits(D3_Point(0, 2, 0), D3_Point(1, 3, 1))));
    // The edge lies at z = 0 and the box spans z from 5 to 6, but only x and y are compared, and
    // there they overlap.
    EXPECT_FALSE(e.isOutsideXY(D3_Limits(D3_Point(0.5, -1, 5), D3_Point(1, 3, 6))));
}

TEST_F(FacetsTest, MemoryUsageGrowsWithTheRecords) {
    GM_Facets empty;
    GM_Facets box;
    add_box(box, D3_Point(0, 0, 0), D3_Vector(1, 1, 1));
    EXPECT_GE(empty.memoryUsage(), static_cast<int64_t>(sizeof(GM_Facets)));
    // The lower bound is the eight vertices alone; the edges and facets come on top, and the exact
    // size depends on how the arrays grow.
    EXPECT_GT(box.memoryUsage(), empty.memoryUsage() + 8 * static_cast<int64_t>(sizeof(D3_Point)));
}

}  // namespace
