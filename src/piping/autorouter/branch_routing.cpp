// Routing one branch: its ends connected, the branch tested, what the router
// placed on an earlier run taken away, reducers inserted where the bore
// changes, the constraint list built, and one sub-route searched from each
// constraint to the next.
#include <cmath>
#include <sstream>
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_adjustment.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kPrepareRule = 897901;
constexpr int kFinishRule = 897820;
constexpr int kRoutingDoneLock = 8;
constexpr int kRoutingListBuilt = 11;
constexpr int kRoutingListInconsistent = 5;
constexpr int kRoutingListOutOfMemory = 8;
constexpr int kRoutingListFailed = 727;
constexpr int kNoSpecification = 768;
constexpr int kNotSelected = 772;
constexpr int kNoReducer = 778;
constexpr int kMinimumTube = 815;
constexpr int kTeeNotBalanced = 824;
constexpr int kHeadNotConnected = 835;
constexpr int kFellThrough = 850;
constexpr int kLowOnMemory = 851;
constexpr double kNoBore = 0.00001;
constexpr double kReducerStep = 2.5;
const D3_Point kParking(21000000.0, 21000000.0, 21000000.0);

RR_PipingComponent* as_piping(DB_RouterObject* object) {
    return object != nullptr && object->isPipingComponent() ? static_cast<RR_PipingComponent*>(object) : nullptr;
}

// The piping member after the component (the first when null).
RR_PipingComponent* member_after(const RR_Branch& branch, const RR_PipingComponent* component) {
    DB_RouterObject* next = component == nullptr ? branch.firstMemberObject() : component->nextObject();
    while (next != nullptr && !next->isPipingComponent()) next = next->nextObject();
    return static_cast<RR_PipingComponent*>(next);
}

int member_count(const RR_Branch& branch) {
    int count = 0;
    for (DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject()) ++count;
    return count;
}

void delete_component(RR_PipingComponent* component) {
    component->deleteElement();
    delete component;
}

bool is_type(const RR_PipingComponent& component, int32_t type) { return component.hashValue() == type; }

// The trial elbows that measure the tables are made after the member (the
// branch's first member when there is none) and listed there.
RR_BendOrElbow* trial_elbow(RR_Branch& branch, RR_PipingComponent* after) {
    RR_BendOrElbow* elbow =
        after != nullptr ? rr_createBendOrElbow(0, *after) : rr_createBendOrElbow(0, static_cast<DB_ClientElement&>(branch));
    return elbow;
}

bool list_after(RR_Branch& branch, RR_PipingComponent* after, RR_PipingComponent* member) {
    return after != nullptr ? branch.insertMemberAfter(after, member) : branch.insertMemberFirst(member);
}

}  // namespace

bool RR_Branch::prepareForRouting() {
    if (krv::rr_isDebugBitSet(krv::kDebugBranchDump)) print(0);
    if (ok_ == 0) return false;
    if ((getBranchLocks() & kRoutingDoneLock) != 0) return true;
    for (RR_PipingComponent* m = member_after(*this, nullptr); m != nullptr; m = member_after(*this, m))
        rr_applyRule(m->element(), kPrepareRule);
    if (!element()->isValid()) return false;
    syncMembers();
    return true;
}

bool RR_Branch::route(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    if (krv::rr_isDebugBitSet(krv::kDebugBranchDump)) print(0);
    if (!doRoute(headLimit, tailLimit)) return false;
    if (headLimit == nullptr) {
        stackAtHead();
        matchHeadConstraintComponent();
    }
    if (tailLimit == nullptr) stackAtTail();
    if (head_tail_clear_ == 0) {
        std::vector<DB_Element> ignored;
        for (RR_MUVOComponent* end : {head_component_ptr_, tail_component_ptr_})
            if (end != nullptr && !end->isBranchBranchConnection()) ignored.push_back(end->owner());
        RR_RouteConstraint* head = getHeadConstraintPtr();
        RR_PipingComponent* stacked = head != nullptr ? head->getLastComponentPtr() : nullptr;
        const int flags = stacked != nullptr ? stacked->clashFlags(ignored, {}, nullptr, nullptr)
                                             : clashFlags(ignored, {}, nullptr, nullptr);
        if (flags == 0) {
            clearConstraintList();
            return true;
        }
        stackAtHead();
        matchHeadConstraintComponent();
        stackAtTail();
    }
    connectConstraintComponents();
    matchConstraintComponents();
    resolvePointConstraints();
    expandRacks();
    absorbPlaneComponentConstraints();
    resolveMultiPortConstraints();
    preparePlanes();
    if (!checkTravelPlaneComponents()) return false;
    if (krv::rr_isDebugBitSet(3)) print(0);
    if (!createDummyBends()) return false;
    if (krv::rr_isDebugBitSet(3)) print(0);
    if (!balanceTees()) {
        clearConstraintList();
        if (balanced_tee_ptr_ != nullptr) route(balanced_tee_ptr_, tailLimit);
    }
    placePlaneComponents();
    if (tailLimit == nullptr && tailState() == kFreeTailState) setTailFromLastComponent();
    if (krv::rr_isDebugBitSet(krv::kDebugBranchDump)) print(0);
    clearConstraintList();
    for (RR_PipingComponent* m = member_after(*this, nullptr); m != nullptr && m != tailLimit;
         m = member_after(*this, m)) {
        bool tube_ok = true;
        const bool judged = m->previousObject() != nullptr ? m->checkMinTubeAfterPrevious(tube_ok)
                                                           : m->checkMinTubeAfterHead(tube_ok);
        if (judged && !tube_ok) krv::rr_reportMessage(kMinimumTube, "Violates Minimum Tube Length", element());
        rr_applyRule(m->element(), kFinishRule);
    }
    return true;
}

bool RR_Branch::doRoute(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    if (headLimit == nullptr && head_component_ptr_ != nullptr && !connectToHeadComponent()) {
        krv::rr_reportMessage(kHeadNotConnected, "connectToHeadComponent () failed");
        return false;
    }
    if (tailLimit == nullptr && tail_component_ptr_ != nullptr) connectToTailComponent();
    if (!testBranch(headLimit, tailLimit)) return false;
    removeRoutedComponents(headLimit, tailLimit);
    if (!insertReducers(headLimit, tailLimit))
        krv::rr_reportMessage(kNoReducer, "unable to create required reducer", element());
    for (RR_PipingComponent* m = member_after(*this, headLimit); m != nullptr && m != tailLimit;
         m = member_after(*this, m))
        m->stack();
    switch (createConstraintList(headLimit, tailLimit)) {
        case kRoutingListBuilt:
            ok_ = 1;
            break;
        case kRoutingListInconsistent:
            ok_ = 0;
            break;
        case kRoutingListOutOfMemory:
            krv::rr_reportMessage(kLowOnMemory, "low on memory");
            ok_ = 0;
            break;
        default:
            krv::rr_reportMessage(kFellThrough, "fell through to default in RR_Branch::doRoute ()");
            ok_ = 0;
            krv::rr_reportMessage(kRoutingListFailed, "call to createConstraintList () failed", element());
            break;
    }
    return ok_ != 0;
}

bool RR_Branch::testBranch(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    if (!hasSpecification()) {
        krv::rr_reportMessage(kNoSpecification, "PSPEC attribute not set on branch", element());
        return false;
    }
    rr_chooseBranchSpec(*this);
    if (!prepareHeadBendLengths(headLimit)) return false;
    for (RR_PipingComponent* m = member_after(*this, headLimit); m != nullptr && m != tailLimit;
         m = member_after(*this, m)) {
        if (!m->isSelected()) {
            krv::rr_reportMessage(kNotSelected, "component is not selected in RR_Branch::testBranch ()", element(),
                                  m->element());
            return false;
        }
        rr_completeSpecChoice(*m);
    }
    if (tailLimit != nullptr && !tailLimit->isSelected()) {
        krv::rr_reportMessage(kNotSelected, "component is not selected in RR_Branch::testBranch ()", element(),
                              tailLimit->element());
        return false;
    }
    return true;
}

bool RR_Branch::prepareHeadBendLengths(RR_PipingComponent* headLimit) {
    double bore = 0.0;
    RR_PipingComponent* after = nullptr;
    if (headLimit != nullptr) {
        bore = headLimit->getLeaveBore();
        after = headLimit;
    } else {
        bore = getHeadBore();
        RR_PipingComponent* first = member_after(*this, nullptr);
        if (first != nullptr &&
            (is_type(*first, krv::name_code("CAP")) || is_type(*first, krv::name_code("FBLI")) ||
             is_type(*first, krv::name_code("CLOS"))) &&
            std::abs(first->getArriveBore()) <= kNoBore) {
            after = first;
            bore = first->getLeaveBore();
        }
        // A bore that changes with nothing between will be joined by a reducer.
        if (first == nullptr && getHeadBore() - getTailBore() > kReducerStep) return true;
    }
    return fillBendLengthTables(after, bore);
}

bool RR_Branch::insertReducers(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    bool result = true;
    RR_PipingComponent* previous = headLimit;
    for (RR_PipingComponent* m = member_after(*this, headLimit); m != nullptr && previous != tailLimit;
         previous = m, m = member_after(*this, m)) {
        const double upstream = previous != nullptr ? previous->getLeaveBore() : getHeadBore();
        const double arrive = m->getArriveBore();
        RR_PipingComponent* measured_after = m;
        if (!rr_sameNominalBore(arrive, upstream)) {
            RR_PipingComponent* reducer = selectReducer(previous, upstream, arrive);
            if (reducer == nullptr) {
                result = false;
            } else {
                insertMemberBefore(m, reducer);
                measured_after = reducer;
            }
        }
        if (arrive > kReducerStep && result && getBendLength(arrive) == 0.0)
            result = fillBendLengthTables(measured_after, arrive);
    }
    if (tailLimit != nullptr) return result;
    const double tail_bore = getTailBore();
    if (tail_bore <= 0.0) return result;
    RR_PipingComponent* last = lastMemberComponent();
    const double leave = last != nullptr ? last->getLeaveBore() : getHeadBore();
    RR_PipingComponent* reducer = nullptr;
    if (!rr_sameNominalBore(leave, tail_bore)) {
        reducer = selectReducer(last, leave, tail_bore);
        if (reducer == nullptr) return false;
        appendMember(reducer);
    }
    if (result && getBendLength(tail_bore) == 0.0)
        result = fillBendLengthTables(reducer != nullptr ? reducer : last, tail_bore);
    return result;
}

bool RR_Branch::fillBendLengthTables(RR_PipingComponent* after, double bore) {
    RR_BendOrElbow* first = trial_elbow(*this, after);
    if (first == nullptr) return false;
    if (!rr_repositionBend(*first, D3_Point(), D3_Vector(1.0, 0.0, 0.0), D3_Vector(0.0, 1.0, 0.0), -1.0)) {
        delete_component(first);
        return false;
    }
    bend_length_table_.setLength(bore, first->getBendLength());
    list_after(*this, after, first);
    RR_BendOrElbow* second = rr_createBendOrElbow(0, *first);
    if (second == nullptr) {
        delete_component(first);
        return false;
    }
    insertMemberAfter(first, second);
    double_bend_length_table_.setLength(bore, first->getDoubleBendLength(*second));
    delete_component(second);
    delete_component(first);
    return true;
}

void RR_Branch::removeRoutedComponents(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit) {
    RR_PipingComponent* m = member_after(*this, headLimit);
    while (m != nullptr && m != tailLimit) {
        RR_PipingComponent* next = member_after(*this, m);
        if (m->isCreatedByRouter()) {
            if (krv::rr_isDebugBitSet(krv::kDebugBranchDump)) {
                std::ostringstream line;
                line << "ref: " << m->ref() << " was routed created";
                krv::rr_debugLine(krv::kDebugBranchDump, line.str());
            }
            delete_component(m);
        } else if (m->isPositioned() && !m->isRouterPositioned()) {
            m->setPlacedByUser();
        } else if (!m->isRouteLimit) {
            m->putAtt(*ATT_POS, kParking);
            m->unposition();
            m->setRouterPositioned();
        }
        m = next;
    }
}

bool RR_Branch::balanceTees() {
    RR_RouteConstraint* from = getHeadConstraintPtr();
    if (from == nullptr) return true;
    // Each turn either moves on or passes over one more tee for good, so the
    // walk cannot take more turns than the list has constraints and tees.
    int turns = 0;
    for (RR_RouteConstraint* c = from; c != nullptr; c = c->getNext()) turns += 2;
    while (turns-- > 0) {
        RR_RouteConstraint* passed = nullptr;
        RR_RouteConstraint* c = from->getNextRouteTarget(passed);
        if (c == nullptr) break;
        if (c->isTailConstraint() && tailState() == kFreeTailState) {
            balanceTeeAfter(from);
        } else if (!routeBetween(from, c, passed)) {
            auto* tee = dynamic_cast<RR_MultiPortConstraint*>(c);
            if (tee == nullptr) return false;
            RR_PipingComponent* component = tee->getLastComponentPtr();
            krv::rr_reportMessage(kTeeNotBalanced, "Could not balance Tee",
                                  component != nullptr ? component->element() : DB_Element());
            tee->clearRouteTarget();
            if (component != nullptr) component->unposition();
            continue;
        } else {
            RR_PipingComponent* tee = c->getLastComponentPtr();
            while (tee != nullptr && tee->isInsertedByRouter() && as_piping(tee->previousObject()) != nullptr)
                tee = as_piping(tee->previousObject());
            balanced_tee_ptr_ = tee;
            if (!from->isPointConstraint() && !from->isPlaneConstraint()) {
                RR_PipingComponent* kept = balanced_tee_ptr_;
                while (kept != nullptr && kept->isCreatedByRouter()) kept = as_piping(kept->previousObject());
                from->setLastComponentPtr(kept);
            }
        }
        if (c->isTailConstraint()) break;
        from = c;
    }
    return true;
}

bool RR_Branch::routeBetween(RR_RouteConstraint* from, RR_RouteConstraint* to, RR_RouteConstraint* multiPort) {
    from->prepareLeave();
    if (!to->prepareArrive()) return false;
    RR_PipingComponent* start = member_after(*this, from->getLastComponentPtr());
    RR_PipingComponent* end = to->getFirstComponentPtr();
    bool bore_from_end = false;
    std::vector<RR_PipingComponent*> held;
    if (start != nullptr && start != end) {
        bore_from_end = start->isHrelFalse();
        // Each move takes one member out of the stretch, so no more moves
        // than the branch has members are needed.
        for (int moves = member_count(*this); moves > 0 && start != nullptr && start != end; --moves) {
            held.push_back(start);
            RR_PipingComponent* last = held.size() == 1 ? to->getLastComponentPtr() : held[held.size() - 2];
            insertMemberAfter(last, start);
            reorderElementAfter(last, start);
            start = member_after(*this, from->getLastComponentPtr());
        }
    }
    const auto put_back = [&]() {
        RR_PipingComponent* first = to->getFirstComponentPtr();
        for (RR_PipingComponent* m : held) {
            if (first != nullptr) {
                insertMemberBefore(first, m);
                reorderElementBefore(first, m);
            }
        }
    };
    RR_SubRoute subRoute(this, from, to, dynamic_cast<RR_MultiPortConstraint*>(multiPort), bore_from_end);
    bool searched = true;
    if (!(to->isTailConstraint() && tailState() == kFreeTailState)) {
        searched = routeSubRoute(subRoute, from->getLastComponentPtr());
        if (!searched && to->isMultiPortConstraint()) {
            put_back();
            return false;
        }
    }
    completeFromConstraint(from);
    commitRouteBends(from->getLastComponentPtr(), to->getFirstComponentPtr());
    rr_updateGraphics();
    if (held.empty()) return true;
    put_back();
    const bool result = placeComponents(subRoute, searched, multiPort) != 0;
    rr_updateGraphics();
    return result;
}

bool RR_Branch::resolvePointConstraints() {
    RR_RouteConstraint* head = getHeadConstraintPtr();
    RR_RouteConstraint* tail = getTailConstraintPtr();
    if (head == nullptr) return true;
    for (RR_RouteConstraint* c = head->getNext(); c != nullptr && c != tail; c = c->getNext())
        if (c->isPointConstraint()) c->resolveGeometry();
    return true;
}

bool RR_Branch::resolveMultiPortConstraints() {
    RR_RouteConstraint* head = getHeadConstraintPtr();
    RR_RouteConstraint* tail = getTailConstraintPtr();
    if (head == nullptr) return true;
    for (RR_RouteConstraint* c = head->getNext(); c != nullptr && c != tail; c = c->getNext())
        if (c->isMultiPortConstraint()) c->resolveGeometry();
    return true;
}

bool RR_Branch::createDummyBends() {
    bool result = true;
    for (RR_RouteConstraint* c = getTailConstraintPtr(); c != nullptr; c = c->getPrevious())
        if (!c->maybeCreateDummyBend()) result = false;
    return result;
}

void RR_Branch::commitRouteBends(RR_PipingComponent* after, RR_PipingComponent* before) {
    bends_used_ = 0;
    while (!bend_pool_.empty()) {
        RR_BendOrElbow* bend = bend_pool_.back();
        bend_pool_.pop_back();
        if (bend->ownerObject() == this) removeMember(bend);
        list_after(*this, after, bend);
        reorderElementAfter(after, bend);
    }
    for (RR_PipingComponent* m = member_after(*this, after); m != nullptr && m != before; m = member_after(*this, m)) {
        m->insertConnectionComponents(0);
        m->insertConnectionComponents(1);
    }
}

// ---- Again after a rule moved a component ------------------------------------------------

namespace {

// Router-inserted members other than reducers, between two members
// (exclusive, walking downstream from after), taken away.
void clear_inserted(RR_Branch& branch, RR_PipingComponent* after, RR_PipingComponent* stop) {
    RR_PipingComponent* m = member_after(branch, after);
    while (m != nullptr && m != stop) {
        RR_PipingComponent* next = member_after(branch, m);
        if (m->isInsertedByRouter() && dynamic_cast<RR_Reducer*>(m) == nullptr) delete_component(m);
        m = next;
    }
}

}  // namespace

bool RR_Branch::rerouteAfterComponent(RR_PipingComponent* component, RR_PipingComponent* after,
                                      RR_RouteConstraint* to, RR_RouteConstraint* multiPort) {
    auto* constraint = new RR_ComponentConstraint(component, rr_makeRouteAdjustment(*this, *component));
    constraint->setLastComponentPtr(after);
    constraint->insertBefore(multiPort != nullptr ? multiPort : to);
    clear_inserted(*this, after, to->getFirstComponentPtr());
    const bool result = routeBetween(constraint, to, multiPort);
    delete constraint;
    return result;
}

bool RR_Branch::rerouteBeforeComponent(RR_RouteConstraint* from, RR_PipingComponent* component,
                                       RR_PipingComponent* after, RR_RouteConstraint* multiPort) {
    auto* constraint = new RR_ComponentConstraint(component);
    constraint->setFirstComponentPtr(after);
    constraint->insertAfter(from);
    clear_inserted(*this, from->getLastComponentPtr(), after);
    const bool result = routeBetween(from, constraint, multiPort);
    delete constraint;
    return result;
}

bool RR_Branch::rerouteFromHead(RR_RouteConstraint* from, RR_PipingComponent*& afterComponent,
                                RR_RouteConstraint* to) {
    RR_PipingComponent* stop = to->getFirstComponentPtr();
    RR_PipingComponent* m = member_after(*this, nullptr);
    while (m != nullptr && m != stop) {
        RR_PipingComponent* next = member_after(*this, m);
        if (m->isInsertedByRouter() && dynamic_cast<RR_Reducer*>(m) == nullptr) {
            if (m == afterComponent) afterComponent = nullptr;
            delete_component(m);
        } else if (m->isRouterPositioned() || !m->isPositioned()) {
            m->unposition();
        }
        m = next;
    }
    afterComponent = member_after(*this, afterComponent);
    from->setLastComponentPtr(afterComponent);
    stackAtHead();
    to->resolveGeometry();
    return routeBetween(from, to, nullptr);
}
