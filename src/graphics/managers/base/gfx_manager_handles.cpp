// The handle on the selection and the temporary states a move switches on
// and off: feature-only picking, a handle-only move, feature highlighting.
#include <string>

#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "database/dictionary/element_types.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kPointerMarker = 1;
constexpr int32_t kPointerMarkerId = 100;

}  // namespace

// Without a frame this is the identity, which handleTransformOfCurrent takes into account.
D3_Transform GFX_GraphicsManager::handleTransform() {
    return frame_ != nullptr ? frame_->transform() : D3_Transform();
}

// Expresses the handle in the current element's own axes by applying the inverse of the element's
// transform to it. A handle lying exactly on the element therefore gives the identity, as does
// having no current element.
D3_Transform GFX_GraphicsManager::handleTransformOfCurrent() {
    // Without a handle there is nothing to place relative to the object.
    MUVO_Element* current = GFX_SelectedObjects::instance().currentElementElement();
    const D3_Transform handle = handleTransform();
    // Both conditions are tested because handleTransform is virtual: a mode may supply a transform
    // without a frame, and that one is still converted.
    if (current == nullptr || (frame_ == nullptr && handle.isIdentity())) return D3_Transform();
    return current->getTransform().inverse() * handle;
}

void GFX_GraphicsManager::makeHandleOnItem(V3_View* view) {
    MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
    if (current == nullptr) {
        clearHandles();
        return;
    }
    // The base remakeHandle is empty, so a handle appears only in modes that override it.
    remakeHandle(view, current->getTransform());
}

void GFX_GraphicsManager::clearHandles() {
    // Also puts the pick state back to IDLE and clears the feature manager's possibles, whether a
    // frame exists or not.
    setFeatureOnlyMode(false);
    over_handle_ = false;
    if (frame_ != nullptr) {
        // The event state is popped before the frame goes, so no events reach it for a handle that
        // is gone. Popping only when there is a frame keeps a second call from popping again.
        V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
        frame_.reset();
    }
    gfx_status_clear();
}

bool GFX_GraphicsManager::pickHandle(int32_t x, int32_t y, V3_View* view) {
    if (frame_ == nullptr) return false;
    const GFX_Movemode* before = frame_->getMoveMode();
    // A copy, because pickMoveMode may change or replace the mode that the pointer refers to, and
    // the comparison below needs the old value.
    const std::unique_ptr<GFX_Movemode> remembered(before != nullptr ? before->clone() : nullptr);
    const bool picked = frame_->pickMoveMode(x, y, view);
    const GFX_Movemode* after = frame_->getMoveMode();
    // Changed means that one mode is null and the other is not, or that both exist and differ in
    // value. Going from no mode to an axis redraws the views; staying on the same axis compares
    // equal and redraws nothing.
    const bool changed = (remembered == nullptr) != (after == nullptr) ||
                         (remembered != nullptr && after != nullptr && !(*remembered == *after));
    if (changed) V3_ViewRegistry::instance().update();
    return picked;
}

bool GFX_GraphicsManager::isHandle(const std::array<int32_t, 2>& segment) {
    return frame_ != nullptr && frame_->isHandleSegment(segment);
}

bool GFX_GraphicsManager::isHandleAt(int32_t x, int32_t y, V3_View* view) {
    std::array<int32_t, 2> segment{};
    return view != nullptr && view->pickSegment(x, y, segment) && isHandle(segment);
}

void GFX_GraphicsManager::setHandleColour(int32_t colour) {
    // Stored even without a frame, so the colour is not lost when it is set before a handle
    // exists.
    handle_colour_ = colour;
    if (frame_ == nullptr) return;
    frame_->setHandleColour(colour);
    V3_ViewRegistry::instance().update();
}

void GFX_GraphicsManager::lockFrame(bool on) {
    if (frame_ != nullptr) frame_->lock(on);
}

const GFX_Movemode* GFX_GraphicsManager::currentMoveMode() const {
    return frame_ != nullptr ? frame_->getMoveMode() : nullptr;
}

void GFX_GraphicsManager::setFeatureOnlyMode(bool on) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // During a handle-only move the selection's pickable state is left as it is.
    if (!handle_only_) selection.pickable(!on);
    // This overwrites whatever state was there: switching off during NUDGED or MODE_DRAG also ends
    // in IDLE.
    pick_state_ = on ? pick_state::FEATURE_ONLY : pick_state::IDLE;
    GFX_FeatureManager::instance().clearPossibles();
    feature_only_ = on;
}

void GFX_GraphicsManager::setTemporaryHandleOnly(bool handle_only) {
    if (handle_only == handle_only_) return;
    // Only the first change records the old value. Starting from true, a call with false remembers
    // true; a further call with true leaves that record alone, and restoreFeatureHighlight still
    // returns to true.
    if (!handle_only_remembered_) {
        handle_only_remembered_ = true;
        remembered_handle_only_ = handle_only_;
    }
    handle_only_ = handle_only;
}

// Undoes both temporary settings, handle-only as well as highlighting. The remembered flags are
// cleared, so a second call changes nothing.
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

void GFX_GraphicsManager::setTemporaryFeatureHighlight(bool on) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    if (on != features.isHighlighted()) {
        // As with handle-only, only the value before the first temporary change is kept.
        if (!highlight_remembered_) {
            highlight_remembered_ = true;
            remembered_highlight_ = features.isHighlighted();
        }
        features.setHighlight(on);
    }
    // Tested after the switch, so it also runs when highlighting was already off. The frame and
    // the feature manager then both let go of their features.
    if (!features.isHighlighted()) {
        if (frame_ != nullptr) frame_->setFeature(nullptr);
        features.clearPossibles();
        V3_ViewRegistry::instance().update();
    }
}

void GFX_GraphicsManager::setOriginalPosition() {
    if (frame_ == nullptr) return;
    // The feature is taken off first, so that the makeMove below works without it. That makeMove
    // is empty in the base, and the mode's override does the moving.
    frame_->setFeature(nullptr);
    makeMove(V3_ViewRegistry::instance().currentView());
}

void GFX_GraphicsManager::startDragFromHere(int32_t x, int32_t y, V3_View* view) {
    if (frame_ == nullptr) return;
    // The handle goes back before handle-only is flipped, so the new kind of drag begins from
    // where the move started.
    setOriginalPosition();
    GFX_FeatureManager::instance().clearPossibles();
    setTemporaryHandleOnly(!handle_only_);
    // Reads the value just flipped: if handle-only was false it is now true, and the selection
    // becomes pickable.
    GFX_SelectedObjects::instance().pickable(handle_only_);
    dragPickAndMove(x, y, view);
    if (handle_only_ && view != nullptr) {
        view->hideErrorTooltip();
    }
}

void GFX_GraphicsManager::toggleHandleOnly() { setTemporaryHandleOnly(!handle_only_); }

void GFX_GraphicsManager::SwitchFeatureHighlighting() {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // A lasting switch: nothing is remembered here, unlike in setTemporaryFeatureHighlight.
    features.setHighlight(!features.isHighlighted());
    GFX_CommandTable::instance().updateSettingsStates();
}

void GFX_GraphicsManager::SetFeatureMove(int32_t x, int32_t y, V3_View* view) {
    SwitchFeatureHighlighting();
    dragPickAndMove(x, y, view);
}

void GFX_GraphicsManager::featurePopup(int32_t /*x*/, int32_t /*y*/, V3_View* view) {
    if (GFX_FeatureManager::instance().hasCurrent()) showFeatureMenu(view);
}

// Works by distance from the press position. At 50 it picks a feature if highlighting is on, and
// otherwise leaves the press position alone; at 10 or 150, outside the snap range, it calls
// movePressPosition; at 2 or less it does nothing.
void GFX_GraphicsManager::featureDragAt(int32_t x, int32_t y, V3_View* view) {
    if (!isDrag(x, y)) return;
    if (isInSnapRange(x, y)) {
        if (GFX_FeatureManager::instance().isHighlighted()) pickFeatureAndAnchor(x, y, view);
        return;
    }
    movePressPosition(x, y);
}

void GFX_GraphicsManager::pickFeatureAndAnchor(int32_t x, int32_t y, V3_View* view) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    const GFX_Feature* before = features.currentFeature();
    const GFX_Feature* after = features.pickFeature(x, y, view);
    // The old pointer is only compared, never read through, because the pick may have discarded
    // that feature.
    if (after != before && view != nullptr) view->update();
    // The next drag and snap distances are measured from this point.
    setPressPosition(x, y);
}

MUVO_Element* GFX_GraphicsManager::setCurrentElement() {
    // The old handle is removed even when the new current object gets none. The result is null
    // when there is no current element.
    clearHandles();
    makeHandleOnItem(V3_ViewRegistry::instance().currentView());
    MUVO_Element* current = GFX_SelectedObjects::instance().currentElementElement();
    if (current != nullptr) current->setCE();
    return current;
}

void GFX_GraphicsManager::showFeedbackText() {
    std::string text = handleText();
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    std::string name;
    if (features.hasCurrent() && !features.isSnapped() && features.featureName(name) && !name.empty()) {
        // No separator is added between the resource text and the name; one space parts the name
        // from the coordinates.
        text = gfx_resource_text("ID_PRESENTATION_SNAPPED_ONTO", {}) + name + " " + text;
    }
    gfx_status_text(text);
}

std::string GFX_GraphicsManager::handleText() const {
    return frame_ != nullptr ? frame_->getWorldCoordinatesText() : std::string();
}

std::string GFX_GraphicsManager::localText() const {
    return frame_ != nullptr ? frame_->getLocalCoordinatesText() : std::string();
}

std::string GFX_GraphicsManager::worldXYZText() const {
    return frame_ != nullptr ? frame_->getWorldCoordinatesXYZText() : std::string();
}

bool GFX_GraphicsManager::updateMovable() {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // Read before checkIsMovable, which recomputes the flag; the views are redrawn only when it
    // flips.
    const bool before = selection.isMovable();
    const bool movable = selection.checkIsMovable();
    if (movable != before) V3_ViewRegistry::instance().update();
    return movable;
}

void GFX_GraphicsManager::completeUndoable(GFX_Undoable* record) {
    // The redo state is taken before the end mark is set. A null record skips this step, but the
    // end is still marked.
    if (record != nullptr) static_cast<Undoable*>(record)->setRedoState();
    UndoManager::instance().markEnd();
}

void GFX_GraphicsManager::colourElement(const MUVO_Element* element, int32_t colour) {
    if (element == nullptr) return;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return;
    // The factory's result is owned here and freed on return; the selection lookup only borrows
    // it.
    const std::unique_ptr<MUVO_Element> significant(factory->asSignificantElement(element, NOUN_ZONE));
    if (significant == nullptr) return;
    // The cast gives null when the element is not in the selection or its object is of another
    // kind, and then nothing is coloured.
    if (auto* object = dynamic_cast<GFX_MUVOGraphicalObject*>(
            GFX_SelectedObjects::instance().getObjectInSelection(significant.get()))) {
        object->setColour(colour);
    }
}

// ---- The feedback segment ------------------------------------------------------------------------

void GFX_GraphicsManager::markPointer(int32_t x, int32_t y) {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // The clear and the marker act on the segment gone to here, so this call has to come first.
    // The old marker is removed even when there is no view to place a new one in.
    gfx_goto_segment(feedback_segment_);
    gfx_clear_segment_tree();
    if (view == nullptr) return;
    gfx_define_marker(kPointerMarker, view->cursorToModel(x, y), kPointerMarkerId);
    gfx_blink_segment(feedback_segment_);
}

void GFX_GraphicsManager::blinkElement(const std::array<int32_t, 2>& segment) {
    gfx_goto_segment(feedback_segment_);
    gfx_clear_segment_tree();
    // The blinking goes to the caller's segment; the feedback segment is only emptied, which
    // removes a marker left by markPointer.
    gfx_blink_segment(segment);
}

void GFX_GraphicsManager::clearFeedbackSegment() {
    gfx_goto_segment(feedback_segment_);
    gfx_clear_segment_tree();
    V3_ViewRegistry::instance().update();
}

}  // namespace krv
