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
bool GFX_QP_GraphicsManager::getShowCompleteRouteFeedback() const { return false; }
bool GFX_QP_GraphicsManager::inactiveHandlePicked() const { return false; }
bool GFX_QP_GraphicsManager::isStartHandleHead() const { return false; }
bool GFX_QP_GraphicsManager::isEndHandleTail() const { return false; }
int32_t GFX_QP_GraphicsManager::getIntersectionsForCompleteRoute(std::vector<D3_Point>& points) {
    points.clear();
    return -1;
}
int32_t GFX_QP_GraphicsManager::getConnectAndCompleteRoutePoints(std::vector<D3_Point>& points) {
    points.clear();
    return -1;
}

void GFX_PCM_GraphicsManager::initialise() { resetFeatureState(); }
void GFX_PCM_GraphicsManager::reset() {}
void GFX_PCM_GraphicsManager::clearEventHandlers() {}
GFX_FrameOfRef* GFX_PCM_GraphicsManager::createFrameOfRef() { return nullptr; }
void GFX_PCM_GraphicsManager::DragHandleToArriveLeave(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_PCM_GraphicsManager::showEndDragMenu(V3_View* /*view*/) {}

}  // namespace krv
