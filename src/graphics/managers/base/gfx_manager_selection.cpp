// The selection operations every mode shares: setting, saving and restoring
// the selection, picking into it and clearing it.
#include <memory>
#include <sstream>
#include <string>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_member.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "language/macro/command_engine.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// The selection itself lives in the shared GFX_SelectedObjects, and the code here adds the steps
// around a change: elements go on the draw list, handles are cleared or remade, and the
// interaction manager and command table are told. saveSelection keeps the elements, the current
// element and the handle transform in the manager, and restoreSelection builds the selection up
// again from them. Picking, clearing and hiding save first, because a save made after clearing
// finds nothing to keep.
constexpr int kSelectionTraceBit = 1;

// The selection's dump on the error channel, line by line.
void print_selection() {
    std::ostringstream dump;
    GFX_SelectedObjects::instance().print(dump);
    std::istringstream lines(dump.str());
    for (std::string line; std::getline(lines, line);) console_error_line(line);
}

void notify_and_refresh() {
    GFX_InteractionManager::instance()->notify();
    GFX_CommandTable::instance().updateEditStates();
}

void add_to_draw_list(const MUVO_ElementList& list) {
    KRV_DrawList* draw_list = KRV_DrawList::instance();
    // The list itself keeps the position between getFirst() and getNext(), so nothing inside the
    // loop may walk the same list.
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) draw_list->add(e);
}

}  // namespace

void GFX_GraphicsManager::setSelection(const MUVO_ElementList& list, V3_View* /*view*/) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.clear();
    // An empty list ends here with the selection and handles cleared but without telling the
    // interaction manager or the command table; a caller that needs them told must do it.
    if (list.empty()) {
        clearHandles();
        return;
    }
    add_to_draw_list(list);
    selection.addToSelection(list);
    notify_and_refresh();
}

void GFX_GraphicsManager::clearSelect() {
    clearHandles();
    GFX_SelectedObjects::instance().clearAndRefresh();
    GFX_CommandTable::instance().updateEditStates();
}

void GFX_GraphicsManager::ClearSelection() {
    select_cube_.reset();
    // Saving must come before clearSelect(). Called afterwards, saveSelection would find an empty
    // selection, return early and leave an older save in place.
    saveSelection();
    clearSelect();
    V3_ViewRegistry::instance().update();
    GFX_InteractionManager::instance()->notify();
}

void GFX_GraphicsManager::saveSelection() {
    const GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // An empty selection leaves the last save as it was, so clearing twice in a row does not lose
    // what can be restored.
    if (selection.isEmpty()) return;
    saved_handle_transform_ = handleTransform();
    selection.getSelectedObjects(saved_selection_);
    const MUVO_Element* current = selection.currentElementElement();
    // A copy owned by the manager, so the saved current element does not depend on the selection's
    // own object after a clear.
    saved_current_.reset(current != nullptr ? current->objectCopy() : nullptr);
}

void GFX_GraphicsManager::restoreSelection(V3_View* view) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::restoreSelection");
    const MUVO_ElementList saved = saved_selection_;
    setSelection(saved, view);
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (selection.isEmpty()) return;
    selection.setCurrentObject(saved_current_.get());
    // An identity transform leaves the handle as setSelection left it. Otherwise the handle is
    // rebuilt first and the flag set second, since the flag goes on whatever frame_ then holds.
    if (!saved_handle_transform_.isIdentity()) {
        remakeHandle(view, saved_handle_transform_);
        setFrameFlag(true);
    }
}

void GFX_GraphicsManager::restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                                           const D3_Transform& transform) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::restoreSelection");
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.clear();
    if (list.empty()) return;
    add_to_draw_list(list);
    selection.addToSelection(list);
    selection.setCurrentObject(current);
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // Works from the arguments and leaves the saved selection untouched. Identity puts the handle
    // on the item and marks the frame as not moved; another transform needs a current view, and
    // without one the handle is not remade.
    if (transform.isIdentity()) {
        makeHandleOnItem(view);
        setFrameFlag(false);
    } else if (view != nullptr) {
        remakeHandle(view, transform);
        setFrameFlag(true);
    }
}

void GFX_GraphicsManager::setFrameFlag(bool moved) {
    if (frame_ != nullptr) frame_->setMoved(moved);
}

void GFX_GraphicsManager::repairSelection(const MUVO_ElementList& changed, const MUVO_ElementList& removed) {
    // A separate list is handed to the repair, which leaves the caller's const list alone. The
    // interaction manager follows only when the repair returns true.
    MUVO_ElementList repaired = changed;
    if (GFX_SelectedObjects::instance().repairSelection(MUVO_ElementList(), repaired, removed)) {
        GFX_InteractionManager::instance()->followSelection();
    }
}

void GFX_GraphicsManager::setAncestor(const MUVO_Element* element) {
    GFX_SelectedObjects::instance().setAncestor(element);
    GFX_InteractionManager::instance()->followSelection();
}

void GFX_GraphicsManager::selectConnected(const MUVO_Element* element) {
    GFX_SelectedObjects::instance().selectConnected(element);
}

void GFX_GraphicsManager::selectLeg(const MUVO_PipeElement* element) {
    GFX_SelectedObjects::instance().selectBranchLeg(element);
}

void GFX_GraphicsManager::reselect() {
    if (V3_View* view = V3_ViewRegistry::instance().currentView()) {
        view->setCursorStyle(cursor_style::BUSY);
        restoreSelection(view);
        view->resetMouse();
    }
    GFX_CommandTable::instance().updateEditStates();
}

bool GFX_GraphicsManager::selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    std::array<int32_t, 2> segment{};
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // A current feature decides the segment, and then the view and x, y are not consulted, so view
    // may be null in that case.
    if (features.hasCurrent()) {
        features.featureSegment(segment);
    } else if (view == nullptr || !view->pickSegment(x, y, segment)) {
        return false;
    }
    if (isHandle(segment)) return false;
    GFX_SelectionFlags flags;
    flags.extend = extend;
    flags.menuPick = menu_pick;
    GFX_SelectedObjects::instance().doSelection(segment.data(), NOUN_WORL, flags);
    // True says that a segment was handed to the selection, not that something ended up selected,
    // which is why StopSelect also tests isEmpty().
    return true;
}

void GFX_GraphicsManager::StopSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    saveSelection();
    const bool traced = MTR_Entry::TestFlagBit(kGfxTraceChannel, kSelectionTraceBit);
    if (traced) print_selection();
    const bool picked = selectItem(x, y, view, extend, menu_pick);
    // A pick that selects nothing clears the selection, but not when extending, so a missed click
    // does not lose what was gathered so far.
    if (!picked && !extend) clearSelect();
    if (traced) print_selection();
    notify_and_refresh();
    // The command window says what a pick that selected made the current
    // element, as Q NAME typed there would.
    if (picked && !menu_pick && !GFX_SelectedObjects::instance().isEmpty() && (QRYMOD() & 1) != 0) {
        static_cast<void>(ZEKRIC("Q NAME"));
    }
}

void GFX_GraphicsManager::discardSelection(bool keep) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // The flag is about the elements, not the selection: both branches go on to clearSelect(), and
    // a declined confirmation returns before it with the selection intact.
    if (keep) {
        saveSelection();
    } else {
        // The elements go from the database as one undo step, once the
        // user has confirmed it.
        if (!selection.confirmDeletion()) return;
        GFX_Undoable* record = nullptr;
        createUndoable(record);
        selection.deleteConfirmed();
        completeUndoable(record);
    }
    clearSelect();
    GFX_InteractionManager::instance()->notify();
}

void GFX_GraphicsManager::hideOrRemoveSelection(bool hide) {
    GFX_FeatureManager::instance().clearPossibles();
    MUVO_ElementList members;
    GFX_SelectedObjects::instance().getSelectedObjects(members);
    KRV_DrawList* draw_list = KRV_DrawList::instance();
    std::vector<KRV_DrawListMember> listed;
    for (const MUVO_Element* e = members.getFirst(); e != nullptr; e = members.getNext()) {
        if (hide) {
            // Members to hide are gathered for a single setVisibility call after the loop, while
            // removals are made one at a time.
            listed.emplace_back(e);
        } else {
            draw_list->remove(e);
        }
    }
    if (hide && !listed.empty()) draw_list->setVisibility(listed, 0);
    // Passing true saves the selection before clearing it and keeps the elements in the database.
    discardSelection(true);
}

void GFX_GraphicsManager::drawListMembers(MUVO_ElementList& list) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return;
    const int32_t count = DRLLEN();
    // Draw list positions run from 1 to the length inclusive: a count of 3 reads 1, 2 and 3. The
    // elements are added to whatever the list already holds.
    for (int32_t i = 1; i <= count; ++i) {
        std::array<int32_t, 2> element{};
        int32_t colour = 0, translucency = 0;
        bool edges = false, visible = false;
        QDLIST(i, element, colour, translucency, edges, visible);
        list.addObjectToList(factory->asSignificantElement(element.data(), NOUN_WORL));
    }
}

void GFX_GraphicsManager::selectAll() {
    MUVO_ElementList list;
    drawListMembers(list);
    setSelection(list, V3_ViewRegistry::instance().currentView());
}

void GFX_GraphicsManager::selectAllWithCube() {
    MUVO_ElementList list;
    drawListMembers(list);
    setSelection(list, V3_ViewRegistry::instance().currentView());
    // The old cube is destroyed before the new one is built. With the assignment alone, the new
    // cube would be constructed while the old one still existed.
    select_cube_.reset();
    select_cube_ = std::make_unique<GFX_SelectCube>(this, list.getLimits());
}

void GFX_GraphicsManager::pickedElements(MUVO_ElementList& list) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    pelvane::SegmentName segment{};
    while (pelvane::VRG_pick_next_segment(segment) != 0) {
        const std::array<int32_t, 2> name{segment[0], segment[1]};
        // Without a factory the loop still runs until no picked segment is left, adding nothing.
        // Handle segments are skipped because they are not elements of the model.
        if (isHandle(name) || factory == nullptr) continue;
        std::unique_ptr<MUVO_Element> element(factory->asSignificantElement(name.data(), NOUN_WORL));
        // Different segments can lead to the same element, so one already in the list is dropped,
        // and the unique_ptr frees it. If three picked segments give A, A and B, the list gains A
        // and B.
        if (element == nullptr || !element->exists() || list.isObjectInList(element.get())) continue;
        // release() hands the element to the list, so the unique_ptr no longer deletes it at the
        // end of the pass.
        list.addObjectToList(element.release());
    }
}

}  // namespace krv
