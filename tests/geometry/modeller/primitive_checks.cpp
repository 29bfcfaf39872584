/*
 * Turns an item into facets and measures the result, so that the primitive tests can share one set
 * of checks. A test gets its facets from primitive_facets, reads them with loop_of and
 * edge_use_faults, and calls normalised_volume last, because that normalises the caller's own
 * structure in place. expect_extents and text_of work on the item itself and need no facets.
 */
#include "primitive_checks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_super_facet.h"
#include "item_facets.h"

namespace gm_testing {

std::unique_ptr<GM_Facets> primitive_facets(GM_Item& item, bool surfaces) {
    GM_FacetRequest request;
    request.setWantsSurfaces(surfaces);
    return plain_facets_of(item, request);
}

std::vector<int32_t> loop_of(const GM_SuperFacet& facet) {
    std::vector<int32_t> loop;
    for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
        int32_t from = 0;
        int32_t to = 0;
        facet.vertexIndicesOfUse(i, from, to);
        loop.push_back(from);
    }
    return loop;
}

std::string edge_use_faults(const GM_Facets& facets) {
    // Two slots per edge, one for each direction it can be used in. The range check comes before
    // the slot is indexed, and the first fault found ends the search.
    std::vector<int32_t> uses(2 * static_cast<std::size_t>(facets.numberOfEdges()), 0);
    for (int32_t f = 0; f < facets.numberOfFacets(); ++f) {
        for (const int32_t use : facets.facet(f).uses()) {
            if (use < 0 || use >= static_cast<int32_t>(uses.size())) return "facet " + std::to_string(f) + " use out of range";
            ++uses[static_cast<std::size_t>(use)];
        }
    }
    for (std::size_t u = 0; u < uses.size(); ++u) {
        if (uses[u] != 1) return "use " + std::to_string(u) + " taken " + std::to_string(uses[u]) + " times";
    }
    // Reached only when each use is taken exactly once.
    if (!is_closed(facets)) return "an edge without a facet on one side";
    return {};
}

double normalised_volume(GM_Facets& facets) {
    facets.normalise(GM_Item::defaultNormalisationTolerance(), GM_Item::defaultTangentTolerance(), 2);
    return volume_of(facets);
}

std::string text_of(const GM_UserObject& object) {
    std::ostringstream os;
    object.printOn(os);
    return os.str();
}

void expect_extents(std::span<const ExtentCase> cases) {
    for (const ExtentCase& c : cases) {
        double low = 0;
        double high = 0;
        c.item->extentAlong(c.direction, c.centre, low, high);
        EXPECT_NEAR(low, c.low, 1e-9) << c.item->shortName() << " " << c.direction;
        EXPECT_NEAR(high, c.high, 1e-9) << c.item->shortName() << " " << c.direction;
    }
}

}  // namespace gm_testing
