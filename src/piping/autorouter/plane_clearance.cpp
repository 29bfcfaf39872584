// A plane's arrive or leave side moved clear of the boxes a sub-route
// clashed with: the lane moves across the plane, or on a travel plane the
// slot's end moves along it. Nine moves of a side in a row at most: the
// sub-route search would otherwise chase the same boxes without end.
#include <cmath>
#include <cstddef>
#include <vector>

#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/sub_route.h"

namespace {

constexpr int kMovesInARow = 10;

// Counts a call; false on the tenth in a row, which starts the count again.
bool may_move(int& count) {
    if (++count < kMovesInARow) return true;
    count = 0;
    return false;
}

// The box whose far (near) side along d lies nearest, and the point there.
std::size_t nearest_box(const std::vector<D3_Limits>& boxes, const D3_Vector& d, bool far_side, double margin,
                        double& reach) {
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double centre = boxes[i].centre().asVector().dot(d);
        const double half = std::fabs(d.dot(boxes[i].size())) / 2.0;
        const double at = far_side ? centre + half + margin : centre - half - margin;
        if (i == 0 || (far_side ? at < reach : at > reach)) {
            reach = at;
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace

bool RR_PlaneConstraint::moveArriveSideClear(RR_SubRoute& route) {
    if (!may_move(arriveAdjustCount)) return false;
    const bool travel = isTravelPlane();
    const D3_Vector& t = travelDirection;
    const D3_Vector d = travel ? t : acrossDirection;
    const RR_RouteConstraint* next = getNext();
    // A travel plane followed by another moves its lane, as any other plane.
    const bool lane_move = !travel || (next != nullptr && next->isTravelPlane());
    std::vector<D3_Limits> boxes = route.getClashLimitList();
    D3_Vector clear;
    for (;;) {
        if (boxes.empty()) return false;
        double reach = 0.0;
        const std::size_t box = nearest_box(boxes, d, true, getLeaveOutsideDiameter() / 2.0 + 1.0, reach);
        clear = d * reach;
        if (lane_move) {
            if (reserveLaneRange(acrossDirection.dot((D3_Point() + clear) - laneBase))) return placeLane();
        } else if (clear.dot(t) > slotStart.asVector().dot(t)) {
            break;
        }
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(box));
    }
    const double h = getLaneHalfWidth();
    if (slotStart.asVector().dot(t) + h > clear.dot(t)) clear = slotStart.asVector() + t * h;
    if (slotEnd.asVector().dot(t) < clear.dot(t) + 2.0 * getLeaveMinBendLength()) return false;
    slotStart = D3_Point() + clear;
    updateSlotBends();
    return true;
}

bool RR_PlaneConstraint::moveLeaveSideClear(RR_SubRoute& route) {
    if (!may_move(leaveAdjustCount)) return false;
    const bool travel = isTravelPlane();
    const D3_Vector& t = travelDirection;
    const D3_Vector d = travel ? t : acrossDirection;
    const double h = getLaneHalfWidth();
    std::vector<D3_Limits> boxes = route.getClashLimitList();
    D3_Vector clear;
    for (;;) {
        if (boxes.empty()) return false;
        double reach = 0.0;
        const std::size_t box = nearest_box(boxes, d, false, h, reach);
        clear = d * reach;
        if (!travel) {
            if (reserveLaneRange(acrossDirection.dot((D3_Point() + clear) - laneBase))) return placeLane();
        } else if (slotEnd.asVector().dot(t) > clear.dot(t)) {
            break;
        }
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(box));
    }
    if (slotEnd.asVector().dot(t) - h < clear.dot(t)) clear = slotEnd.asVector() - t * h;
    if (slotStart.asVector().dot(t) > clear.dot(t) - 2.0 * getLeaveMinBendLength()) return false;
    slotEnd = D3_Point() + clear;
    updateSlotBends();
    return true;
}
