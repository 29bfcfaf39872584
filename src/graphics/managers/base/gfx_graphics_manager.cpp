/*
 * Turns pointer presses, drags and releases into work on the move handle, the features and the
 * selection cube, and keeps the cursor and tooltip in step with them. A press sets the press
 * position, and later positions are measured against it to tell a drag from a small movement. The
 * frame and the cube may be absent, so the methods that reach them test for null first. The pick
 * state decides whether a drag step moves something or ends the handle event, while the flags for
 * the handle and for feature-only mode steer the cursor.
 */
#include "graphics/managers/base/gfx_graphics_manager.h"

#include <algorithm>
#include <cstdlib>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_event_state.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr int32_t kDragDistance = 2;
constexpr int32_t kSnapLow = 30;
constexpr int32_t kSnapHigh = 120;
constexpr int32_t kPressStep = 3;
constexpr int32_t kAidTag = -2;
constexpr int32_t kFeedbackStyle = 1;
constexpr int32_t kFeedbackColour = static_cast<int32_t>(0x80ff0000U);
constexpr int32_t kFeatureOnlyFew = 34;
constexpr int32_t kFeatureOnlyMany = 35;
constexpr int32_t kAllFeatureKinds = 3;

// The octagonal distance: max(dx, dy) + min(dx, dy) / 2, in whole pixels.
int32_t octagonal(int32_t dx, int32_t dy) {
    // Integer division drops the half: (6, 8) gives 8 + 3 = 11, and (2, 1) gives 2 + 0 = 2, which
    // isDrag() does not yet count as a drag.
    dx = std::abs(dx);
    dy = std::abs(dy);
    return std::max(dx, dy) + std::min(dx, dy) / 2;
}

}  // namespace

GFX_GraphicsManager::GFX_GraphicsManager() : popup_(std::make_unique<V3_Popup>(this)) {
    // The number is taken even when the parent does not exist. In that case the constructor
    // returns below without defining a segment for it.
    feedback_segment_ = {css_next_segment_number(), kFeedbackSecondWord};
    // Without its parent the segment would hang below whatever is open.
    const pelvane::SegmentName parent{kFeedbackParent[0], kFeedbackParent[1]};
    if (pelvane::VRG_query_exist(parent) == 0) return;
    // The order matters: the new segment is defined as a child of the segment gone to, and the
    // attributes then go to the new segment.
    pelvane::VRG_goto(parent);
    pelvane::VRG_define_segment(pelvane::kChildSegment, {feedback_segment_[0], feedback_segment_[1]});
    pelvane::VRG_set_attribute(pelvane::kAttributeTag, kAidTag);
    pelvane::VRG_set_attribute(6, kFeedbackStyle);
    pelvane::VRG_set_attribute(pelvane::kAttributeColour, kFeedbackColour);
}

GFX_GraphicsManager::~GFX_GraphicsManager() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::~GFX_GraphicsManager");
}

void GFX_GraphicsManager::resetFeatureState() {
    frame_segment_ = css_next_segment_number();
    handle_only_ = false;
}

void GFX_GraphicsManager::redrawHandle(V3_View* view) {
    if (select_cube_ != nullptr) select_cube_->scaleHandles(view);
}

void GFX_GraphicsManager::setAxisLength(double length) {
    if (frame_ != nullptr) frame_->setSize(length);
}

void GFX_GraphicsManager::setCubeVisible(bool visible) {
    if (select_cube_ != nullptr) select_cube_->showCube(visible);
}

void GFX_GraphicsManager::setWhollyWithin(bool wholly) {
    wholly_within_ = wholly;
    if (select_cube_ != nullptr) select_cube_->setWhollyWithin(wholly);
}

void GFX_GraphicsManager::setCubeHandles(bool wire) {
    if (select_cube_ != nullptr) select_cube_->setWireLook(wire);
}

void GFX_GraphicsManager::quitAndResetViews() {
    quitHandleEvent();
    V3_ViewRegistry::instance().resetAllViews();
}

// ---- Thresholds ---------------------------------------------------------------------------

void GFX_GraphicsManager::setPressPosition(int32_t x, int32_t y) {
    press_x_ = x;
    press_y_ = y;
}

bool GFX_GraphicsManager::isDrag(int32_t x, int32_t y) const {
    return octagonal(x - press_x_, y - press_y_) > kDragDistance;
}

bool GFX_GraphicsManager::isInSnapRange(int32_t x, int32_t y) const {
    const int32_t d = octagonal(x - press_x_, y - press_y_);
    // Both limits are excluded, so distances from 31 to 119 count.
    return d > kSnapLow && d < kSnapHigh;
}

// Puts the press position three pixels beyond the pointer along each axis that moved. From a press
// at (100, 100) with the pointer at (140, 100) it becomes (143, 100). The distance is then 3,
// which is a drag but below the snap range, so the next step from the same spot moves instead of
// snapping again.
void GFX_GraphicsManager::movePressPosition(int32_t x, int32_t y) {
    int32_t dx = x - press_x_;
    int32_t dy = y - press_y_;
    // Without any movement one axis is pushed all the same, so the press position never ends up on
    // the pointer.
    if (dx == 0 && dy == 0) dy = 1;
    if (dx != 0) press_x_ = x + (dx > 0 ? kPressStep : -kPressStep);
    if (dy != 0) press_y_ = y + (dy > 0 ? kPressStep : -kPressStep);
}

// ---- Pointer operations ----------------------------------------------------------------------

void GFX_GraphicsManager::pressAt(int32_t x, int32_t y, V3_View* view) {
    pickHandle(x, y, view);
    setPressPosition(x, y);
    updateCursor(view);
}

// A drag step, or the end of the handle event in the ending pick state.
void GFX_GraphicsManager::dragAtEnding(int32_t x, int32_t y, V3_View* view, int32_t ending_state) {
    // The ending state is tested before the distance, so the event ends even if the pointer has
    // not moved. The view saved for edge panning is restored first.
    if (pick_state_ == ending_state) {
        if (view != nullptr && view->slotSaved(view_slot::EDGE_PAN)) view->restoreView(view_slot::EDGE_PAN);
        quitHandleEvent();
        return;
    }
    if (!isDrag(x, y)) return;
    // In the snap range this step only shifts the press position; nothing is moved until a later
    // step.
    if (isInSnapRange(x, y)) {
        movePressPosition(x, y);
        return;
    }
    dragPickAndMove(x, y, view);
}

// Ends the handle's move if one is under way, then resets the view's mouse, the feature-only mode,
// the three frame modes and the highlight. These resets also run when there was no move or no
// frame, and the current view may be null.
void GFX_GraphicsManager::quitMoveAndRestore() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (!isNoMove() && frame_ != nullptr) {
        frame_->pickMoveMode(press_x_, press_y_, view);
        frame_->quitMove();
        GFX_FeatureManager::instance().setMode(kAllFeatureKinds);
    }
    showFeedbackText();
    if (view != nullptr) view->resetMouse();
    setFeatureOnlyMode(false);
    setFrameMode1(true);
    setFrameMode2(true);
    setFrameMode3(true);
    restoreFeatureHighlight();
}

// Differs from dragAt2() only in the pick state that ends the event.
void GFX_GraphicsManager::dragAt(int32_t x, int32_t y, V3_View* view) {
    dragAtEnding(x, y, view, pick_state::FEATURE_ONLY);
}

void GFX_GraphicsManager::dragAt2(int32_t x, int32_t y, V3_View* view) {
    dragAtEnding(x, y, view, pick_state::MODE_DRAG);
}

void GFX_GraphicsManager::endHandleEvent(bool keep, V3_View* view) {
    // With keep set, the event ends only in the MODE_DRAG state; without it, it ends in any state.
    if (keep && pick_state_ != pick_state::MODE_DRAG) return;
    if (view != nullptr && view->slotSaved(view_slot::EDGE_PAN)) view->restoreView(view_slot::EDGE_PAN);
    quitHandleEvent();
}

void GFX_GraphicsManager::releaseAt(V3_View* view) {
    restoreFeatureHighlight();
    showHandleMenu(view);
}

void GFX_GraphicsManager::checkGraphicalFeature(int32_t x, int32_t y, V3_View* view) {
    // An open value form stops everything here, the cursor update included.
    if (gfx_value_form_open()) return;
    if (frame_ != nullptr) {
        // The handle comes before the features below it.
        over_handle_ = frame_->pickMoveMode(x, y, view);
        if (over_handle_) {
            // While over the handle the press position follows the pointer once it is more than
            // two pixels away, so a later drag is measured from near where the pointer last was.
            if (isDrag(x, y)) setPressPosition(x, y);
        } else if (GFX_FeatureManager::instance().isHighlighted()) {
            GFX_FeatureManager::instance().pickFeature(x, y, view);
        }
        pelvane::VRG_update(0);
    }
    // Comes last because it reads over_handle_ and the current feature, which the picking above
    // may have changed.
    updateCursor(view);
}

bool GFX_GraphicsManager::pickFeatureAt(int32_t x, int32_t y, V3_View* view) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // The highlight test comes first, so nothing is picked while no features are shown as
    // highlighted.
    return features.isHighlighted() && features.pickFeature(x, y, view) != nullptr;
}

void GFX_GraphicsManager::endMoveAndFeatureOnly() {
    // Without a frame there is no move to end, and feature_only_ keeps its value.
    if (frame_ == nullptr) return;
    endMove();
    quitMove();
    feature_only_ = true;
}

// ---- Cursor and names ---------------------------------------------------------------------------

void GFX_GraphicsManager::updateCursor(V3_View* view) {
    if (view == nullptr) return;
    // The cases are tested in order of rank: a pending element pick beats everything, then a
    // missing frame gives the normal cursor, then feature-only mode decides, and last the handle
    // and the features.
    if (view->isElementPickPending()) {
        view->setCursorStyle(cursor_style::PICK);
        return;
    }
    if (frame_ == nullptr) {
        view->setCursorStyle(cursor_style::NORMAL);
        return;
    }
    const bool on_feature = GFX_FeatureManager::instance().hasCurrent();
    if (feature_only_) {
        if (!on_feature) {
            // With no or one object selected the first style is used, from two on the second. Over
            // a feature the cursor is left alone.
            view->setCursorStyle(GFX_SelectedObjects::instance().size() < 2 ? kFeatureOnlyFew : kFeatureOnlyMany);
        }
        return;
    }
    // Over the handle or a feature the cursor stays as the handle set it.
    if (over_handle_ || on_feature) return;
    view->setCursorStyle(cursor_style::NORMAL);
}

// The current feature is preferred to whatever lies under the pointer, so the view is picked only
// when there is none. The tooltip is set in either case, with an empty name if no existing element
// was found.
void GFX_GraphicsManager::showPickedName(int32_t x, int32_t y, V3_View* view) {
    if (view == nullptr) return;
    std::array<int32_t, 2> segment{};
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    bool found = false;
    if (features.hasCurrent()) {
        features.featureSegment(segment);
        found = true;
    } else {
        found = view->pickSegment(x, y, segment);
    }
    std::string name;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (found && factory != nullptr) {
        // The element made by the factory is owned here and freed at the end of the block; the
        // name is copied out before that.
        const std::unique_ptr<MUVO_Element> element(factory->asSignificantElement(segment.data(), NOUN_WORL));
        if (element != nullptr && element->exists()) name = element->getDBName();
    }
    view->setTooltipText(name);
}

}  // namespace krv
