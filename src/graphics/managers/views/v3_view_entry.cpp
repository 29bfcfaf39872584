// A view of the registry: its view object, its three own event states and
// the state that holds its events.
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_event_state.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kAidTag = -2;
constexpr int32_t kFeatureMoveKey = 70;
constexpr int32_t kHandleMoveKey = 68;

bool is_key(const V3_Event& e, int32_t key) { return e.kind == view_event::KEY && e.detail == key; }

// Uses existing() and accepts null, so having no interaction manager simply counts as not being in
// modify mode.
bool modify_mode() {
    const GFX_InteractionManager* interaction = GFX_InteractionManager::existing();
    return interaction != nullptr && interaction->isModifyMode();
}

// The segment under the pointer; an aid stands for the current feature's.
std::array<int32_t, 2> picked_segment(V3_View* view, const V3_Event& event) {
    std::array<int32_t, 2> segment{};
    if (!view->pickSegment(event.x, event.y, segment)) return segment;
    // The attribute query below names no segment: it reads from wherever this call has moved to,
    // so the two must stay together and in this order.
    pelvane::VRG_goto({segment[0], segment[1]});
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // A pick on an aid is replaced by the segment of the current feature, so that subscribers are
    // matched against the feature; without a current feature the aid's own segment is returned.
    if (pelvane::VRG_get_attribute(pelvane::kAttributeTag) == kAidTag && features.hasCurrent()) {
        features.featureSegment(segment);
    }
    return segment;
}

}  // namespace

V3_ViewEntry::V3_ViewEntry(int32_t gadget)
    : view_(std::make_unique<V3_View>(gadget)),
      feature_state_(std::make_unique<V3_FeatureEventState>(nullptr, 0)),
      view_state_(std::make_unique<V3_ViewEventState>()),
      inmode_state_(std::make_unique<V3_InmodeEventState>()) {}

// Defined here, where the view and state classes are complete, because unique_ptr needs the
// complete type to delete its object.
V3_ViewEntry::~V3_ViewEntry() = default;

// Resumes the state that a middle press or the wheel interrupted, with the activity code it had.
// Clearing saved_ makes the resumption happen once; with nothing saved, current_ and active_ stay
// as they are.
void V3_ViewEntry::putSavedBack() {
    if (saved_ == nullptr) return;
    current_ = saved_;
    active_ = saved_active_;
    saved_ = nullptr;
    saved_active_ = 0;
}

// Routes one event in stages: repairs first, then navigation that may interrupt, then the active
// state, and last the choice of a new state. While active_ is non-zero, current_ receives the
// events; zero means that the next event chooses afresh.
void V3_ViewEntry::handleEvent(const V3_Event& event) {
    V3_View* view = view_.get();
    GFX_GraphicsManager* manager = gfx_current_manager();
    const auto redraw = [&] {
        if (manager != nullptr) manager->redrawHandle(view);
        pelvane::VRG_update(0);
    };
    // Repairs are dealt with ahead of the value form check and the states, so the window is still
    // repaired while a form is open or a drag is running.
    if (event.kind == view_event::RESIZED || event.kind == view_event::EXPOSED || event.kind == view_event::DESTROYED) {
        view->doRepairEvent(event.kind);
        if (view->takeChanged()) redraw();
        return;
    }
    if (event.kind == view_event::IGNORED_6 || event.kind == view_event::IGNORED_7) return;
    // Stands before the value form check, so the picked name is shown even while a form is open.
    if (event.kind == view_event::REST && manager != nullptr) manager->showPickedName(event.x, event.y, view);
    if (gfx_value_form_open()) return;
    const bool wheel = event.kind == view_event::WHEEL_IN || event.kind == view_event::WHEEL_OUT;
    // Navigation takes over without resetting the current state, which is kept aside with its
    // code. If a state is active with code 3 and the wheel turns, 3 is saved, start answers 0
    // after zooming, and putSavedBack makes the state active with 3 again.
    if (is_press(event, view_button::MIDDLE) || wheel) {
        if (current_ != nullptr) {
            saved_ = current_;
            saved_active_ = active_;
        }
        current_ = view_state_.get();
        active_ = view_state_->start(view, event);
        if (active_ == 0) putSavedBack();
        // The wheel zooms once: with nothing active it ends here.
        if (wheel && active_ == 0) {
            if (view->takeChanged()) redraw();
            return;
        }
    }
    // The press or wheel event that was just given to start can arrive here as well: a middle
    // press goes on to the navigation state's handle, and a wheel event to the resumed state's
    // handle.
    if (active_ != 0 && current_ != nullptr) {
        active_ = current_->handle(view, event);
        if (active_ == 0) {
            // Escape also gives up the interrupted state, and the cursor is updated to match; any
            // other ending resumes it.
            if (is_escape(event)) {
                current_ = nullptr;
                saved_ = nullptr;
                saved_active_ = 0;
                if (manager != nullptr) manager->updateCursor(view);
            } else {
                putSavedBack();
            }
        }
        // current_ is tested after a possible put-back, so a resumed state counts here and not the
        // navigation that has just ended. With such a state current, the axis length is refitted
        // to the view's scale instead of the handle being redrawn.
        if (view->takeChanged() && (current_ == nullptr || current_ == view_state_.get())) {
            if (manager != nullptr) manager->redrawHandle(view);
        } else if (manager != nullptr) {
            manager->setAxisLength(view->modelSizeOfPixels());
        }
        return;
    }
    if (is_press(event, view_button::LEFT)) {
        startSelect(event);
    } else if (is_press(event, view_button::RIGHT)) {
        startPopup(event);
    } else if (is_key(event, kFeatureMoveKey)) {
        if (manager != nullptr) manager->SetFeatureMove(event.x, event.y, view);
    } else if (is_key(event, kHandleMoveKey)) {
        if (manager != nullptr) manager->setHandleMoveFlag(event.x, event.y, view);
    } else if (event.kind == view_event::MOTION) {
        if (manager != nullptr) manager->checkGraphicalFeature(event.x, event.y, view);
    } else if (is_escape(event)) {
        // Escape with nothing active clears the current state, then hands over to the forms
        // layer's state; in modify mode that second step is left out and current_ keeps pointing
        // at the state just reset.
        if (current_ != nullptr) current_->reset();
        if (!modify_mode()) {
            current_ = inmode_state_.get();
            active_ = current_->start(view, event);
        }
    } else {
        // Remaining events, view keys among them, go to navigation. A key is finished within
        // start, which answers 0, so nothing stays active after it.
        if (current_ != nullptr) current_->reset();
        current_ = view_state_.get();
        active_ = current_->start(view, event);
    }
    if (view->takeChanged()) redraw();
}

// The order of the tests is the order of precedence: QCURIN first, then a pick the view is waiting
// for, then a subscriber that accepts the segment, and otherwise the forms layer's state. The
// segment is picked in the last case only, as the others don't use it.
void V3_ViewEntry::startSelect(const V3_Event& event) {
    V3_View* view = view_.get();
    if (current_ != nullptr) current_->reset();
    if (QCURIN()) {
        current_ = inmode_state_.get();
    } else if (view->isPickPending()) {
        current_ = view_state_.get();
    } else {
        const std::array<int32_t, 2> segment = picked_segment(view, event);
        V3_EventState* subscriber = V3_ViewRegistry::instance().findSubscriber(view, event, segment);
        current_ = subscriber != nullptr ? subscriber : inmode_state_.get();
    }
    active_ = current_->start(view, event);
}

// When QCURIN answers true or no subscriber is found, the view's own state takes the press; its
// popupStart waits for the release before the menu is shown.
void V3_ViewEntry::startPopup(const V3_Event& event) {
    V3_View* view = view_.get();
    const std::array<int32_t, 2> segment = picked_segment(view, event);
    if (current_ != nullptr) current_->reset();
    V3_EventState* subscriber = QCURIN() ? nullptr : V3_ViewRegistry::instance().findSubscriber(view, event, segment);
    current_ = subscriber != nullptr ? subscriber : view_state_.get();
    active_ = current_->popupStart(view, event);
}

// Null selects the forms layer's state. What activate answers becomes the activity code, so a
// state can ask for events at once without a starting event.
void V3_ViewEntry::setViewEventState(V3_EventState* state) {
    current_ = state != nullptr ? state : inmode_state_.get();
    active_ = current_->activate(view_.get());
}

void V3_ViewEntry::resetState() {
    // The state is reset while current_ still points at it; the cursor is updated last, when
    // nothing is active any more.
    if (current_ != nullptr) current_->reset();
    active_ = 0;
    current_ = nullptr;
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->updateCursor(view_.get());
}

void V3_ViewEntry::saveView(int32_t slot) { view_->saveView(slot); }
void V3_ViewEntry::restoreView(int32_t slot) { view_->restoreView(slot); }
void V3_ViewEntry::setMouseMode(int32_t mode) { view_->setMouseMode(mode); }
// Target 1 is moved to in manner 1, the pair that the WALK_DRAWLIST command uses; other targets
// use manner 0, as the zoom commands do.
void V3_ViewEntry::moveTo(int32_t target) { view_->MoveTo(target, target == 1 ? 1 : 0); }

void V3_ViewEntry::setLimits(std::span<const float, 6> limits, int32_t& unchanged) {
    view_->setLimits({limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]}, unchanged);
}

void V3_ViewEntry::setWindowView() { view_->setWindowView(); }
void V3_ViewEntry::mapAndUpdate() { view_->mapAndUpdate(); }
void V3_ViewEntry::describe() { view_->describe(); }
void V3_ViewEntry::setCursorStyle(int32_t style) { view_->setCursorStyle(style); }
void V3_ViewEntry::showFeedbackText(std::string_view text, int32_t x, int32_t y) { view_->showErrorTooltip(text, x, y); }

}  // namespace krv
