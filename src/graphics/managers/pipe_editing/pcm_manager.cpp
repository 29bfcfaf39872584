// The component-modification manager's life, its handle on the selected
// run, the selection given back by undo, its popups, the undo step and the
// re-ordering of the moved run among the branch's members.
#include <memory>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_undoables.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/forms/forms_update.h"

namespace krv {

// ---- Construction and mode switching ----------------------------------------------------------

GFX_PCM_GraphicsManager::GFX_PCM_GraphicsManager() = default;

// Takes the states out of the registry before the members are destroyed, because the registry is
// given bare pointers and the unique_ptrs free the states right after this body.
GFX_PCM_GraphicsManager::~GFX_PCM_GraphicsManager() {
    // The states must not stay subscribed once they are gone.
    clearEventHandlers();
    // clearEventHandlers covers the box, feature and selection states only, so the handle state is
    // popped on its own.
    V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
    // Released by hand after the handle state is popped, so no handle event can be routed here
    // while the frame goes.
    frame_.reset();
}

// Makes the states but subscribes none of them. It has to run before reset() and
// createFrameOfRef(), which hand the raw pointers of these objects to the registry; ownership
// stays here.
void GFX_PCM_GraphicsManager::initialise() {
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    feature_state_ = std::make_unique<V3_FeatureEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    handle_event_state_ = std::make_unique<V3_PCM_HandleEventState>(this);
    GFX_CommandTable::instance().buildPCM(this);
    resetFeatureState();
}

// Enters the mode by subscribing the box, feature and selection states in that order. The handle
// state is left out: it is pushed by createFrameOfRef once there is a frame to work on.
void GFX_PCM_GraphicsManager::reset() {
    // Subscribed once, however often the mode is entered.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(feature_state_.get());
    registry.pushEventState(selection_state_.get());
}

// Leaves the handle state subscribed; code that wants all four gone must pop that one too, as the
// destructor does.
void GFX_PCM_GraphicsManager::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
}

// Popping first keeps a single subscription and makes the handle state the latest one pushed, even
// if it was already registered.
void GFX_PCM_GraphicsManager::pushHandleState() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(handle_event_state_.get());
    registry.pushEventState(handle_event_state_.get());
}

// The cast is unchecked and relies on frame_ holding what createFrameOfRef put there. Without a
// frame the result is null, so callers test it.
GFX_PCM_FrameOfRef* GFX_PCM_GraphicsManager::pcmFrame() const {
    return static_cast<GFX_PCM_FrameOfRef*>(frame_.get());
}

// Makes the frame on first need and returns the existing one afterwards, without binding it to the
// selection again. frame_ keeps ownership; the caller must not delete the result.
GFX_FrameOfRef* GFX_PCM_GraphicsManager::createFrameOfRef() {
    if (frame_ != nullptr) return frame_.get();
    auto frame = std::make_unique<GFX_PCM_FrameOfRef>(frame_segment_);
    GFX_PCM_FrameOfRef* made = frame.get();
    frame_ = std::move(frame);
    pushHandleState();
    // A new frame knows nothing of the reference chosen earlier, so the stored one is passed on,
    // but only once the frame is bound to a selection.
    if (made->bindSelection()) made->setDistanceReference(distance_reference_);
    return made;
}

// ---- The handle -------------------------------------------------------------------------------

void GFX_PCM_GraphicsManager::makeHandleOnItem(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::makeHandleOnItem");
    // A null current object also fails the cast, so an empty selection clears the handles just as
    // a current object that is no pipe element does.
    if (dynamic_cast<const MUVO_PipeElement*>(GFX_SelectedObjects::instance().currentObject()) != nullptr) {
        remakeHandle(view, D3_Transform());
    } else {
        clearHandles();
    }
}

// Rebuilds the handle at the given transform. Colour and size are set on the frame before
// createHandle draws on them, and createFrameOfRef comes after clearHandles so that a frame exists
// whatever the clearing left.
void GFX_PCM_GraphicsManager::remakeHandle(V3_View* view, const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::remakeHandle");
    clearHandles();
    createFrameOfRef();
    frame_->setHandleColour(handle_colour_);
    // Without a view there is no pixel size to scale by, and the frame keeps the size it has.
    if (view != nullptr) frame_->setSize(view->modelSizeOfPixels());
    frame_->createHandle(transform);
    pelvane::VRG_update(0);
    showFeedbackText();
}

// The frame is fitted to the view before drawing, so the handle follows a change of zoom; with no
// frame or view nothing is drawn.
void GFX_PCM_GraphicsManager::redrawHandle(V3_View* view) {
    if (frame_ == nullptr || view == nullptr) return;
    frame_->fitToView(*view);
    frame_->drawHandle();
}

bool GFX_PCM_GraphicsManager::isHandle(const std::array<int32_t, 2>& segment) {
    return frame_ != nullptr && frame_->isHandleSegment(GFX_SegmentName{segment[0], segment[1]});
}

// All four checks must hold, and they run in this order, stopping at the first that fails: one
// straight branch, no gaps, angles in tolerance, no associated branches.
bool GFX_PCM_GraphicsManager::acceptsSelection(const MUVO_ElementList& members) {
    return MUVO_SelectionEnds::isStraightOnOneBranch(members) && MUVO_SelectionEnds::isContiguous(members) &&
           MUVO_SelectionEnds::anglesWithinTolerance(members) && MUVO_SelectionEnds::hasNoAssociatedBranches(members);
}

// Puts back a selection with its handle. An empty list leaves the selection cleared and makes no
// handle, but the forms are still updated at the end.
void GFX_PCM_GraphicsManager::restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                                               const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:restoreSelection");
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.clear();
    if (!list.empty()) {
        // The components themselves, without events: the selection's own
        // pick would widen a component to its significant owner.
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) selection.add(e);
        selection.setCurrentElementObject(current);
        selection.highlight();
        V3_View* view = V3_ViewRegistry::instance().currentView();
        // An identity transform means the handle stood on the component itself; anything else is
        // the handle's offset from it, which the frame flag records as standing apart.
        if (transform.isIdentity()) {
            makeHandleOnItem(view);
            setFrameFlag(false);
        } else {
            MUVO_Element* component = selection.currentElementElement();
            // The stored offset is relative, so it is combined with the component's present
            // transform. Without a current element the offset is used alone.
            remakeHandle(view, (component != nullptr ? component->getTransform() : D3_Transform()) * transform);
            setFrameFlag(true);
        }
    }
    FZXUPD();
}

// ---- Popups -----------------------------------------------------------------------------------

void GFX_PCM_GraphicsManager::makeFeaturePopup(V3_View* /*view*/) {
    popup().clear();
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (!selection.isEmpty()) {
        // Guarantees that pcmFrame() on the next line is not null.
        createFrameOfRef();
        pcmFrame()->makeFeatureMenu(popup(), selection.isMovable() ? 1 : 0);
    }
    // Shown even for an empty selection, in which case it has just been cleared and gets no
    // entries here.
    popup().show();
}

void GFX_PCM_GraphicsManager::featurePopup(int32_t /*x*/, int32_t /*y*/, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::featurePopup");
    makeFeaturePopup(view);
}

void GFX_PCM_GraphicsManager::makeEndDragPopup(V3_View* /*view*/) {
    popup().clear();
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (!selection.isEmpty()) {
        createFrameOfRef();
        pcmFrame()->makeHandleMenuEndDrag(popup(), selection.isMovable());
    }
    popup().show();
}

void GFX_PCM_GraphicsManager::endDragPopup(V3_View* view) {
    // The highlight is put back before the menu is built, and the menu is then made from the
    // current selection.
    restoreFeatureHighlight();
    makeEndDragPopup(view);
}

// ---- Undo and the member order ----------------------------------------------------------------

GFX_Undoable* GFX_PCM_GraphicsManager::startSaveUndoable() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:startSaveUndoable");
    // Ownership of the record passes to the step. endMove later hands the returned pointer to
    // endSaveUndoable to close it.
    return krv_open_pipe_editing_step(std::make_unique<GFX_PCM_Undoable>(this), "Pipe Component Modification");
}

namespace {

// Tubes are passed over by the re-ordering walk: they are stepped across but not moved themselves.
bool pcm_mgr_is_tube(const MUVO_Element& element) { return element.getType() == "TUBI"; }

// The run moved, component by component, behind the anchor (after) or in
// front of it. The walk goes from one end of the run towards the other,
// stops at a branch end and never takes more steps than the branch has
// members, so a member list that changes under it cannot keep it going.
void pcm_mgr_reorder_run(const MUVO_PipeElement& from, const MUVO_PipeElement& to, const MUVO_Element& anchor,
                     bool after, int32_t bound, V3_View* view, int32_t x, int32_t y) {
    // A refused move is reported at the given cursor position if there is a view; the false result
    // makes the walk stop.
    const auto move = [&](MUVO_Element& e) {
        const bool moved = after ? e.reorderAfter(&anchor) : e.reorderBefore(&anchor);
        if (!moved && view != nullptr) view->showErrorTooltip(e.getError(), x, y);
        return moved;
    };
    // Works on a copy, so the caller's element stays put. For a run A, B, C behind anchor P the
    // walk starts at C: P C, then P B C, and the closing move of A gives P A B C.
    std::unique_ptr<MUVO_Element> e(from.objectCopy());
    for (int32_t steps = 0; dynamic_cast<const MUVO_PipeElement*>(e.get()) != nullptr && *e != to && steps < bound;
         ++steps) {
        // The neighbour is taken before the move changes it.
        std::unique_ptr<MUVO_Element> next(after ? e->prevElement() : e->nextElement());
        if (!pcm_mgr_is_tube(*e) && !move(*e)) break;
        e = std::move(next);
    }
    // The first (or last) component itself, whether the walk stopped or not.
    MUVO_PipeElement end(to);
    // For a run of one component the loop takes no step and this is the only move made.
    move(end);
}

// Counts the owner's members as the step limit for the walk. Without an owner it gives 0, so the
// loop is skipped and only the closing move is tried.
int32_t pcm_mgr_member_count(const MUVO_Element& component) {
    std::unique_ptr<MUVO_Element> owner(component.owner());
    if (owner == nullptr) return 0;
    int32_t count = 0;
    // nextElement() is evaluated before reset() frees the wrapper it is called on.
    for (std::unique_ptr<MUVO_Element> m(owner->firstMember()); m != nullptr; m.reset(m->nextElement())) ++count;
    return count;
}

}  // namespace

// Brings the member order in line with the run's new place, so endMove calls it after the move is
// written and before the undo step closes.
void GFX_PCM_GraphicsManager::reorderDBElements() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::reorderDBElements");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    std::unique_ptr<MUVO_Element> after;
    std::unique_ptr<MUVO_Element> before;
    if (!frame->findSelectionNeighbours(after, before)) return;
    MUVO_ElementList selected;
    GFX_SelectedObjects::instance().getSelectedObjects(selected);
    MUVO_PipeElement* first_raw = nullptr;
    MUVO_PipeElement* last_raw = nullptr;
    // The two raw results are owned by the caller; the unique_ptrs below free them on each way
    // out.
    MUVO_SelectionEnds::findFirstAndLast(selected, first_raw, last_raw);
    const std::unique_ptr<MUVO_PipeElement> first(first_raw);
    const std::unique_ptr<MUVO_PipeElement> last(last_raw);
    if (first == nullptr || last == nullptr) return;
    // Counted before anything is re-ordered, so the limit does not depend on the list while it
    // changes.
    const int32_t bound = pcm_mgr_member_count(*first);
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (after != nullptr) {
        // From the last backwards: each one put right behind the anchor
        // leaves the run in its former order.
        pcm_mgr_reorder_run(*last, *first, *after, true, bound, view, press_x_, press_y_);
    } else if (before != nullptr) {
        // Starts from the first: A, B, C in front of anchor N go A N, then A B N, then A B C N.
        pcm_mgr_reorder_run(*first, *last, *before, false, bound, view, press_x_, press_y_);
    }
}

}  // namespace krv
