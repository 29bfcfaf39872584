// A pipe rack becomes the three planes a route takes through it: down (or
// up) onto the entry plane, along the travel plane, off by the exit plane.
// Where the rack-plane rule leaves the choice open, the planes are chosen
// by elevation against the branch's two ends.
#include <optional>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kRackPlaneMissing = 777;
constexpr int kRoutingPlaneNoun = krv::name_code("RPLA");
// rr_getRackPlanes: take the rule's planes as they are, or choose (keeping
// a travel plane the rule gave).
constexpr int kRulePlanesTaken = 0;
constexpr int kRouterChooses = 15;

// Elevations in the frame of the branch's owner, where its head and tail are.
class Elevations {
public:
    explicit Elevations(const RR_Branch& branch)
        : to_branch_frame_(branch.getWorldTransform().inverse()),
          head_(branch.getHeadPosition().z()),
          tail_(branch.getTailPosition().z()) {}

    // The plane answers in world coordinates, while head and tail are in the owner's frame; the z
    // values compare only after the inverse transform.
    double of(const RR_RoutingPlane& plane) const { return to_branch_frame_.apply(plane.getPositionWrtWorld()).z(); }
    double head() const { return head_; }
    double tail() const { return tail_; }
    // Strict on both sides and for either direction of fall: with head 5000 and tail 2000, 3000
    // lies between and 5000 does not. When both ends are level, nothing lies between them.
    bool between_ends(double z) const { return (head_ > z && z > tail_) || (head_ < z && z < tail_); }

private:
    D3_Transform to_branch_frame_;
    double head_;
    double tail_;
};

struct PlaneAt {
    DB_Element element;
    double elevation = 0.0;
};

// Null for a null or invalid element and for one of another type, so callers can pass any group
// member, or a plane that was not chosen, without testing it first.
std::unique_ptr<RR_RoutingPlane> plane_of(const DB_Element& element) {
    if (element.isNull() || !element->isValid() || element->hashValue() != kRoutingPlaneNoun) return nullptr;
    return std::unique_ptr<RR_RoutingPlane>(RRconstructRoutingPlaneForRouter(element));
}

}  // namespace

std::string& RR_RackConstraint::getDescription(std::string& text) {
    text = "rack " + std::to_string(index) + " ";
    if (group_) text += (*group_)->asPrintString();
    return text;
}

// True means that the rule did not refuse, not that all three planes are set;
// createPlaneConstraints tests each one afterwards.
bool RR_RackConstraint::choosePlanes(DB_Element& entry, DB_Element& travel, DB_Element& exit) {
    entry = DB_Element();
    travel = DB_Element();
    exit = DB_Element();
    if (!group_ || branch_ptr_ == nullptr) return false;
    const DB_ClientElement rack(*group_);
    const int answer = rr_getRackPlanes(rack, *branch_ptr_, travel, entry, exit);
    if (answer == kRulePlanesTaken) return true;
    if (answer != kRouterChooses) return false;
    entry = DB_Element();
    exit = DB_Element();

    const Elevations elevations(*branch_ptr_);
    std::optional<double> travel_elevation;
    if (const auto given = plane_of(travel)) travel_elevation = elevations.of(*given);
    // The first travel plane is a fallback; the first one between the branch's ends wins and stops
    // the search. With none from the rule, head 5000, tail 2000 and travel planes at 6000, 3000
    // and 4000, 6000 is taken, then replaced by 3000, and 4000 is not looked at.
    for (DB_Element member = (*group_)->firstMember(); !member.isNull(); member = member->next()) {
        const auto plane = plane_of(member);
        if (!plane || !plane->isTravelPlane()) continue;
        const double z = elevations.of(*plane);
        if (!travel_elevation) {
            travel = member;
            travel_elevation = z;
        }
        if (elevations.between_ends(z)) {
            travel = member;
            travel_elevation = z;
            break;
        }
    }
    if (!travel_elevation) {
        travel = DB_Element();
        return true;
    }

    std::optional<PlaneAt> above;
    std::optional<PlaneAt> below;
    // Keeps the nearest plane on each side: with travel at 3000 and others at 4000, 3500, 2800 and
    // 2000, above ends at 3500 and below at 2800. A plane level with the travel plane counts as
    // below.
    for (DB_Element member = (*group_)->firstMember(); !member.isNull(); member = member->next()) {
        const auto plane = plane_of(member);
        if (!plane || plane->isTravelPlane()) continue;
        const double z = elevations.of(*plane);
        if (z > *travel_elevation) {
            if (!above || z < above->elevation) above = PlaneAt{member, z};
        } else if (!below || z > below->elevation) {
            below = PlaneAt{member, z};
        }
    }
    if (!above && !below) return true;
    if (!above || !below) {
        // With planes on one side only, the route enters and leaves by the same one.
        entry = exit = above ? above->element : below->element;
        return true;
    }
    // Each end uses the plane on its own side: with travel at 3000, a head at 5000 enters from
    // above and a tail at 2000 leaves below. An end level with the travel plane takes the lower
    // one.
    entry = elevations.head() > *travel_elevation ? above->element : below->element;
    exit = elevations.tail() > *travel_elevation ? above->element : below->element;
    return true;
}

// Works once: each way out releases the group, so a second call is refused by choosePlanes and
// returns an empty list.
std::vector<std::unique_ptr<RR_RouteConstraint>> RR_RackConstraint::createPlaneConstraints() {
    std::vector<std::unique_ptr<RR_RouteConstraint>> made;
    DB_Element entry;
    DB_Element travel;
    DB_Element exit;
    if (!choosePlanes(entry, travel, exit)) {
        group_.reset();
        return made;
    }
    // Entry and exit may be the same element; each call builds its own object, so the two
    // constraints do not share one.
    auto entry_plane = plane_of(entry);
    auto travel_plane = plane_of(travel);
    auto exit_plane = plane_of(exit);
    if (!entry_plane || !travel_plane || !exit_plane) {
        krv::rr_reportMessage(kRackPlaneMissing, "Travel, entry or exit plane missing from group", *group_);
        group_.reset();
        return made;
    }
    RR_Branch& branch = *branch_ptr_;
    // The travel constraint runs from afterComponent to endAfterComponent, while the entry keeps
    // both ends at the start and the exit both at the end.
    auto on_travel = std::make_unique<RR_TravelPlaneConstraint>(travel_plane.release(), afterComponent,
                                                                endAfterComponent, 0, branch, isStored(), false);
    auto on_entry = std::make_unique<RR_EntryPlaneConstraint>(entry_plane.release(), afterComponent, afterComponent,
                                                              0, branch, isStored());
    auto on_exit = std::make_unique<RR_ExitPlaneConstraint>(exit_plane.release(), endAfterComponent,
                                                            endAfterComponent, 0, branch, isStored());
    made.push_back(std::move(on_entry));
    made.push_back(std::move(on_travel));
    made.push_back(std::move(on_exit));
    group_.reset();
    return made;
}

// The new constraint takes ownership of the rack but keeps only the address of the branch, which
// must still exist when the rack is expanded.
RR_RouteConstraint* rr_makeRackConstraint(RR_RoutingPlaneGroup* rack, RR_PipingComponent* after,
                                          RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                          bool stored) {
    return new RR_RackConstraint(rack, after, end_after, number, branch, stored);
}
