/*
 * Answers geometric questions about a routing plane (its axes, its travel direction, two opposite
 * corners) and reads the settings that govern pipe spacing on it. Directions and corners are built
 * from the axes in ORI, in the frame that holds POS, and the world versions then go through the
 * world transform. An unreadable orientation or setting gives a zero or default answer, not an
 * error, so callers must be ready for a zero vector or the origin.
 */
#include "piping/router/objects/router_components.h"

#include "piping/autorouter/report_output.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/services/rule_services.h"

namespace {

namespace codes = routing_plane_codes;

constexpr int kBranchNoun = krv::name_code("BRAN");
constexpr int kImpliedTubeNoun = krv::name_code("TUBI");

// A plane whose ORI is unreadable still answers; the debug text says why
// its answer is empty.
void report_no_orientation(std::string_view label) { krv::rr_reportMessage(krv::kFirstDebugMessage, label); }

// The corner half the diagonal from POS: side +1 the start corner, -1 the
// end corner.
D3_Point corner_wrt_world(const RR_RoutingPlane& plane, double side, std::string_view failure) {
    D3_Vector x_axis;
    D3_Vector y_axis;
    D3_Vector z_axis;
    if (!plane.getOrientation(x_axis, y_axis, z_axis)) {
        report_no_orientation(failure);
        return D3_Point(0.0, 0.0, 0.0);
    }
    // With POS at the origin, no rotation, XLEN 1000 and YLEN 400, side +1 gives (500, 200, 0) and
    // side -1 gives (-500, -200, 0) before the world transform is applied.
    const D3_Point corner = plane.getPosition() + x_axis * (side * plane.getDouble(*ATT_XLEN) / 2.0) +
                            y_axis * (side * plane.getDouble(*ATT_YLEN) / 2.0);
    return plane.getWorldTransform().apply(corner);
}

}  // namespace

bool RR_RoutingPlane::getOrientation(D3_Vector& x_axis, D3_Vector& y_axis, D3_Vector& z_axis) const {
    D3_Matrix orientation;
    if (!getAtt(*ATT_ORI, orientation)) return false;
    x_axis = orientation * D3_Vector(1.0, 0.0, 0.0);
    y_axis = orientation * D3_Vector(0.0, 1.0, 0.0);
    z_axis = orientation * D3_Vector(0.0, 0.0, 1.0);
    return true;
}

D3_Vector RR_RoutingPlane::getTravelDirection() const {
    D3_Vector x_axis;
    D3_Vector y_axis;
    D3_Vector z_axis;
    if (!getOrientation(x_axis, y_axis, z_axis)) {
        report_no_orientation("RR_RoutingPlane::getTravelDirection (): getOrientation () failed");
        return D3_Vector(0.0, 0.0, 0.0);
    }
    // A plane whose purpose is entry or exit travels along its own y axis, any other along its x
    // axis.
    return isTravelPlane() ? x_axis : y_axis;
}

D3_Vector RR_RoutingPlane::getTravelDirectionWrtWorld() const {
    const D3_Vector travel = getTravelDirection();
    // A zero direction means the orientation was unreadable and has already been reported, so it
    // is passed on untransformed.
    if (krv::rr_isZeroVector(travel)) return D3_Vector(0.0, 0.0, 0.0);
    return getWorldTransform().applyToVector(travel);
}

D3_Vector RR_RoutingPlane::getPerpDirWrtWorld() const {
    D3_Vector x_axis;
    D3_Vector y_axis;
    D3_Vector z_axis;
    if (!getOrientation(x_axis, y_axis, z_axis)) {
        report_no_orientation("RR_RoutingPlane::getPerpDirWrtWorld (): getOrientation () failed");
        return D3_Vector(0.0, 0.0, 0.0);
    }
    return getWorldTransform().applyToVector(z_axis);
}

D3_Point RR_RoutingPlane::getStartPositionWrtWorld() const {
    return corner_wrt_world(*this, 1.0, "RR_RoutingPlane::getStartPositionWrtWorld (): morbeck error");
}

D3_Point RR_RoutingPlane::getEndPositionWrtWorld() const {
    return corner_wrt_world(*this, -1.0, "RR_RoutingPlane::getEndPositionWrtWorld (): morbeck error");
}

bool RR_RoutingPlane::isTravelPlane() const {
    int purpose = 0;
    if (!getAtt(*ATT_PURP, purpose)) purpose = 0;
    return purpose != codes::kEntryOrExitPurpose;
}

int RR_RoutingPlane::getPipePlacement() const {
    int placement = 0;
    return getAtt(*ATT_PLPP, placement) ? placement : 0;
}

int RR_RoutingPlane::getFlangeAllowanceMode() const {
    int mode = 0;
    // A stored value outside the two known modes counts as no flange allowance, so the switch in
    // getSpacingAllowance never meets a foreign number.
    if (getAtt(*ATT_PLWW, mode) && (mode == codes::kFlangeDifference || mode == codes::kFlangeOtherOnly))
        return mode;
    return codes::kFlangeNone;
}

int RR_RoutingPlane::getPackingMethod() const {
    int method = 0;
    if (getAtt(*ATT_PLPM, method) && method == codes::kWeightedPacking) return method;
    return codes::kDefaultPacking;
}

double RR_RoutingPlane::getSpacingAllowance(const DB_Element& own, const DB_Element& other) const {
    if (other.isNull()) return 0.0;
    const DB_Element other_owner = other->owner();
    const bool on_branch = !other_owner.isNull() && other_owner->hashValue() == kBranchNoun;
    // The neighbour must sit directly in a branch or be an implied tube; anything else needs no
    // allowance, not even the bend rule value.
    if (!on_branch && other->hashValue() != kImpliedTubeNoun) return 0.0;

    double flange_part = 0.0;
    switch (getFlangeAllowanceMode()) {
        case codes::kFlangeOtherOnly: flange_part = rr_getFlangeWidth(other); break;
        case codes::kFlangeDifference: {
            const double own_width = own.isNull() ? 0.0 : rr_getFlangeWidth(own);
            const double other_width = rr_getFlangeWidth(other);
            // Just the excess of the neighbour's flange counts: own 30 and other 50 add 20, own 50
            // and other 30 add nothing. A null own element has width 0, so the neighbour's full
            // width is added.
            flange_part = own_width >= other_width ? 0.0 : other_width - own_width;
            break;
        }
        default: break;
    }
    return flange_part + rr_getBendRuleValue(other);
}

bool rr_isTravelPlane(const RR_RoutingPlane& plane) { return plane.isTravelPlane(); }
