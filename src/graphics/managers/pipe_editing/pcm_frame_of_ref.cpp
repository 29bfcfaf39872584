// The component modification frame: binding, handle, move cycle, nudges
// and picking.
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"

namespace krv {

GFX_PCM_FrameOfRef::GFX_PCM_FrameOfRef(int32_t segment_number)
    : handle_(segment_number, kHandleColour) {
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_PCM_FrameOfRef::~GFX_PCM_FrameOfRef() = default;

std::string GFX_PCM_FrameOfRef::getRotationText() const { return {}; }
void GFX_PCM_FrameOfRef::createHandle(const D3_Transform& transform) { GFX_FrameOfRef::createHandle(transform); }
bool GFX_PCM_FrameOfRef::pickMoveMode(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }
bool GFX_PCM_FrameOfRef::startMove(const GFX_Movemode& /*mode*/, bool /*exact*/, const D3_Point& /*pick_point*/,
                                   const GFX_Movemode& /*handle_mode*/, const D3_Vector& /*view_direction*/) {
    return true;
}
void GFX_PCM_FrameOfRef::makeMove() {}
void GFX_PCM_FrameOfRef::endMove() {}
void GFX_PCM_FrameOfRef::quitMove() {}
void GFX_PCM_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* /*mode*/) const {
    direction = xAxis();
}
bool GFX_PCM_FrameOfRef::setDistanceReference(int32_t kind) {
    distance_reference_ = kind;
    return true;
}
void GFX_PCM_FrameOfRef::restoreBoundSegment() { current_branch_segment_ = bound_branch_segment_; }
void GFX_PCM_FrameOfRef::drawRotationRelationship(const D3_Vector& /*axis*/, const D3_Vector& /*from*/,
                                                  const D3_Vector& /*to*/) {}
void GFX_PCM_FrameOfRef::drawMoveRelationship(const D3_Vector& /*normal*/, const D3_Vector& /*from*/,
                                              const D3_Vector& /*to*/) {}
bool GFX_PCM_FrameOfRef::bindSelection() { return false; }
MUVO_PipeBranchSegment* GFX_PCM_FrameOfRef::pickAllowedRoute(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/,
                                                             D3_Point& /*point*/) {
    return nullptr;
}
void GFX_PCM_FrameOfRef::switchDerivedPlane() {}
bool GFX_PCM_FrameOfRef::findSelectionNeighbours(std::unique_ptr<MUVO_Element>& /*upstream*/,
                                                 std::unique_ptr<MUVO_Element>& /*downstream*/) const {
    return false;
}
MUVO_PipeBranchSegment* GFX_PCM_FrameOfRef::currentHandleSegment() const { return nullptr; }
bool GFX_PCM_FrameOfRef::directWithFeatureMode() const { return false; }
bool GFX_PCM_FrameOfRef::referencesCoincide(int32_t /*kind_a*/, int32_t /*kind_b*/) const { return false; }
void GFX_PCM_FrameOfRef::refreshRoute() {}
void GFX_PCM_FrameOfRef::nudgeLinear(double /*distance*/) {}
void GFX_PCM_FrameOfRef::nudgeAngle(double /*angle*/) {}
void GFX_PCM_FrameOfRef::rotateTo(double /*angle*/) {}

// ---- Drag steps ----------------------------------------------------------------------
bool GFX_PCM_FrameOfRef::calcXForm(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*view_direction*/) {
    return false;
}
void GFX_PCM_FrameOfRef::calcXFormRotationSigMove(const GFX_SetIncrement& /*increment*/, D3_Transform& /*transform*/,
                                                  D3_Point& /*new_point*/, D3_Point& /*start_point*/) {}
bool GFX_PCM_FrameOfRef::calcXFormRotation(const GFX_SetIncrement& /*increment*/,
                                           const D3_Vector& /*view_direction*/) {
    return false;
}
void GFX_PCM_FrameOfRef::calcXFormLinearSigMove(const GFX_SetIncrement& /*increment*/, D3_Transform& /*transform*/,
                                                D3_Point& /*new_point*/, const D3_Point& /*start_point*/) {}
bool GFX_PCM_FrameOfRef::calcXFormLinear(const GFX_SetIncrement& /*increment*/,
                                         const D3_Vector& /*view_direction*/) {
    return false;
}
void GFX_PCM_FrameOfRef::setDragGeometry(const D3_Vector& /*view_direction*/) {}
bool GFX_PCM_FrameOfRef::measureDistance(D3_Point& /*point*/, D3_Point& /*reference*/, int32_t /*kind*/) const {
    return false;
}
std::unique_ptr<MUVO_Element> GFX_PCM_FrameOfRef::findDirectionChange(const GFX_Movemode& /*mode*/) const {
    return nullptr;
}
bool GFX_PCM_FrameOfRef::isBranchEndReference(const GFX_Movemode& /*mode*/) const { return false; }
bool GFX_PCM_FrameOfRef::alignWithLeg(const D3_Point& /*arrive*/, const D3_Point& /*leave*/,
                                      const MUVO_PipeBranchSegment& /*segment*/, D3_Point& /*point*/) const {
    return false;
}
double GFX_PCM_FrameOfRef::stickyDistance(double measured, double /*increment*/, float& /*last_distance*/,
                                          bool& /*last_valid*/, const GFX_SetIncrement& rounding) {
    return rounding.roundToIncrement(measured);
}

}  // namespace krv
