// Where a component's ends are, moved out by the extensions the router gives
// them, and the bores and shortest tubes on each side.
#include <cmath>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

bool RR_PipingComponent::getArrivePosition(D3_Point& position) const {
    if (!rr_getArrivePosition(*this, position)) return false;
    if (arriveExtension <= 0.0) return true;
    D3_Vector arrive;
    const bool oriented = getArriveDirection(arrive);
    // The arrive direction points out of the component, so an extension of 50 on an end at x = 100
    // facing -X gives x = 50.
    position = position + arrive * arriveExtension;
    return oriented;
}

bool RR_PipingComponent::getLeavePosition(D3_Point& position) const {
    if (!rr_getLeavePosition(*this, position)) return false;
    if (leaveExtension <= 0.0) return true;
    D3_Vector leave;
    const bool oriented = getLeaveDirection(leave);
    position = position + leave * leaveExtension;
    return oriented;
}

bool RR_PipingComponent::getArriveDirection(D3_Vector& direction) const {
    return rr_getArriveDirection(*this, direction);
}

bool RR_PipingComponent::getLeaveDirection(D3_Vector& direction) const {
    return rr_getLeaveDirection(*this, direction);
}

bool RR_PipingComponent::getLeave(D3_Vector& direction, D3_Point& position) const {
    // The underlying call answers a status in which 0 is success. No leaveExtension is added here,
    // unlike in getLeavePosition.
    return rr_getLeave(*this, direction, position) == 0;
}

bool RR_MUVOComponent::getPPoint(int number, D3_Point& position, D3_Vector& direction, float& bore,
                                 int& connection_type) const {
    return rr_getPPoint(*this, number, &direction, &position, &bore, &connection_type) == 0;
}

double RR_MUVOComponent::getOutsideDiameter() const { return rr_getOutsideDiameter(*this); }

// Finds the port number first, then reads that port through getPPoint. Position and direction may
// be null when the caller does not want them, and are written only on success.
bool RR_PipingComponent::getBranchPortData(const RR_Branch& branch, D3_Point* position, D3_Vector* direction,
                                           float& bore, int& connection_type) const {
    int number = 0;
    if (hasBranchReferences()) {
        std::vector<DB_Element> connections;
        element()->getAtt(*ATT_CRFA, connections);
        // A port's number is its place in the list plus one, and null entries keep their place:
        // with {null, this branch} the answer is 2.
        for (std::size_t i = 0; i < connections.size() && number == 0; ++i)
            if (!connections[i].isNull() && connections[i]->ref() == branch.ref()) number = static_cast<int>(i) + 1;
        if (number == 0) return false;
    } else {
        const int arrive = getInt(*ATT_ARRI);
        const int leave = getInt(*ATT_LEAV);
        // With no branch references the port is the first of 1 to 3 that is neither arrive nor
        // leave: arrive 1 and leave 3 give 2. Two ends cannot use up three numbers, so one is
        // always found.
        for (const int candidate : {1, 2, 3}) {
            if (candidate != arrive && candidate != leave) {
                number = candidate;
                break;
            }
        }
    }
    D3_Point at;
    D3_Vector towards;
    if (!getPPoint(number, at, towards, bore, connection_type)) return false;
    if (position != nullptr) *position = at;
    if (direction != nullptr) *direction = towards;
    return true;
}

double RR_PipingComponent::getArriveMinTubeLength() const { return rr_getMinTubeLength(getArriveBore()); }

double RR_PipingComponent::getLeaveMinTubeLength() const { return rr_getMinTubeLength(getLeaveBore()); }

bool RR_PipingComponent::getPArrive(D3_Vector& direction, D3_Point& position, int& number, double& bore) const {
    return rr_getPArrive(*this, &direction, &position, &number, &bore) == 0;
}

bool RR_PipingComponent::getPLeave(D3_Vector& direction, D3_Point& position, int& number, double& bore) const {
    return rr_getPLeave(*this, &direction, &position, &number, &bore) == 0;
}

void RR_PipingComponent::getOffset(D3_Vector& offset) const {
    D3_Point arrive_at;
    D3_Point leave_at;
    D3_Vector arrive;
    getArrivePosition(arrive_at);
    getLeavePosition(leave_at);
    getArriveDirection(arrive);
    const D3_Vector step = leave_at - arrive_at;
    // Takes away the part of the step that runs along the arrive direction, whose sign cancels
    // out. A step of (100, 30, 0) with arrive (-1, 0, 0) leaves (0, 30, 0).
    offset = step - arrive * step.dot(arrive);
}

bool RR_PipingComponent::isReducing() const {
    constexpr double kNoBore = 0.000001;
    const double arrive = getArriveBore();
    const double leave = getLeaveBore();
    // A bore of practically zero at either end rules out a reduction before the nominal bores are
    // compared.
    if (std::abs(arrive) <= kNoBore || std::abs(leave) <= kNoBore) return false;
    return !rr_sameNominalBore(arrive, leave);
}

// Both bores are handed back whether or not they match. With no piping component directly before
// this one the branch's HBOR stands in, or 0 when there is no owner.
bool RR_PipingComponent::matchesUpstreamBore(double& upstream_bore, double& arrive_bore) const {
    arrive_bore = getArriveBore();
    const DB_RouterObject* previous = previousObject();
    if (previous != nullptr && previous->isPipingComponent()) {
        upstream_bore = static_cast<const RR_PipingComponent*>(previous)->getLeaveBore();
    } else {
        const DB_Element branch = owner();
        upstream_bore = branch.isNull() ? 0.0 : branch->getDouble(*ATT_HBOR);
    }
    return rr_sameNominalBore(upstream_bore, arrive_bore);
}

bool RR_PipingComponent::isStraight() const {
    D3_Vector arrive;
    D3_Vector leave;
    D3_Point arrive_at;
    D3_Point leave_at;
    int number = 0;
    double bore = 0.0;
    getPArrive(arrive, arrive_at, number, bore);
    getPLeave(leave, leave_at, number, bore);
    if (!krv::rr_isZeroVector(arrive + leave)) return false;
    // Ends that coincide give a step without length, which has no unit direction, so they are
    // settled before the comparison below.
    if (krv::rr_pointsEqual(leave_at, arrive_at)) return true;
    // Opposite directions are not enough: ends facing -X and +X but 30 apart sideways give a
    // slanted step and answer false.
    return (leave_at - arrive_at).unit() == leave;
}

// Measures along a direction, not straight across space, to the nearest positioned component on
// that side, with the branch head or tail standing in when there is none. A far end lying behind
// gives a negative gap; -1 is also the answer when an end's position cannot be read.
double RR_PipingComponent::getGapToPositioned(int end) const {
    constexpr double kNoRoom = -1.0;
    const auto* branch = dynamic_cast<const RR_Branch*>(ownerObject());
    const DB_RouterObject* far = end != 0 ? previousObject() : nextObject();
    // Components not yet positioned are passed over. When the members run out far is null, and the
    // cast below keeps it null.
    while (far != nullptr && !(far->isPipingComponent() && static_cast<const RR_PipingComponent*>(far)->isPositioned()))
        far = end != 0 ? far->previousObject() : far->nextObject();
    const auto* positioned = static_cast<const RR_PipingComponent*>(far);
    if (end != 0) {
        D3_Point own;
        if (!rr_getArrivePosition(*this, own)) return kNoRoom;
        D3_Point far_at;
        D3_Vector far_direction;
        if (positioned != nullptr) {
            if (!positioned->getLeavePosition(far_at)) return kNoRoom;
            positioned->getLeaveDirection(far_direction);
        } else if (branch != nullptr) {
            far_at = branch->getHeadPosition();
            far_direction = branch->getHeadDirection();
        }
        return (own - far_at).dot(far_direction);
    }
    D3_Point own;
    if (!rr_getLeavePosition(*this, own)) return kNoRoom;
    D3_Vector leave;
    getLeaveDirection(leave);
    D3_Point far_at;
    if (positioned != nullptr) {
        if (!positioned->getArrivePosition(far_at)) return kNoRoom;
        if (positioned->nextObject() == nullptr) own = own - leave * leaveExtension;
    } else if (branch != nullptr) {
        far_at = branch->getTailPosition();
    }
    return (far_at - own).dot(leave);
}
