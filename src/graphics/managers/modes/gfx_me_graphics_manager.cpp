#include "graphics/managers/modes/gfx_me_graphics_manager.h"

#include "database/dictionary/element_types.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/graphical/gfx_selection_commands.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_plant_elements.h"

namespace krv {

GFX_ME_GraphicsManager::GFX_ME_GraphicsManager() = default;

GFX_ME_GraphicsManager::~GFX_ME_GraphicsManager() {
    // The states must not stay subscribed once they are gone.
    clearEventHandlers();
    V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
}

void GFX_ME_GraphicsManager::initialise() {
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    feature_state_ = std::make_unique<V3_FeatureEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    handle_event_state_ = std::make_unique<V3_HandleEventState>(this);
    resetFeatureState();
}

void GFX_ME_GraphicsManager::reset() {
    // Subscribed once, however often the mode is entered.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(feature_state_.get());
    registry.pushEventState(selection_state_.get());
}

void GFX_ME_GraphicsManager::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
}

GFX_FrameOfRef* GFX_ME_GraphicsManager::createFrameOfRef() {
    if (frame_ == nullptr) {
        frame_ = std::make_unique<GFX_ME_FrameOfRef>(frame_segment_);
        V3_ViewRegistry::instance().pushEventState(handle_event_state_.get());
    }
    return frame_.get();
}

void GFX_ME_GraphicsManager::remakeHandle(V3_View* view, const D3_Transform& transform) {
    clearHandles();
    frame_ = std::make_unique<GFX_ME_FrameOfRef>(frame_segment_);
    V3_ViewRegistry::instance().pushEventState(handle_event_state_.get());
    frame_->setHandleColour(handle_colour_);
    if (view != nullptr) frame_->setSize(view->modelSizeOfPixels());
    frame_->createHandle(transform);
    showFeedbackText();
}

void GFX_ME_GraphicsManager::redrawHandle(V3_View* view) {
    if (frame_ != nullptr && view != nullptr) frame_->fitToView(*view);
}

void GFX_ME_GraphicsManager::createUndoable(GFX_Undoable*& record) {
    auto step = std::make_unique<GFX_ME_Undoable>(this);
    if (step->mark("Model Editor")) {
        record = step.get();
        UndoManager::instance().add(std::move(step));
        return;
    }
    krv_error_alert_message(step->returnError());
    record = nullptr;
}

int32_t GFX_ME_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (selection.size() == 1) {
        MUVO_ElementList members;
        selection.getSelectedObjects(members);
        const MUVO_Element* first = members.getFirst();
        if (first != nullptr && (dynamic_cast<const MUVO_EquiElement*>(first) != nullptr ||
                                 first->getDBType() == NOUN_TMPL || first->getDBType() == NOUN_SUBE)) {
            menu_items_.push_back(std::make_unique<MenuCommand>(
                gfx_resource_text("ID_PRESENTATION_EDIT_EQUIPMENT", {}),
                new GFX_SwitchToDifferentHandle(interaction_mode::EQUIPMENT_EDITOR), true));
            menu_items_.push_back(std::make_unique<MenuSeparator>());
        }
    }
    return GFX_GraphicsManager::fillContextMenu(object);
}

void GFX_ME_GraphicsManager::orientateToWorld() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    setFrameMode1(false);
    setFrameMode2(false);
    setFrameMode3(false);
    startRotate(&GFX_Movemode::AxisAlign(), true, &GFX_Movemode::XAxis());
    makeMove(D3_Vector(1.0, 0.0, 0.0), view);
    endMove();
    startRotate(&GFX_Movemode::AxisAlign(), true, &GFX_Movemode::YAxis());
    makeMove(D3_Vector(0.0, 1.0, 0.0), view);
    endMove();
    quitMove();
}

namespace {

void start_direction_fix(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis) {
    manager->setTemporaryHandleOnly(handle_only);
    manager->setFrameMode1(false);
    manager->setFrameMode2(false);
    manager->setFrameMode3(false);
    manager->startRotate(&GFX_Movemode::AxisAlign(), true, axis);
}

}  // namespace

void gfx_fix_direction(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis,
                       const D3_Vector& direction) {
    if (manager == nullptr) return;
    start_direction_fix(manager, handle_only, axis);
    manager->makeMove(direction, V3_ViewRegistry::instance().currentView());
    manager->endMove();
    manager->quitMove();
}

void gfx_fix_direction_to_feature(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis) {
    if (manager == nullptr) return;
    start_direction_fix(manager, handle_only, axis);
    manager->makeMove(V3_ViewRegistry::instance().currentView());
    manager->endMove();
    manager->quitMove();
}

}  // namespace krv
