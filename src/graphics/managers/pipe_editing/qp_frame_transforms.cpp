// The relationships of a quick-routing drag step: where the end of the
// route goes, or how its routing direction turns, relative to the feature
// under the cursor.
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

bool GFX_QP_FrameOfRef::calcXForm(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) { return false; }
bool GFX_QP_FrameOfRef::calcXFormLinear(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::calcXFormRotation(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::calcXFormThroughFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::calcXFormDirectWithFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::calcXFormDirectToFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::calcXFormDirectNormalToFeature(const GFX_SetIncrement& /*increment*/,
                                                       const D3_Vector& /*eye*/) {
    return false;
}
bool GFX_QP_FrameOfRef::directRoutingVectorToLine(const D3_Point& /*p*/, const D3_Vector& /*d*/,
                                                  D3_Vector& /*v*/) const {
    return false;
}
bool GFX_QP_FrameOfRef::coneLineIntersection(const D3_Point& /*apex*/, const D3_Vector& /*axis*/, double /*angle*/,
                                             const D3_Point& /*q*/, const D3_Vector& /*w*/, D3_Point& /*x1*/,
                                             D3_Point& /*x2*/) {
    return false;
}
std::unique_ptr<GFX_PipeConnectionFeature> GFX_QP_FrameOfRef::getPipeConnectionFeature() const { return nullptr; }
bool GFX_QP_FrameOfRef::throughFeatureCrossing(const GFX_Feature& /*feature*/, D3_Point& /*crossing*/) {
    return false;
}
void GFX_QP_FrameOfRef::recordResult(const D3_Point& /*target*/, const D3_Point& /*start*/,
                                     const D3_Transform& /*move*/) {}
void GFX_QP_FrameOfRef::replaceWithFail() {}
void GFX_QP_FrameOfRef::replaceWithNull(const D3_Point& /*point*/) {}
GFX_Feature* GFX_QP_FrameOfRef::currentFeature() const { return GFX_FeatureManager::instance().currentFeature(); }

}  // namespace krv
