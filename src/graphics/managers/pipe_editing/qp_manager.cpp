// The quick-routing manager's life, its handles on the selected tube's leg
// and the settings the commands and value forms reach.
#include <utility>

#include "database/objects/db_element.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_route_leg.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Limit for calling two directions opposite. It decides whether a blob is straightened and whether
// it counts as passing straight through.
constexpr double kQpAngularTolerance = 1e-6;
// State for the handle the user works with. When both ends have handles, remakeHandle gives this
// state to one and the inactive state to the other.
constexpr int32_t kQpActiveState = 1;
constexpr int32_t kQpInactiveState = 2;

// Gives null for an element that is no pipe element and for a null pointer, so callers need a
// single test.
const MUVO_PipeElement* as_pipe(const MUVO_Element* element) { return dynamic_cast<const MUVO_PipeElement*>(element); }

}  // namespace

// ---- Construction and mode switching ----------------------------------------------------------

GFX_QP_GraphicsManager::GFX_QP_GraphicsManager() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::GFX_QP_GraphicsManager");
}

GFX_QP_GraphicsManager::~GFX_QP_GraphicsManager() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::~GFX_QP_GraphicsManager");
    // The states must not stay subscribed once they are gone.
    clearEventHandlers();
    deleteFrames();
    V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
    start_element_.reset();
    end_element_.reset();
}

// Creates the event states and reserves one segment number for each end's handle. Nothing is
// subscribed yet; reset does that and needs the states to exist. A second call would destroy
// states the registry may still hold, so clearEventHandlers and the removal of the handle state
// would have to come first.
void GFX_QP_GraphicsManager::initialise() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::initialise");
    resetFeatureState();
    start_handle_number_ = css_next_segment_number();
    end_handle_number_ = css_next_segment_number();
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    feature_state_ = std::make_unique<V3_FeatureEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    handle_event_state_ = std::make_unique<V3_QP_HandleEventState>(this);
    GFX_CommandTable::instance().buildQP(this);
}

void GFX_QP_GraphicsManager::reset() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::reset");
    // Subscribed once, however often the mode is entered.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    // The handle state is left out here. It joins when a frame is made, as there is no handle to
    // react to before that.
    registry.pushEventState(box_state_.get());
    registry.pushEventState(feature_state_.get());
    registry.pushEventState(selection_state_.get());
}

// Covers the three states that reset subscribes. The handle state follows the frames and is
// removed in clearHandlesAndRemoveBlobs and in the destructor.
void GFX_QP_GraphicsManager::clearEventHandlers() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::clearEventHandlers");
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
}

void GFX_QP_GraphicsManager::pushHandleState() {
    // One subscription, however many frames are made.
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    // Removing before adding keeps the entry single, though remakeHandle and makeEndFrame can both
    // come here for the same leg.
    registry.popEventState(handle_event_state_.get());
    registry.pushEventState(handle_event_state_.get());
}

// Gives the plain frame when no leg handle exists. Its role is NONE, so startFrame and endFrame
// both answer null and the setters that go through them do not reach it; currentFrame still does.
GFX_FrameOfRef* GFX_QP_GraphicsManager::createFrameOfRef() {
    if (frame_ == nullptr) {
        // Frames made in this file are all GFX_QP_FrameOfRef objects, which the static casts in
        // currentFrame, startFrame and endFrame rely on.
        frame_ = std::make_unique<GFX_QP_FrameOfRef>(frame_segment_);
        current_role_ = FrameRole::NONE;
        pushHandleState();
    }
    return frame_.get();
}

void GFX_QP_GraphicsManager::redrawHandle(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::redrawHandle");
    if (view == nullptr) return;
    for (GFX_FrameOfRef* frame : {frame_.get(), other_frame_.get()}) {
        if (frame == nullptr) continue;
        // The size is fitted to the view before drawing, so that the handle is drawn at the new
        // scale.
        frame->fitToView(*view);
        frame->drawHandle();
    }
}

void GFX_QP_GraphicsManager::setHandleColour(int32_t colour) {
    // Kept as well as applied, because makeEndFrame gives this colour to frames made later.
    handle_colour_ = colour;
    for (GFX_FrameOfRef* frame : {frame_.get(), other_frame_.get()}) {
        if (frame != nullptr) frame->setHandleColour(colour);
    }
    if (frame_ != nullptr) pelvane::VRG_update(0);
}

void GFX_QP_GraphicsManager::bindValueFormGadget(int32_t form, int32_t gadget, std::string_view name) {
    // The match may stand anywhere in the gadget's name. Such gadgets belong to the slope form and
    // the base class does not see them.
    if (name.find("GFXSETSLOPEANGLE") != std::string_view::npos) {
        GFX_SetSlopeAngle::instance().bindGadget(gadget, name);
        return;
    }
    GFX_AutoManager::bindValueFormGadget(form, gadget, name);
}

void GFX_QP_GraphicsManager::featurePopup(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::featurePopup");
    GFX_AutoManager::featurePopup(x, y, view);
}

// ---- The two frames ---------------------------------------------------------------------------

GFX_QP_FrameOfRef* GFX_QP_GraphicsManager::currentFrame() const { return static_cast<GFX_QP_FrameOfRef*>(frame_.get()); }

// The frames do not record which end they serve; current_role_ describes frame_, and other_frame_
// holds the opposite end. With role END the start frame is therefore other_frame_, which is null
// when the leg has a handle at one end only.
GFX_QP_FrameOfRef* GFX_QP_GraphicsManager::startFrame() const {
    if (current_role_ == FrameRole::START) return currentFrame();
    if (current_role_ == FrameRole::END) return static_cast<GFX_QP_FrameOfRef*>(other_frame_.get());
    return nullptr;
}

GFX_QP_FrameOfRef* GFX_QP_GraphicsManager::endFrame() const {
    if (current_role_ == FrameRole::END) return currentFrame();
    if (current_role_ == FrameRole::START) return static_cast<GFX_QP_FrameOfRef*>(other_frame_.get());
    return nullptr;
}

// Makes the handle of the given end the current one by exchanging the two pointers. Frames are
// neither rebuilt nor redrawn, and their active or inactive state is not touched here.
void GFX_QP_GraphicsManager::makeCurrent(FrameRole role) {
    if (role == current_role_ || role == FrameRole::NONE) return;
    // The other frame holds the wanted one whenever the roles differ.
    std::swap(frame_, other_frame_);
    current_role_ = role;
    // An empty frame_ cannot carry a role. With NONE, startFrame and endFrame answer null.
    if (frame_ == nullptr) current_role_ = FrameRole::NONE;
}

void GFX_QP_GraphicsManager::deleteFrames() {
    other_frame_.reset();
    frame_.reset();
    // The role describes frame_, so it is cleared together with it.
    current_role_ = FrameRole::NONE;
}

GFX_QP_FrameOfRef* GFX_QP_GraphicsManager::makeEndFrame(bool start, V3_View* view, const D3_Point& position,
                                                        const D3_Vector& direction, double bore, int32_t state,
                                                        bool current) {
    // Each end has its own segment number, reserved in initialise, so the two handles stay
    // distinct and isHandle can tell them from other segments.
    auto frame = std::make_unique<GFX_QP_FrameOfRef>(start ? start_handle_number_ : end_handle_number_);
    GFX_QP_FrameOfRef* made = frame.get();
    pushHandleState();
    made->setHandleColour(handle_colour_);
    // The size follows the view's scale; without a view the frame keeps the size it was built
    // with.
    if (view != nullptr) made->setSize(view->modelSizeOfPixels());
    made->setHandleRoutingVector(direction);
    made->setPipeBore(bore);
    made->setHandleState(state);
    // The transform carries the position, as an offset from the world origin. The direction is
    // handed over separately by setHandleRoutingVector, before the handle is created.
    made->createHandle(D3_Transform(D3_Matrix(), position - D3_Point()));
    // The manager's settings are repeated on each new frame, because frames are thrown away and
    // rebuilt whenever the selection changes.
    made->setFreeRotate(free_rotate_);
    made->setAutoSlope(auto_slope_);
    made->setSlope(slope_);
    made->setHandleEndName(start ? "Head" : "Tail");
    const FrameRole role = start ? FrameRole::START : FrameRole::END;
    // The first frame becomes the current one whatever the caller asked, so that frame_ is filled
    // before other_frame_.
    if (frame_ == nullptr) {
        frame_ = std::move(frame);
        current_role_ = role;
    } else if (current) {
        // The present frame moves aside before the new one takes its place; in the opposite order
        // it would be destroyed. A frame already waiting in other_frame_ is replaced.
        other_frame_ = std::move(frame_);
        frame_ = std::move(frame);
        current_role_ = role;
    } else {
        other_frame_ = std::move(frame);
    }
    // Still valid after the moves above, which pass on ownership and leave the object where it is.
    return made;
}

// ---- Handles on the selection -----------------------------------------------------------------

void GFX_QP_GraphicsManager::makeHandleOnItem(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::makeHandleOnItem");
    const MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
    if (current == nullptr) {
        // An empty selection takes the handles away, and with them any blob that
        // removeMeetingBlobs finds needless.
        clearHandles();
        return;
    }
    remakeHandle(view, current);
}

void GFX_QP_GraphicsManager::remakeHandle(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::remakeHandle");
    makeHandleOnItem(view);
}

// Puts handles on the leg of a tube. The old ones go first, so selecting anything but a valid tube
// leaves no handles and returns false. The feedback text is shown just after the handles were
// made.
bool GFX_QP_GraphicsManager::remakeHandle(V3_View* view, const MUVO_Element* element) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::remakeHandle");
    clearHandles();
    const auto* tube = dynamic_cast<const MUVO_TubiElement*>(element);
    // Asked after clearHandles, which can delete database elements, so the answer takes that
    // deletion into account.
    if (tube == nullptr || !tube->element().isOK()) return false;
    const GFX_QP_RouteLeg leg(tube);
    if (!remakeHandle(view, leg)) return false;
    showFeedbackText();
    return true;
}

// Builds a handle at each usable end of the leg and makes one of them active. True means that the
// leg was valid, not that a handle was made: with both ends unusable no frame exists.
bool GFX_QP_GraphicsManager::remakeHandle(V3_View* view, const GFX_QP_RouteLeg& leg) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::remakeHandle");
    if (!leg.isValid()) return false;
    D3_Point head_position;
    D3_Point tail_position;
    D3_Vector head_direction;
    D3_Vector tail_direction;
    double head_bore = 0.0;
    double tail_bore = 0.0;
    // The wrapper returned by the leg is owned by this manager from here on, while position,
    // direction and bore come back through the arguments.
    start_element_.reset(leg.getHead(head_position, head_direction, head_bore));
    end_element_.reset(leg.getTail(tail_position, tail_direction, tail_bore));
    pushHandleState();
    const auto* head = dynamic_cast<const MUVO_HposElement*>(start_element_.get());
    const auto* tail = dynamic_cast<const MUVO_TposElement*>(end_element_.get());
    // A branch head without a set position offers no place for a handle. Any other element found
    // at this end is usable.
    const bool start_usable = start_element_ != nullptr && (head == nullptr || !head->isUnset());
    const bool end_usable = end_element_ != nullptr && (tail == nullptr || !tail->isUnset());
    if (start_usable) {
        // The start handle is inactive just when the end was preferred and exists. With
        // start_handle_active_ false and no usable end, the start is still made active, so a lone
        // handle can be worked with.
        const int32_t state = (!start_handle_active_ && end_usable) ? kQpInactiveState : kQpActiveState;
        makeEndFrame(true, view, head_position, head_direction, head_bore, state, true);
        start_position_ = head_position;
        start_direction_ = head_direction;
    }
    if (end_usable) {
        const bool start_stays = start_usable && start_handle_active_;
        // The end becomes current and active unless an active start stays in place. makeEndFrame
        // then moves the start's frame to other_frame_, which gives the pair start inactive, end
        // active.
        makeEndFrame(false, view, tail_position, tail_direction, tail_bore,
                     start_stays ? kQpInactiveState : kQpActiveState, !start_stays);
        end_position_ = tail_position;
        end_direction_ = tail_direction;
    }
    // Comes last, so the handles carry the positions and directions read from the leg before any
    // blob is turned.
    correctStartEndBlobs();
    return true;
}

void GFX_QP_GraphicsManager::clearHandles() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::clearHandles");
    // Must run first: it compares the two end elements, which the next call releases.
    removeMeetingBlobs();
    clearHandlesAndRemoveBlobs();
}

// Returns the manager to the state without handles. It lets go of the element wrappers and deletes
// nothing from the database; that is the work of removeMeetingBlobs.
void GFX_QP_GraphicsManager::clearHandlesAndRemoveBlobs() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::clearHandlesAndRemoveBlobs");
    setFeatureOnlyMode(false);
    over_handle_ = false;
    if (frame_ != nullptr || other_frame_ != nullptr) {
        // Tested and removed while the frames still exist, so the handle state gets no events once
        // its handles are gone.
        V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
    }
    deleteFrames();
    start_element_.reset();
    end_element_.reset();
    gfx_status_clear();
}

// Straightens a blob at either end so that its two directions are opposite. The direction facing
// away from the leg is kept, arrive at the start and leave at the end, and the one facing the leg
// is set to its opposite.
void GFX_QP_GraphicsManager::correctStartEndBlobs() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::correctStartEndBlobs");
    if (auto* start = dynamic_cast<MUVO_PipeElement*>(start_element_.get()); start != nullptr && start->isBLOB()) {
        const D3_Vector arrive = start->getADIR();
        if (!start->getLDIR().isAntiParallel(arrive, kQpAngularTolerance)) {
            // With arrive (-1, 0, 0) and leave (0, 1, 0), the start blob keeps its arrive
            // direction and gets (1, 0, 0) as its leave direction. Its position does not change.
            start->reposition(start->getPosition(), arrive, -arrive, true);
        }
    }
    if (auto* end = dynamic_cast<MUVO_PipeElement*>(end_element_.get()); end != nullptr && end->isBLOB()) {
        const D3_Vector leave = end->getLDIR();
        if (!end->getADIR().isAntiParallel(leave, kQpAngularTolerance)) {
            end->reposition(end->getPosition(), -leave, leave, true);
        }
    }
}

// Deletes straight blobs at the ends of the leg when the two ends face each other on one line, as
// such a blob then marks no change of direction. It needs both end elements and returns false with
// nothing changed when one is missing or the ends do not meet.
bool GFX_QP_GraphicsManager::removeMeetingBlobs() {
    if (start_element_ == nullptr || end_element_ == nullptr) return false;
    const MUVO_PipeElement* start_pipe = as_pipe(start_element_.get());
    const MUVO_PipeElement* end_pipe = as_pipe(end_element_.get());
    // A blob is a candidate when it passes straight through, arrive and leave being opposite. One
    // that turns the route must stay.
    const bool start_reversed = start_pipe != nullptr && start_pipe->isBLOB() &&
                                start_pipe->getADIR().isAntiParallel(start_pipe->getLDIR(), kQpAngularTolerance);
    const bool end_reversed = end_pipe != nullptr && end_pipe->isBLOB() &&
                              end_pipe->getADIR().isAntiParallel(end_pipe->getLDIR(), kQpAngularTolerance);
    bool meet = false;
    // A straight start blob decides the question alone, even if the end has one too; the second
    // branch serves a leg where just the end blob is straight.
    if (start_reversed) {
        D3_Point opposing;
        D3_Vector opposing_direction;
        bool known = true;
        if (end_pipe != nullptr) {
            opposing = end_pipe->getAPOS();
            opposing_direction = end_pipe->getADIR();
        } else if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(end_element_.get()); tail != nullptr) {
            opposing = tail->getTPOS();
            opposing_direction = tail->getTDIR();
        } else {
            // An end that is neither a pipe element nor a branch tail has no known direction, so
            // the blob is kept.
            known = false;
        }
        const D3_Point from = start_pipe->getLPOS();
        const D3_Vector leave = start_pipe->getLDIR();
        // Both conditions are needed. With a leave direction of (1, 0, 0) from the origin, an end
        // at (1000, 0, 0) facing (-1, 0, 0) meets it; the same end at (-1000, 0, 0) also faces the
        // opposite way but lies behind.
        meet = known && leave.isAntiParallel(opposing_direction, kQpAngularTolerance) &&
               leave.isParallel((opposing - from).unit(), 0.1);
    } else if (end_reversed) {
        D3_Point own;
        D3_Vector own_direction;
        if (const auto* head = dynamic_cast<const MUVO_HposElement*>(start_element_.get()); head != nullptr) {
            own = head->getHPOS();
            own_direction = head->getHDIR();
        } else if (start_pipe != nullptr) {
            own = start_pipe->getLPOS();
            own_direction = start_pipe->getLDIR();
        }
        const D3_Vector arrive = end_pipe->getADIR();
        // The same test seen from the end. The line to the end must agree with the direction
        // within 1e-6 here, where the start branch allows 0.1.
        meet = own_direction.isAntiParallel(arrive, kQpAngularTolerance) &&
               own_direction.isParallel((end_pipe->getAPOS() - own).unit(), kQpAngularTolerance);
    }
    if (!meet) return false;
    // Both deletions fall between the start and the close of one undo record, so they are recorded
    // together.
    GFX_Undoable* record = startSaveUndoable();
    // Just the straight blobs are deleted, so the element at the other end may stay in the
    // database.
    if (start_reversed) start_element_->deleteElement_NoUpdate();
    if (end_reversed) end_element_->deleteElement_NoUpdate();
    endSaveUndoable(record);
    // Both wrappers are dropped, even if one element was kept, so nothing here goes on using a
    // deleted element.
    start_element_.reset();
    end_element_.reset();
    return true;
}

bool GFX_QP_GraphicsManager::isHandle(const std::array<int32_t, 2>& segment) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::isHandle");
    const GFX_SegmentName name{segment[0], segment[1]};
    // The casts give both entries the same base type, which the list needs. A frame without a role
    // is not asked, because both calls return null for it.
    for (const GFX_FrameOfRef* frame : {static_cast<const GFX_FrameOfRef*>(startFrame()),
                                        static_cast<const GFX_FrameOfRef*>(endFrame())}) {
        if (frame != nullptr && frame->isHandleSegment(name)) return true;
    }
    return false;
}

// ---- Queries ----------------------------------------------------------------------------------

bool GFX_QP_GraphicsManager::hasFreeEnd() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::hasFreeEnd");
    // True when there is a current frame but not one for each end. A frame made by
    // createFrameOfRef has no role and so counts as having a free end.
    return frame_ != nullptr && (startFrame() == nullptr || endFrame() == nullptr);
}

bool GFX_QP_GraphicsManager::isStartHandleHead() const {
    // Also false when there is no start element, since casting a null pointer gives null.
    return dynamic_cast<const MUVO_HposElement*>(start_element_.get()) != nullptr;
}

bool GFX_QP_GraphicsManager::isEndHandleTail() const {
    return dynamic_cast<const MUVO_TposElement*>(end_element_.get()) != nullptr;
}

int32_t GFX_QP_GraphicsManager::getRequiredElementType() const {
    const int32_t type = MUVO_QPR_Operations::instance().getRequiredElementType();
    // Types 0 to 2 pass unchanged and anything else, negative values included, is reported as 3.
    return type >= 0 && type <= 2 ? type : 3;
}

// ---- Settings ---------------------------------------------------------------------------------

void GFX_QP_GraphicsManager::refresh() {
    // The state does not exist before initialise, and the setters may be called earlier.
    if (handle_event_state_ != nullptr) handle_event_state_->reset();
}

// Stores the setting for frames made later and passes it to those that exist. With refresh_state
// false the handle state is not reset, so a caller can change several settings and reset once.
void GFX_QP_GraphicsManager::setFreeRotate(bool on, bool refresh_state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setFreeRotate");
    free_rotate_ = on;
    for (GFX_QP_FrameOfRef* frame : {startFrame(), endFrame()}) {
        if (frame != nullptr) frame->setFreeRotate(on);
    }
    if (refresh_state) refresh();
}

void GFX_QP_GraphicsManager::setAutoSlope(bool on, bool refresh_state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setAutoSlope");
    // Kept here as well, so that makeEndFrame can give it to new frames.
    auto_slope_ = on;
    for (GFX_QP_FrameOfRef* frame : {startFrame(), endFrame()}) {
        if (frame != nullptr) frame->setAutoSlope(on);
    }
    if (refresh_state) refresh();
}

void GFX_QP_GraphicsManager::setSlope(double value, bool refresh_state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setSlope");
    // The slope goes to both ends, so it still holds when makeCurrent changes the active one.
    slope_ = value;
    for (GFX_QP_FrameOfRef* frame : {startFrame(), endFrame()}) {
        if (frame != nullptr) frame->setSlope(value);
    }
    if (refresh_state) refresh();
}

void GFX_QP_GraphicsManager::displaySlopeForm() { GFX_SetSlopeAngle::instance().display(); }

void GFX_QP_GraphicsManager::setAngleFromHorizontal() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setAngleFromHorizontal");
    // The form opens with the present elevation and calls back with each value. Its end flag is
    // passed as refresh_state, so the handle state is reset just when that flag is set. The
    // callback holds this manager, which must outlive the request.
    GFX_SetAngle::instance().request(gfx_resource_text("ID_PRESENTATION_ANGLE_FROM_HORIZONTAL", {}),
                                     gfx_resource_text("ID_PRESENTATION_ENTER_VALUE", {}),
                                     [this](double value, bool end) { return setAngleFromHorizontal(value, end); },
                                     getAngleFromHorizontal());
}

// Sets the elevation of the current handle and keeps its azimuth. The answer is true even without
// a frame, when there is nothing to turn.
bool GFX_QP_GraphicsManager::setAngleFromHorizontal(double value, bool refresh_state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setAngleFromHorizontal");
    if (GFX_QP_FrameOfRef* frame = currentFrame(); frame != nullptr) {
        double elevation = 0.0;
        double azimuth = 0.0;
        // Both angles are read first because they can only be set together; the azimuth goes back
        // unchanged.
        frame->getHandleAngles(elevation, azimuth);
        frame->setHandleAngles(value, azimuth);
        if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
            // Without a current view the new angles are stored and the drawing waits for the next
            // redraw.
            frame->fitToView(*view);
            frame->drawHandle();
        }
    }
    if (refresh_state) refresh();
    return true;
}

// Gives 0 when there is no handle, so the form can still open with a number.
double GFX_QP_GraphicsManager::getAngleFromHorizontal() const {
    const GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return 0.0;
    double elevation = 0.0;
    double azimuth = 0.0;
    frame->getHandleAngles(elevation, azimuth);
    return elevation;
}

void GFX_QP_GraphicsManager::setRotationAboutVertical() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setRotationAboutVertical");
    // Works as the request for the elevation does, with the end flag again deciding about the
    // reset.
    GFX_SetAngle::instance().request(gfx_resource_text("ID_PRESENTATION_ROTATION_ABOUT_VERTICAL", {}),
                                     gfx_resource_text("ID_PRESENTATION_ENTER_VALUE", {}),
                                     [this](double value, bool end) { return setRotationAboutVertical(value, end); },
                                     getRotationAboutVertical());
}

// The counterpart of setAngleFromHorizontal: the elevation read from the frame goes back unchanged
// and the value replaces the azimuth.
bool GFX_QP_GraphicsManager::setRotationAboutVertical(double value, bool refresh_state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setRotationAboutVertical");
    if (GFX_QP_FrameOfRef* frame = currentFrame(); frame != nullptr) {
        double elevation = 0.0;
        double azimuth = 0.0;
        frame->getHandleAngles(elevation, azimuth);
        frame->setHandleAngles(elevation, value);
        if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
            frame->fitToView(*view);
            frame->drawHandle();
        }
    }
    if (refresh_state) refresh();
    return true;
}

// Reads both angles and returns the azimuth, or 0 without a handle.
double GFX_QP_GraphicsManager::getRotationAboutVertical() const {
    const GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return 0.0;
    double elevation = 0.0;
    double azimuth = 0.0;
    frame->getHandleAngles(elevation, azimuth);
    return azimuth;
}

void GFX_QP_GraphicsManager::setRoutingVectorToPickedDirection() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::setRoutingVectorToPickedDirection");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    // Starts from the present direction, so without a move mode, or in one that is no axis, the
    // handle keeps its course.
    D3_Vector v = frame->getRoutingVector();
    if (const GFX_Movemode* mode = currentMoveMode(); mode != nullptr) {
        // The axis modes map to unit vectors along the world axes, the negative ones reversed:
        // YAxisNeg gives (0, -1, 0).
        if (*mode == GFX_Movemode::XAxis()) v = D3_Vector(1, 0, 0);
        if (*mode == GFX_Movemode::XAxisNeg()) v = D3_Vector(-1, 0, 0);
        if (*mode == GFX_Movemode::YAxis()) v = D3_Vector(0, 1, 0);
        if (*mode == GFX_Movemode::YAxisNeg()) v = D3_Vector(0, -1, 0);
        if (*mode == GFX_Movemode::ZAxis()) v = D3_Vector(0, 0, 1);
        if (*mode == GFX_Movemode::ZAxisNeg()) v = D3_Vector(0, 0, -1);
    }
    frame->setHandleRoutingVector(v);
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) redrawHandle(view);
}

void GFX_QP_GraphicsManager::setRequiredElementType(int32_t type, bool refresh_state) {
    // The operations know four types; anything past them is the last.
    const int32_t kept = type <= 0 ? 0 : (type >= 3 ? 3 : type);
    MUVO_QPR_Operations::instance().setRequiredElementType(
        static_cast<MUVO_QPR_Operations::REQUIRED_ELEMENT_TYPE>(kept));
    if (refresh_state) refresh();
}

void GFX_QP_GraphicsManager::setIgnoreMinimumTubeLength(bool on, bool refresh_state) {
    // The setting lives in the shared operations object and not in this manager, so it outlasts
    // the handles and the manager itself.
    MUVO_QPR_Operations::instance().setIgnoreMinimumTubeLength(on);
    if (refresh_state) refresh();
}

bool GFX_QP_GraphicsManager::getIgnoreMinimumTubeLength() const {
    return MUVO_QPR_Operations::instance().getIgnoreMinimumTubeLength();
}

void GFX_QP_GraphicsManager::setDisplayInfoType(int32_t type, bool refresh_state) {
    display_info_type_ = type;
    // The value reaches the current frame, whose linear feedback uses it to choose the distance;
    // the other end's frame is not told.
    if (GFX_QP_FrameOfRef* frame = currentFrame(); frame != nullptr) frame->setDisplayInfoType(type);
    if (refresh_state) refresh();
}

void GFX_QP_GraphicsManager::switchDisplayInfoType(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::switchDisplayInfoType");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    // The frame moves on to its next type and the manager copies the result, so the two agree.
    display_info_type_ = frame->switchDisplayInfoType();
    // Repeats the drag at the same pointer position, so the feedback is drawn again with the new
    // type while the mouse rests.
    dragPickAndMove(x, y, view);
}

}  // namespace krv
