/*
 * Runs the equipment editor on a stack of levels, from the equipment down to the level being
 * edited. Activating takes the equipment from the selection as the first level; picks are then
 * accepted only below the last level, and deactivating selects the equipment again if the whole
 * stack still exists. Handle moves come from the shared editor template, which calls back here for
 * the frame, the trace texts and the undo record. Since other commands can delete elements at any
 * time, the stack is checked for dead levels before its last entry is used for picking or
 * highlighting.
 */
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"

#include <string>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/handles/gfx_ee_frame_of_ref.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/graphical/gfx_selection_commands.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/interaction/pick_tolerance.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr int kMoveTraceChannel = 6;
constexpr int32_t kEditTypeCommand = 221;
constexpr int32_t kEditOwnerCommand = 222;
// The menu's formatted entries are cut to the toolkit's text room.
constexpr std::size_t kMenuTextRoom = 255;

GFX_SelectedObjects& selection() { return GFX_SelectedObjects::instance(); }

}  // namespace

// Defaulted here, where MUVO_Element is complete: levels_ owns its elements, and the header only
// forward declares the type.
GFX_EE_GraphicsManager::GFX_EE_GraphicsManager() = default;
GFX_EE_GraphicsManager::~GFX_EE_GraphicsManager() = default;

// The template creates the event states first; the command table then gets this editor's commands,
// bound to this manager.
void GFX_EE_GraphicsManager::initialise() {
    GFX_EditorManager<GFX_GraphicsManager>::initialise();
    GFX_CommandTable::instance().buildEE(this);
}

std::unique_ptr<GFX_FrameOfRef> GFX_EE_GraphicsManager::newFrame() const {
    return std::make_unique<GFX_EE_FrameOfRef>(frame_segment_);
}

// The cast relies on frame_ holding only what newFrame() makes. The template checks for a null
// frame before calling.
void GFX_EE_GraphicsManager::nudgeFrame(double value) { static_cast<GFX_EE_FrameOfRef*>(frame_.get())->nudge(value); }

// The position is not needed, because SwitchDerivedPlane has already picked the feature there.
void GFX_EE_GraphicsManager::deriveFramePlane(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {
    static_cast<GFX_EE_FrameOfRef*>(frame_.get())->setDerivedPlane();
}

GFX_EditorTrace GFX_EE_GraphicsManager::traceOf(editor_trace operation) const {
    switch (operation) {
        case editor_trace::MAKE_MOVE: return {kMoveTraceChannel, "GFX_GraphicsManager::makeMove"};
        case editor_trace::END_MOVE: return {kMoveTraceChannel, "GFX_GraphicsManager:endMove"};
        case editor_trace::QUIT_HANDLE_EVENT: return {kMoveTraceChannel, "GFX_GraphicsManager::quitHandleEvent"};
        case editor_trace::REMAKE_HANDLE: return {kGfxTraceChannel, "GFX_EE_GraphicsManager::remakeHandle"};
        case editor_trace::SWITCH_DERIVED_PLANE:
            return {kGfxTraceChannel, "GFX_EE_GraphicsManager:SwitchDerivedPlane"};
    }
    // A null text, for which the template makes no trace entry.
    return {};
}

void GFX_EE_GraphicsManager::quitMove() {
    const MTR_Entry trace(kMoveTraceChannel, "GFX_GraphicsManager::quitMove");
    quitMoveAndRestore();
}

// Only the first selected member is looked at. If it is an equipment it becomes the single level
// of a new stack; the selection is cleared in either case, so editing starts with nothing
// selected.
void GFX_EE_GraphicsManager::activate() {
    MUVO_ElementList members;
    selection().getSelectedMembers(members);
    const MUVO_Element* first = members.getFirst();
    if (dynamic_cast<const MUVO_EquiElement*>(first) != nullptr) {
        clearLevels();
        // The stack owns its elements, so it takes a copy and not the list's element. The factory
        // is confined right after, because its top level must follow the last level of the stack.
        levels_.emplace_back(first->objectCopy());
        confineToLastLevel();
        REPHIG(std::span<const int32_t, 2>(first->getRef(), 2), kLevelHighlight);
    }
    selection().clearAndRefresh();
}

// Leaves the editor with the equipment selected, so the next mode can go on with it. One dead
// level is enough to give that up: the factory's top level is then reset to none and nothing is
// selected.
void GFX_EE_GraphicsManager::deactivate() {
    selection().clearAndRefresh();
    // An empty stack counts as not valid, which keeps front() below from being called on it.
    bool all_valid = !levels_.empty();
    for (const std::unique_ptr<MUVO_Element>& level : levels_) all_valid = all_valid && level->Valid();
    MUVO_ElementFactory* current = modeFactory();
    if (all_valid) {
        if (current != nullptr) current->setTopLevelElement(levels_.front().get());
        selection().addObject(levels_.front().get());
    } else if (current != nullptr) {
        current->setTopLevelElement(nullptr);
    }
    // Only a stack's level was highlighted.
    if (!levels_.empty()) endLevelHighlight();
    // Comes last, since the selection, the factory and the highlight above still read the levels.
    clearLevels();
}

// Other members beside the equipment do not matter: one equipment and three other elements are
// accepted, while none or two equipments are refused.
bool GFX_EE_GraphicsManager::acceptsSelection(const MUVO_ElementList& members) {
    int32_t equipments = 0;
    for (const MUVO_Element* e = members.getFirst(); e != nullptr; e = members.getNext()) {
        if (dynamic_cast<const MUVO_EquiElement*>(e) != nullptr) ++equipments;
    }
    return equipments == 1;
}

// Offers the step down for a single selected element with children and the step up when there is a
// level above, then the exit. The object's own entries and the selection's follow the separator.
// The count returned is that of the whole menu, including entries present before the call.
int32_t GFX_EE_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    if (selection().size() == 1) {
        MUVO_ElementList members;
        selection().getSelectedObjects(members);
        MUVO_Element* first = members.getFirst();
        if (first != nullptr && first->hasChildren()) {
            // Without a full type text the type word names it.
            std::string type = first->getAttribAsString("FULLTYPE");
            if (type.empty()) type = first->getType();
            std::string text = gfx_resource_text("ID_PRESENTATION_EDIT_TYPE", {type});
            // A text of 300 characters keeps its first 255, counted in bytes.
            if (text.size() > kMenuTextRoom) text.resize(kMenuTextRoom);
            menu_items_.push_back(std::make_unique<MenuCommand>(text, gfx_find_command(kEditTypeCommand), false));
        }
    }
    // With a single level the equipment itself is being edited, and the editor has no owner to
    // climb to.
    if (levels_.size() > 1) {
        menu_items_.push_back(std::make_unique<MenuCommand>(gfx_resource_text("ID_PRESENTATION_EDIT_OWNER", {}),
                                                            gfx_find_command(kEditOwnerCommand), false));
    }
    // This command is created for the menu and passed with true, while those found in the command
    // table are passed with false.
    menu_items_.push_back(std::make_unique<MenuCommand>(
        gfx_resource_text("ID_PRESENTATION_EXIT_EQUIPMENT_EDITOR", {}),
        new GFX_SwitchToDifferentHandle(interaction_mode::MODEL_EDITOR), true));
    menu_items_.push_back(std::make_unique<MenuSeparator>());
    if (object != nullptr) object->addContextMenuItems(menu_items_);
    makeSelectionContextMenu(object);
    return static_cast<int32_t>(menu_items_.size());
}

bool GFX_EE_GraphicsManager::selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_GraphicsManager::selectItem");
    // Nothing is picked below a level that is gone.
    if (!dropDeadLevels()) return false;
    MUVO_ElementFactory* current = modeFactory();
    const int32_t picked = view != nullptr ? view->pick(x, y, kGfxPickTolerance, {0, 0}) : 0;
    std::array<int32_t, 2> segment{};
    bool found = false;
    pelvane::SegmentName name{};
    // Goes through the picked segments until the factory accepts one as an element. The element
    // serves only as a test and is dropped at once; what is kept is its segment.
    while (!found && current != nullptr && pelvane::VRG_pick_next_segment(name) != 0) {
        segment = {name[0], name[1]};
        const std::unique_ptr<MUVO_Element> element(current->asSignificantElement(segment.data()));
        found = element != nullptr;
    }
    // A feature's segment counts as a hit even when no pick gave an element.
    if (GFX_FeatureManager::instance().featureSegment(segment)) found = true;
    if (found) {
        // The sign is dropped before the segment is compared with the handle and selected: {12,
        // -7} becomes {12, 7}.
        if (segment[1] < 0) segment[1] = -segment[1];
        // A hit on the handle is no selection, so the current selection stays as it is.
        if (isHandle(segment)) return false;
        GFX_SelectionFlags flags;
        flags.extend = extend;
        flags.menuPick = menu_pick;
        // back() is valid here because dropDeadLevels() returned true, which means a level is
        // left.
        selection().doSelection(segment.data(), levels_.back().get(), flags);
        return true;
    }
    // Something was hit, but nothing that belongs to the level. A menu pick still opens the menu,
    // without an object; a plain pick reports nothing selected.
    if (picked > 0 && menu_pick) {
        showContextMenu(nullptr, false);
        return true;
    }
    return false;
}

// Reads the results of a pick made before the call and uses them up. Handle segments, elements the
// factory does not accept below the last level, and elements already in the list are skipped.
void GFX_EE_GraphicsManager::pickedElements(MUVO_ElementList& list) {
    MUVO_ElementFactory* current = modeFactory();
    if (current == nullptr || !dropDeadLevels()) return;
    pelvane::SegmentName name{};
    while (pelvane::VRG_pick_next_segment(name) != 0) {
        const std::array<int32_t, 2> segment{name[0], name[1]};
        if (isHandle(segment)) continue;
        std::unique_ptr<MUVO_Element> element(current->asSignificantElement(segment.data(), levels_.back().get()));
        if (element == nullptr || list.isObjectInList(element.get())) continue;
        // The list takes the element over; the skipped ones above are deleted by their unique_ptr.
        list.addObjectToList(element.release());
    }
}

// Gives back the selection of an undo step and then its handle. An empty list only clears the
// selection.
void GFX_EE_GraphicsManager::restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                                              const D3_Transform& transform) {
    selection().clear();
    if (list.empty()) return;
    selection().setSelectionNoEvents(list);
    selection().setCurrentElementObject(current);
    // An undo step that had to leave the mode gives back the selection
    // without a handle of a manager no longer current.
    if (gfx_current_manager() != this) return;
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // An identity transform means the handle sat on its element, so it is made there afresh and
    // the flag for a displaced handle is cleared.
    if (transform.isIdentity()) {
        makeHandleOnItem(view);
        setFrameFlag(false);
        return;
    }
    MUVO_Element* object = selection().currentObject();
    // The stored transform is relative to the current element, so it is combined with the
    // element's own. Without a current element it is used as it stands.
    remakeHandle(view, object != nullptr ? object->getTransform() * transform : transform);
    setFrameFlag(true);
}

// The undo manager owns the step; record is only a borrowed pointer, taken before the move empties
// step. When the mark fails, the user sees the error and record becomes null.
void GFX_EE_GraphicsManager::createUndoable(GFX_Undoable*& record) {
    auto step = std::make_unique<GFX_EE_Undoable>(this);
    if (step->mark("Equipment Editor")) {
        record = step.get();
        UndoManager::instance().add(std::move(step));
        return;
    }
    krv_error_alert_message(step->returnError());
    record = nullptr;
}

// Keeps the level highlight in step with the model after a change. An observable that is not a
// Korval one, or an empty stack, goes straight to the base.
void GFX_EE_GraphicsManager::Update(KRV_Observable* observable) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_GraphicsManager::Update");
    if (observable != nullptr && observable->asKorvalObservable() != nullptr && !levels_.empty()) {
        if (levels_.back()->Valid()) {
            highlightLastLevel();
        } else if (dropDeadLevels()) {
            // Another command deleted the level: the editor climbs to the
            // first level that is left.
            confineToLastLevel();
            highlightLastLevel();
        } else {
            // No level is left, so the editor gives way to the model editor. The return skips the
            // base's update, as this mode has just been left.
            GFX_InteractionManager::instance()->switchToHandle(interaction_mode::MODEL_EDITOR);
            return;
        }
    }
    GFX_GraphicsManager::Update(observable);
}

}  // namespace krv
