// The Tellan manager's own operations: its sub-managers, the choice of the
// current one by what a press or a box selection is on, the tags that count
// as handles, the turn of a plane by a typed angle; and the section-plane
// event state.
#include "graphics/managers/modes/gfx_tellan_graphics_manager.h"

#include <string>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_idl_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Set in the feature manager by initialise and again at each reset, since that manager is one
// shared instance.
constexpr int32_t kTellanFeaturePicks = 3;
// The one tag besides the section plane's own that sends a press to the section planes. Presses on
// segments with other tags go to the draw list.
constexpr int32_t kHandleMainTag = -1;
constexpr double kTellanLinearIncrement = 1.0;
// The menu texts are cut to the toolkit's room.
constexpr std::size_t kTitleRoom = 255;

// The tag of an existing segment; 0, a model segment's, for one that is gone.
int32_t tag_of(const std::array<int32_t, 2>& segment) {
    // The existence test comes first so that the tag is never read from a deleted segment. The 0
    // returned instead is not negative, so isHandle answers false for such a segment.
    if (pelvane::VRG_query_exist({segment[0], segment[1]}) == 0) return 0;
    return gfx_segment_tag(segment);
}

}  // namespace

GFX_Tellan_GraphicsManager::GFX_Tellan_GraphicsManager()
    : draw_list_(std::make_unique<GFX_IDL_GraphicsManager>()),
      section_planes_(std::make_unique<GFX_SP_GraphicsManager>()) {
    // The draw list is current from the start, so the forwarded operations have a target even
    // before initialise runs.
    current_ = draw_list_.get();
}

GFX_Tellan_GraphicsManager::~GFX_Tellan_GraphicsManager() {
    // The states must not stay subscribed once they are gone.
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
    registry.popEventState(section_plane_state_.get());
    // current_ does not own what it points at, so it is cleared before the sub-managers are
    // destroyed. The event states go after this body, as members, by which time they are
    // unsubscribed.
    current_ = nullptr;
    section_planes_.reset();
    draw_list_.reset();
}

MUVO_Tellan_ElementFactory* GFX_Tellan_GraphicsManager::tellanFactory() {
    // A manager made before its mode was first entered (a setting reaching
    // every mode) finds the Tellan factory on that entry.
    if (tellan_factory_ == nullptr) {
        // A missing interaction manager, or an element factory of another type, leaves the pointer
        // null and the search is repeated at the next call. Once found, the pointer is kept and
        // not looked up again.
        if (const GFX_InteractionManager* interaction = GFX_InteractionManager::existing()) {
            tellan_factory_ = dynamic_cast<MUVO_Tellan_ElementFactory*>(interaction->getElementFactory());
            // Switches made before the factory was found could not be reported to it, so it is
            // told the current sub-manager's factory as soon as it is found.
            if (tellan_factory_ != nullptr) tellan_factory_->setCurrentFactory(currentSubFactory());
        }
    }
    return tellan_factory_;
}

MUVO_ElementFactory* GFX_Tellan_GraphicsManager::currentSubFactory() const {
    if (current_ == section_planes_.get()) return section_planes_->factory();
    return draw_list_->elementFactory();
}

void GFX_Tellan_GraphicsManager::initialise() {
    resetFeatureState();
    draw_list_->initialise();
    section_planes_->initialise();
    GFX_CommandTable& commands = GFX_CommandTable::instance();
    commands.buildIDL(draw_list_.get());
    commands.buildSP(section_planes_.get());
    // The states are made here and subscribed only in reset, so initialise must run before the
    // first reset. Each holds a plain pointer to this manager.
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    feature_state_ = std::make_unique<V3_FeatureEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    section_plane_state_ = std::make_unique<V3_SectionPlaneEventState>(this);
    tellanFactory();
    setBoxType(false);
    GFX_FeatureManager::instance().setMode(kTellanFeaturePicks);
}

void GFX_Tellan_GraphicsManager::reset() {
    // Later entries skip this block, so increments changed since the first entry are kept.
    if (!entered_) {
        // The mode's first entry: its moves go by millimetres, for every mode.
        entered_ = true;
        GFX_SetIncrement& increments = GFX_SetIncrement::instance();
        increments.setLinearIncrement(kTellanLinearIncrement);
        increments.setFineEnabled(false);
    }
    tellanFactory();
    // The states are unsubscribed before they are pushed, so entering the mode again without
    // leaving it does not subscribe them twice.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(feature_state_.get());
    registry.pushEventState(selection_state_.get());
    registry.pushEventState(section_plane_state_.get());
    section_planes_->reset();
    GFX_FeatureManager::instance().setMode(kTellanFeaturePicks);
}

void GFX_Tellan_GraphicsManager::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
    registry.popEventState(section_plane_state_.get());
    section_planes_->clearEventHandlers();
}

void GFX_Tellan_GraphicsManager::useDrawListManager() {
    if (current_ == draw_list_.get()) return;
    // The outgoing sub-manager, here the section planes, must drop its handles and selection while
    // current_ still points at it.
    current_->clearHandles();
    current_->ClearSelection();
    current_ = draw_list_.get();
    // currentSubFactory reads current_, so this has to follow the assignment above. Without it the
    // Tellan factory would stay with the section planes' element factory.
    if (MUVO_Tellan_ElementFactory* factory = tellanFactory()) factory->setCurrentFactory(currentSubFactory());
    GFX_SelectedObjects::instance().redrawSelectionHighlighting();
}

void GFX_Tellan_GraphicsManager::useSectionPlaneManager() {
    // Returning early keeps the selection when a second plane is pressed while the section planes
    // are already current.
    if (current_ == section_planes_.get()) return;
    current_->ClearSelection();
    current_ = section_planes_.get();
    if (MUVO_Tellan_ElementFactory* factory = tellanFactory()) factory->setCurrentFactory(currentSubFactory());
    GFX_SelectedObjects::instance().redrawSelectionHighlighting();
}

bool GFX_Tellan_GraphicsManager::isSectionPlane(const std::array<int32_t, 2>& segment) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Tellan_GraphicsManager::isSectionPlane");
    return tag_of(segment) == kSectionPlaneSegmentType;
}

bool GFX_Tellan_GraphicsManager::isHandle(const std::array<int32_t, 2>& segment) { return tag_of(segment) < 0; }

bool GFX_Tellan_GraphicsManager::pickHandle(int32_t x, int32_t y, V3_View* view) {
    // The section planes are asked whichever sub-manager is current, and they become current only
    // on a hit. A miss changes nothing.
    if (!section_planes_->pickHandle(x, y, view)) return false;
    useSectionPlaneManager();
    return true;
}

void GFX_Tellan_GraphicsManager::checkGraphicalFeature(int32_t x, int32_t y, V3_View* view) {
    // The draw list has first claim on the hover, and the section planes are asked only when it
    // reports false. Hovering never changes the current sub-manager.
    if (!draw_list_->hoverAt(x, y, view)) section_planes_->checkGraphicalFeature(x, y, view);
}

bool GFX_Tellan_GraphicsManager::startBoxSelect(int32_t x, int32_t y, V3_View* view) {
    useDrawListManager();
    return current_->startBoxSelect(x, y, view);
}

void GFX_Tellan_GraphicsManager::setPressPositionHook(int32_t x, int32_t y) {
    const V3_View* view = V3_ViewRegistry::instance().currentView();
    std::array<int32_t, 2> segment{};
    // With no current view, or nothing under the cursor, the current sub-manager stays as it is.
    // Otherwise a tag of -1 selects the section planes, while 0, a model segment's or a deleted
    // one's, selects the draw list.
    if (view != nullptr && view->pickSegment(x, y, segment)) {
        const int32_t tag = tag_of(segment);
        if (tag == kSectionPlaneSegmentType || tag == kHandleMainTag) {
            useSectionPlaneManager();
        } else {
            useDrawListManager();
        }
    }
    // Forwarded after the choice, so the press position reaches the sub-manager that will handle
    // the rest of the press.
    current_->setPressPositionHook(x, y);
}

void GFX_Tellan_GraphicsManager::setHandleColour(int32_t colour) { section_planes_->setHandleColour(colour); }

void GFX_Tellan_GraphicsManager::setRotation(const GFX_Movemode* rotation, const GFX_Movemode* axis) {
    // The turn is started directly on the section planes, and rotatePlaneBy goes to them too, so
    // start and angle meet in the same manager even while the draw list is current.
    section_planes_->startRotate(rotation, true, axis);
    const char* about = nullptr;
    if (rotation != nullptr && *rotation == GFX_Movemode::AboutX()) about = "X";
    if (rotation != nullptr && *rotation == GFX_Movemode::AboutY()) about = "Y";
    if (rotation != nullptr && *rotation == GFX_Movemode::AboutZ()) about = "Z";
    std::string title;
    if (about != nullptr) {
        // The key is put together from the target and the axis: with handle_only_ set and a
        // rotation about X it is ID_PRESENTATION_ROTATE_HANDLE_ABOUT_X. A null rotation, or one
        // about another axis, leaves the title empty.
        title = gfx_resource_text(
            std::string("ID_PRESENTATION_ROTATE_") + (handle_only_ ? "HANDLE" : "SELECTION") + "_ABOUT_" + about, {});
        if (title.size() > kTitleRoom) title.resize(kTitleRoom);
    }
    GFX_SetAngle::instance().request(title, gfx_resource_text("ID_PRESENTATION_ENTER_VALUE", {}),
                                     [this](double angle, bool end) {
                                         return gfx_tellan_rotate_callback(this, angle, end);
                                     });
}

bool GFX_Tellan_GraphicsManager::rotatePlaneBy(double angle, bool end_move) {
    return section_planes_->rotatePlaneBy(angle, end_move);
}

bool gfx_tellan_rotate_callback(GFX_Tellan_GraphicsManager* manager, double angle, bool end_move) {
    // A null manager gives false and turns nothing.
    return manager != nullptr && manager->rotatePlaneBy(angle, end_move);
}

// ---- The section-plane event state ---------------------------------------------------------

bool V3_SectionPlaneEventState::accepts(V3_View* /*view*/, const V3_Event& /*event*/,
                                        const std::array<int32_t, 2>& picked) {
    return manager_->isSectionPlane(picked);
}

int32_t V3_SectionPlaneEventState::start(V3_View* /*view*/, const V3_Event& event) {
    // The hook makes the section-plane manager current before the release is handled, so the
    // StopSelect in handle reaches it.
    manager_->setPressPositionHook(event.x, event.y);
    state_ = sp_press_state::LEFT;
    return state_;
}

int32_t V3_SectionPlaneEventState::popupStart(V3_View* /*view*/, const V3_Event& event) {
    manager_->setPressPositionHook(event.x, event.y);
    // RIGHT is remembered until the release, where it becomes the popup argument of StopSelect.
    state_ = sp_press_state::RIGHT;
    return state_;
}

int32_t V3_SectionPlaneEventState::activate(V3_View* /*view*/) {
    state_ = sp_press_state::IDLE;
    return state_;
}

int32_t V3_SectionPlaneEventState::handle(V3_View* view, const V3_Event& event) {
    // Without a press begun by start or popupStart, events are ignored and the cursor is left
    // alone.
    if (state_ != sp_press_state::LEFT && state_ != sp_press_state::RIGHT) return sp_press_state::IDLE;
    if (is_release(event)) {
        const bool popup = state_ == sp_press_state::RIGHT;
        // Only a plain release selects, and one with the toggle modifier;
        // other modifiers belong to the view's own moves.
        if (event.modifiers == 0) {
            // The fourth argument extends the selection and the last asks for the menu. A right
            // press released with modifiers 1 therefore passes true, true, and a plain left one
            // false, false.
            manager_->StopSelect(event.x, event.y, view, false, popup);
        } else if (event.modifiers == 1) {
            manager_->StopSelect(event.x, event.y, view, true, popup);
        }
        // The press ends whatever the modifiers: with a value of 2, for instance, nothing is
        // selected but the state still returns to IDLE.
        state_ = sp_press_state::IDLE;
    } else if (is_cancel(event)) {
        state_ = sp_press_state::IDLE;
    }
    // Reached with IDLE only when this event ended the press. Other events during a press return
    // LEFT or RIGHT and leave the cursor as it is.
    if (state_ == sp_press_state::IDLE) manager_->updateCursor(view);
    return state_;
}

}  // namespace krv
