// The section-plane manager's construction, its picks, the handle it builds
// on a plane, a point or an edge, and its context menu.
#include <memory>

#include "database/dictionary/element_types.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/handles/section_planes/v3_sp_event_states.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kSpGhostMode = 3;
constexpr int32_t kSpDeselectAllCommand = 408;

}  // namespace

// Both event states get a pointer to this manager. The handle state is built here but not pushed;
// createFrameOfRef(), remakeHandle() and reset() push it once there is a frame.
GFX_SP_GraphicsManager::GFX_SP_GraphicsManager()
    : create_state_(std::make_unique<V3_SP_CreateEventState>(this)),
      factory_(std::make_unique<MUVO_SP_ElementFactory>()) {
    ghost_mode_ = kSpGhostMode;
    setBoxType(false);
    handle_event_state_ = std::make_unique<V3_SP_HandleEventState>(this);
}

GFX_SP_GraphicsManager::~GFX_SP_GraphicsManager() {
    // The states must not stay subscribed once they are gone.
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    // The registry is handed raw pointers, and the unique_ptr members that own the states die
    // right after this body, so both pops have to happen here.
    registry.popEventState(create_state_.get());
    registry.popEventState(handle_event_state_.get());
}

void GFX_SP_GraphicsManager::initialise() { resetFeatureState(); }

void GFX_SP_GraphicsManager::reset() {
    // Without a frame there is no handle whose events could be served, so the handle state is not
    // pushed.
    if (frame_ == nullptr) return;
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    // Subscribed once, however often the mode is entered.
    registry.popEventState(handle_event_state_.get());
    registry.pushEventState(handle_event_state_.get());
}

void GFX_SP_GraphicsManager::clearEventHandlers() {
    if (frame_ != nullptr) V3_ViewRegistry::instance().popEventState(handle_event_state_.get());
}

void GFX_SP_GraphicsManager::redrawHandle(V3_View* view) {
    if (frame_ != nullptr && view != nullptr) frame_->fitToView(*view);
}

// Gives null both when there is no frame and when frame_ holds another kind of frame, so one test
// of the result covers both cases.
GFX_SP_FrameOfRef* GFX_SP_GraphicsManager::spFrame() const { return dynamic_cast<GFX_SP_FrameOfRef*>(frame_.get()); }

bool GFX_SP_GraphicsManager::isSectionPlane(const std::array<int32_t, 2>& segment) const {
    // Existence is asked first so that the tag is read only from a segment that is still there.
    if (pelvane::VRG_query_exist({segment[0], segment[1]}) == 0) return false;
    return gfx_segment_tag(segment) == kSectionPlaneSegmentType;
}

// Returns true only when a section plane was handed to the selection. A miss or a hit on the
// handle itself returns false and leaves the selection as it was; a hit on anything else also
// returns false, but drops the handle and the selection first.
bool GFX_SP_GraphicsManager::selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) {
    std::array<int32_t, 2> segment{};
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // A segment held by the feature manager wins: the view is picked at x, y only when
    // featureSegment() finds none, so a null view is fine as long as there is a feature segment.
    if (!features.featureSegment(segment) && (view == nullptr || !view->pickSegment(x, y, segment))) return false;
    if (isHandle(segment)) return false;
    if (isSectionPlane(segment)) {
        const DB_Noun* top = edit_kind_ == sp_edit_mode::WHOLE ? NOUN_WORL : NOUN_SPLA;
        GFX_SelectionFlags flags;
        flags.extend = extend;
        flags.menuPick = menu_pick;
        GFX_SelectedObjects::instance().doSelection(segment.data(), top, flags);
        return true;
    }
    clearHandles();
    clearSelect();
    if (view != nullptr) view->update();
    return false;
}

void GFX_SP_GraphicsManager::ClearSelection() {
    GFX_GraphicsManager::ClearSelection();
    // The point and edge modes do not outlive the selection they were chosen for; the next pick
    // starts on whole planes.
    edit_kind_ = sp_edit_mode::WHOLE;
}

// Builds the frame on first use and afterwards returns the same one. The push sits inside the
// test, so repeated calls do not push the state again. frame_ keeps ownership: the returned
// pointer is good only until remakeHandle() puts another frame in its place.
GFX_FrameOfRef* GFX_SP_GraphicsManager::createFrameOfRef() {
    if (frame_ == nullptr) {
        frame_ = std::make_unique<GFX_SP_FrameOfRef>(frame_segment_);
        V3_ViewRegistry::instance().pushEventState(handle_event_state_.get());
    }
    return frame_.get();
}

void GFX_SP_GraphicsManager::clearHandles() { GFX_GraphicsManager::clearHandles(); }

bool GFX_SP_GraphicsManager::isHandle(const std::array<int32_t, 2>& segment) {
    return frame_ != nullptr && frame_->isHandleSegment(segment);
}

void GFX_SP_GraphicsManager::makeHandleOnItem(V3_View* view) {
    const MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
    if (current == nullptr) {
        clearHandles();
        return;
    }
    remakeHandle(view, current);
}

// Builds a handle at a bare transform with no element behind it. Unlike the overload that takes an
// element, it does not call configureHandleParts(), so the parts are left as the new frame has
// them.
void GFX_SP_GraphicsManager::remakeHandle(V3_View* view, const D3_Transform& transform) {
    clearHandles();
    auto frame = std::make_unique<GFX_SP_FrameOfRef>(frame_segment_);
    // The typed pointer is taken before ownership moves into frame_, and stays valid because
    // frame_ now keeps the same object alive.
    GFX_SP_FrameOfRef* sp = frame.get();
    frame_ = std::move(frame);
    V3_ViewRegistry::instance().pushEventState(handle_event_state_.get());
    frame_->setHandleColour(handle_colour_);
    if (view != nullptr) frame_->setSize(view->modelSizeOfPixels());
    sp->setEditMode(edit_kind_);
    frame_->createHandle(transform);
    showFeedbackText();
}

// Chooses the handle's parts from the edit mode and the element type. The Z arm, the ring about X
// and the YZ and ZX corners stay off in every case.
void GFX_SP_GraphicsManager::configureHandleParts(const MUVO_Element& element) {
    GFX_SP_FrameOfRef* sp = spFrame();
    if (sp == nullptr) return;
    // Everything goes off first, so each early return below, and a type that matches no branch,
    // leaves a handle without active parts.
    sp->setXArmActive(false);
    sp->setYArmActive(false);
    sp->setZArmActive(false);
    sp->setAboutXActive(false);
    sp->setAboutZActive(false);
    sp->setAboutYActive(false);
    sp->setPlanarXYActive(false);
    sp->setPlanarZXActive(false);
    sp->setPlanarYZActive(false);
    const DB_Noun* type = element.getDBType();
    if (edit_kind_ == sp_edit_mode::WHOLE) {
        if (type == NOUN_SPLA) {
            sp->setXArmActive(true);
            sp->setYArmActive(true);
            sp->setAboutZActive(true);
            sp->setAboutYActive(true);
            sp->setPlanarXYActive(true);
        } else if (type == NOUN_PPLA) {
            sp->setXArmActive(true);
        } else if (type == NOUN_FPLA) {
            sp->setXArmActive(true);
            sp->setAboutZActive(true);
            sp->setAboutYActive(true);
        }
        return;
    }
    // In point and edge edit the element's owner decides: only an element owned by a NOUN_SPLA
    // gets parts. owner() hands over an object that has to be freed, hence the unique_ptr.
    const std::unique_ptr<MUVO_Element> owner(element.owner());
    if (owner == nullptr || owner->getDBType() != NOUN_SPLA) return;
    sp->setXArmActive(true);
    sp->setYArmActive(true);
    if (edit_kind_ == sp_edit_mode::INTERNAL) sp->setAboutZActive(true);
    sp->setPlanarXYActive(true);
}

void GFX_SP_GraphicsManager::remakeHandle(V3_View* view, const MUVO_Element* object) {
    clearHandles();
    std::unique_ptr<MUVO_SectionElement> element = gfx_sp_section_of(object);
    if (element == nullptr) return;
    // In whole-plane mode a picked point stands for its plane, so the handle goes on the owner.
    // The type is then tested again in configureHandleParts() on that owner, not on the point.
    if (edit_kind_ == sp_edit_mode::WHOLE && element->getDBType() == NOUN_WPOS) {
        const std::unique_ptr<MUVO_Element> owner(element->owner());
        element = gfx_sp_section_of(owner.get());
        if (element == nullptr) return;
    }
    D3_Transform handle = element->getTransform();
    // An edge is named by its first point, so the handle sits halfway to the next one: points at
    // (0, 0, 0) and (10, 4, 0) put it at (5, 2, 0), with the first point's orientation. If no
    // NOUN_WPOS follows, it stays at the element's own transform. Subtracting D3_Point() turns the
    // midpoint into the offset the transform takes.
    if (edit_kind_ == sp_edit_mode::INTERNAL) {
        const std::unique_ptr<MUVO_Element> next(element->nextElement());
        if (next != nullptr && next->getDBType() == NOUN_WPOS) {
            handle = D3_Transform(element->getOrientation(),
                                  midpoint(element->getPosition(), next->getPosition()) - D3_Point());
        }
    }
    auto frame = std::make_unique<GFX_SP_FrameOfRef>(frame_segment_);
    frame_ = std::move(frame);
    V3_ViewRegistry::instance().pushEventState(handle_event_state_.get());
    frame_->setHandleColour(handle_colour_);
    if (view != nullptr) frame_->setSize(view->modelSizeOfPixels());
    // The cast cannot fail here, since frame_ was given a GFX_SP_FrameOfRef just above. Edit mode
    // and parts are set before createHandle() because GFX_SP_Handle::drawGeometry() reads both
    // when it draws.
    spFrame()->setEditMode(edit_kind_);
    configureHandleParts(*element);
    frame_->createHandle(handle);
    showFeedbackText();
}

// Puts the object's own entries ahead of the selection's. The count is the size of the whole list,
// not the number added by this call, and showSelectionPopup() uses it as its loop limit.
int32_t GFX_SP_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    if (object == nullptr) return 0;
    object->addContextMenuItems(menu_items_);
    makeSelectionContextMenu(object);
    return static_cast<int32_t>(menu_items_.size());
}

void GFX_SP_GraphicsManager::makeSelectionContextMenu(GFX_Graphical* /*object*/) {
    if (edit_kind_ != sp_edit_mode::WHOLE) return;
    menu_items_.push_back(std::make_unique<MenuCommand>(gfx_resource_text("ID_PRESENTATION_DE_SELECT_ALL", {}),
                                                        gfx_find_command(kSpDeselectAllCommand), false));
}

// Turns the flat entry list into a menu with pullrights. submenu holds the open pullright, with 0
// meaning the top level: for start-sub, item, end-sub, item, the first item goes into the
// pullright and the second into the menu itself. A null object gives a count of 0, so the popup
// then gets just its cancel entry.
void GFX_SP_GraphicsManager::showSelectionPopup(V3_View* /*view*/, GFX_Graphical* object, bool /*with_select_string*/) {
    const int32_t count = fillContextMenu(object);
    int32_t submenu = 0;
    V3_Popup& menu = popup();
    for (int32_t i = 0; i < count; ++i) {
        const MenuItem* item = menuEntry(i);
        // The first missing entry ends the walk; entries after it are not shown.
        if (item == nullptr) break;
        if (item->isSeparator()) {
            if (submenu != 0) {
                menu.addSeparatorTo(submenu);
            } else {
                menu.addSeparator();
            }
        } else if (item->isStartSub()) {
            submenu = menu.addPullright(item->text, true);
        } else if (item->isEndSub()) {
            submenu = 0;
        } else if (item->isToggle()) {
            if (submenu != 0) {
                menu.addToggleTo(submenu, item->text, item->command(), editCommandCallback, item->toggleState(), true);
            } else {
                menu.addToggle(item->text, item->command(), editCommandCallback, item->toggleState(), true);
            }
        } else if (submenu != 0) {
            menu.addItemTo(submenu, item->text, item->command(), editCommandCallback, true);
        } else {
            menu.addItem(item->text, item->command(), editCommandCallback, true);
        }
    }
    V3_View::addCancelItem(menu);
}

void GFX_SP_GraphicsManager::applyToSelection1(int32_t colour) {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    // The list keeps its own place between getFirst() and getNext(), so nothing called in the loop
    // may walk this same list.
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) setPlaneColour(*e, colour);
}

void GFX_SP_GraphicsManager::applyToSelection2(int32_t transparency) {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        setPlaneTransparency(*e, transparency);
    }
}

void GFX_SP_GraphicsManager::pickFeature(int32_t x, int32_t y, V3_View* view) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    if (features.isHighlighted()) features.pickFeature(x, y, view);
}

}  // namespace krv
