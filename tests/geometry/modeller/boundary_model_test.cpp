/*
 * Builds boundary bodies from facet structures and checks their topology, corner normals,
 * transforms and printout, along with the graphics data made from them. A body turns each facet
 * into one or more faces, whose loops run through co-edges; every edge has two co-edges that are
 * each other's partners, one for each side. Normals at corners are shared across invisible edges
 * and kept apart at visible ones. AM_VRG then reads a finished body and writes numbered vertices,
 * normals and one formation record per loop. The fixture collects messages, which is how the tests
 * see faults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/am_body.h"
#include "geometry/modeller/am_vrg.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/values/d3_transform.h"
#include "interface_fixture.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using BoundaryModelTest = gm_testing::ModellerTest;

// The block is destroyed once its facets are made, so the returned structure has to stand without
// it. With surfaces set, the facets also carry the surfaces they lie on.
std::unique_ptr<GM_Facets> block_facets(bool surfaces = false) {
    auto* box = gm_make<GM_Block>(100, 200, 300);
    auto facets = gm_testing::primitive_facets(*box, surfaces);
    gm_destroy(box);
    return facets;
}

// Every co-edge of the body, A before B, edge by edge.
std::vector<AM_CoEdge*> co_edges_of(AM_Body& body) {
    std::vector<AM_CoEdge*> out;
    for (int32_t e = 0; e < body.numberOfEdges(); ++e) {
        out.push_back(body.edge(e).coEdgeA());
        out.push_back(body.edge(e).coEdgeB());
    }
    return out;
}

// The co-edges met going round the loop once from its first, and whether
// the walk came back to the first after the loop's count of steps.
std::vector<AM_CoEdge*> walk(const AM_Loop& loop, bool& closed) {
    std::vector<AM_CoEdge*> out;
    AM_CoEdge* c = loop.firstCoEdge();
    // The count bounds the walk, so a ring that misses its first co-edge cannot run on for ever,
    // and the null check stops at a broken link.
    for (int32_t i = 0; i < loop.coEdgeCount() && c != nullptr; ++i) {
        out.push_back(c);
        c = c->next();
    }
    // A link that ends in null leaves this false. A loop without co-edges counts as closed, since
    // both sides are then null.
    closed = c == loop.firstCoEdge();
    return out;
}

// A single facet on z = 0 over the given loops of points (each loop as
// edges of its own, every edge of the type), label 5.
std::unique_ptr<GM_Facets> flat_facet(const std::vector<std::vector<D3_Point>>& loops,
                                      GM_EdgeType type = gm_edge_visible) {
    auto facets = std::make_unique<GM_Facets>();
    std::vector<int32_t> uses;
    for (const auto& loop : loops) {
        // Vertices are numbered on through the loops, so each loop starts from its own base. For a
        // second square the base is 4, and its last edge joins 4 + 3 = 7 to 4 + (3 + 1) % 4 = 4.
        const int32_t first = facets->numberOfVertices();
        for (const D3_Point& p : loop) facets->addVertex(p);
        const auto n = static_cast<int32_t>(loop.size());
        for (int32_t i = 0; i < n; ++i) {
            uses.push_back(gm_edge_use(facets->addEdge(first + i, first + (i + 1) % n, 0, type), 0));
        }
    }
    // All loops go into one facet, and it is left to AM_Body to tell holes from separate regions.
    facets->addFacet(uses, 5);
    return facets;
}

std::vector<D3_Point> square_corners(double x0, double y0, double side, bool clockwise = false) {
    std::vector<D3_Point> s{{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}};
    // Swapping the second and fourth corners reverses the turn and keeps the start: (0,0), (10,0),
    // (10,10), (0,10) becomes (0,0), (0,10), (10,10), (10,0).
    if (clockwise) std::swap(s[1], s[3]);
    return s;
}

// True if an internal fault, code 2999, naming the place is among the messages collected since
// they were last cleared.
bool faulted(const std::string& place) {
    for (const auto& m : gm_testing::sent_messages()) {
        if (m.code == 2999 && m.text.find(place) != std::string::npos) return true;
    }
    return false;
}

TEST_F(BoundaryModelTest, ABlockHasTheTopologyOfAClosedSolid) {
    const auto facets = block_facets();
    AM_Body body(*facets);
    ASSERT_EQ(body.numberOfVertices(), 8);
    ASSERT_EQ(body.numberOfEdges(), 12);
    ASSERT_EQ(body.numberOfFaces(), 6);
    EXPECT_EQ(body.numberOfSurfaces(), 0);
    for (int32_t v = 0; v < 8; ++v) {
        EXPECT_EQ(body.vertex(v).point(), facets->vertex(v));
        // Three edges meet at a block corner, and each has one co-edge that starts there.
        ASSERT_EQ(body.vertex(v).numberOfCoEdges(), 3);
        for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(body.vertex(v).coEdge(k)->start(), &body.vertex(v));
    }
    std::map<const AM_CoEdge*, int> seen;
    for (int32_t f = 0; f < 6; ++f) {
        const AM_Face& face = body.face(f);
        EXPECT_EQ(face.plane().normal(), facets->facet(f).plane().normal());
        ASSERT_EQ(face.numberOfLoops(), 1);
        EXPECT_EQ(face.loop(0)->coEdgeCount(), 4);
        bool closed = false;
        const auto loop = walk(*face.loop(0), closed);
        EXPECT_TRUE(closed);
        ASSERT_EQ(loop.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            AM_CoEdge* c = loop[i];
            ++seen[c];
            EXPECT_EQ(c->loop(), face.loop(0));
            EXPECT_EQ(c->next()->previous(), c);
            // A co-edge ends where the next one starts.
            EXPECT_EQ(c->partner()->start(), loop[(i + 1) % 4]->start());
            // The partner lies in the face on the other side.
            ASSERT_NE(c->partner()->loop(), nullptr);
            EXPECT_NE(c->partner()->loop()->face(), &face);
            // Every block edge is drawn: each corner keeps its face's normal.
            EXPECT_EQ(c->startNormal(), face.plane().normal());
        }
    }
    // Six faces with four corners give 24, which is also two co-edges for each of the 12 edges, so
    // no edge has a free side.
    EXPECT_EQ(seen.size(), 24u);
    for (AM_CoEdge* c : co_edges_of(body)) {
        // A co-edge that no loop visited would be inserted here with a count of 0 and fail, and
        // one met twice would have 2.
        EXPECT_EQ(seen[c], 1);
        EXPECT_TRUE(c->edge()->visible());
        EXPECT_EQ(c->partner()->partner(), c);
    }
}

TEST_F(BoundaryModelTest, ACylinderSideSharesOneRadialNormalPerVertex) {
    // The tolerance decides how many sides the cylinder gets, so it is set before the item is
    // made.
    gm_SetDefaultFacetTolerance(0.1);
    auto& cylinder = gm_testing::item_of(gm_CreateCylinder(50, 100));
    const auto facets = gm_testing::primitive_facets(cylinder);
    ASSERT_NE(facets, nullptr);
    AM_Body body(*facets);
    int side_corners = 0;
    int end_corners = 0;
    std::map<const AM_Vertex*, D3_Vector> side_normal_at;
    for (int32_t f = 0; f < body.numberOfFaces(); ++f) {
        const AM_Face& face = body.face(f);
        // End faces have a normal along z and side faces one square to it, so any limit between 0
        // and 1 separates them.
        const bool end = std::abs(face.plane().normal().z()) > 0.5;
        bool closed = false;
        for (AM_CoEdge* c : walk(*face.loop(0), closed)) {
            const D3_Vector n = c->startNormal();
            const D3_Point& p = c->start()->point();
            if (end) {
                ++end_corners;
                EXPECT_EQ(n, D3_Vector(0, 0, p.z() > 0 ? 1 : -1));
                continue;
            }
            ++side_corners;
            // On a radius of 50 the outward normal at a corner is its position divided by 50. The
            // flat side face's own normal would fail this at its corners.
            EXPECT_NEAR(n.x(), p.x() / 50, 1e-9);
            EXPECT_NEAR(n.y(), p.y() / 50, 1e-9);
            EXPECT_EQ(n.z(), 0.0);
            // The first side face met at a vertex stores its normal. Later ones are compared with
            // it exactly, because equal normals are what lets the graphics data store them once.
            const auto [known, added] = side_normal_at.emplace(c->start(), n);
            if (!added) {
                EXPECT_EQ(known->second, n) << "side faces around one vertex share one normal";
            }
        }
    }
    EXPECT_GT(side_corners, 0);
    EXPECT_GT(end_corners, 0);
    // Every vertex is on one of the two rings, so each must have been met from a side face.
    EXPECT_EQ(side_normal_at.size(), static_cast<std::size_t>(body.numberOfVertices()));

    // The graphics data: one normal per ring vertex and one per end, and the
    // sides along the invisible edges between side faces are not drawn.
    const AM_VRG data(body);
    EXPECT_EQ(data.numberOfVertices(), body.numberOfVertices());
    std::set<std::vector<double>> radial;
    // A vertex on the top ring and the one below it have the same radial normal, so the set is
    // smaller than the map. The 2 added below stands for the normals of the two ends.
    for (const auto& [vertex, n] : side_normal_at) radial.insert({n.x(), n.y(), n.z()});
    EXPECT_EQ(data.numberOfNormals(), static_cast<int32_t>(radial.size()) + 2);
    int invisible = 0;
    for (int32_t e = 0; e < body.numberOfEdges(); ++e) invisible += body.edge(e).visible() ? 0 : 1;
    EXPECT_GT(invisible, 0);
    int hidden = 0;
    // A record holds a signed corner count, the label, then a normal number and a vertex number
    // for each corner, so n corners take 2n + 2 entries. The sign must be dropped before the count
    // is used to step on.
    for (int32_t i = 0; i < data.formationLength();) {
        const int32_t n = std::abs(data.formation(i));
        for (int32_t k = 0; k < n; ++k) {
            // The vertex number of corner k is at i + 3 + 2k, and a minus sign there marks the
            // edge from that corner as not drawn.
            if (data.formation(i + 3 + 2 * k) < 0) ++hidden;
        }
        i += 2 * n + 2;
    }
    // An invisible edge lies between two side faces and appears in the record of each.
    EXPECT_EQ(hidden, 2 * invisible);
}

TEST_F(BoundaryModelTest, HolesAndSeparateRegionsOfOneFacet) {
    {
        // The inner square turns the other way from the outer one, which makes it a hole in a
        // single face.
        const auto facets = flat_facet({square_corners(0, 0, 10), square_corners(3, 3, 4, true)});
        AM_Body body(*facets);
        ASSERT_EQ(body.numberOfFaces(), 1);
        const AM_Face& face = body.face(0);
        ASSERT_EQ(face.numberOfLoops(), 2);
        EXPECT_EQ(face.label(), 5);
        for (int32_t j = 0; j < 2; ++j) {
            bool closed = false;
            EXPECT_EQ(walk(*face.loop(j), closed).size(), 4u);
            EXPECT_TRUE(closed);
        }
        // The outer boundary first: its corners lie on the big square.
        bool closed = false;
        for (AM_CoEdge* c : walk(*face.loop(0), closed)) {
            const D3_Point& p = c->start()->point();
            EXPECT_TRUE(p.x() == 0 || p.x() == 10) << p.x();
        }
        const AM_VRG data(body);
        // Two loops of four corners take 2 * (2 * 4 + 2) = 20 entries, so the second record starts
        // at 10.
        ASSERT_EQ(data.formationLength(), 20);
        EXPECT_EQ(data.formation(0), 4);
        EXPECT_EQ(data.formation(1), 5);
        // The minus sign marks a further loop of the face begun by the record before, here the
        // hole.
        EXPECT_EQ(data.formation(10), -4);
        EXPECT_EQ(data.formation(11), 5);
        EXPECT_EQ(data.numberOfNormals(), 1);
    }
    {
        // Neither square contains the other and both turn the same way, so the one facet is split
        // into two faces that both keep its label and plane normal.
        const auto facets = flat_facet({square_corners(0, 0, 10), square_corners(20, 0, 10)});
        AM_Body body(*facets);
        ASSERT_EQ(body.numberOfFaces(), 2);
        for (int32_t f = 0; f < 2; ++f) {
            EXPECT_EQ(body.face(f).numberOfLoops(), 1);
            EXPECT_EQ(body.face(f).label(), 5);
            EXPECT_EQ(body.face(f).plane().normal(), D3_Vector(0, 0, 1));
        }
    }
    EXPECT_TRUE(gm_testing::sent_messages().empty());
}

TEST_F(BoundaryModelTest, OppositeFacesAcrossAnInvisibleEdgeGetTheXAxis) {
    // One triangle used from both sides, all its edges invisible.
    GM_Facets facets;
    facets.addVertex(0, 0, 0);
    facets.addVertex(1, 0, 0);
    facets.addVertex(0, 1, 0);
    for (int32_t i = 0; i < 3; ++i) facets.addEdge(i, (i + 1) % 3, 0, gm_edge_invisible);
    facets.addFacet({gm_edge_use(0, 0), gm_edge_use(1, 0), gm_edge_use(2, 0)}, 1);
    // The same three edges are used backwards and in reverse order, which gives a closed loop with
    // the opposite normal.
    facets.addFacet({gm_edge_use(2, 1), gm_edge_use(1, 1), gm_edge_use(0, 1)}, 2);
    AM_Body body(facets);
    ASSERT_EQ(body.numberOfFaces(), 2);
    // The normals (0, 0, 1) and (0, 0, -1) add up to zero, which has no direction, so the body
    // falls back on the x axis and reports no fault.
    for (AM_CoEdge* c : co_edges_of(body)) EXPECT_EQ(c->startNormal(), D3_Vector(1, 0, 0));
    EXPECT_TRUE(gm_testing::sent_messages().empty());
}

TEST_F(BoundaryModelTest, AnOpenSheetsInvisibleBorderEndsTheFan) {
    // Two triangles meeting at an invisible edge; their other edges are the
    // sheet's border, used by one facet only and invisible too.
    GM_Facets facets;
    facets.addVertex(0, 0, 0);
    facets.addVertex(1, 0, 0);
    facets.addVertex(0, 1, 0);
    facets.addVertex(1, 1, 1);
    facets.addEdge(0, 1, 0, gm_edge_invisible);
    facets.addEdge(1, 2, 0, gm_edge_invisible);  // shared
    facets.addEdge(2, 0, 0, gm_edge_invisible);
    facets.addEdge(1, 3, 0, gm_edge_invisible);
    facets.addEdge(3, 2, 0, gm_edge_invisible);
    facets.addFacet({gm_edge_use(0, 0), gm_edge_use(1, 0), gm_edge_use(2, 0)}, 1);
    // The shared edge is used from its other side, from vertex 2 to 1, and the loop goes on
    // through 3 back to 2, so both triangles turn consistently.
    facets.addFacet({gm_edge_use(1, 1), gm_edge_use(3, 0), gm_edge_use(4, 0)}, 1);
    AM_Body body(facets);
    const D3_Vector first = body.face(0).plane().normal();
    const D3_Vector second = body.face(1).plane().normal();
    // The normals are (0, 0, 1) and about (-0.58, -0.58, 0.58), so the shared unit normal is about
    // (-0.33, -0.33, 0.89).
    const D3_Vector shared = (first + second).unit();
    // At vertex 1 both faces meet; at vertex 0 only the first one.
    EXPECT_EQ(body.edge(0).coEdgeA()->startNormal(), first);
    // Edge 1 starts at vertex 1 in the first face and edge 3 starts there in the second, so the
    // two corners must carry the same normal.
    const D3_Vector at_1 = body.edge(1).coEdgeA()->startNormal();
    EXPECT_NEAR(at_1.x(), shared.x(), 1e-12);
    EXPECT_NEAR(at_1.z(), shared.z(), 1e-12);
    EXPECT_EQ(body.edge(3).coEdgeA()->startNormal(), at_1);
    // A border co-edge belongs to no face: it has no normal.
    EXPECT_TRUE(body.edge(0).coEdgeB()->loop() == nullptr);
    EXPECT_TRUE(gm_testing::sent_messages().empty());
}

TEST_F(BoundaryModelTest, AStructureNotNormalisedIsReportedAndBuilt) {
    auto facets = block_facets();
    // Takes back the stage the block's facets had reached while leaving their contents alone, so
    // the body can still be built in full after the fault.
    facets->resetStage();
    AM_Body body(*facets);
    EXPECT_TRUE(faulted("AM_Body:30"));
    EXPECT_EQ(body.numberOfFaces(), 6);

    GM_Facets empty;
    // The fault from the first body has to go, or the check that an empty structure raises none
    // would fail.
    gm_testing::sent_messages().clear();
    AM_Body nothing(empty);
    EXPECT_EQ(nothing.numberOfVertices() + nothing.numberOfEdges() + nothing.numberOfFaces(), 0);
    EXPECT_TRUE(gm_testing::sent_messages().empty());
    const AM_VRG data(nothing);
    EXPECT_EQ(data.numberOfVertices() + data.numberOfNormals() + data.formationLength(), 0);
}

TEST_F(BoundaryModelTest, TransformRefusesMirrorsAndMovesEverythingElse) {
    const auto facets = block_facets(true);
    AM_Body body(*facets);
    ASSERT_EQ(body.numberOfSurfaces(), 6);
    // Corner and plane constant are copied before any transform, to compare with after the
    // refusal.
    const D3_Point corner = body.vertex(0).point();
    const double d = body.face(0).plane().d();

    // The first nine numbers are the axes and the last three the shift. The negated x axis makes
    // this a mirror, and the shift of 5 would show in the corner if anything were moved before the
    // refusal.
    const D3_Transform mirror(std::vector<double>{-1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0});
    EXPECT_FALSE(body.transform(mirror));
    EXPECT_EQ(body.vertex(0).point(), corner);
    EXPECT_EQ(body.face(0).plane().d(), d);

    D3_Transform shift;
    shift.translate(D3_Vector(10, 20, 30));
    ASSERT_TRUE(body.transform(shift));
    for (int32_t v = 0; v < body.numberOfVertices(); ++v) {
        EXPECT_EQ(body.vertex(v).point(), facets->vertex(v) + D3_Vector(10, 20, 30));
    }
    for (int32_t f = 0; f < body.numberOfFaces(); ++f) {
        const AM_Face& face = body.face(f);
        // A shift leaves normals alone and changes only the plane's constant, which the distance
        // check below covers.
        EXPECT_EQ(face.plane().normal(), facets->facet(f).plane().normal());
        // Every moved corner lies on the moved plane.
        EXPECT_NEAR(face.plane().distance(face.loop(0)->firstCoEdge()->start()->point()), 0.0, 1e-9);
        ASSERT_NE(face.surface(), nullptr);
        // The link from the surface back to its face must survive the transform too.
        EXPECT_EQ(face.surface()->face(0), &face);
    }
}

TEST_F(BoundaryModelTest, ThePrintoutNamesEveryPartByItsPlace) {
    const auto facets = block_facets(true);
    AM_Body body(*facets);
    std::ostringstream os;
    os << body;
    const std::string text = os.str();
    // Searching backwards from position 0 can only match at the very start, so this compares the
    // beginning of the text.
    EXPECT_EQ(text.rfind("AM_Body\n[\nSURFACES:\n   AM_Surface 0 of AM_Body\n   [\n      type: FLAT\n", 0), 0u)
        << text.substr(0, 200);
    for (const char* part :
         {"FACES:\n   AM_Face 0 of AM_Body\n", "      surface: AM_Surface 0 of AM_Body\n",
          "   LOOPS:\n      AM_Loop 0 of AM_Face 0 of AM_Body\n      [\n         firstCoEdge: AM_CoEdge ",
          "         coEdgeCount: 4\n      ]", "EDGES:\n   AM_Edge 0 of AM_Body\n   [\n      visible: 1\n   COEDGES:\n",
          "      AM_CoEdge A of AM_Edge 11 of AM_Body\n      [\n         startNormal: ",
          "VERTICES:\n   AM_Vertex 0 of AM_Body\n   [\n      point: "}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(text.back(), ']');
    // A lower bound only: the body and its eight vertices, to which edges, faces, loops and
    // surfaces add more.
    EXPECT_GT(body.memoryUsage(), static_cast<int64_t>(sizeof(AM_Body) + 8 * sizeof(AM_Vertex)));
}

TEST_F(BoundaryModelTest, ACornerThatCannotBeFoundWritesZeroAndKeepsTheRecordLength) {
    // A NaN corner equals no vertex, not even its own. The facet's plane is
    // NaN too, so it projects on y and z, where its corners stay apart.
    const double nan = std::nan("");
    const auto facets = flat_facet({{D3_Point(0, 0, 0), D3_Point(0, 1, 0), D3_Point(nan, 0, 1)}});
    AM_Body body(*facets);
    ASSERT_EQ(body.numberOfFaces(), 1);
    const AM_VRG data(body);
    // One loop of three corners takes 2 * 3 + 2 = 8 entries, and the lost corner keeps its place
    // among them so that a reader can still step over the record.
    ASSERT_EQ(data.formationLength(), 8);
    EXPECT_EQ(data.formation(0), 3);
    EXPECT_EQ(data.formation(3), 1);
    EXPECT_EQ(data.formation(5), 2);
    // Vertex numbers in the record start at 1, so 0 cannot be taken for a vertex.
    EXPECT_EQ(data.formation(7), 0);
    EXPECT_TRUE(faulted("AM_VRG:78"));
    EXPECT_FALSE(faulted("AM_VRG:83"));
}

TEST_F(BoundaryModelTest, BlockGraphicsData) {
    const auto facets = block_facets();
    AM_Body body(*facets);
    const AM_VRG data(body);
    EXPECT_EQ(data.numberOfVertices(), 8);
    EXPECT_EQ(data.numberOfNormals(), 6);
    // Six faces of one loop with four corners each: 6 * (2 * 4 + 2) = 60, so the record of face f
    // starts at 10 * f.
    ASSERT_EQ(data.formationLength(), 60);
    for (int32_t f = 0; f < 6; ++f) {
        EXPECT_EQ(data.formation(10 * f), 4);
        EXPECT_EQ(data.normal(f), body.face(f).plane().normal());
        for (int32_t k = 0; k < 4; ++k) {
            // Normal numbers in the record count from 1 while normal(f) counts from 0, hence f +
            // 1.
            EXPECT_EQ(data.formation(10 * f + 2 + 2 * k), f + 1);
            // Every edge of a block is drawn, so no vertex number carries the minus sign.
            EXPECT_GT(data.formation(10 * f + 3 + 2 * k), 0);
        }
    }
    std::ostringstream os;
    data.printOn(os);
    EXPECT_NE(os.str().find("FORMATION DATA:\n4 "), std::string::npos);
}

}  // namespace
