// How far the router may move a component and what it holds it to: its
// specification choices, its lock on one routing plane or rack, turning it
// end for end, and the router's new neighbours of it.
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kOutsidePlane = 827;
constexpr int kOnAnotherPlane = 838;
constexpr int kOnPlaneAndRack = 839;
constexpr int kOnAnotherRack = 840;

// A plane constraint without a routing plane gives the null element, so the reports always have
// something to pass on.
DB_Element plane_element_of(const RR_PlaneConstraint& plane) {
    const RR_RoutingPlane* routing = plane.getRoutingPlane();
    return routing != nullptr ? routing->element() : DB_Element();
}

DB_Element rack_element_of(const RR_RackConstraint* rack) {
    return rack != nullptr && rack->getGroup() != nullptr ? DB_Element(*rack->getGroup()) : DB_Element();
}

}  // namespace

bool RR_PipingComponent::isSelected() const {
    DB_Element specification;
    // Only whether SPRE can be read is asked; the specification it gives is dropped.
    return element()->getAtt(*ATT_SPRE, specification);
}

bool RR_PipingComponent::isHrelFalse() const {
    bool relative = false;
    // An HREL that cannot be read counts as false.
    return !getAtt(*ATT_HREL, relative) || !relative;
}

bool RR_PipingComponent::chooseFromSpec() { return rr_chooseFromSpec(*this); }

bool RR_PipingComponent::completeSpecChoice() { return rr_completeSpecChoice(*this); }

// Takes the lock only when the component has neither a plane nor a rack. Refusals are reported,
// except for a null plane, and asking again for the plane already held is refused too.
bool RR_PipingComponent::lockOnPlane(RR_PlaneConstraint* plane) {
    if (plane == nullptr) return false;
    // A free component can still be moved to the plane, so only one that is not free has to lie
    // within its extent already.
    if (!isFree() && !plane->isWithinExtent(getPosition())) {
        krv::rr_reportMessage(kOutsidePlane, "Component locked on plane is not above / below it ", element(),
                              plane_element_of(*plane));
        return false;
    }
    if (planeConstraint != nullptr) {
        krv::rr_reportMessage(kOnAnotherPlane, "Component on already on another plane", element(),
                              plane_element_of(*plane));
        return false;
    }
    if (rackConstraint == nullptr) {
        planeConstraint = plane;
        return true;
    }
    krv::rr_reportMessage(kOnPlaneAndRack, "Component on already on a rack", element(), plane_element_of(*plane));
    return false;
}

bool RR_PipingComponent::lockOnRack(RR_RackConstraint* rack) {
    if (planeConstraint != nullptr) {
        krv::rr_reportMessage(kOnPlaneAndRack, "Component on already on a plane", element(), rack_element_of(rack));
        return false;
    }
    // A null rack releases the rack lock, which lockOnPlane has no counterpart for. Once a rack is
    // held, a further non-null rack is refused, even the same one.
    if (rackConstraint == nullptr || rack == nullptr) {
        rackConstraint = rack;
        return true;
    }
    krv::rr_reportMessage(kOnAnotherRack, "Component on already on another rack", element(), rack_element_of(rack));
    return false;
}

void RR_PipingComponent::flip() {
    krv::rr_traceEnter("router/flip");
    const int arrive = getInt(*ATT_ARRI);
    const int leave = getInt(*ATT_LEAV);
    // Both numbers are read before either is written, or the two ends would finish with the same
    // one. The extensions belong to the ends and change over with them: arrive 1 with 50 and leave
    // 2 with 0 become arrive 2 with 0 and leave 1 with 50.
    putAtt(*ATT_ARRI, leave);
    putAtt(*ATT_LEAV, arrive);
    std::swap(arriveExtension, leaveExtension);
    completeSpecChoice();
    krv::rr_traceExit("router/flip");
}

RR_PipingComponent* RR_PipingComponent::createAdjacentComponent(int type, bool before) {
    const DB_Noun* noun = nullptr;
    if (!DB_Noun::findNoun(type, noun) || noun == nullptr) return nullptr;
    DB_Element made = before ? createBefore(noun) : createAfter(noun);
    if (made.isNull()) return nullptr;
    made->putAtt(*ATT_RLOC, 2);
    const DB_Element branch = owner();
    DB_Element specification;
    // Each specification is copied only if it was read from the branch, so the shared variable
    // never carries the first one into the second attribute.
    if (!branch.isNull() && branch->getAtt(*ATT_ISPE, specification)) made->putAtt(*ATT_ISPE, specification);
    if (!branch.isNull() && branch->getAtt(*ATT_TSPE, specification)) made->putAtt(*ATT_TSPE, specification);
    return RRconstructPipingComponentForRouter(made);
}
