// The reducer that joins two bores of a branch is found by trying the
// specification's reducers at the downstream bore; the first whose other end
// meets the upstream bore is kept, so that a reducer chosen for one bore
// alone cannot leave a step in the line it was meant to close.
#include <memory>

#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/trial_connector.h"
#include "piping/router/services/rule_services.h"
#include "system/text/name_codes.h"

RR_PipingComponent* RR_Branch::selectReducer(RR_PipingComponent* after, double fromBore, double toBore) {
    constexpr int kReducer = krv::name_code("REDU");
    // End 0 makes the trial reducer just after the component, or as the
    // branch's first member when there is none.
    auto connector = after != nullptr ? std::make_unique<RR_TrialConnector>(after, 0, kReducer, toBore)
                                      : std::make_unique<RR_TrialConnector>(this, 0, kReducer, toBore);
    for (RR_PipingComponent* reducer = connector->nextSpecification(); reducer != nullptr;
         reducer = connector->nextSpecification()) {
        if (rr_sameNominalBore(reducer->getArriveBore(), fromBore) && rr_sameNominalBore(reducer->getLeaveBore(), toBore))
            return connector->release();
    }
    return nullptr;
}
