// The quick-routing frame's settings, drag set-up, nudges and plane
// controls.
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

GFX_QP_FrameOfRef::GFX_QP_FrameOfRef(int32_t graphics_number) : handle_(graphics_number, kHandleColour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::GFX_QP_FrameOfRef");
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_QP_FrameOfRef::~GFX_QP_FrameOfRef() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::~GFX_QP_FrameOfRef");
}

void GFX_QP_FrameOfRef::createHandle(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::createHandle");
    D3_Transform placed;
    placed.translate(transform.shift());
    GFX_FrameOfRef::createHandle(placed);
}

void GFX_QP_FrameOfRef::setFreeRotate(bool on) {
    handle_.setFreeRotate(on);
    if (handle_.geometrySegmentExists()) handle_.redraw();
}
bool GFX_QP_FrameOfRef::getFreeRotate() const { return handle_.getFreeRotate(); }
void GFX_QP_FrameOfRef::setAutoSlope(bool on) { auto_slope_ = on; }
bool GFX_QP_FrameOfRef::getAutoSlope() const { return auto_slope_; }
void GFX_QP_FrameOfRef::setSlope(double degrees) { slope_ = degrees; }
double GFX_QP_FrameOfRef::getSlope() const { return slope_; }
void GFX_QP_FrameOfRef::setPipeBore(double bore) { handle_.setPipeBore(bore); }
double GFX_QP_FrameOfRef::getPipeBore() const { return handle_.getPipeBore(); }
void GFX_QP_FrameOfRef::setInactiveModeHighlighting(bool on) { handle_.setInactiveModeHighlighting(on); }
bool GFX_QP_FrameOfRef::getInactiveModeHighlighting() const { return handle_.getInactiveModeHighlighting(); }
void GFX_QP_FrameOfRef::setDisplayInfoType(int32_t type) { handle_.setDisplayInfoType(type); }
void GFX_QP_FrameOfRef::setHandleState(int32_t state) { handle_.setHandleState(state); }
int32_t GFX_QP_FrameOfRef::getHandleState() const { return handle_.getHandleState(); }
void GFX_QP_FrameOfRef::setLegOriginPosition(const D3_Point& position) { leg_origin_position_ = position; }
D3_Point GFX_QP_FrameOfRef::getLegOriginPosition() const { return leg_origin_position_; }
void GFX_QP_FrameOfRef::setLegPreviousElementPosition(const D3_Point& position) {
    leg_previous_element_position_ = position;
}
D3_Point GFX_QP_FrameOfRef::getLegPreviousElementPosition() const { return leg_previous_element_position_; }

void GFX_QP_FrameOfRef::setHandleRoutingVector(const D3_Vector& v) {
    handle_.setDirection(v);
    handle_.applyIncrements();
}
void GFX_QP_FrameOfRef::setHandleAngles(double elevation, double azimuth) {
    handle_.setDirection(GFX_QP_Handle::anglesToDir(elevation, azimuth));
    handle_.applyIncrements();
}
void GFX_QP_FrameOfRef::getHandleAngles(double& elevation, double& azimuth) const {
    GFX_QP_Handle::dirToAngles(handle_.direction(false), elevation, azimuth);
}
D3_Vector GFX_QP_FrameOfRef::getRoutingVector() const { return handle_.direction(false); }
void GFX_QP_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* /*mode*/) const {
    direction = handle_.direction(false);
}
void GFX_QP_FrameOfRef::getLastMovement(D3_Point& position, D3_Vector& direction) const {
    position = last_position_;
    direction = last_direction_;
}

void GFX_QP_FrameOfRef::setPlaneOffsetFromFeature(int32_t side) {
    plane_offset_from_feature_ = side;
    handle_.setPlaneOffsetChoice(side);
}
int32_t GFX_QP_FrameOfRef::getPlaneOffsetFromFeature() const { return plane_offset_from_feature_; }
void GFX_QP_FrameOfRef::switchPlaneOffsetFromFeature() {}
void GFX_QP_FrameOfRef::switchIntersectionPlane(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/) {}
void GFX_QP_FrameOfRef::switchToFeatureIntersection() { first_cone_crossing_ = !first_cone_crossing_; }
int32_t GFX_QP_FrameOfRef::switchDisplayInfoType() { return handle_.getDisplayInfoType(); }

bool GFX_QP_FrameOfRef::inactiveHandlePicked(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/) { return false; }
std::unique_ptr<GFX_QPR_EndHandleFeature> GFX_QP_FrameOfRef::pickInactiveHandleFeature(int32_t /*x*/, int32_t /*y*/,
                                                                                       V3_View& /*view*/) {
    return nullptr;
}
bool GFX_QP_FrameOfRef::pickPlaneOffsetFromFeature(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/,
                                                   int32_t& /*choice*/) {
    return false;
}
void GFX_QP_FrameOfRef::placeOffsetHandles(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/) {}

bool GFX_QP_FrameOfRef::startMove(const GFX_Movemode& mode, bool exact, const D3_Point& start,
                                  const GFX_Movemode& axis_mode, const D3_Vector& eye) {
    return startMove(mode, exact, start, axis_mode.id(), eye);
}
bool GFX_QP_FrameOfRef::startMove(const GFX_Movemode& /*mode*/, bool /*exact*/, const D3_Point& /*start*/,
                                  int32_t /*handle_argument*/, const D3_Vector& /*eye*/) {
    return true;
}
void GFX_QP_FrameOfRef::setDragGeometry(const D3_Vector& /*eye*/) {}
void GFX_QP_FrameOfRef::makeMove() {}
void GFX_QP_FrameOfRef::endMove() {}
void GFX_QP_FrameOfRef::quitMove() {}
void GFX_QP_FrameOfRef::nudgeLinear(double /*distance*/) {}
void GFX_QP_FrameOfRef::nudgeAngle(double /*angle*/) {}
void GFX_QP_FrameOfRef::resetFeature(double /*angle*/) {}

}  // namespace krv
