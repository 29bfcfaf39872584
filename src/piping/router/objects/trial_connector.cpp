// Trying components out is not built: no trial component is ever made.
#include "piping/router/objects/trial_connector.h"

#include "piping/router/objects/router_components.h"

RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* component, int end) : component_(component), end_(end) {}
RR_TrialConnector::RR_TrialConnector(RR_Branch* branch, int end) : branch_(branch), end_(end) {}
RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* existing) : trial_(existing) {}
RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* component, int end, int type, double bore)
    : component_(component), end_(end), current_type_(type), bore_(bore) {}
RR_TrialConnector::RR_TrialConnector(RR_Branch* branch, int end, int type, double bore)
    : branch_(branch), end_(end), current_type_(type), bore_(bore) {}
RR_TrialConnector::~RR_TrialConnector() = default;
RR_PipingComponent* RR_TrialConnector::nextConnector(bool& tube) {
    tube = false;
    return nullptr;
}
RR_PipingComponent* RR_TrialConnector::nextSpecification() { return nullptr; }
RR_PipingComponent* RR_TrialConnector::retrySpecification() { return nullptr; }
RR_PipingComponent* RR_TrialConnector::release() {
    RR_PipingComponent* kept = trial_;
    trial_ = nullptr;
    return kept;
}
bool RR_TrialConnector::advanceType() { return false; }
bool RR_TrialConnector::createTrialComponent() { return false; }
bool RR_TrialConnector::selectSpecificationDirectly() { return false; }
bool RR_TrialConnector::fetchCandidates() { return false; }
void RR_TrialConnector::applyCandidate() {}
void RR_TrialConnector::discardTrialComponent() {}
void RR_TrialConnector::flipReducerToBore() {}
bool RR_TrialConnector::isReducerTrial() const { return false; }
