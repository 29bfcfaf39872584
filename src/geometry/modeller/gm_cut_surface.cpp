/*
 * Collects planar points and cuts a facet structure with the prism that stands on them. Validation
 * has to come between the last addPoint() and applyAsCutTo(), because it settles closed_ and
 * builds the polygon that a closed list cuts with. An open list has its polygon rebuilt for each
 * target, so polygon_ then holds whatever the latest cut needed.
 */
#include "geometry/modeller/gm_cut_surface.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_extrusion.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_set_operation.h"

namespace {

// Also the floor in memoryUse(): a surface with 3 points is counted as holding 8.
constexpr int32_t kRoomForPoints = 8;

// The box of the target's corners in the cut surface's own space, with room
// on every side.
D3_Limits cut_box(const D3_Limits& target_box, const D3_Transform* transform) {
    if (transform == nullptr) return target_box;
    // The transform leads from cut space to the target's space, so its inverse brings the target
    // here. All eight corners are needed, since after a rotation any of them may be the outermost.
    const D3_Transform to_cut_space = transform->inverse();
    D3_Limits box;
    for (int fx = 0; fx < 2; ++fx) {
        for (int fy = 0; fy < 2; ++fy) {
            for (int fz = 0; fz < 2; ++fz) box.add(to_cut_space.apply(target_box.corner(fx, fy, fz)));
        }
    }
    return box;
}

int32_t swapped(int32_t operation) {
    if (operation == GM_INTERSECTION) return GM_DIFFERENCE;
    if (operation == GM_DIFFERENCE) return GM_INTERSECTION;
    return operation;
}

}  // namespace

GM_CutSurface::GM_CutSurface() : GM_Item(0.1), points_(kRoomForPoints) {}

GM_CutSurface::GM_CutSurface(const GM_CutSurface& other)
    : GM_Item(other), points_(other.points_), polygon_(other.polygon_), closed_(other.closed_) {}

GM_CutSurface::~GM_CutSurface() = default;

// Only the last point is compared, so a list may return to its first point, which is how it
// becomes closed: (0,0), (4,0), (4,4), (0,0) keeps all four.
bool GM_CutSurface::addPoint(const D2_Point& point) {
    if (!points_.isEmpty() && points_.lastPoint().distance(point) <= kCoincidence) return false;
    points_.addPoint(std::make_unique<D2_Point>(point));
    setState(gm_state_unvalidated);
    return true;
}

void GM_CutSurface::printOn(std::ostream& os) const {
    printHead(os, "GM_CutSurface");
    os << points_ << "\n";
    printTail(os);
}

int32_t GM_CutSurface::memoryUse() const {
    const auto point_record = static_cast<int32_t>(sizeof(D2_Point) + sizeof(std::unique_ptr<D2_Point>));
    const int32_t polygon_points = polygon_.isEmpty() ? 0 : polygon_.numberOfSides() + 1;
    return static_cast<int32_t>(sizeof(GM_CutSurface)) + ownMemoryUse() +
           point_record * (std::max(numberOfPoints(), kRoomForPoints) + polygon_points) +
           static_cast<int32_t>(sizeof(D2_PolyLine));
}

bool GM_CutSurface::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_CutSurface*>(&other);
    // The polygon is left out because for open points it depends on the last target.
    return same != nullptr && same->points_ == points_;
}

GM_Item* GM_CutSurface::copy() const { return gm_make<GM_CutSurface>(*this); }

void GM_CutSurface::applyAsCutTo(std::unique_ptr<GM_FacetStructure>& target, const D3_Transform* transform,
                                 int32_t multiplier, int32_t offset, int32_t operation, int32_t mode,
                                 const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_CutSurface::applyAsCutTo", timing_switches().detailed_timing_on);
    if (!isValid()) {
        reportInvalidItem(*this);
        return;
    }
    if (target == nullptr || target->limits().isEmpty()) return;
    D3_Limits box = cut_box(target->limits(), transform);
    // Without this margin a flat target would give a prism of no height. A largest size of 10 adds
    // 10, one of 0.2 adds 1.
    box.expand(std::max(1.0, box.maxSize()));
    if (!closed_) formCutPolygon(box.xyLimits());
    // Tested only now, since formCutPolygon() may just have replaced the polygon.
    if (polygon_.area() < 0.0) operation = swapped(operation);

    std::unique_ptr<GM_FacetStructure> cutter;
    const int sides = polygon_.numberOfSides();
    // A single point at or beyond the box's right edge leaves no polygon; the empty cutter still
    // goes through combineWith().
    if (sides < 3) {
        cutter = std::make_unique<GM_Facets>(request);
    } else {
        // The prism is an extrusion of the polygon made for this cut only.
        std::unique_ptr<GM_Profile> profile(gm_make<GM_Profile>(polygon_.vertex(0), sides, 0.1));
        for (int i = 1; i < sides; ++i) profile->addSpan(0.0, polygon_.vertex(i));
        profile->close(0.0);
        std::unique_ptr<GM_Extrusion> prism(gm_make<GM_Extrusion>(*profile, box.size().z()));
        prism->setLabel(label());
        cutter = computeFacets(*prism, request);
    }
    // The lift to the box's lowest Z is measured in cut space, so it must act before the
    // transform.
    D3_Transform place;
    place.translate(D3_Vector(0.0, 0.0, box.minZ()));
    if (transform != nullptr) place = *transform * place;
    cutter->transform(place);
    cutter->reLabel(multiplier, offset);
    target = target->combineWith(*cutter, operation, mode);
}
