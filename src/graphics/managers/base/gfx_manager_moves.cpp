// Moves, handles, menus and value forms as a manager without a frame of
// reference does them: nothing moves, no handle is hit, the handle's
// transform is the identity.
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_event_state.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"

namespace krv {

void GFX_GraphicsManager::showHandleMenu(V3_View* /*view*/) {}
void GFX_GraphicsManager::showFeatureMenu(V3_View* /*view*/) {}
void GFX_GraphicsManager::startMove(const GFX_Movemode* /*mode*/, bool /*flag*/, const D3_Point& /*start*/,
                                    const GFX_Movemode* /*second*/, const D3_Vector& /*vector*/) {}
void GFX_GraphicsManager::startMove(const GFX_Movemode* /*mode*/, bool /*flag*/) {}
void GFX_GraphicsManager::startRotate(const GFX_Movemode* /*rotation*/, bool /*flag*/, const GFX_Movemode* /*axis*/) {}
void GFX_GraphicsManager::nudgeMove(double /*direction*/, V3_View* view) {
    if (!isNoMove() && view != nullptr) view->update();
}
void GFX_GraphicsManager::fineNudgeMove(double /*direction*/, V3_View* view) {
    if (!isNoMove() && view != nullptr) view->update();
}
bool GFX_GraphicsManager::isNoMove() { return true; }
int32_t GFX_GraphicsManager::fillContextMenu(GFX_Graphical* /*object*/) { return 0; }
void GFX_GraphicsManager::makeSelectionContextMenu(GFX_Graphical* /*object*/) {}

void GFX_GraphicsManager::SwitchFeatureHighlighting() {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    features.setHighlight(!features.isHighlighted());
}

void GFX_GraphicsManager::SetFeatureMove(int32_t x, int32_t y, V3_View* view) {
    SwitchFeatureHighlighting();
    dragPickAndMove(x, y, view);
}

void GFX_GraphicsManager::featurePopup(int32_t /*x*/, int32_t /*y*/, V3_View* view) {
    if (GFX_FeatureManager::instance().hasCurrent()) showFeatureMenu(view);
}

D3_Transform GFX_GraphicsManager::handleTransform() { return D3_Transform(); }

D3_Transform GFX_GraphicsManager::handleTransformOfCurrent() {
    const D3_Transform handle = handleTransform();
    MUVO_Element* current = GFX_SelectedObjects::instance().currentElementElement();
    if (current == nullptr) return handle;
    return current->getTransform().inverse() * handle;
}

void GFX_GraphicsManager::makeHandleOnItem(V3_View* view) {
    // The current object's handle needs a frame of reference; without an
    // object there is none to show.
    if (GFX_SelectedObjects::instance().currentElementElement() == nullptr) {
        clearHandles();
        return;
    }
    remakeHandle(view, handleTransform());
}

void GFX_GraphicsManager::clearHandles() {
    feature_only_ = false;
    over_handle_ = false;
    if (frame_ != nullptr) {
        V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
        frame_.reset();
    }
    gfx_status_clear();
}

bool GFX_GraphicsManager::pickHandle(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }
bool GFX_GraphicsManager::isHandle(const std::array<int32_t, 2>& /*segment*/) { return false; }

void GFX_GraphicsManager::setHandleColour(int32_t colour) { handle_colour_ = colour; }

void GFX_GraphicsManager::setTemporaryHandleOnly(bool handle_only) {
    if (handle_only == handle_only_) return;
    if (!handle_only_remembered_) {
        handle_only_remembered_ = true;
        remembered_handle_only_ = handle_only_;
    }
    handle_only_ = handle_only;
}

void GFX_GraphicsManager::restoreFeatureHighlight() {
    if (handle_only_remembered_) {
        handle_only_ = remembered_handle_only_;
        handle_only_remembered_ = false;
    }
    if (highlight_remembered_) {
        GFX_FeatureManager::instance().setHighlight(remembered_highlight_);
        highlight_remembered_ = false;
    }
}

void GFX_GraphicsManager::startDragFromHere(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}

void GFX_GraphicsManager::toggleHandleOnly() { setTemporaryHandleOnly(!handle_only_); }

bool GFX_GraphicsManager::updateMovable() { return GFX_SelectedObjects::instance().isMovable(); }

void GFX_GraphicsManager::showSelectionPopup(V3_View* /*view*/, GFX_Graphical* /*object*/, bool /*with_select_string*/) {}

MUVO_Element* GFX_GraphicsManager::setCurrentElement() {
    clearHandles();
    makeHandleOnItem(V3_ViewRegistry::instance().currentView());
    MUVO_Element* current = GFX_SelectedObjects::instance().currentElementElement();
    if (current != nullptr) current->setCE();
    return current;
}

void GFX_GraphicsManager::showContextMenu(GFX_Graphical* /*object*/, bool /*with_select_string*/) {}
void GFX_GraphicsManager::dragPositionTo(bool /*handle_only*/, const GFX_Movemode* /*mode*/, int32_t /*pick_mode*/) {}
void GFX_GraphicsManager::setDirection(const GFX_Movemode* /*axis*/, const GFX_Movemode* /*rotation*/) {}
void GFX_GraphicsManager::setLegLength(double /*value*/) {}
void GFX_GraphicsManager::dragRotateTo(bool /*handle_only*/, const GFX_Movemode* /*rotation*/, const GFX_Movemode* /*axis*/,
                                       int32_t /*pick_mode*/) {}
void GFX_GraphicsManager::setConstrainedMove(double /*value*/) {}
void GFX_GraphicsManager::fixPosition(bool /*handle_only*/, const GFX_Movemode* /*mode*/, const D3_Point& /*position*/) {}
void GFX_GraphicsManager::fixPositionTo(bool /*handle_only*/, const GFX_Movemode* /*mode*/) {}
void GFX_GraphicsManager::setPosition(bool /*absolute*/, double /*value*/) {}
void GFX_GraphicsManager::setRotation(const GFX_Movemode* /*rotation*/, const GFX_Movemode* /*axis*/) {}
void GFX_GraphicsManager::fixRotateTo(bool /*handle_only*/, const GFX_Movemode* /*rotation*/, const GFX_Movemode* /*axis*/) {}
void GFX_GraphicsManager::bindValueFormGadget(int32_t /*form*/, int32_t /*gadget*/, std::string_view /*name*/) {}
void GFX_GraphicsManager::completeUndoable(GFX_Undoable* /*record*/) {}

}  // namespace krv
