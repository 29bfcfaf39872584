// What the quick-routing handle draws of itself: the parts of its three
// states, the highlight of the part under the pointer, the ghost, the
// direction labels and the plane-offset positions.
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

void GFX_QP_Handle::drawGeometry() {}
void GFX_QP_Handle::drawNoInstigatedHandle() {}
void GFX_QP_Handle::drawInactiveHandle() {}
void GFX_QP_Handle::drawActiveHandle() {}
void GFX_QP_Handle::drawRoutingArrow(int32_t /*type*/, double /*length*/, int32_t /*number*/) {}
void GFX_QP_Handle::drawElevationRing(int32_t /*number*/) {}
void GFX_QP_Handle::drawAzimuthRing(int32_t /*number*/) {}
void GFX_QP_Handle::highlightMoveMode(const GFX_Movemode& /*mode*/) {}
void GFX_QP_Handle::makeGhostSeg() { GFX_Handle::makeGhostSeg(); }
void GFX_QP_Handle::makeGhost(int32_t mode_id, int32_t argument) { makeGhost(listedMode(mode_id), argument); }
void GFX_QP_Handle::makeGhost(const GFX_Movemode& /*mode*/, int32_t /*argument*/) {}
void GFX_QP_Handle::setGhostToFeature(bool /*on_feature*/) {}
void GFX_QP_Handle::drawDirectionLabel(const D3_Vector& /*direction*/, bool /*with_end_name*/) {}
void GFX_QP_Handle::removeDirectionLabel() {}
void GFX_QP_Handle::drawHandlePositions(const D3_Point& /*point*/, const D3_Vector& /*normal*/) {}
void GFX_QP_Handle::removeHandlePositions() { handle_positions_shown_ = false; }
void GFX_QP_Handle::drawOriginSphere() {}
void GFX_QP_Handle::drawAxisArrow(const GFX_Movemode& /*axis*/, int32_t /*number*/, double /*length*/) const {}
void GFX_QP_Handle::prepareAidSegmentForStep() {}
void GFX_QP_Handle::prepareFeatureAidSegmentForStep() {}

}  // namespace krv
