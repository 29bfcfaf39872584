/*
 * Fills in what the shared editor base leaves to the model editor: the type of its frame, the
 * names of its traces, its undo step and its extra menu entry. The two free functions at the end
 * turn an axis to a direction by running a whole move through the manager's virtual methods, from
 * startRotate to quitMove, so they work with other managers too.
 */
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
#include "graphics/managers/gfx_trace.h"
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

GFX_ME_GraphicsManager::~GFX_ME_GraphicsManager() = default;

// The frame must be a GFX_ME_FrameOfRef, because this class casts frame_ to that type without a
// check.
std::unique_ptr<GFX_FrameOfRef> GFX_ME_GraphicsManager::newFrame() const {
    return std::make_unique<GFX_ME_FrameOfRef>(frame_segment_);
}

// Needs an existing frame; frame_ is not tested here, nor in deriveFramePlane.
void GFX_ME_GraphicsManager::nudgeFrame(double value) { static_cast<GFX_ME_FrameOfRef*>(frame_.get())->nudge(value); }

void GFX_ME_GraphicsManager::deriveFramePlane(int32_t x, int32_t y, V3_View* view) {
    static_cast<GFX_ME_FrameOfRef*>(frame_.get())->setDerivedPlane(x, y, view);
}

GFX_EditorTrace GFX_ME_GraphicsManager::traceOf(editor_trace operation) const {
    switch (operation) {
        case editor_trace::MAKE_MOVE: return {kGfxTraceChannel, "GFX_ME_GraphicsManager::makeMove"};
        case editor_trace::END_MOVE: return {kGfxTraceChannel, "GFX_ME_GraphicsManager:endMove"};
        case editor_trace::QUIT_HANDLE_EVENT: return {kGfxTraceChannel, "GFX_ME_GraphicsManager::quitHandleEvent"};
        case editor_trace::SWITCH_DERIVED_PLANE:
            return {kGfxTraceChannel, "GFX_ME_GraphicsManager:SwitchDerivedPlane"};
        // Remaking the handle gets an empty trace, without channel or name.
        case editor_trace::REMAKE_HANDLE: return {};
    }
    return {};
}

// The undo manager owns the step once it is added, and the caller borrows the pointer to complete
// it. If mark fails, the step is deleted on return, the user sees its error and record becomes
// null.
void GFX_ME_GraphicsManager::createUndoable(GFX_Undoable*& record) {
    auto step = std::make_unique<GFX_ME_Undoable>(this);
    if (step->mark("Model Editor")) {
        // The pointer is taken before the move below, which leaves step empty.
        record = step.get();
        UndoManager::instance().add(std::move(step));
        return;
    }
    krv_error_alert_message(step->returnError());
    record = nullptr;
}

int32_t GFX_ME_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // The equipment entry is offered for exactly one selected object; with two selected, just the
    // base entries appear.
    if (selection.size() == 1) {
        MUVO_ElementList members;
        selection.getSelectedObjects(members);
        const MUVO_Element* first = members.getFirst();
        // Templates and sub-equipment are matched by database type, since the cast covers only the
        // equipment wrapper.
        if (first != nullptr && (dynamic_cast<const MUVO_EquiElement*>(first) != nullptr ||
                                 first->getDBType() == NOUN_TMPL || first->getDBType() == NOUN_SUBE)) {
            menu_items_.push_back(std::make_unique<MenuCommand>(
                gfx_resource_text("ID_PRESENTATION_EDIT_EQUIPMENT", {}),
                new GFX_SwitchToDifferentHandle(interaction_mode::EQUIPMENT_EDITOR), true));
            menu_items_.push_back(std::make_unique<MenuSeparator>());
        }
    }
    // The base entries come last, so the equipment entry and its separator stand above them.
    return GFX_GraphicsManager::fillContextMenu(object);
}

namespace {

// The handle-only choice and the three frame modes are set before the rotation starts, so that it
// begins with them.
void start_direction_fix(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis) {
    manager->setTemporaryHandleOnly(handle_only);
    manager->setFrameMode1(false);
    manager->setFrameMode2(false);
    manager->setFrameMode3(false);
    manager->startRotate(&GFX_Movemode::AxisAlign(), true, axis);
}

}  // namespace

// The order matters: the rotation must be started before makeMove can turn it, and endMove must
// commit it before quitMove drops it. With the model editor, YAxis and direction (0, 0, 1), the
// move starts at the end of the Y arm and is aimed along Z from the frame's origin.
void gfx_fix_direction(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis,
                       const D3_Vector& direction) {
    if (manager == nullptr) return;
    start_direction_fix(manager, handle_only, axis);
    manager->makeMove(direction, V3_ViewRegistry::instance().currentView());
    manager->endMove();
    manager->quitMove();
}

// Sets no feature itself: makeMove without a direction uses the one the feature manager already
// holds.
void gfx_fix_direction_to_feature(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis) {
    if (manager == nullptr) return;
    start_direction_fix(manager, handle_only, axis);
    manager->makeMove(V3_ViewRegistry::instance().currentView());
    manager->endMove();
    manager->quitMove();
}

}  // namespace krv
