// A router-made reducer chosen again from its specification until the
// specification's reducer rule holds, the end that meets its neighbour
// staying where it was.
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/trial_connector.h"

namespace {

constexpr int kNoReducerObeysRule = 820;

bool kept_end(const RR_PipingComponent& reducer, bool atLeave, D3_Point& at) {
    return atLeave ? reducer.getLeavePosition(at) : reducer.getArrivePosition(at);
}

}  // namespace

void RR_PipingComponent::applyReducerRule(bool atLeave) {
    if (testRule(krv::placement::kReducerRule)) return;
    D3_Point before;
    const bool known = kept_end(*this, atLeave, before);
    const D3_Point position = getPosition();
    RR_TrialConnector connector(this);
    bool holds = false;
    while (!holds && connector.nextSpecification() != nullptr) holds = testRule(krv::placement::kReducerRule);
    if (!holds) {
        connector.retrySpecification();
        krv::rr_reportMessage(kNoReducerObeysRule, "No reducer obeying rule found", element());
        return;
    }
    D3_Point after;
    if (known && kept_end(*this, atLeave, after)) setPosition(position + (before - after));
}
