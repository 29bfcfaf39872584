/*
 * Reads the state of routed components straight from database attributes: whether they are placed,
 * where they stand and which branches they join. Nothing is cached here, so each call sees the
 * current element. A failed read mostly becomes a default such as false, the origin or an empty
 * list, so callers can't tell it from a real value. World positions combine a component's own
 * position with the transform of an element above it.
 */
#include "piping/router/objects/router_components.h"

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kConnectedBranchNoun = krv::name_code("BRAN");
// RLOC while it has never been set.
constexpr int kUnplaced = -1;

}  // namespace

bool RR_MUVOComponent::isPositioned() const {
    bool positioned = false;
    return getAtt(*ATT_POSI, positioned) && positioned;
}

bool RR_MUVOComponent::isOriented() const {
    bool oriented = false;
    return getAtt(*ATT_ORIL, oriented) && oriented;
}

// An unreadable position comes back as the origin, so isPositioned has to be asked when the
// difference matters.
D3_Point RR_MUVOComponent::getPosition() const {
    D3_Point position;
    if (!getAtt(*ATT_POS, position)) return D3_Point();
    return position;
}

D3_Point RR_MUVOComponent::getPositionWrtWorld() const { return getWorldTransform().apply(getPosition()); }

// Starts at the owner, not the component, and climbs to the first element that has a position;
// that position is only a test and its value is dropped. On failure a debug message is reported
// and a default transform returned.
D3_Transform RR_MUVOComponent::getWorldTransform() const {
    DB_Element placed = owner();
    for (D3_Point position; !placed.isNull(); placed = placed->owner()) {
        if (placed->getAtt(*ATT_POS, position)) break;
    }
    if (placed.isNull()) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "getWorldTransform (): can't find transform");
        return D3_Transform();
    }
    D3_Transform transform;
    if (!placed->getAtt(*ATT_WTRANS, transform)) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "getWorldTransform (): getAtt(ATT_WTRANS, ) failed");
        return D3_Transform();
    }
    return transform;
}

int RR_PipingComponent::placementState() const {
    int state = kUnplaced;
    return getAtt(*ATT_RLOC, state) ? state : kUnplaced;
}

std::vector<DB_Element> RR_PipingComponent::getConnectedBranches() const {
    std::vector<DB_Element> branches;
    DB_Element single;
    // A readable single reference decides alone: even if it is null or no branch, the reference
    // array is not looked at.
    if (element()->getAtt(*ATT_CREF, single)) {
        if (!single.isNull() && single->hashValue() == kConnectedBranchNoun) branches.push_back(single);
        return branches;
    }
    std::vector<DB_Element> connections;
    if (!element()->getAtt(*ATT_CRFA, connections)) return branches;
    for (const DB_Element& connection : connections)
        if (!connection.isNull() && connection->hashValue() == kConnectedBranchNoun) branches.push_back(connection);
    return branches;
}

// Looks at the array only, so a component whose one branch is in the single reference gives false
// here, though getConnectedBranches lists it.
bool RR_PipingComponent::hasBranchReferences() const {
    std::vector<DB_Element> connections;
    if (!element()->getAtt(*ATT_CRFA, connections)) return false;
    for (const DB_Element& connection : connections)
        if (!connection.isNull() && connection->hashValue() == kConnectedBranchNoun) return true;
    return false;
}

bool RR_PipingComponent::isConnectedToHeadOf(const RR_Branch& branch) const {
    return branch.getHeadReference().isOK() && branch.getHeadReference()->ref() == ref();
}

bool RR_PipingComponent::isConnectedToTailOf(const RR_Branch& branch) const {
    return branch.getTailReference().isOK() && branch.getTailReference()->ref() == ref();
}

// Finds which end of the other branch refers to the routed one and reads its data. A tail that
// does so decides alone, with no fall back to the head. The direction read is not checked, so the
// caller's value may remain.
bool RR_BranchBranchConnection::getConnectedEnd(D3_Point& position, D3_Vector& direction, float& bore,
                                                int& connection_type) const {
    const DB_Element other = element();
    const DB_Ref routed = connectedBranch.isNull() ? DB_Ref() : connectedBranch->ref();
    const auto names_routed = [&](const DB_Attribute& attribute) {
        DB_Element end;
        return other->getAtt(attribute, end) && !end.isNull() && end->ref() == routed;
    };
    if (names_routed(*ATT_TREF)) {
        if (!other->getBool(*ATT_LTAI) || !other->getAtt(*ATT_TPOS, position)) return false;
        other->getAtt(*ATT_TDIR, direction);
        bore = static_cast<float>(other->getDouble(*ATT_TBOR));
        connection_type = other->getInt(*ATT_TCON);
        return true;
    }
    // The head is accepted with no locks or with bit 1 set: 0 and 3 pass, 2 does not.
    const int locks = other->getInt(*ATT_BRLO);
    if (names_routed(*ATT_HREF) && other->getBool(*ATT_LHEA) && (locks == 0 || (locks & 1) != 0)) {
        if (!other->getAtt(*ATT_HPOS, position)) return false;
        other->getAtt(*ATT_HDIR, direction);
        bore = static_cast<float>(other->getDouble(*ATT_HBOR));
        connection_type = other->getInt(*ATT_HCON);
        return true;
    }
    return false;
}
