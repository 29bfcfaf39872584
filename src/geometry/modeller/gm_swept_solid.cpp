/*
 * Checks the profiles of a swept solid, records which of them must be reversed, and estimates the
 * size of a faceting. Adding a profile marks the solid unvalidated; validate() then tests the
 * outline first and each hole against the outline and the earlier holes, filling senses_ as it
 * goes. The senses describe the profiles as they were at that check, so they are read after it.
 */
#include "geometry/modeller/gm_swept_solid.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"

namespace {

// The profile's own state, as a swept solid's fault.
int32_t profile_fault(GM_Profile& profile) {
    // Validates anew even if the profile has a state already, because state() would return the
    // earlier verdict.
    profile.validate();
    const int32_t state = profile.stateWord();
    if (state == GM_Profile::kStateClosed) return 0;
    return state == GM_Profile::kStateOpen ? GM_SweptSolid::kStateOpenProfile : GM_SweptSolid::kStateBadProfile;
}

bool crosses(GM_Profile& a, GM_Profile& b) {
    D2_Polygon points;
    a.crossings(b, points);
    return !points.isEmpty();
}

// One vertex can speak for the whole profile only when the two do not cross, so callers test
// crosses() first.
int32_t winding_of_first_vertex(GM_Profile& inner, GM_Profile& outer) {
    const D2_Point& p = inner.firstVertex();
    return outer.windingNumber(p.x(), p.y());
}

}  // namespace

void GM_SweptSolid::addProfileInstance(GM_Profile& profile) {
    gm_make<GM_ProfileInst>(*this, profile);
    setState(gm_state_unvalidated);
}

GM_Profile& GM_SweptSolid::profile(int32_t i) const { return static_cast<GM_Profile&>(member(i)); }

int32_t GM_SweptSolid::sense(int32_t i) const {
    const auto k = static_cast<std::size_t>(i);
    // A profile added since the last check has no entry yet and reads as 1.
    return k < senses_.size() ? senses_[k] : 1;
}

void GM_SweptSolid::validate() { setState(sweptValidity()); }

int32_t GM_SweptSolid::sweptValidity() {
    const int32_t n = numberOfProfiles();
    if (n == 0) return kStateNoProfile;
    GM_Profile& outer = profile(0);
    if (const int32_t fault = profile_fault(outer)) return fault;
    // An earlier return leaves the senses of the previous check in place; a later failure leaves 0
    // for the holes not reached.
    senses_.assign(static_cast<std::size_t>(n), 0);
    senses_[0] = outer.area() >= 0.0 ? 1 : 0;
    // Inside means +1 in an anticlockwise outline, -1 in a clockwise one.
    const int32_t inside = senses_[0] == 1 ? 1 : -1;
    for (int32_t i = 1; i < n; ++i) {
        GM_Profile& hole = profile(i);
        if (const int32_t fault = profile_fault(hole)) return fault;
        senses_[static_cast<std::size_t>(i)] = hole.area() <= 0.0 ? 1 : 0;
        if (crosses(outer, hole)) return kStateCrossingProfiles;
        // The product is 1 only for a single turn in the outline's own sense. Outside it is 0, and
        // a point wound twice is refused as well.
        if (winding_of_first_vertex(hole, outer) * inside != 1) return kStateMisplacedHole;
        for (int32_t j = 1; j < i; ++j) {
            GM_Profile& other = profile(j);
            if (crosses(hole, other)) return kStateCrossingProfiles;
            // Both directions are needed: if one hole surrounds the other, only the inner one's
            // vertex shows it.
            if (winding_of_first_vertex(hole, other) != 0 || winding_of_first_vertex(other, hole) != 0) {
                return kStateMisplacedHole;
            }
        }
    }
    return gm_state_valid;
}

int32_t GM_SweptSolid::sweptMemoryUse() const {
    return ownMemoryUse() + static_cast<int32_t>(senses_.capacity() * sizeof(int32_t));
}

int64_t GM_SweptSolid::outlinePointCount(const GM_Profile& profile) {
    int64_t count = 0;
    const double t = profile.facetTolerance();
    for (int32_t i = 1; i <= profile.numberOfSpans(); ++i) {
        const D2_Span span = profile.span(i);
        if (span.isClosed()) continue;
        ++count;
        if (span.isStraight()) continue;
        // The arc's share of a full circle, whichever way it runs. With 30 segments to the circle
        // a quarter arc adds 7 (7.5 cut down) to the 1 for its start.
        const double turn = std::abs(span.endAngle() - span.startAngle()) / (2.0 * std::numbers::pi);
        // An arc whose angles are not finite (an end at an infinity) is
        // faceted without points between its ends.
        if (!std::isfinite(turn)) continue;
        count += static_cast<int64_t>(static_cast<double>(gm_circleSegments(span.radius(), t)) * turn);
    }
    return count;
}

void GM_SweptSolid::printOn(std::ostream& os) const {
    os << "GM_SweptSolid[outer is object ";
    // Without profiles there is no member 0 to ask for an id.
    if (numberOfProfiles() == 0) {
        os << "NULL";
    } else {
        os << profile(0).id();
    }
    os << "\ninner objects:";
    for (int32_t i = 1; i < numberOfProfiles(); ++i) os << " " << profile(i).id();
    os << "\n";
    printTail(os);
}
