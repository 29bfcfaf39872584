#include "graphics/managers/commands/quick_pipe_commands.h"

#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"

namespace krv {
namespace {

// Every setting a command changes resets the handle's event state.
constexpr bool kRefresh = true;

}  // namespace

GFX_QP_GraphicsManager* GFX_QPCommand::quickPipe() const { return dynamic_cast<GFX_QP_GraphicsManager*>(manager_); }

void GFX_QPR_AngleFromHorizontalComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->setAngleFromHorizontal();
}

void GFX_QPR_RotationAboutVerticalComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->setRotationAboutVertical();
}

void GFX_QPR_IgnoreMinimumTubeLength::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) {
        quick->setIgnoreMinimumTubeLength(!quick->getIgnoreMinimumTubeLength(), kRefresh);
    }
}

void GFX_QPR_SetRequiredElementType::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) {
        quick->setRequiredElementType(type_ >= 0 && type_ <= 2 ? type_ : 3, kRefresh);
    }
}

void GFX_QPR_SetDisplayInfoType::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) {
        quick->setDisplayInfoType(type_ == 0 || type_ == 1 ? type_ : 2, kRefresh);
    }
}

void GFX_QPR_FreeRotateComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->setFreeRotate(!quick->getFreeRotate(), kRefresh);
}

void GFX_QPR_AutoSlopeComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->setAutoSlope(!quick->getAutoSlope(), kRefresh);
}

void GFX_QPR_SlopeComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->displaySlopeForm();
}

void GFX_QPR_ThroughFeatureComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) {
        quick->dragRotateTo(handle_only_, mode_.get(), &GFX_Movemode::ZAxis(), pick_mode_);
    }
}

void GFX_QPR_ThroughCardinalPlaneComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) {
        quick->dragRotateTo(handle_only_, rotation_.get(), axis_.get(), pick_mode_);
    }
}

void GFX_QPR_ConnectComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->connect();
}

void GFX_QPR_ConnectToComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->connectTo();
}

void GFX_QPR_ConnectCompleteComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->connectComplete();
}

void GFX_QPR_CompleteComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->complete();
}

void GFX_QPR_ExtendComm::execute(int32_t /*event_code*/) {
    if (GFX_QP_GraphicsManager* quick = quickPipe()) quick->extend();
}

void GFX_QPR_SetLegLengthComm::execute(int32_t /*event_code*/) {
    GFX_QP_GraphicsManager* quick = quickPipe();
    if (quick == nullptr) return;
    quick->setLegLengthMode(flag_ != 0);
    quick->setLegLength(GFX_QP_Movemodes::QP_RoutingVector());
}

}  // namespace krv
