// Operations on the selection as a whole: repair after model and draw-list
// changes, rebuilding, highlight, colour and translucency, moves, element
// lists and limits, deletion and the diagnostic dump.
#include <array>
#include <ostream>
#include <set>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_member.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/selection_context.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Treats the selection as one thing: most methods pass a call on to each object in element order.
// Those that change the set first gather copies of the elements in lists, because removal erases
// map entries and deletes the keys. repairSelection and rebuild then take objects out and add
// their elements again, so that the graphical objects are made afresh. Deletion runs from
// confirmDeletion to deleteConfirmed, which a caller may also call separately in that order.
constexpr int32_t kSelectionMessages = 147;
constexpr int32_t kNotMovable = 300;
constexpr int32_t kConfirmDeletion = 302;

bool in_draw_list(const MUVO_Element* element, bool& visible) {
    // The callers here need no more than presence and visibility, so the position is thrown away.
    int top[2]{};
    return KRV_DrawList::instance()->isInDrawList(element, visible, top);
}

}  // namespace

// On return, changed holds just those of its elements that were selected and still exist. The
// result is true when a changed element was selected or dropped was not empty; additions alone
// leave it false, and selection_follow is then not called.
bool GFX_SelectedObjects::repairSelection(const MUVO_ElementList& added, MUVO_ElementList& changed,
                                          const MUVO_ElementList& dropped) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::repairSelection");
    bool result = false;
    MUVO_ElementList queued;
    MUVO_ElementList kept;
    for (const MUVO_Element* e = changed.getFirst(); e != nullptr; e = changed.getNext()) {
        auto* object = dynamic_cast<GFX_MUVOGraphicalObject*>(getObjectInSelection(e));
        // A changed element that was not selected is left out of kept, so the adding at the end
        // does not select it.
        if (object == nullptr) continue;
        result = true;
        if (gfx_element_alive(e)) {
            if (selection_graphics()) object->highlight();
            kept.addObjectToList(e->objectCopy());
            continue;
        }
        queued.addObjectToList(e->objectCopy());
        // The implied tube after a deleted component goes with it.
        const bool component = dynamic_cast<const MUVO_PipeElement*>(e) != nullptr;
        if (component && dynamic_cast<const MUVO_TubiElement*>(e) == nullptr) {
            // The tube is looked up from the deleted component and handed to the list if it is
            // selected; otherwise the unique_ptr deletes it.
            std::unique_ptr<MUVO_Element> next(selection_carried_tube(*e, false));
            if (next != nullptr && isObjectInSelection(next.get())) queued.addObjectToList(next.release());
        }
    }
    changed = kept;
    if (!queued.empty()) {
        // Deleted elements go without unhighlighting, while the dropped ones below are
        // unhighlighted first.
        removeList(queued, false);
        result = true;
    }
    if (!dropped.empty()) {
        removeList(dropped, true);
        result = true;
    }
    MUVO_ElementList tubes;
    for (const MUVO_Element* e = changed.getFirst(); e != nullptr; e = changed.getNext()) {
        const DB_Noun* type = e->getDBType();
        if (type != NOUN_BRAN && type != NOUN_HANG) continue;
        // Both calls return elements to be owned, and each is taken over in its turn. For a branch
        // whose single member is a tube, both ends are that tube; the list test keeps one and the
        // other is deleted.
        for (MUVO_Element* end : {e->firstMember(), e->lastMember()}) {
            std::unique_ptr<MUVO_Element> owned(end);
            if (dynamic_cast<const MUVO_TubiElement*>(owned.get()) != nullptr && isObjectInSelection(owned.get()) &&
                !tubes.isObjectInList(owned.get())) {
                tubes.addObjectToList(owned.release());
            }
        }
    }
    // Their objects are made again for the model as it is now.
    removeList(changed, true);
    // Removal must come before the adding below: addObject returns at once for an element that is
    // already selected and would keep the old object.
    removeList(tubes, true);
    const std::array<const MUVO_ElementList*, 3> again{&changed, &added, &tubes};
    for (const MUVO_ElementList* list : again) {
        for (const MUVO_Element* e = list->getFirst(); e != nullptr; e = list->getNext()) addObject(e);
    }
    // Tubes whose neighbours on both sides are now selected join as well.
    selectConnectedTubis();
    if (result) selection_follow();
    return result;
}

// Takes out what is no longer in the draw list or is hidden there, and tells whether there was
// any. It does not call selection_follow; multiSelection and addToSelection do so afterwards.
bool GFX_SelectedObjects::updateAfterDrawListChanges() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::updateAfterDrawListChanges");
    const DrawListLookups lookups;
    MUVO_ElementList gone;
    MUVO_ElementList hidden;
    for (const auto& [element, object] : objects_) {
        bool visible = false;
        if (!in_draw_list(element, visible)) {
            // Copies are collected and removed after the loop, since erasing entries would break
            // the iteration and delete the keys in use.
            gone.addObjectToList(element->objectCopy());
        } else if (!visible) {
            hidden.addObjectToList(element->objectCopy());
        }
    }
    if (!gone.empty()) removeList(gone, false);
    if (!hidden.empty()) removeList(hidden, true);
    return !gone.empty() || !hidden.empty();
}

void GFX_SelectedObjects::rebuild() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::rebuild");
    // Both copies are needed because clear resets the current element and deletes the objects that
    // hold the keys.
    const std::unique_ptr<MUVO_Element> kept(current_element_ != nullptr ? current_element_->objectCopy() : nullptr);
    MUVO_ElementList list;
    getSelectedObjects(list);
    clear();
    setSelectionNoEvents(list);
    // If there was no current element, or it did not come back into the set, the first object
    // becomes current.
    setCurrentElementObject(kept.get());
}

void GFX_SelectedObjects::highlight() {
    if (!selection_graphics()) return;
    for (const auto& [element, object] : objects_) object->highlight();
}

void GFX_SelectedObjects::unhighlight() {
    if (!selection_graphics()) return;
    for (const auto& [element, object] : objects_) object->unhighlight();
}

void GFX_SelectedObjects::redrawSelectionHighlighting() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::redrawSelectionHighlighting");
    movable_ = true;
    const bool navigate = selection_mode() == interaction_mode::NAVIGATE;
    for (const auto& [element, object] : objects_) {
        // The old highlight comes off first, so that an object does not keep the look of the
        // previous mode when the mode has changed.
        object->unhighlight();
        if (navigate) {
            object->highlightAsMovable();
        } else {
            object->highlight();
        }
        // The object's check stands on the left so that it runs for every object, even after
        // movable_ has become false.
        movable_ = object->checkIsMovable() && movable_;
    }
    V3_ViewRegistry::instance().update();
}

void GFX_SelectedObjects::setColour(int32_t colour) {
    if (!selection_graphics()) return;
    for (const auto& [element, object] : objects_) object->setColour(colour);
}

void GFX_SelectedObjects::setTranslucency(int32_t translucency, int32_t edges) {
    if (!selection_graphics()) return;
    for (const auto& [element, object] : objects_) object->setTranslucency(translucency, edges);
}

void GFX_SelectedObjects::pickable(bool on) {
    for (const auto& [element, object] : objects_) object->setPickable(on);
}

// The members are gathered and passed in one call. The set is not changed here;
// updateAfterDrawListChanges is what deselects hidden elements.
void GFX_SelectedObjects::hideInDrawlist() {
    std::vector<KRV_DrawListMember> members;
    for (const auto& [element, object] : objects_) members.emplace_back(element);
    KRV_DrawList::instance()->setVisibility(members, 0);
}

// As with hiding, this method itself leaves the elements selected; updateAfterDrawListChanges
// takes them out once the draw list no longer has them.
void GFX_SelectedObjects::removeFromDrawlist() {
    std::vector<KRV_DrawListMember> members;
    for (const auto& [element, object] : objects_) members.emplace_back(element);
    KRV_DrawList::instance()->removeMembers(members);
}

// Works the answer out anew, where isMovable returns the last one. With three objects of which the
// second cannot move, the third is not asked. An empty set gives true.
bool GFX_SelectedObjects::checkIsMovable() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::checkIsMovable");
    movable_ = true;
    for (const auto& [element, object] : objects_) {
        if (!object->checkIsMovable()) {
            movable_ = false;
            break;
        }
    }
    return movable_;
}

void GFX_SelectedObjects::startMove(int32_t type) {
    for (const auto& [element, object] : objects_) object->startMove(type);
}

void GFX_SelectedObjects::makeMove(const D3_Transform& transform) {
    for (const auto& [element, object] : objects_) object->makeMove(transform);
}

void GFX_SelectedObjects::endMove(const D3_Transform& transform) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::endMove");
    int32_t stack = 0;
    // The database stack is saved and restored around the loop, so what the objects do to it while
    // ending their moves does not reach the caller.
    db_save_stack(stack);
    for (const auto& [element, object] : objects_) object->endMove(transform);
    db_restore_stack(stack);
}

// The result tells whether the objects were asked to quit: with movable_ false, nothing is passed
// on.
bool GFX_SelectedObjects::quitMove() {
    if (movable_) {
        for (const auto& [element, object] : objects_) object->quitMove();
    }
    return movable_;
}

void GFX_SelectedObjects::getSelectedObjects(MUVO_ElementList& list) const {
    list.clear();
    for (const auto& [element, object] : objects_) list.addObjectToList(element->objectCopy());
}

void GFX_SelectedObjects::getSelectedMembers(MUVO_ElementList& list) const {
    list.clear();
    for (const auto& [element, object] : objects_) {
        bool visible = false;
        // Presence in the draw list is enough; a hidden element is listed too. Its members are
        // looked at in either case.
        if (in_draw_list(element, visible)) list.addObjectToList(element->objectCopy());
        getSubItems(element, list);
    }
}

// Appends to the list without clearing it, and goes down through significant elements. A member
// that is not listed itself is still searched for members below it.
void GFX_SelectedObjects::getSubItems(const MUVO_Element* element, MUVO_ElementList& list) const {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (element == nullptr || (factory != nullptr && !factory->isSignificantElement(element->getRef()))) return;
    std::unique_ptr<MUVO_Element> member(element->firstMember());
    std::set<DB_Element> seen;
    // Ends the sibling walk if nextElement leads back to a member already met at this level.
    while (member != nullptr && seen.insert(member->element()).second) {
        bool visible = false;
        if (member->isTopLevelObject() && in_draw_list(member.get(), visible)) {
            list.addObjectToList(member->objectCopy());
        }
        getSubItems(member.get(), list);
        // The next element is fetched before reset deletes the member it is asked from.
        member.reset(member->nextElement());
    }
}

D3_Limits GFX_SelectedObjects::getLimits() const {
    D3_Limits limits;
    for (const auto& [element, object] : objects_) limits.add(element->getLimits());
    return limits;
}

bool GFX_SelectedObjects::isSegmentInSelection(const int32_t* segment) const {
    const GFX_SegmentName name{segment[0], segment[1]};
    for (const auto& [element, object] : objects_) {
        if (object->containsSegmentAbs(name)) return true;
    }
    return false;
}

void GFX_SelectedObjects::removeGraphical(GFX_Graphical* object) {
    const auto* held = dynamic_cast<GFX_MUVOGraphicalObject*>(object);
    if (held == nullptr) return;
    // removeObject deletes the set's object together with the element it holds, so the look-up
    // needs a copy. If the caller passed the set's own object, its pointer is invalid afterwards.
    const std::unique_ptr<MUVO_Element> element(held->heldElement()->objectCopy());
    removeObject(element.get());
    selection_set_current_element();
}

bool GFX_SelectedObjects::confirmDeletion() {
    // Uses a fresh check and not movable_, which may date from an earlier state of the set. One
    // immovable object refuses the whole deletion.
    if (!checkIsMovable()) {
        krv_error_alert(kSelectionMessages, kNotMovable);
        return false;
    }
    return krv_confirm(krv_format_message(kSelectionMessages, kConfirmDeletion));
}

void GFX_SelectedObjects::deleteConfirmed() {
    MUVO_ElementList list;
    // Deletion walks over copies and so does not depend on the map staying unchanged. Entries are
    // not erased here; repairSelection is where elements that no longer exist leave the set.
    getSelectedObjects(list);
    for (MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) e->deleteElement();
    selection_follow();
}

bool GFX_SelectedObjects::deleteSelection() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::deleteSelection");
    if (!confirmDeletion()) return false;
    deleteConfirmed();
    return true;
}

void GFX_SelectedObjects::print(std::ostream& out) const {
    out << "\n----------------------\n" << "Current selection list:\n";
    int number = 0;
    for (const auto& [element, object] : objects_) {
        out << "Object " << number++ << " : " << element->getDBName() << ", Type = " << element->getType() << "\n";
    }
    if (const MUVO_Element* current = currentObject()) {
        out << "Current object: " << current->getDBName() << ", Type = " << current->getType() << "\n";
    } else {
        out << "Current object: NULL" << std::endl;
    }
    out << "----------------------\n" << std::endl;
}

}  // namespace krv
