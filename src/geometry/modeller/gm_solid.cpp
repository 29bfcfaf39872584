/*
 * Cuts a running facet structure with a solid by faceting the solid and combining the two. The
 * cutter must be placed and relabelled before combineWith, which takes it as it stands.
 */
#include <memory>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_3d_item.h"

void GM_Solid::applyAsCutTo(std::unique_ptr<GM_FacetStructure>& target, const D3_Transform* transform,
                            int32_t multiplier, int32_t offset, int32_t operation, int32_t mode,
                            const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Solid::applyAsCutTo", timing_switches().detailed_timing_on);
    // Nothing to cut: the cutter is not even faceted.
    if (target == nullptr || target->limits().isEmpty()) return;
    std::unique_ptr<GM_FacetStructure> cutter = computeFacets(*this, request);
    if (transform != nullptr) cutter->transform(*transform);
    cutter->reLabel(multiplier, offset);
    // The old target lasts until combineWith has returned, and the assignment then releases it.
    target = target->combineWith(*cutter, operation, mode);
}
