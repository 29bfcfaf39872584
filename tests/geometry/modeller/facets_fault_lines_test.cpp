// The internal faults of a facet structure's bookkeeping name the lines
// they always have, whatever the code around them: a table of misuses and
// the message each sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_settings.h"
#include "modeller_fixture.h"

namespace {

using FacetsFaultLinesTest = gm_testing::ModellerTest;

// A triangle's outline: 3 vertices, 3 edges, no facet.
void add_triangle_outline(GM_Facets& s) {
    s.addVertex(0, 0, 0);
    s.addVertex(1, 0, 0);
    s.addVertex(0, 1, 0);
    // Edge k runs from vertex k to the next, so the loop is uses 0, 2 and 4, and the first numbers
    // not taken are vertex 3, edge 3 and use 6.
    for (int32_t k = 0; k < 3; ++k) s.addEdge(k, (k + 1) % 3, 0, gm_edge_visible);
}

// The request serves in two roles below: given to a constructor it makes a structure with a
// surface list, given to addFacet it asks for a surface for that one facet.
GM_FacetRequest with_surfaces() {
    GM_FacetRequest request;
    request.setWantsSurfaces(true);
    return request;
}

// Each misuse runs on structures of its own, and the full list of messages it sends is compared
// with the lines in its row, so an extra, missing or reordered message fails as well as a wrong
// number.
TEST_F(FacetsFaultLinesTest, EachMisuseNamesItsLine) {
    struct Case {
        const char* what;
        std::function<void()> misuse;
        std::vector<int32_t> lines;
    };
    const std::vector<Case> cases = {
        {"an edge to a missing vertex", [] {
             GM_Facets s;
             add_triangle_outline(s);
             EXPECT_EQ(s.addEdge(0, 3, 0, gm_edge_visible), -1);
         }, {92}},
        {"an edge beside a missing facet", [] {
             GM_Facets s;
             add_triangle_outline(s);
             // The outline has no facet yet, so facet 0 is missing; -1 stands for no facet on that
             // side.
             EXPECT_EQ(s.addEdge(0, 1, 0, -1, 0, gm_edge_visible), -1);
         }, {92}},
        {"a use of a missing edge", [] {
             GM_Facets s;
             add_triangle_outline(s);
             EXPECT_EQ(s.addFacet({0, 2, 6}, 1), -1);
         }, {108}},
        {"a negative use", [] {
             GM_Facets s;
             add_triangle_outline(s);
             EXPECT_EQ(s.addFacet({0, -2, 4}, 1), -1);
         }, {108}},
        {"a flat surface without a surface list", [] {
             GM_Facets s;
             add_triangle_outline(s);
             // The fault does not stop the facet: the call returns 0, the new facet's index, and
             // not -1.
             EXPECT_EQ(s.addFacet({0, 2, 4}, 1, with_surfaces()), 0);
         }, {125}},
        {"a surface without a surface list", [] {
             GM_Facets s;
             EXPECT_EQ(s.addSurface(gm_surface_flat, D3_Point(), D3_Vector(0, 0, 1), 1), -1);
         }, {138}},
        {"an edge beside a facet that went", [] {
             GM_Facets s;
             add_triangle_outline(s);
             s.addFacet(1);
             s.addEdge(0, 1, 0, -1, 0, gm_edge_visible);
             // Writing the record directly gets past the check in addEdge, so it is buildFacets
             // that meets facet 5, which does not exist.
             s.edge(3).facet0 = 5;
             s.buildFacets();
         }, {153}},
        {"a surface label outside the surfaces", [] {
             GM_Facets s(with_surfaces());
             EXPECT_EQ(s.realLabelOf(3), 3);
         }, {164}},
        {"an append to itself", [] {
             GM_Facets s;
             add_triangle_outline(s);
             s.append(s);
         }, {224}},
        {"an append of surfaces to a structure without", [] {
             GM_Facets s;
             const GM_Facets other(with_surfaces());
             // Two faults are expected, in this order, even though the structure appended is
             // empty.
             s.append(other);
         }, {227, 253}},
        {"an append without surfaces to a structure with", [] {
             GM_Facets s(with_surfaces());
             const GM_Facets other;
             s.append(other);
         }, {228}},
        {"surfaces copied from a structure without", [] {
             GM_Facets s(with_surfaces());
             const GM_Facets other;
             s.copySurfaces(other, false);
         }, {257}},
    };
    for (const Case& c : cases) {
        // A fresh fault budget for each case.
        gm_settings() = GM_Settings{};
        gm_set_message_callback(gm_testing::collect_message);
        // Messages left from the case before would otherwise be compared with this one's lines.
        gm_testing::sent_messages().clear();
        c.misuse();
        std::vector<std::string> expected;
        for (const int32_t line : c.lines) {
            expected.push_back("Internal fault detected, please report: GM_Facets:" + std::to_string(line));
        }
        std::vector<std::string> sent;
        for (const gm_testing::SentMessage& m : messages()) sent.push_back(m.text);
        EXPECT_EQ(sent, expected) << c.what;
    }
}

}  // namespace
