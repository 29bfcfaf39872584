// The components that constraints hold are given their connection
// components on both sides before the route is laid, so that each
// sub-route starts and ends at the outermost of them. A free reducer next
// to a held component is stacked against it first, unless a user
// constraint holds the route to the other bore there.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/route_constraint.h"

namespace {

RR_RouteConstraint* next_not_multiport(RR_RouteConstraint* c) {
    c = c != nullptr ? c->getNext() : nullptr;
    while (c != nullptr && c->isMultiPortConstraint()) c = c->getNext();
    return c;
}

}  // namespace

bool RR_Branch::connectConstraintComponents() {
    RR_RouteConstraint* head = getHeadConstraintPtr();
    if (head == nullptr) return true;
    RR_RouteConstraint* work_point = head;
    for (RR_RouteConstraint* c = head->getNext(); c != nullptr;) {
        RR_PipingComponent* held = c->getComponentPtr();
        if (held == nullptr) {
            if (!c->isMultiPortConstraint()) work_point = c;
            c = c->getNext();
            continue;
        }
        RR_PipingComponent* x = held;
        if (neighbourComponent(held, 1) != krv::user_after_component(c->getPrevious())) {
            if (RR_PipingComponent* reducer = held->stackReducer(0); reducer != nullptr) x = reducer;
        }
        RR_PipingComponent* outermost = nullptr;
        x->connectionComponentsForFixed(1, outermost, work_point);
        c->setFirstComponentPtr(outermost != nullptr ? outermost : x);
        RR_RouteConstraint* n = next_not_multiport(c);
        if (n == nullptr) break;
        RR_PipingComponent* y = c->getLastComponentPtr();
        if (y == nullptr) y = held;
        if (krv::user_after_component(n) != y) {
            if (RR_PipingComponent* reducer = y->stackReducer(1); reducer != nullptr) y = reducer;
        }
        outermost = nullptr;
        y->connectionComponentsForFixed(0, outermost, n);
        c->setLastComponentPtr(y);
        work_point = c;
        c = n;
    }
    return true;
}
