#include "geometry/modeller/gm_aggregate_combination.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combination_members.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"

void GM_AggregateCombination::printOn(std::ostream& os) const {
    printHead(os, "GM_AggregateCombination");
    if (operation_ == GM_ASSEMBLY || operation_ == GM_CONGLOMERATION) os << gm_operation_name(operation_) << "\n";
    printTail(os);
}

int32_t GM_AggregateCombination::memoryUse() const {
    return static_cast<int32_t>(sizeof(GM_AggregateCombination)) + ownMemoryUse();
}

D3_Limits GM_AggregateCombination::limits(const D3_Transform& transform) {
    return gm_union_of_member_limits(*this, transform);
}

bool GM_AggregateCombination::hasHoles() { return gm_any_member_has_holes(*this); }

bool GM_AggregateCombination::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_AggregateCombination*>(&other);
    return same != nullptr && same->operation_ == operation_;
}

GM_Item* GM_AggregateCombination::copy() const { return gm_make<GM_AggregateCombination>(*this); }

GM_Item* GM_AggregateCombination::copyForSolidTree() const { return gm_make<GM_SolidCombination>(GM_UNION); }

std::unique_ptr<GM_FacetStructure> GM_AggregateCombination::calcFacets(const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_AggregateCombination::calcFacets", timing_switches().timing_on);
    const double tolerance = resolutionTolerance();
    auto composite = std::make_unique<GM_CompFacets>(request);
    composite->setTransparency(transparency_);
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        composite->addSubstructure(getOperandFacets(i, request), operation_, tolerance);
    }
    return composite;
}
