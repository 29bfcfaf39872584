/*
 * Checks the calls that hand out facet and edge data, in the by-reference krv forms and the gm_
 * forms, and the making of a body from an item. Each test creates items, usually turns them into
 * facet structures through user_facets, then queries those by id. Output arrays and counts start
 * at marker values, so a refused call can be shown to have written nothing. Messages gather in a
 * shared list, so a test clears it before counting them or reads just the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_forms_facet_data.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_super_facet.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using FacetDataTest = gm_testing::ModellerTest;
using gm_testing::item_of;

// The id returned is that of the facet structure, not of the item passed in; the solid facet
// queries refuse a box's own id.
int32_t user_facets(int32_t id) { return gm_CreateFacetStructure(id); }

// The label 7 is in force just while the box is created and turns up later as the second integer
// of each facet's record. Setting it back to 0 keeps it off items made afterwards.
int32_t box_facets_at_label_7() {
    gm_SetDefaultLabel(7);
    const int32_t box = gm_CreateBox(100, 200, 300);
    gm_SetDefaultLabel(0);
    return user_facets(box);
}

// Output arrays and counts for one GMQFAC call. The sizes given to the constructor are the room
// the call is offered, and the fills of -9 and -1 are values that real counts and vertex numbers
// do not take.
struct FacetArrays {
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<int32_t> formation;
    int32_t vertexCount = -1;
    int32_t normalCount = -1;
    int32_t formationCount = -1;

    FacetArrays(std::size_t v, std::size_t n, std::size_t f) : vertices(v, -9.f), normals(n, -9.f), formation(f, -9) {}
    void query(int32_t id) { krv::GMQFAC(id, vertices, vertexCount, normals, normalCount, formation, formationCount); }
    // An empty array passes its check whatever happened, so with sizes 0, 0, 0 the answer rests on
    // the three counts still being -1.
    bool untouched() const {
        auto all = [](const auto& a, auto v) { return std::all_of(a.begin(), a.end(), [&](auto x) { return x == v; }); };
        return all(vertices, -9.f) && all(normals, -9.f) && all(formation, -9) && vertexCount == -1 &&
               normalCount == -1 && formationCount == -1;
    }
};

TEST_F(FacetDataTest, BoxFacetDataThroughTheReferenceForms) {
    int32_t id = box_facets_at_label_7();
    int32_t facets = 0, vertices = 0, edges = 0;
    krv::GMQNFC(id, facets, vertices, edges);
    EXPECT_EQ(facets, 6);
    EXPECT_EQ(vertices, 8);
    EXPECT_EQ(edges, 12);

    // Exact sizes for a box: 8 vertices by 3 is 24, 6 normals by 3 is 18, and 6 facets by 10
    // integers is 60.
    FacetArrays out(24, 18, 60);
    out.query(id);
    ASSERT_EQ(out.vertexCount, 24);
    ASSERT_EQ(out.normalCount, 18);
    ASSERT_EQ(out.formationCount, 60);
    EXPECT_EQ(out.normals, (std::vector<float>{0, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0}));
    const auto& held = static_cast<const GM_Facets&>(*static_cast<GM_3DItem&>(item_of(id)).userFacets());
    for (int32_t f = 0; f < 6; ++f) {
        // A record of a four-cornered facet is 10 integers: the corner count, the label, then a
        // normal number and a vertex number for each corner. Facet 2 thus starts at integer 20,
        // and its corners all name normal 3, as numbers count from 1.
        const int32_t* record = &out.formation[static_cast<std::size_t>(10 * f)];
        EXPECT_EQ(record[0], 4);
        EXPECT_EQ(record[1], 7);
        std::vector<int32_t> corners;
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(record[2 + 2 * k], f + 1);
            // The number must be positive before 1 is taken off, since the result indexes both the
            // held vertices and the written ones.
            ASSERT_GT(record[3 + 2 * k], 0);
            corners.push_back(record[3 + 2 * k] - 1);
            const D3_Point& p = held.vertex(corners.back());
            const float* written = &out.vertices[static_cast<std::size_t>(3 * corners.back())];
            EXPECT_EQ(written[0], static_cast<float>(p.x()));
            EXPECT_EQ(written[2], static_cast<float>(p.z()));
        }
        // The face's loop in order, whichever corner it starts at.
        std::vector<int32_t> loop = gm_testing::loop_of(held.facet(f));
        ASSERT_EQ(loop.size(), 4u);
        const auto at = std::find(loop.begin(), loop.end(), corners[0]);
        ASSERT_NE(at, loop.end());
        // Turning the loop to start at the written first corner leaves its direction alone: 3, 0,
        // 1, 2 becomes 0, 1, 2, 3 when the record starts at 0, while a reversed face would still
        // differ.
        std::rotate(loop.begin(), at, loop.end());
        EXPECT_EQ(loop, corners);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(FacetDataTest, EveryArrayOneShortIsRefusedWithNothingWritten) {
    int32_t id = box_facets_at_label_7();
    struct Case {
        std::size_t vertices, normals, formation;
        const char* text;
    };
    // The first three rows each leave one array a single element short. The last leaves all three
    // short and expects just the vertex message, so the vertex array is the first to be reported.
    const Case cases[] = {
        {23, 18, 60, "GMQFAC - Vertex array size too small"},
        {24, 17, 60, "GMQFAC - Normal array size too small"},
        {24, 18, 59, "GMQFAC - Formation array size too small"},
        {0, 0, 0, "GMQFAC - Vertex array size too small"},
    };
    for (const Case& c : cases) {
        gm_testing::sent_messages().clear();
        FacetArrays out(c.vertices, c.normals, c.formation);
        out.query(id);
        EXPECT_TRUE(out.untouched()) << c.text;
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].code, 2300);
        EXPECT_EQ(messages()[0].text, c.text);
    }
    // Larger arrays keep what lies beyond the data.
    FacetArrays roomy(30, 20, 70);
    roomy.query(id);
    EXPECT_EQ(roomy.formationCount, 60);
    // Element 60 is the first past the 60 integers written, so it must still hold the fill.
    EXPECT_EQ(roomy.formation[60], -9);
    EXPECT_EQ(roomy.vertices[24], -9.f);
}

TEST_F(FacetDataTest, BadIdsAndWrongKinds) {
    const int32_t straight = gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(10, 0, 0));
    int32_t box = gm_CreateBox(1, 2, 3);
    const int32_t lines = user_facets(straight);
    struct Case {
        int32_t id;
        const char* text;
    };
    // An edge-only structure and a box without facets are existing items of the wrong kind and get
    // one message; ids that name no item get another.
    const Case cases[] = {
        {lines, "GMQNFC/gm_QueryFacetDataSize - Invalid Solid/Complex Facet Structure id"},
        {box, "GMQNFC/gm_QueryFacetDataSize - Invalid Solid/Complex Facet Structure id"},
        {0, "GMQNFC/gm_QueryFacetDataSize - Invalid 3-D Item id"},
        {987654, "GMQNFC/gm_QueryFacetDataSize - Invalid 3-D Item id"},
    };
    for (Case c : cases) {  // by value: the forms take the id by reference
        gm_testing::sent_messages().clear();
        int32_t facets = -1, vertices = -1, edges = -1;
        krv::GMQNFC(c.id, facets, vertices, edges);
        // Three counts still at -1 add up to -3: the size query leaves them alone on a bad id,
        // unlike the data query below, which sets its counts to 0.
        EXPECT_EQ(facets + vertices + edges, -3);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].code, 2000);
        EXPECT_EQ(messages()[0].text, c.text);
        // The data forms answer empty data with zero counts and no size message.
        gm_testing::sent_messages().clear();
        FacetArrays out(0, 0, 0);
        out.query(c.id);
        EXPECT_EQ(out.vertexCount + out.normalCount + out.formationCount, 0);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].code, 2000);
    }
    gm_testing::sent_messages().clear();
    int32_t points = -1, edges = -1;
    krv::GMQNED(box, points, edges);
    EXPECT_EQ(points + edges, -2);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "GMQNED/gm_QueryEdgeDataSize - Invalid Facet Structure id");
    std::vector<D3_Point> list{D3_Point(1, 1, 1)};
    std::vector<int32_t> pairs;
    gm_QueryEdgeData(box, list, pairs);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(pairs.empty());
    EXPECT_EQ(messages().back().text, "GMQEDG/gm_QueryEdgeData - Invalid Facet Structure id");
}

TEST_F(FacetDataTest, EdgeDataOfLinesAndOfASolid) {
    int32_t lines = user_facets(gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(10, 0, 0)));
    int32_t points = 0, edges = 0;
    krv::GMQNED(lines, points, edges);
    EXPECT_EQ(points, 2);
    EXPECT_EQ(edges, 1);
    std::vector<float> xyz(6, -9.f);
    std::vector<int32_t> pairs(2, -9);
    int32_t xyzCount = -1, pairCount = -1;
    krv::GMQEDG(lines, xyz, xyzCount, pairs, pairCount);
    EXPECT_EQ(xyzCount, 6);
    EXPECT_EQ(pairCount, 2);
    EXPECT_EQ(pairs, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(xyz, (std::vector<float>{0, 0, 0, 10, 0, 0}));

    // The line needs 6 floats and 2 integers, so 5 and then 1 are each one too few. The counts
    // staying at -1 give the sum of -2.
    for (const auto& [p, q, text] : {std::tuple{5, 2, "GMQEDG - Vertex array size too small"},
                                     std::tuple{6, 1, "GMQEDG - Formation array size too small"}}) {
        std::vector<float> small_points(static_cast<std::size_t>(p), -9.f);
        std::vector<int32_t> small_pairs(static_cast<std::size_t>(q), -9);
        int32_t a = -1, b = -1;
        krv::GMQEDG(lines, small_points, a, small_pairs, b);
        EXPECT_EQ(a + b, -2);
        EXPECT_EQ(messages().back().code, 2300);
        EXPECT_EQ(messages().back().text, text);
    }

    // A solid has no lines; its facet data holds its faces.
    int32_t solid = box_facets_at_label_7();
    krv::GMQNED(solid, points, edges);
    EXPECT_EQ(points + edges, 0);
    int32_t a = -1, b = -1;
    krv::GMQEDG(solid, xyz, a, pairs, b);
    EXPECT_EQ(a + b, 0);
}

TEST_F(FacetDataTest, ComplexItemsNumberEachPartsPointsAfterTheEarlierOnes) {
    auto* combination = gm_make<GM_ComplexCombination>();
    for (double y : {0.0, 5.0}) {
        GM_Item::addMember(*combination, item_of(gm_CreateStraight(D3_Point(0, y, 0), D3_Point(10, y, 0))), nullptr);
    }
    const int32_t id = user_facets(combination->id());
    ASSERT_TRUE(item_of(id).isOfType(13));
    int32_t points = 0, edges = 0;
    gm_QueryEdgeDataSize(id, points, edges);
    EXPECT_EQ(points, 4);
    EXPECT_EQ(edges, 2);
    // Appending to a list that already holds a point counts it too.
    std::vector<D3_Point> list{D3_Point(9, 9, 9)};
    // The list already holds one point, so the first line's ends become points 2 and 3 and the
    // second's 4 and 5. The -1 already in the pairs must survive.
    std::vector<int32_t> pairs{-1};
    gm_QueryEdgeData(id, list, pairs);
    EXPECT_EQ(pairs, (std::vector<int32_t>{-1, 2, 3, 4, 5}));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3], D3_Point(0, 5, 0));
    std::vector<float> xyz(12);
    std::vector<int32_t> four(4);
    int32_t a = 0, b = 0;
    // The by-reference form cannot take the const id, so it gets a copy.
    int32_t held = id;
    krv::GMQEDG(held, xyz, a, four, b);
    EXPECT_EQ(four, (std::vector<int32_t>{1, 2, 3, 4}));
    // Without solid facets there is no facet data, and no fault.
    int32_t facets = -1, vertices = -1;
    // The edge count still holds 2 from the earlier query, so a sum of 0 also shows that it was
    // overwritten.
    gm_QueryFacetDataSize(id, facets, vertices, edges);
    EXPECT_EQ(facets + vertices + edges, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FacetDataTest, CreateBodyOfSolidsOnly) {
    gm_testing::JournalCapture journal;
    const int32_t box = gm_CreateBox(100, 200, 300);
    // Drops what creating the box wrote, so that the single line counted below belongs to
    // gm_CreateBody.
    journal.clear();
    const std::unique_ptr<AM_Body> body = gm_CreateBody(box);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->numberOfFaces(), 6);
    EXPECT_EQ(body->numberOfSurfaces(), 6);
    ASSERT_EQ(journal.lines().size(), 1u);
    EXPECT_EQ(journal.lines()[0].rfind("gmdcbd", 0), 0u);

    const int32_t curve = gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    EXPECT_EQ(gm_CreateBody(curve), nullptr);
    EXPECT_EQ(last_text(), "gm_CreateBody - Invalid Solid/Complex id");
    journal.clear();
    EXPECT_EQ(gm_CreateBody(-4), nullptr);
    EXPECT_EQ(journal.lines().size(), 1u) << "the journal line comes before the checks";

    // The printout reaches the listing.
    std::ostringstream listing;
    // The stream is a local, so the shared pointer to it must be set back to null before the test
    // ends, or later output would go through a dangling pointer.
    gm_output_streams().listing = &listing;
    int32_t id = box;
    krv::GMDCBD(id);
    gm_output_streams().listing = nullptr;
    EXPECT_EQ(listing.str().rfind("AM_Body\n[\nSURFACES:\n", 0), 0u);
    EXPECT_EQ(listing.str().substr(listing.str().size() - 2), "]\n");
}

}  // namespace
