// A router-made reducer chosen again from its specification until the
// specification's reducer rule holds, the end that meets its neighbour
// staying where it was.
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/trial_connector.h"

namespace {

constexpr int kNoReducerObeysRule = 820;

}  // namespace

void RR_PipingComponent::applyReducerRule(bool atLeave) {
    const int kept = atLeave ? 0 : 1;
    if (testRule(krv::placement::kReducerRule)) return;
    D3_Point before;
    const bool known = rr_pointAtEnd(*this, kept, before);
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
    if (known && rr_pointAtEnd(*this, kept, after)) setPosition(position + (before - after));
}
