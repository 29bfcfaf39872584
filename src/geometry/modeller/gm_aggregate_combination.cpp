/*
 * Facets the members one after another into a single composite, while limits and holes are worked
 * out over the members by free functions.
 */
#include "geometry/modeller/gm_aggregate_combination.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combination_members.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_solid_combination.h"

void GM_AggregateCombination::printOn(std::ostream& os) const {
    printHead(os, "GM_AggregateCombination");
    // With another operation the name line is left out, but head and tail are still printed.
    if (operation() == GM_ASSEMBLY || operation() == GM_CONGLOMERATION) os << gm_operation_name(operation()) << "\n";
    printTail(os);
}

D3_Limits GM_AggregateCombination::limits(const D3_Transform& transform) {
    return gm_union_of_member_limits(*this, transform);
}

bool GM_AggregateCombination::hasHoles() { return gm_any_member_has_holes(*this); }

// An assembly and a conglomeration both become a union here, and the transparency is not passed
// on.
GM_Item* GM_AggregateCombination::copyForSolidTree() const { return gm_make<GM_SolidCombination>(GM_UNION); }

std::unique_ptr<GM_FacetStructure> GM_AggregateCombination::calcFacets(const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_AggregateCombination::calcFacets", timing_switches().timing_on);
    const double tolerance = resolutionTolerance();
    auto composite = std::make_unique<GM_CompFacets>(request);
    composite->setTransparency(transparency_);
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        // The operation goes along with each part because this loop treats assembly and
        // conglomeration alike; the difference is left to the composite.
        composite->addSubstructure(getOperandFacets(i, request), operation(), tolerance);
    }
    return composite;
}
