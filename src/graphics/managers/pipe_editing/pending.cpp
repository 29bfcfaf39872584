// ---- Intersection planes ------------------------------------------------------------
// No intersection plane is usable, so moves through a feature take the
// plain projection.
#include "graphics/handles/gfx_feature.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"

namespace krv {

IntersectionPlane::IntersectionPlane(const GFX_Feature* feature, int32_t plane_kind, int32_t offset_mode)
    : offset_mode_(offset_mode) {
    setFeature(feature);
    setPlaneKind(plane_kind);
}

IntersectionPlane::~IntersectionPlane() = default;

void IntersectionPlane::setFeature(const GFX_Feature* feature) {
    feature_ = feature != nullptr ? feature->clone() : nullptr;
}

void IntersectionPlane::setPlaneKind(int32_t kind) {
    plane_kind_ = (kind >= 1 && kind <= 3) || (kind == 4 && sloped_allowed_) ? kind : 0;
}

void IntersectionPlane::firstUsable(const D3_Point& /*point*/, const D3_Vector& /*direction*/, int32_t /*unused*/) {
    plane_kind_ = 0;
}

void IntersectionPlane::nextUsable(const D3_Point& /*point*/, const D3_Vector& /*direction*/, int32_t /*unused*/) {
    plane_kind_ = 0;
}

bool IntersectionPlane::intersect(const D3_Point& /*point*/, const D3_Vector& /*direction*/, double /*clearance*/,
                                  D3_Point& /*at*/, D3_Plane& /*plane*/) const {
    return false;
}

bool IntersectionPlane::offsetByClearance(const D3_Plane& /*plane*/, const D3_Point& /*point*/,
                                          const D3_Vector& /*direction*/, double /*clearance*/,
                                          D3_Plane& /*moved*/, D3_Point& /*at*/) const {
    return false;
}

}  // namespace krv

// ---- The quick-routing and component-modification managers ----------------------------------
// The two modes are not built: their managers' own operations do nothing,
// and the quick-routing handle is never hit.
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"

namespace krv {

void GFX_QP_GraphicsManager::initialise() { resetFeatureState(); }
void GFX_QP_GraphicsManager::reset() {}
void GFX_QP_GraphicsManager::clearEventHandlers() {}
GFX_FrameOfRef* GFX_QP_GraphicsManager::createFrameOfRef() { return nullptr; }
void GFX_QP_GraphicsManager::setShowCompleteRouteFeedback(bool /*on*/) {}
void GFX_QP_GraphicsManager::setRoutingVectorToPickedDirection() {}
void GFX_QP_GraphicsManager::switchDisplayInfoType(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_QP_GraphicsManager::DisplayOffsetHandles(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_QP_GraphicsManager::SwitchPlaneOffsetFromFeature(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
bool GFX_QP_GraphicsManager::pickHandle2(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }

void GFX_PCM_GraphicsManager::initialise() { resetFeatureState(); }
void GFX_PCM_GraphicsManager::reset() {}
void GFX_PCM_GraphicsManager::clearEventHandlers() {}
GFX_FrameOfRef* GFX_PCM_GraphicsManager::createFrameOfRef() { return nullptr; }
void GFX_PCM_GraphicsManager::DragHandleToArriveLeave(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_PCM_GraphicsManager::showEndDragMenu(V3_View* /*view*/) {}

}  // namespace krv
