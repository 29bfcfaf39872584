// The free components of a freshly routed sub-route placed along it: from
// its start forwards while they are head-relative, then from its end
// backwards; a failed placement is handed to a re-route or reported, and
// the router's inserted components are checked for clashes at the end.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/rule_services.h"

namespace placement = krv::placement;

namespace {

constexpr int kCorruptList = 727;
constexpr int kInsertedComponentClashes = 739;
constexpr int kDebugLabel = 850;
constexpr int kRoutedAtTail = 5;
constexpr int kRoutedAtHead = 6;
constexpr int kPlaced = 1;

// A constraint that is no multi-port, or has no tee, gives -1, which matches neither of the two
// states tested for. The type test must come before the static cast.
int port_state(RR_RouteConstraint* constraint) {
    if (constraint == nullptr || !constraint->isMultiPortConstraint()) return -1;
    const RR_MultiPort* tee = static_cast<RR_MultiPortConstraint*>(constraint)->getMultiPort();
    return tee != nullptr ? tee->getPortState() : -1;
}

RR_PipingComponent* multiport_component(RR_RouteConstraint* constraint) {
    if (constraint == nullptr || !constraint->isMultiPortConstraint()) return nullptr;
    return static_cast<RR_MultiPortConstraint*>(constraint)->getMultiPort();
}

// Direction 1 steps towards the head and 0 towards the tail. From the second of two inserted
// members behind a valve this gives the valve; a member that was not inserted is returned as it
// is, and null means the list ran out.
RR_PipingComponent* back_over_inserted(const RR_Branch& branch, RR_PipingComponent* member) {
    while (member != nullptr && member->isInsertedByRouter()) member = branch.neighbourComponent(member, 1);
    return member;
}

// The last of the router-inserted members next to the component towards
// the direction, or the component itself when it has none there.
RR_PipingComponent* outermost_inserted(const RR_Branch& branch, RR_PipingComponent* component, int direction) {
    RR_PipingComponent* outermost = component;
    for (RR_PipingComponent* m = branch.neighbourComponent(component, direction); m != nullptr && m->isInsertedByRouter();
         m = branch.neighbourComponent(m, direction))
        outermost = m;
    return outermost;
}

}  // namespace

// Walks the members between the two constraints and places those without a position, each against
// the one placed before it. The walk goes forwards until it meets a tail-relative member, then
// once more from the end backwards. The answer is 1 when the walk is finished, 0 when it had to
// stop, or the answer of the re-route that replaced it.
int RR_Branch::placeComponents(RR_SubRoute& route, bool routed, RR_RouteConstraint* multiPort) {
    RR_RouteConstraint* from = route.getStartConstraint();
    RR_RouteConstraint* to = route.getEndConstraint();
    if (from == nullptr || to == nullptr) return kPlaced;
    RR_PipingComponent* after = from->getLastComponentPtr();
    RR_PipingComponent* anchor = back_over_inserted(*this, after);
    // When an end is a part the router inserted, the constraint's own component is taken instead,
    // so that the final clash check covers the inserted parts as well.
    RR_PipingComponent* first = after != nullptr && after->isInsertedByRouter() ? from->getComponentPtr() : after;
    RR_PipingComponent* stop = to->getFirstComponentPtr();
    RR_PipingComponent* last_comp = stop != nullptr && stop->isInsertedByRouter() ? to->getComponentPtr() : stop;

    RR_PipingComponent* current = after != nullptr ? neighbourComponent(after, 0) : krv::first_member(*this);
    if (current == nullptr) return kPlaced;
    // Read before current is placed, so connection parts that the placement puts between the two
    // are not walked as members to be placed.
    RR_PipingComponent* following = neighbourComponent(current, 0);
    RR_PipingComponent* limit = multiport_component(multiPort);
    bool tail_relative = false;
    int direction = 0;
    RR_RouteConstraint* report = to;
    RR_ComponentConstraint* component_constraint = nullptr;
    bool single = false;
    bool ended = false;
    int answer = kPlaced;

    // A null stop means the walk runs to the end of the list. With a stop set, running out of
    // members is reported as a corrupt list.
    while (current != stop) {
        if (current->isLockedOnPlane()) {
            // A plane places its own components.
        } else if (!tail_relative && current->isHrelFalse() && !current->isPositioned()) {
            // Set once and not cleared, so the walk turns around at most one time.
            tail_relative = true;
            direction = 1;
            const int switched =
                switchToTailRelative(current, after, stop, last_comp, component_constraint, multiPort, route);
            // A null current says that the route was laid again from an earlier member; the answer
            // then comes from that re-route.
            if (current == nullptr) {
                answer = switched;
                ended = true;
                break;
            }
            // Later re-routes now run back to the last member placed forwards, or to the start
            // constraint when there was none.
            report = component_constraint != nullptr ? static_cast<RR_RouteConstraint*>(component_constraint) : from;
            following = neighbourComponent(current, direction);
            continue;
        } else if (!current->isPositioned()) {
            // Once the tee itself is reached, re-routes of what follows are no longer given it.
            if (current == limit) {
                multiPort = nullptr;
                limit = nullptr;
            }
            RR_PipingComponent* out = nullptr;
            const int status = current->place(after, tail_relative ? 1 : 0, single, out);
            if (status == placement::kSingleTrialFailed) {
                // The stacked reducer is either this member or the next one. It is taken apart
                // before the re-route, so that the next placement does not try the stack again.
                RR_PipingComponent* stacked = current->isStacked() ? current : following;
                if (stacked != nullptr && stacked->isStacked()) static_cast<RR_Reducer*>(stacked)->unstack();
                answer = tail_relative
                             ? rerouteBeforeComponent(report, current, neighbourComponent(current, 0), multiPort)
                             : rerouteAfterComponent(after, neighbourComponent(current, 1), report, multiPort);
                ended = true;
            } else if (status == 1 || status == 2) {
                // A rule that was met by adjusting the route ends the walk with 0. Otherwise the
                // component stays where it is and the walk goes on.
                if (current->adjustForRule(status == 1 ? placement::kElevationRule : placement::kLocationRule,
                                           tail_relative, report)) {
                    answer = 0;
                    ended = true;
                }
            } else if (status == placement::kNoRoom && route.pointCount() == 1 && port_state(report) == kRoutedAtTail) {
                RR_PipingComponent* kept = anchor;
                answer = rerouteFromHead(from, kept, report);
                ended = true;
            } else if (status == placement::kNoRoom && route.pointCount() == 1 && port_state(from) == kRoutedAtHead) {
                // The tee's connected branch is routed first; this branch
                // is routed again from before the tee.
                RR_RouteConstraint* c = from;
                // Steps back over planes and over tees that are no route target. From the
                // constraint found, the tee itself, router-made members and bends are then passed
                // over as well, so balanced_tee_ptr_ names a lasting member or is null.
                while (c != nullptr && (c->isPlaneConstraint() || (c->isMultiPortConstraint() && !c->isRouteTarget())))
                    c = c->getPrevious();
                RR_PipingComponent* balanced = c != nullptr ? c->getLastComponentPtr() : nullptr;
                if (balanced != nullptr && balanced == multiport_component(from))
                    balanced = neighbourComponent(balanced, 1);
                while (balanced != nullptr && (balanced->isCreatedByRouter() || balanced->isBendOrElbow()))
                    balanced = neighbourComponent(balanced, 1);
                balanced_tee_ptr_ = balanced;
                answer = 0;
                ended = true;
            } else {
                // The route is adjusted from the member the component was
                // placed next to now, its outermost connection component.
                after = out;
                if (!adjustRoute(current, tail_relative, status, routed, after, report, multiPort)) {
                    answer = 0;
                    ended = true;
                }
                // adjustRoute may have moved after to another member, since a re-route can remake
                // the connection parts. Without this line the assignment below would bring back
                // the old pointer.
                out = after;
            }
            if (ended) break;
            after = out;
        }
        // The first member of a stacked pair turns the flag on for the placement that follows, and
        // the second turns it off again.
        if (current->isStacked()) single = !single;
        current = following;
        if (current == nullptr && stop != nullptr) {
            krv::rr_reportMessage(kCorruptList, "Corrupt Component/constraint list ", element());
            answer = kPlaced;
            ended = true;
            break;
        }
        following = neighbourComponent(current, direction);
    }
    // The constraint was made by switchToTailRelative and belongs to this walk. After it exists
    // the loop is left by break, not by return, so it is freed here on each path.
    delete component_constraint;
    if (ended) return answer;
    // adjustRoute clears routed after a clash or a lack of room at the last component, and the
    // check of inserted parts is then left out.
    if (routed) reportInsertedClashes(first, last_comp);
    return kPlaced;
}

// Turns the walk around by rewriting the caller's variables: stop becomes the last member placed
// forwards, after the anchor at the tail, and current the member in front of it. When the route
// has to be laid again instead, current is set to null and the return value is the result of that.
int RR_Branch::switchToTailRelative(RR_PipingComponent*& current, RR_PipingComponent*& after, RR_PipingComponent*& stop,
                                    RR_PipingComponent* tailAnchor, RR_ComponentConstraint*& componentConstraint,
                                    RR_RouteConstraint* multiPort, RR_SubRoute& route) {
    stop = after;
    RR_RouteConstraint* start = route.getStartConstraint();
    RR_RouteConstraint* end = route.getEndConstraint();
    if (!route.isBoreFromEnd() && !rr_sameNominalBore(start->getLeaveBore(), end->getArriveBore())) {
        // Placing back from the end would meet the bore change from the
        // wrong side: the route is laid again from the last fixed member.
        RR_PipingComponent* fixed = back_over_inserted(*this, after);
        if (fixed == nullptr)
            krv::rr_reportMessage(kDebugLabel,
                                  "RR_Branch::switchToTailRelative (): couldn't find the previous "
                                  "non-connection component");
        current = nullptr;
        return rerouteAfterComponent(fixed, after, end, multiPort) ? 1 : 0;
    }
    if (after != nullptr) {
        // The caller deletes this constraint. It stands for the last member placed forwards, so
        // that re-routes from the tail side have a fixed member to run to.
        componentConstraint = new RR_ComponentConstraint(after);
        componentConstraint->insertAfter(start);
    }
    RR_PipingComponent* previous = neighbourComponent(current, 1);
    for (RR_PipingComponent* m = current; m != nullptr && !m->isPositioned();) {
        // The next member is read before the move, because moving m changes its neighbours. Each
        // member goes behind the one moved before it, so a run A, B keeps that order.
        RR_PipingComponent* next = neighbourComponent(m, 0);
        krv::move_member_after(*this, previous, m);
        previous = m;
        m = next;
    }
    after = tailAnchor;
    current = tailAnchor != nullptr ? neighbourComponent(tailAnchor, 1) : lastMemberComponent();
    // Parts already inserted in front of the tail anchor are passed over, and placement starts
    // from the outermost. With one flange f before the anchor, after becomes f and current the
    // member before f.
    while (current != nullptr && current->isInsertedByRouter()) {
        after = current;
        current = neighbourComponent(current, 1);
    }
    if (current == nullptr) {
        // Nothing left to place from the end: the loop runs on to its stop.
        current = stop;
    }
    return 1;
}

// True lets the walk go on and false ends it with 0. The caller also reads back after, the member
// to place the next one against, and routed.
bool RR_Branch::adjustRoute(RR_PipingComponent* component, bool tailRelative, int status, bool& routed,
                            RR_PipingComponent*& after, RR_RouteConstraint* report, RR_RouteConstraint* multiPort) {
    if (status == 1 || status == 2) {
        krv::rr_reportMessage(kDebugLabel, "RR_Branch::adjustRoute after Elevation / Location rule failed");
        return true;
    }
    if (status != 0 && component == after) {
        // The next component is placed beyond these connection components.
        RR_PipingComponent* outermost = nullptr;
        component->connectionComponentsForFixed(tailRelative ? 1 : 0, outermost, nullptr);
        if (outermost != nullptr) after = outermost;
    }
    auto reroute = [&]() {
        const bool rerouted = tailRelative ? rerouteBeforeComponent(report, component, after, multiPort)
                                           : rerouteAfterComponent(component, after, report, multiPort);
        // The re-route may have deleted or remade the connection components
        // beside the component, after among them: the placement goes on
        // from the outermost one it has now.
        after = outermost_inserted(*this, component, tailRelative ? 1 : 0);
        return rerouted;
    };
    if (status == placement::kNoRoom) return reroute();
    // The clash is reported below for this component, so placeComponents is told to leave out its
    // closing check.
    if (status == placement::kClashes || status == placement::kNoRoomAtLast) routed = false;
    bool answer = true;
    // A reducing component is re-routed even with status 0, because the bore changes behind it. A
    // stacked one is left alone here.
    if ((component->isReducing() || (!component->isHrelFalse() && status != -1)) && !component->isStacked())
        answer = reroute();
    if (status != 0) component->reportPlacementFailure(status);
    return answer;
}

// Checks the inserted members between first and last, both excluded. A null first starts at the
// branch's first member and a null last runs towards the tail.
void RR_Branch::reportInsertedClashes(RR_PipingComponent* first, RR_PipingComponent* last) {
    std::vector<DB_Element> ignored;
    RR_PipingComponent* current = first != nullptr ? neighbourComponent(first, 0) : krv::first_member(*this);
    if (first == nullptr) ignored = krv::end_owner_list(head_component_ptr_);
    RR_PipingComponent* end = last;
    if (last == nullptr) {
        // Steps back to the last member that was not inserted, then one forwards. For a bend
        // followed by inserted f1 and f2 the end is f1; with nothing inserted behind the bend it
        // is null and the loop runs to the end of the list.
        end = back_over_inserted(*this, lastMemberComponent());
        end = neighbourComponent(end, 0);
    }
    for (; current != nullptr && current != end; current = neighbourComponent(current, 0)) {
        if (current->isInsertedByRouter() && current->clashFlags(ignored, ignored, nullptr, nullptr) != 0)
            krv::rr_reportMessage(kInsertedComponentClashes, "Clash on component ", current->element());
        // The head's owners are ignored only up to the first bend; behind it, touching them counts
        // as a clash.
        if (current->isBendOrElbow()) ignored.clear();
    }
    // The loop stops before end, so that member is tested here, with the tail's owners ignored on
    // its far side.
    if (last == nullptr && current == end && end != nullptr) {
        const std::vector<DB_Element> tail_owner = krv::end_owner_list(tail_component_ptr_);
        if (end->clashFlags(ignored, tail_owner, nullptr, nullptr) != 0)
            krv::rr_reportMessage(kInsertedComponentClashes, "Clash on component ", end->element());
    }
}
