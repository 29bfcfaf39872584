#include "geometry/values/d3_plane_transform.h"

#include <ostream>

D3_PlaneTransform::D3_PlaneTransform(const D3_Plane& plane) : plane_(plane) { compute(); }

bool D3_PlaneTransform::compute() {
    const D3_Point foot = (plane_.normal() * -plane_.d()).asPoint();
    // Without a normal there is no plane to carry anything onto: answering
    // true here would hand back identities as if they placed the plane.
    if (!to_plane_.setMapping(D3_Point(), foot, D3_ZAxis, plane_.normal())) return false;
    return to_plane_.inverseInto(from_plane_);
}

void D3_PlaneTransform::print(std::ostream& os) const {
    os << "D3_PlaneTransform[\n" << plane_ << "\n" << to_plane_ << "\n" << from_plane_ << "\n]";
}

std::ostream& operator<<(std::ostream& os, const D3_PlaneTransform& t) {
    t.print(os);
    return os;
}
