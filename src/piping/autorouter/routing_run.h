#pragma once
// One routing run: the branches and pipes one command hands the router, the
// order in which they can be routed (a branch whose end hangs on another
// comes after it), and the routing itself. The run owns every branch object
// it makes.
// Implemented in routing_run.cpp, connected_branches.cpp.
#include <cstddef>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/objects/db_element.h"

class RR_Branch;
class RR_MUVOComponent;

// Result codes of the run.
inline constexpr int kRunDone = 8;
inline constexpr int kRunWaiting = 5;
inline constexpr int kRunNoBranchObject = 4;
inline constexpr int kRunBranchInvalid = 6;
inline constexpr int kRunHalfPlaced = 7;
inline constexpr int kRunNotMultiport = 10;
inline constexpr int kRunSomeUnordered = 0;

class RR_ToBeRouted {
public:
    RR_ToBeRouted();
    virtual ~RR_ToBeRouted();
    RR_ToBeRouted(const RR_ToBeRouted&) = delete;
    RR_ToBeRouted& operator=(const RR_ToBeRouted&) = delete;

    int reset();
    void addBranch(const DB_Element& element);
    void addPipe(const DB_Element& element);
    int prioritiseBranches();
    // The null element after the last.
    DB_Element nextBranch();
    bool getWorkPointName(int index, std::string& text);
    int addConnectedBranches();
    int routeAll();

    std::size_t orderedCount() const { return order_.size(); }
    std::size_t pendingCount() const { return pending_.size(); }

    // What one end of a branch needs before its position can be derived:
    // nothing more than its code, or the element of a branch that must be
    // in the routing order first (8 once it is, 5 until then). Nothing the
    // ordering does changes it, so each end is asked once.
    struct EndNeed {
        int code = kRunDone;
        bool waits = false;
        DB_Element on;
    };

private:
    using Owned = std::unique_ptr<RR_Branch>;

    struct Pending {
        Owned branch;
        EndNeed head;
        EndNeed tail;
    };

    int tryBranch(const DB_Element& element);
    int makeBranch(const DB_Element& element, Pending& made);
    EndNeed headNeed(RR_Branch& branch);
    EndNeed tailNeed(RR_Branch& branch);
    EndNeed endNeed(RR_Branch& branch, RR_MUVOComponent* component, bool at_tail);
    int answer(const EndNeed& need) const;
    int orderPendingBranches();
    int orderByPasses();
    int orderByReadiness();
    bool isBranchToRoute(const DB_Element& element) const;
    std::vector<DB_Element> getPipeBranches(const DB_Element& pipe) const;
    void collectConnectedBranches(Owned branch, std::vector<Owned>& list);
    bool isOrdered(const DB_Element& element) const;
    void appendToOrder(Owned branch);

    std::vector<Owned> order_;
    // The references of the branches in the routing order, so that the
    // passes of the ordering look them up without walking the order.
    std::set<std::pair<int32_t, int32_t>> ordered_;
    std::size_t cursor_ = 0;
    bool cursor_valid_ = false;
    std::vector<DB_Element> branches_;
    std::vector<DB_Element> pipes_;
    // The references of the added branches and pipes, asked for each end.
    std::set<std::pair<int32_t, int32_t>> added_branches_;
    std::set<std::pair<int32_t, int32_t>> added_pipes_;
    std::list<Pending> pending_;
};

// Tests alone switch the ordering by readiness off, to order the pending
// branches by passes that ask every end again, and compare.
void set_routing_order_by_readiness(bool on);

// 8 with positioned set alike for a component both positioned and oriented
// or neither; 7, said, for one without the other.
int checkPositionAndOrientation(const RR_MUVOComponent& component, bool& positioned);
// Whether a branch object for the element is in the list (the null element
// counts as present).
bool isInList(const DB_Element& element, const std::vector<std::unique_ptr<RR_Branch>>& list);
