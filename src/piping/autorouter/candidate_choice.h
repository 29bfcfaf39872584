#pragma once
// The candidate a sub-route's search keeps while it compares further
// successful ones: fewer corners win, then a strictly shorter route. A later
// candidate equal in both leaves the earlier in place, so among equals the
// search's first answer stands.
#include "piping/autorouter/sub_route.h"

class RR_CandidateChoice {
public:
    // Keeps the route's current candidate.
    explicit RR_CandidateChoice(const RR_SubRoute& route)
        : points_(route.getPointArray()), count_(route.pointCount()), length_(route.getRouteLength()) {}

    // The route's current candidate replaces the kept one when it is better;
    // answers whether it did.
    bool offer(const RR_SubRoute& route) {
        const int count = route.pointCount();
        const double length = route.getRouteLength();
        if (count > count_ || (count == count_ && !(length < length_))) return false;
        points_ = route.getPointArray();
        count_ = count;
        length_ = length;
        return true;
    }

    const RR_SubRoute::PointList& points() const { return points_; }

private:
    RR_SubRoute::PointList points_;
    int count_;
    double length_;
};
