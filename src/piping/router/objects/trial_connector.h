#pragma once
// Tries database components out next to a piping component or at a branch
// end: a trial component of a type is made, its specification component
// chosen, and it is kept or taken away again. Either it walks the
// connector types that may meet the end (tube, gasket, flange and the
// others) offering the first of each whose specification suits, or it
// offers one type's specification candidates one after another.
// Implemented in trial_connector.cpp.
#include <vector>

#include "database/objects/db_ref.h"

class RR_Branch;
class RR_PipingComponent;

class RR_TrialConnector {
public:
    // Next to the component: end 1 its leave end, 0 its arrive end.
    RR_TrialConnector(RR_PipingComponent* component, int end);
    // At the branch's tail (end 1) or head (0).
    RR_TrialConnector(RR_Branch* branch, int end);
    // The specification candidates of a component that exists already;
    // the connector never deletes it.
    explicit RR_TrialConnector(RR_PipingComponent* existing);
    // The specification candidates of a new component of the type (a noun
    // code) at the bore.
    RR_TrialConnector(RR_PipingComponent* component, int end, int type, double bore);
    RR_TrialConnector(RR_Branch* branch, int end, int type, double bore);
    // A trial component still on trial goes from the database.
    virtual ~RR_TrialConnector();
    RR_TrialConnector(const RR_TrialConnector&) = delete;
    RR_TrialConnector& operator=(const RR_TrialConnector&) = delete;

    // The next acceptable trial component of the connection search; null
    // when none is left, or with tube set when the type in turn is a plain
    // tube (nothing is made for it; the next call goes on past it).
    RR_PipingComponent* nextConnector(bool& tube);
    // The trial component with the next specification candidate; null when
    // both passes are used up.
    RR_PipingComponent* nextSpecification();
    // The direct choice made again on the trial component, else the first
    // candidate again.
    RR_PipingComponent* retrySpecification();
    // The caller keeps the trial component: the connector lets it be.
    RR_PipingComponent* release();

    // Noun code of the type being tried; 0 for none.
    int currentType() const { return current_type_; }
    bool isOpenEnd() const { return open_end_; }
    bool isSecondPass() const { return second_pass_; }
    double bore() const { return bore_; }

    // The type after the current one in the connection search; false when
    // the order is exhausted.
    bool advanceType();
    bool createTrialComponent();
    bool selectSpecificationDirectly();
    bool fetchCandidates();
    void applyCandidate();

private:
    void discardTrialComponent();
    // A reducer's leave bore made the wanted one by turning it end for end.
    void flipReducerToBore();
    bool isReducerTrial() const;

    RR_PipingComponent* component_ = nullptr;
    RR_Branch* branch_ = nullptr;
    int owner_type_ = 0;
    bool open_end_ = false;
    int end_ = 0;
    int current_type_ = 0;
    RR_PipingComponent* trial_ = nullptr;
    bool owns_trial_ = false;
    double bore_ = 0.0;
    std::vector<DB_Ref> candidates_;
    int candidate_count_ = -1;
    int candidate_index_ = 0;
    bool second_pass_ = false;
};
