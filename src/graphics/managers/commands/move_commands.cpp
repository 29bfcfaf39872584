#include "graphics/managers/commands/move_commands.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/modes/gfx_me_graphics_manager.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kSwitchedOn = 4;

GFX_GraphicsManager* current() { return gfx_current_manager(); }

}  // namespace

GFX_DragPositionToComm::GFX_DragPositionToComm(bool handle_only, const GFX_Movemode& mode, int32_t pick_mode)
    : mode_(mode.clone()), handle_only_(handle_only), pick_mode_(pick_mode) {}

void GFX_DragPositionToComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->dragPositionTo(handle_only_, mode_.get(), pick_mode_);
}

GFX_FixPositionToComm::GFX_FixPositionToComm(bool handle_only, const GFX_Movemode& mode)
    : mode_(mode.clone()), handle_only_(handle_only) {}

void GFX_FixPositionToComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->fixPositionTo(handle_only_, mode_.get());
}

GFX_FixPositionComm::GFX_FixPositionComm(bool handle_only, const GFX_Movemode& mode,
                                         const std::array<double, 3>& position)
    : mode_(mode.clone()), handle_only_(handle_only), position_(position) {}

void GFX_FixPositionComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) {
        manager->fixPosition(handle_only_, mode_.get(), D3_Point(position_[0], position_[1], position_[2]));
    }
}

GFX_SetPositionComm::GFX_SetPositionComm(bool handle_only, bool absolute, const GFX_Movemode& mode)
    : mode_(mode.clone()), handle_only_(handle_only), absolute_(absolute) {}

void GFX_SetPositionComm::execute(int32_t /*event_code*/) {
    GFX_GraphicsManager* manager = current();
    if (manager == nullptr) return;
    manager->setTemporaryHandleOnly(handle_only_);
    manager->setPosition(absolute_, 0.0);
}

GFX_DragRotateToComm::GFX_DragRotateToComm(bool handle_only, const GFX_Movemode& rotation, const GFX_Movemode& axis,
                                           int32_t pick_mode)
    : rotation_(rotation.clone()), axis_(axis.clone()), handle_only_(handle_only), pick_mode_(pick_mode) {}

void GFX_DragRotateToComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) {
        manager->dragRotateTo(handle_only_, rotation_.get(), axis_.get(), pick_mode_);
    }
}

GFX_FixRotateToComm::GFX_FixRotateToComm(bool handle_only, const GFX_Movemode& rotation, const GFX_Movemode& axis)
    : rotation_(rotation.clone()), axis_(axis.clone()), handle_only_(handle_only) {}

void GFX_FixRotateToComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->fixRotateTo(handle_only_, rotation_.get(), axis_.get());
}

GFX_SetRotateComm::GFX_SetRotateComm(bool handle_only, const GFX_Movemode& axis, const GFX_Movemode& rotation)
    : axis_(axis.clone()), rotation_(rotation.clone()), handle_only_(handle_only) {}

void GFX_SetRotateComm::execute(int32_t /*event_code*/) {
    GFX_GraphicsManager* manager = current();
    if (manager == nullptr) return;
    manager->setTemporaryHandleOnly(handle_only_);
    manager->setRotation(rotation_.get(), axis_.get());
}

GFX_SetDirComm::GFX_SetDirComm(bool handle_only, const GFX_Movemode& axis, const GFX_Movemode& rotation)
    : axis_(axis.clone()), rotation_(rotation.clone()), handle_only_(handle_only) {}

void GFX_SetDirComm::execute(int32_t /*event_code*/) {
    GFX_GraphicsManager* manager = current();
    if (manager == nullptr) return;
    manager->setTemporaryHandleOnly(handle_only_);
    manager->setDirection(axis_.get(), rotation_.get());
}

GFX_FixDirComm::GFX_FixDirComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& axis,
                               const std::array<double, 3>& direction)
    : GFX_EditCommands(manager), axis_(axis.clone()), handle_only_(handle_only), direction_(direction) {}

void GFX_FixDirComm::execute(int32_t /*event_code*/) {
    gfx_fix_direction(manager_, handle_only_, axis_.get(), D3_Vector(direction_[0], direction_[1], direction_[2]));
}

GFX_FixDirToComm::GFX_FixDirToComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& axis)
    : GFX_EditCommands(manager), axis_(axis.clone()), handle_only_(handle_only) {}

void GFX_FixDirToComm::execute(int32_t /*event_code*/) {
    gfx_fix_direction_to_feature(manager_, handle_only_, axis_.get());
}

void GFX_OrientateComm::execute(int32_t /*event_code*/) {
    // Only the editors' handles turn to the world.
    if (auto* editor = dynamic_cast<GFX_ME_GraphicsManager*>(current())) {
        editor->setTemporaryHandleOnly(handle_only_);
        editor->orientateToWorld();
    } else if (auto* equipment = dynamic_cast<GFX_EE_GraphicsManager*>(current())) {
        equipment->setTemporaryHandleOnly(handle_only_);
        equipment->orientateToWorld();
    }
}

void GFX_SetConstrainedMoveComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->setConstrainedMove(*mode_);
}

void GFX_SetLegLengthComm::execute(int32_t /*event_code*/) {
    GFX_GraphicsManager* manager = current();
    if (manager == nullptr) return;
    manager->setTemporaryHandleOnly(handle_only_);
    manager->setLegLength(*mode_);
}

void GFX_ModifyModeComm::execute(int32_t event_code) {
    GFX_InteractionManager::instance()->setModifyMode(event_code == kSwitchedOn);
}

void GFX_CancelHandleComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->quitAndResetViews();
}

void GFX_CancelRectangleComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->cancelBoxSelect();
}

void GFX_MoveCompleteComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current()) manager->StopDragHandle();
}

void GFX_LockComm::execute(int32_t event_code) {
    if (manager_ != nullptr) manager_->lockFrame(event_code == kSwitchedOn);
    pelvane::VRG_update(0);
}

void GFX_OnlyMoveHandle::execute(int32_t /*event_code*/) {
    if (manager_ != nullptr) manager_->setHandleOnly(flag_);
}

}  // namespace krv
