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

private:
    using Owned = std::unique_ptr<RR_Branch>;

    int tryBranch(const DB_Element& element);
    int makeBranch(const DB_Element& element, Owned& branch);
    int tryHeadComponent(RR_Branch& branch);
    int tryTailComponent(RR_Branch& branch);
    int tryEndComponent(RR_Branch& branch, RR_MUVOComponent* component, bool at_tail);
    int orderPendingBranches();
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
    std::list<Owned> pending_;
};

// 8 with positioned set alike for a component both positioned and oriented
// or neither; 7, said, for one without the other.
int checkPositionAndOrientation(const RR_MUVOComponent& component, bool& positioned);
// Whether a branch object for the element is in the list (the null element
// counts as present).
bool isInList(const DB_Element& element, const std::vector<std::unique_ptr<RR_Branch>>& list);
