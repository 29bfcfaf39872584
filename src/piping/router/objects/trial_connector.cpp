// The connector types are walked in a fixed order; a trial component that
// is neither taken nor released goes from the database with the connector,
// so that a failed trial leaves nothing behind.
#include "piping/router/objects/trial_connector.h"

#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kTube = krv::name_code("TUBE");
constexpr int kGasket = krv::name_code("GASK");
constexpr int kFlange = krv::name_code("FLAN");
constexpr int kBlindFlange = krv::name_code("FBLI");
constexpr int kCap = krv::name_code("CAP");
constexpr int kStubEnd = krv::name_code("LJSE");
constexpr int kWeld = krv::name_code("WELD");
constexpr int kReducer = krv::name_code("REDU");
constexpr int kBranchEnd = krv::name_code("BRAN");

// A tail with nothing to meet: no component at it and a connection type
// that is unset or needs no connection component.
bool is_open_tail(const DB_Element& branch) {
    if (branch.isNull()) return false;
    DB_Element tail;
    if (branch->getAtt(*ATT_TREF, tail) && !tail.isNull()) return false;
    int connection = 0;
    if (!branch->getAtt(*ATT_TCON, connection)) connection = 0;
    return connection == 0 || connection == kNoConnectionType;
}

// A missing component or type gives 0, which advanceType never matches, so an unknown owner
// excludes no connector type.
int type_of(const RR_PipingComponent* component) {
    const DB_Noun* noun = component == nullptr ? nullptr : component->type();
    return noun == nullptr ? 0 : noun->hashValue();
}

// The shop flag that goes with the specification reference just written.
bool write_shop(RR_PipingComponent& component) {
    std::string text;
    // The flag is read through the SPWD reference and only the exact text TRUE counts. A failed
    // read writes false, so the flag of an earlier candidate does not linger.
    const bool shop = component.element()->getAtt(*ATT_SPWD, *ATT_SHOP, text) && text == "TRUE";
    return component.putAtt(*ATT_SHOP, shop);
}

}  // namespace

// Next to a component, end 1 works before it (its arrive bore), end 0
// after it (its leave bore), as the connection operations count their ends.
RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* component, int end)
    : component_(component), owner_type_(type_of(component)), end_(end) {
    if (component_ == nullptr) return;
    bore_ = end == 1 ? component_->getArriveBore() : component_->getLeaveBore();
    // Only the last component in the branch's list can face the open tail; one with a successor
    // has something to meet.
    open_end_ = end == 0 && component_->nextObject() == nullptr && is_open_tail(component_->owner());
}

RR_TrialConnector::RR_TrialConnector(RR_Branch* branch, int end) : branch_(branch), owner_type_(kBranchEnd), end_(end) {
    if (branch_ == nullptr) return;
    bore_ = end == 1 ? branch_->getTailBore() : branch_->getHeadBore();
    open_end_ = end == 1 && is_open_tail(branch_->element());
}

// owns_trial_ stays false, which is what protects the existing element in discardTrialComponent.
// Index -1 makes the first nextSpecification call step to 0 and fetch the candidate list, with no
// direct choice before it.
RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* existing)
    : owner_type_(type_of(existing)), current_type_(type_of(existing)), trial_(existing), candidate_index_(-1) {
    if (trial_ != nullptr) bore_ = trial_->getLeaveBore();
}

RR_TrialConnector::RR_TrialConnector(RR_PipingComponent* component, int end, int type, double bore)
    : component_(component), owner_type_(type_of(component)), end_(end), current_type_(type), bore_(bore),
      candidate_index_(-1) {}

RR_TrialConnector::RR_TrialConnector(RR_Branch* branch, int end, int type, double bore)
    : branch_(branch), owner_type_(kBranchEnd), end_(end), current_type_(type), bore_(bore), candidate_index_(-1) {}

RR_TrialConnector::~RR_TrialConnector() { discardTrialComponent(); }

RR_PipingComponent* RR_TrialConnector::release() {
    RR_PipingComponent* kept = trial_;
    trial_ = nullptr;
    owns_trial_ = false;
    return kept;
}

void RR_TrialConnector::discardTrialComponent() {
    if (trial_ != nullptr && owns_trial_) {
        // The element is deleted through its wrapper, so it has to go first; deleting the wrapper
        // then unlinks it from the owner's list.
        trial_->deleteElement();
        delete trial_;
    }
    trial_ = nullptr;
    owns_trial_ = false;
}

// The order is tube, gasket, flange, stub end, weld; at an open end blind flange and cap come
// between gasket and flange. The owner's own type is skipped: beside a gasket, tube is followed
// directly by flange, and beside a weld the walk ends after the stub end. Exhaustion resets the
// type to 0, so a further call would start again at tube. Reducers are not in the walk and come in
// only through a constructor.
bool RR_TrialConnector::advanceType() {
    do {
        switch (current_type_) {
            case kTube: current_type_ = kGasket; break;
            case kGasket: current_type_ = open_end_ ? kBlindFlange : kFlange; break;
            case kBlindFlange: current_type_ = kCap; break;
            case kCap: current_type_ = kFlange; break;
            case kFlange: current_type_ = kStubEnd; break;
            case kStubEnd: current_type_ = kWeld; break;
            case kWeld: current_type_ = 0; return false;
            default: current_type_ = kTube; break;
        }
    } while (current_type_ == owner_type_);
    return true;
}

bool RR_TrialConnector::createTrialComponent() {
    if (current_type_ == kTube) {
        // With a count of -1 the next index is already past the end, so nextConnector moves on to
        // the type after the tube.
        candidate_count_ = -1;
        return true;
    }
    discardTrialComponent();
    if (component_ != nullptr)
        trial_ = component_->createAdjacentComponent(current_type_, end_ == 1);
    else if (branch_ != nullptr)
        trial_ = branch_->createMemberComponent(current_type_, end_);
    owns_trial_ = trial_ != nullptr;
    return trial_ != nullptr;
}

bool RR_TrialConnector::isReducerTrial() const { return current_type_ == kReducer; }

bool RR_TrialConnector::selectSpecificationDirectly() {
    if (current_type_ == kTube) return true;
    if (trial_ == nullptr) return false;
    if (isReducerTrial()) {
        std::vector<DB_Ref> chosen;
        // The reducer choice depends on the wanted bore and on the pass number, so the second pass
        // can ask the specification again on other terms.
        if (!rr_chooseComponent(*trial_, bore_, second_pass_ ? 2 : 1, chosen) || chosen.empty()) return false;
        candidate_count_ = 1;
        if (!trial_->putAtt(*ATT_SPRE, DB_Element(chosen.front()))) return false;
        trial_->completeSpecChoice();
        return write_shop(*trial_);
    }
    if (!trial_->chooseFromSpec()) return false;
    // The count of 1 keeps this type in turn. After a direct choice the index is -1, so the next
    // call steps to 0, finds 0 below 1 and fetches the full list; a count of 0 left by an earlier
    // type would make nextConnector drop this one.
    candidate_count_ = 1;
    trial_->completeSpecChoice();
    return true;
}

bool RR_TrialConnector::fetchCandidates() {
    candidates_.clear();
    candidate_count_ = 0;
    if (current_type_ == kTube || trial_ == nullptr) return false;
    int count = 0;
    if (!rr_chooseComponents(*trial_, bore_, second_pass_ ? 2 : 1, component_, candidates_, count)) {
        candidates_.clear();
        return false;
    }
    candidate_count_ = static_cast<int>(candidates_.size());
    return candidate_count_ > 0;
}

void RR_TrialConnector::flipReducerToBore() {
    if (trial_ == nullptr || !isReducerTrial()) return;
    // Wanted bore 100 and a reducer leaving at 50: the bores differ, so it is turned to leave at
    // 100. A second call then finds them equal and does nothing, which lets nextSpecification call
    // this again after applyCandidate.
    if (!rr_sameNominalBore(trial_->getLeaveBore(), bore_)) trial_->flip();
}

void RR_TrialConnector::applyCandidate() {
    if (current_type_ == kTube || trial_ == nullptr) return;
    if (candidate_index_ < 0 || candidate_index_ >= static_cast<int>(candidates_.size())) return;
    trial_->putAtt(*ATT_SPRE, DB_Element(candidates_[static_cast<std::size_t>(candidate_index_)]));
    write_shop(*trial_);
    flipReducerToBore();
    trial_->completeSpecChoice();
}

RR_PipingComponent* RR_TrialConnector::nextConnector(bool& tube) {
    tube = false;
    for (;;) {
        // Index and count carry the search from call to call. A failed fetch leaves the count at
        // 0, so the next step of the index runs past it, discards the trial component and takes
        // the next type.
        ++candidate_index_;
        if (candidate_index_ >= candidate_count_) {
            discardTrialComponent();
            if (!advanceType()) return nullptr;
            if (current_type_ == kTube) {
                candidate_count_ = -1;
                tube = true;
                return nullptr;
            }
            if (!createTrialComponent()) return nullptr;
            candidate_index_ = -1;
            if (selectSpecificationDirectly()) return trial_;
            candidate_index_ = 0;
        }
        // A type whose specification offers nothing gives way to the next.
        if (candidate_index_ == 0 && !fetchCandidates()) continue;
        applyCandidate();
        // A listed candidate must keep the bore and run straight; otherwise the loop steps to the
        // next one on the same trial component.
        if (!trial_->isReducing() && trial_->isStraight()) return trial_;
    }
}

RR_PipingComponent* RR_TrialConnector::nextSpecification() {
    if (current_type_ == 0) return nullptr;
    // For a new component whose direct choice succeeds and whose list holds three, the calls give
    // the direct choice, then candidates 0, 1 and 2. The next index, 3, starts the second pass,
    // which runs the same way, and null follows when that is used up too.
    if (trial_ == nullptr) {
        if (!createTrialComponent() || trial_ == nullptr) return nullptr;
        if (selectSpecificationDirectly()) {
            flipReducerToBore();
            return trial_;
        }
    }
    ++candidate_index_;
    const bool fetched = candidate_index_ == 0 ? fetchCandidates() : true;
    if (fetched && candidate_index_ < candidate_count_) {
        applyCandidate();
    } else {
        if (second_pass_) return nullptr;
        second_pass_ = true;
        candidate_index_ = -1;
        if (!selectSpecificationDirectly()) {
            candidate_index_ = 0;
            if (!fetchCandidates()) return nullptr;
            applyCandidate();
        }
    }
    flipReducerToBore();
    return trial_;
}

RR_PipingComponent* RR_TrialConnector::retrySpecification() {
    if (current_type_ == 0 || trial_ == nullptr) return nullptr;
    if (!selectSpecificationDirectly()) {
        // Back to -1, so that nextSpecification steps to 0 and fetches the list afresh, still in
        // the current pass.
        candidate_index_ = -1;
        return nextSpecification();
    }
    flipReducerToBore();
    return trial_;
}
