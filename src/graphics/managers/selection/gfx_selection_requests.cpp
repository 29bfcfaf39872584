// Selection requests: single picks, area selection, lists, what comes
// along with an element (associates, linked components, implied tubes and
// straight legs) and descendants.
#include <array>
#include <memory>
#include <set>
#include <utility>
#include <span>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_kept_reads.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/selection_context.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "module/current_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Turns requests to select into single additions and removals. A pick runs from doSelection
// through doSelectionRef, which resolves the reference, to doSelectionPickObj, which applies the
// rules for tubes, branch ends and other elements; an area goes from multiSelection straight to
// selectRemainder. Both reach addRemObjectandAssociates, which decides from the flags whether to
// add, remove or leave. Elements passed in may belong to the set itself, so methods that might
// remove them work on copies. Telling the rest of the program, through selection_follow and
// selection_set_current_element, comes after the set is settled.
const MUVO_TubiElement* as_tube(const MUVO_Element* element) { return dynamic_cast<const MUVO_TubiElement*>(element); }

bool is_branch_end(const MUVO_Element* element) {
    return dynamic_cast<const MUVO_HposElement*>(element) != nullptr ||
           dynamic_cast<const MUVO_TposElement*>(element) != nullptr;
}

// The branch's head or tail point beside a tube that has no neighbour on
// that side.
MUVO_Element* branch_end_of(const MUVO_TubiElement& tube, const DB_Attribute* end) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return nullptr;
    // The branch is needed just for this look-up; the end point returned belongs to the caller.
    const std::unique_ptr<MUVO_Element> branch(factory->asMUVOElement(tube.getBranchEle()));
    return branch != nullptr ? factory->asMUVOElement(branch.get(), end) : nullptr;
}

// An element and, for a branch's head or tail point, its attribute: the
// point and its host share one database element.
using WalkKey = std::pair<DB_Element, const DB_Attribute*>;

// For a host H the key is {H, null} and for its head point {H, ATT_HPOS}, so meeting one does not
// make a walk skip the other.
WalkKey walk_key(const MUVO_Element& element) {
    const auto* point = dynamic_cast<const MUVO_AttrElement*>(&element);
    return {element.element(), point != nullptr ? point->attribute() : nullptr};
}

// withLinked is on by default and has to be switched off. With these flags pipe elements and
// hangers are added alone, while a section still brings its associates.
GFX_SelectionFlags no_flags() {
    GFX_SelectionFlags flags;
    flags.withLinked = false;
    return flags;
}

void show_context_menu(GFX_Graphical* object, bool changed) {
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->showContextMenu(object, changed);
}

}  // namespace

// An empty set accepts anything, even null. Otherwise a pick on nothing is refused, which leaves
// the selection as it is. The last two tests apply to extending: a tube that is not orthogonal
// cannot join, and in quick pipe mode nothing can.
bool GFX_SelectedObjects::isSelectionAllowed(const MUVO_Element* element, GFX_SelectionFlags flags) const {
    if (objects_.empty()) return true;
    if (element == nullptr) return false;
    if (!flags.extend) return true;
    if (const MUVO_TubiElement* tube = as_tube(element); tube != nullptr && !tube->isOrthogonal()) return false;
    return selection_mode() != interaction_mode::QUICK_PIPE;
}

// Resolves the reference to a significant element and the list that goes with it, then either
// reuses the selected object or passes the pick on. On the early null returns changed is not
// written, so the caller must set it beforehand.
template <typename Top>
GFX_Graphical* GFX_SelectedObjects::selectionRef(const int32_t* reference, Top top, bool pick, bool& changed,
                                                 GFX_SelectionFlags flags) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::doSelectionRef");
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return nullptr;
    MUVO_ElementList list;
    const std::unique_ptr<MUVO_Element> element(factory->asSignificantElements(reference, top, list));
    if (!isSelectionAllowed(element.get(), flags)) return nullptr;
    const bool selected = isObjectInSelection(element.get());
    // Worked out before anything is done: a plain pick on a selected object gives false, one on an
    // unselected object true, and any extending pick true.
    changed = flags.extend || !selected;
    // A menu pick on a selected object returns it untouched, even with extend, which would
    // otherwise toggle it out. A plain pick just makes it current.
    if (selected && (!flags.extend || flags.menuPick)) {
        if (!flags.extend && !flags.menuPick) setCurrentElementObject(element.get());
        return getObjectInSelection(element.get());
    }
    return doSelectionPickObj(element.get(), list, pick, flags);
}

// A member template cannot be virtual, so the two virtual overloads forward to one shared body.
GFX_Graphical* GFX_SelectedObjects::doSelectionRef(const int32_t* reference, const DB_Noun* top, bool pick,
                                                   bool& changed, GFX_SelectionFlags flags) {
    return selectionRef(reference, top, pick, changed, flags);
}

GFX_Graphical* GFX_SelectedObjects::doSelectionRef(const int32_t* reference, const MUVO_Element* top, bool pick,
                                                   bool& changed, GFX_SelectionFlags flags) {
    return selectionRef(reference, top, pick, changed, flags);
}

// Carries out the pick, then settles the current element, then opens the menu. by_mode restricts
// moving the current element to navigate mode and is set for requests under an element type.
template <typename Top>
GFX_Graphical* GFX_SelectedObjects::selection(const int32_t* reference, Top top, GFX_SelectionFlags flags,
                                              bool by_mode) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::doSelection");
    bool changed = false;
    // This goes through the virtual overload, so a derived set can replace the selection step and
    // keep what follows.
    GFX_Graphical* object = doSelectionRef(reference, top, true, changed, flags);
    if (changed) selection_follow();
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    const std::unique_ptr<MUVO_Element> significant(
        factory != nullptr ? factory->asSignificantElement(reference, top) : nullptr);
    // Without a significant element, neither the current element nor the menu is touched.
    if (significant == nullptr) return object;
    const std::unique_ptr<MUVO_Element> picked(factory->asMUVOElement(reference));
    // Picked is the element the reference itself names, which may lie below the significant one.
    // With no current element it is tried in every mode.
    if (current_element_ == nullptr) {
        setCurrentElementObject(picked.get());
    } else if (!flags.menuPick && (!by_mode || selection_mode() == interaction_mode::NAVIGATE)) {
        const MUVO_Element* current = currentObject();
        if (current != nullptr && *significant == *current) {
            // A second pick on the current object moves the current
            // element down to the member picked; by type, a branch-end
            // point stays the current element itself.
            const bool point = by_mode && dynamic_cast<const MUVO_AttrElement*>(significant.get()) != nullptr;
            setCurrentElementObject(point ? significant.get() : picked.get());
        }
    }
    selection_set_current_element();
    if (flags.menuPick) {
        const auto* held = dynamic_cast<GFX_MUVOGraphicalObject*>(object);
        // For a tube the menu is told that nothing changed, even when the pick has just selected
        // it.
        if (held != nullptr && as_tube(held->heldElement()) != nullptr) changed = false;
        show_context_menu(object, changed);
    }
    return object;
}

GFX_Graphical* GFX_SelectedObjects::doSelection(const int32_t* reference, const DB_Noun* top,
                                                GFX_SelectionFlags flags) {
    return selection(reference, top, flags, true);
}

GFX_Graphical* GFX_SelectedObjects::doSelection(const int32_t* reference, const MUVO_Element* top,
                                                GFX_SelectionFlags flags) {
    return selection(reference, top, flags, false);
}

// Applies one request to the set. With pick, the selection may be emptied first, and tubes and
// branch ends have rules of their own; without it, the element and the list are added to what is
// there. The result is null when the element is not selected at the end, for instance after it was
// toggled out.
GFX_Graphical* GFX_SelectedObjects::doSelectionPickObj(const MUVO_Element* element, const MUVO_ElementList& list,
                                                       bool pick, GFX_SelectionFlags flags) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::doSelectionPickObj");
    // The element may be one of the set's keys or an entry of the list; a
    // copy outlives whatever the steps below remove.
    const std::unique_ptr<MUVO_Element> own(element != nullptr ? element->objectCopy() : nullptr);
    element = own.get();
    // Read before the clear below, since toggling depends on the state at the time of the pick.
    const bool selected = isObjectInSelection(element);
    // A plain pick on an unselected element, or on nothing, replaces the selection. With extend,
    // or on an element already selected, the rest stays.
    if (pick && !flags.extend && (!selected || element == nullptr)) clear();
    if (element == nullptr) return nullptr;
    const bool toggle = selected && flags.extend;
    if (pick) {
        if (const MUVO_TubiElement* tube = as_tube(element)) {
            // An orthogonal tube takes the whole list, its leg, with it; another tube goes in or
            // out alone.
            if (tube->isOrthogonal()) {
                addRemBranchLeg(tube, list, toggle);
            } else if (toggle) {
                removeObject(tube);
            } else {
                addObject(tube);
            }
            return getObjectInSelection(element);
        }
        if (is_branch_end(element)) {
            if (toggle) {
                removeObject(element);
            } else {
                addObject(element);
            }
            return getObjectInSelection(element);
        }
    }
    selectRemainder(element, flags);
    // The list may start with the element just handled, as addToSelection passes it. Such callers
    // leave extend off, so the second visit finds it selected and leaves it; with extend it would
    // be taken out again.
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) selectRemainder(e, flags);
    selectConnectedTubis();
    return getObjectInSelection(element);
}

// Looks the state up for each element at the moment it is handled, so in an extending pick,
// selected elements go out and others come in.
GFX_Graphical* GFX_SelectedObjects::selectRemainder(const MUVO_Element* element, GFX_SelectionFlags flags) {
    return addRemObjectandAssociates(element, flags, isObjectInSelection(element));
}

// Selected is the caller's word and is not checked here; addRemBranchLeg uses this to force one
// direction for a whole leg.
GFX_Graphical* GFX_SelectedObjects::addRemObjectandAssociates(const MUVO_Element* element, GFX_SelectionFlags flags,
                                                              bool selected) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addRemObjectandAssociates");
    if (element == nullptr) return nullptr;
    const bool area_subtract = flags.subtract && flags.area;
    const bool may_add = !area_subtract;
    // Extend alone toggles: unselected is added, selected removed. Extend in an area just adds, so
    // selected elements stay. Subtract in an area just removes. Subtract without area has no
    // effect.
    const bool may_remove = area_subtract || (flags.extend && !flags.area);
    if (may_add && !selected) {
        // A menu pick adds the element without its linked or associated objects.
        if (flags.menuPick) {
            addObject(element);
        } else {
            addObjectAndAssociations(element, flags);
        }
        return getObjectInSelection(element);
    }
    if (may_remove && selected) {
        // What goes along is worked out from the element and removed first, then the element
        // itself.
        removeAssociatedObjects(element, flags);
        removeObject(element);
        return nullptr;
    }
    return getObjectInSelection(element);
}

void GFX_SelectedObjects::addObjectAndAssociations(const MUVO_Element* element, GFX_SelectionFlags flags) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addObjectAndAssociations");
    // addObject also answers true for an element that is already selected, so its associates are
    // still added.
    if (element == nullptr || !addObject(element)) return;
    // The element comes in as const; the copy gives an object on which the link queries can be
    // called.
    const std::unique_ptr<MUVO_Element> own(element->objectCopy());
    if (own == nullptr) return;
    MUVO_ElementList list;
    if (auto* pipe = dynamic_cast<MUVO_PipeElement*>(own.get())) {
        // For a pipe element withLinked brings linked and associated objects, and an area without
        // it the associated ones alone; with neither flag it comes by itself.
        if (flags.withLinked) {
            pipe->getLinkedObjects(list);
            pipe->getAssociatedObjects(list);
        } else if (flags.area) {
            pipe->getAssociatedObjects(list);
        }
    } else if (dynamic_cast<MUVO_HangElement*>(own.get()) != nullptr) {
        if (flags.withLinked || flags.area) own->getAssociatedObjects(list);
    } else if (dynamic_cast<MUVO_SectionElement*>(own.get()) != nullptr) {
        // A section brings its associates whatever the flags say.
        own->getAssociatedObjects(list);
    }
    // These go through addObject and not the toggling path, so an associate that is already
    // selected stays selected.
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) addObject(e);
}

// Removes what goes along with the element but not the element itself; the caller does that next.
// A null element gives false, because the casts below then fail.
bool GFX_SelectedObjects::removeAssociatedObjects(const MUVO_Element* element, GFX_SelectionFlags flags) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::removeAssociatedObjects");
    const std::unique_ptr<MUVO_Element> own(element != nullptr ? element->objectCopy() : nullptr);
    MUVO_ElementList list;
    if (auto* pipe = dynamic_cast<MUVO_PipeElement*>(own.get())) {
        if (flags.withLinked) pipe->getLinkedObjects(list);
        pipe->getAssociatedObjects(list);
        removeList(list, true);
        return true;
    }
    if (dynamic_cast<MUVO_SectionElement*>(own.get()) != nullptr) {
        const bool answer = own->getAssociatedObjects(list);
        removeList(list, true);
        return answer;
    }
    return false;
}

bool GFX_SelectedObjects::removeObjectAndAssociates(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::removeObjectAndAssociates");
    if (element == nullptr) return false;
    // The element may be a key of the set, which is deleted with its entry; the copy is still
    // valid for the second removal.
    const std::unique_ptr<MUVO_Element> own(element->objectCopy());
    if (own == nullptr) return false;
    // The default flags have withLinked on, so the linked objects of a pipe element go too.
    removeAssociatedObjects(own.get(), GFX_SelectionFlags());
    removeObject(own.get());
    return true;
}

// Selects, extends by or subtracts the elements of an area. The flags are the method's own copy,
// so forcing area on and linked objects off does not reach the caller.
void GFX_SelectedObjects::multiSelection(const MUVO_ElementList& list, GFX_SelectionFlags flags) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::multiSelection");
    const DrawListLookups lookups;
    flags.area = true;
    flags.withLinked = false;
    const std::unique_ptr<MUVO_Element> kept(current_element_ != nullptr ? current_element_->objectCopy() : nullptr);
    {
        // The elements of an area share owners and neighbours: each read
        // of them is made once for the whole selection.
        const DB_KeptReads reads;
        // A plain area replaces the selection; that is why the current element was copied above.
        if (!flags.extend && !flags.subtract) clear();
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) selectRemainder(e, flags);
        // Just the list's own elements are asked for connecting tubes, not the whole selection.
        // After subtracting this is skipped, as it could add tubes again.
        if (!flags.subtract) selectConnectedTubis(list);
        std::array<int32_t, 2> reference{};
        int32_t type = 0;
        IDGTCE(reference, type);
        MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
        // A reference that is still {0, 0} after the call counts as having no current element.
        const bool has_current = factory != nullptr && reference != std::array<int32_t, 2>{};
        const std::unique_ptr<MUVO_Element> database_current(has_current ? factory->asMUVOElement(reference.data())
                                                                         : nullptr);
        // Three candidates in turn: the database's current element, the one current before, and
        // the first of the list. A failed try has already made the first object current, and a
        // later success replaces that.
        if (!setCurrentElementObject(database_current.get()) && !setCurrentElementObject(kept.get())) {
            setCurrentElementObject(list.getFirst());
        }
        // Drops what was selected but is hidden or not drawn. If that takes the current object,
        // another is chosen before the current element is passed on below.
        updateAfterDrawListChanges();
    }
    // Runs after the block has ended, when the reads made for the area are no longer kept.
    selection_follow();
    selection_set_current_element();
}

void GFX_SelectedObjects::addToSelection(const MUVO_ElementList& list) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addToSelection");
    const DrawListLookups lookups;
    // Adds without clearing and without linked objects.
    doSelectionPickObj(list.getFirst(), list, false, no_flags());
    updateAfterDrawListChanges();
    selection_follow();
    selection_set_current_element();
}

void GFX_SelectedObjects::addToSelectionNoUpdate(const MUVO_ElementList& list) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addToSelectionNoUpdate");
    const DrawListLookups lookups;
    // Differs from addToSelection in two ways: linked objects come along, and hidden or undrawn
    // elements are not taken out afterwards.
    doSelectionPickObj(list.getFirst(), list, false, GFX_SelectionFlags());
    selection_follow();
    selection_set_current_element();
}

// Replaces the selection without calling selection_follow or selection_set_current_element, so a
// caller such as rebuild can finish its own work first. An empty list leaves an empty selection.
void GFX_SelectedObjects::setSelectionNoEvents(const MUVO_ElementList& list) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::setSelectionNoEvents");
    const DrawListLookups lookups;
    clear();
    doSelectionPickObj(list.getFirst(), list, false, no_flags());
}

// Tests the far side alone; the near side is the list element from which the tube was reached. A
// tube already collected or selected is passed over.
void GFX_SelectedObjects::collectTubeBetween(const MUVO_Element* tube, const MUVO_Element* far_side,
                                             MUVO_ElementList& collected) const {
    if (tube == nullptr || as_tube(tube) == nullptr) return;
    if (collected.isObjectInList(tube) || isObjectInSelection(tube)) return;
    if (far_side != nullptr && isObjectInSelection(far_side)) collected.addObjectToList(tube->objectCopy());
}

// Adds the implied tubes that lie between selected neighbours. For A, tube T and B with A and B
// selected and in the list, the visit to A finds T behind it and B selected beyond, so T is
// collected. The visit to B meets T again and skips it.
void GFX_SelectedObjects::selectConnectedTubis(const MUVO_ElementList& list) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::selectConnectedTubis");
    MUVO_ElementList collected;
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        if (dynamic_cast<const MUVO_PipeElement*>(e) == nullptr || as_tube(e) != nullptr) continue;
        const std::unique_ptr<MUVO_Element> before(e->prevElement());
        if (const MUVO_TubiElement* tube = as_tube(before.get())) {
            std::unique_ptr<MUVO_Element> far(tube->prevElement());
            // The first tube of a branch has nothing before it, so the branch's head point stands
            // in as its far side; the tail point does the same after the last tube.
            if (far == nullptr) far.reset(branch_end_of(*tube, ATT_HPOS));
            collectTubeBetween(tube, far.get(), collected);
        }
        const std::unique_ptr<MUVO_Element> after(e->nextElement());
        if (const MUVO_TubiElement* tube = as_tube(after.get())) {
            std::unique_ptr<MUVO_Element> far(tube->nextElement());
            if (far == nullptr) far.reset(branch_end_of(*tube, ATT_TPOS));
            collectTubeBetween(tube, far.get(), collected);
        }
    }
    // Added after the walk, so the tests above all see the selection as it was at the start.
    for (const MUVO_Element* e = collected.getFirst(); e != nullptr; e = collected.getNext()) addObject(e);
}

void GFX_SelectedObjects::selectConnectedTubis() {
    MUVO_ElementList list;
    getSelectedObjects(list);
    selectConnectedTubis(list);
}

// Moves a whole leg in one direction, with extend meaning out. It is passed both as the flag and
// as the selected state: true removes each item, and false adds each one while leaving those
// already selected.
void GFX_SelectedObjects::addRemBranchLeg(const MUVO_Element* element, const MUVO_ElementList& legItems, bool extend) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addRemBranchLeg");
    const MUVO_Element* current = currentObject();
    // Adding or removing can change or delete the current object, so a copy of its element is kept
    // to make it current again.
    std::unique_ptr<MUVO_Element> kept(current != nullptr ? current->objectCopy() : nullptr);
    const std::unique_ptr<MUVO_Element> own(element != nullptr ? element->objectCopy() : nullptr);
    GFX_SelectionFlags flags = no_flags();
    flags.extend = extend;
    for (const MUVO_Element* item = legItems.getFirst(); item != nullptr; item = legItems.getNext()) {
        addRemObjectandAssociates(item, flags, extend);
    }
    addRemObjectandAssociates(own.get(), flags, extend);
    // With nothing current before, as after a plain pick that emptied the set, the picked element
    // becomes current. If the wanted one has been removed, the first remaining object is used.
    setCurrentObject(kept != nullptr ? kept.get() : own.get());
    pelvane::VRG_update(0);
}

void GFX_SelectedObjects::selectBranchLeg(const MUVO_PipeElement* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::selectBranchLeg");
    if (element == nullptr) return;
    const std::unique_ptr<MUVO_Element> own(element->objectCopy());
    auto* pipe = dynamic_cast<MUVO_PipeElement*>(own.get());
    if (pipe == nullptr) return;
    MUVO_ElementList items;
    pipe->getLegItems(items);
    // False means that the leg is added to the selection; this call does not remove anything.
    addRemBranchLeg(pipe, items, false);
    selection_follow();
}

void GFX_SelectedObjects::selectConnected(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::selectConnected");
    if (element == nullptr) return;
    const std::unique_ptr<MUVO_Element> own(element->objectCopy());
    if (own == nullptr) return;
    MUVO_ElementList list;
    own->getConnected(list);
    // Not a pick, so the existing selection stays and the connected elements join it, with their
    // linked objects.
    doSelectionPickObj(own.get(), list, false, GFX_SelectionFlags());
    selection_follow();
}

// Looks below the element for what can be selected and stops at the first such level on each path.
void GFX_SelectedObjects::addChildrenFromParent(const MUVO_Element* element, const DB_Noun* /*type*/) {
    // Depth first as a recursion would go, but on a stack of our own: a deep
    // hierarchy, or a damaged one whose members lead back, must not
    // exhaust the call stack, and an element met again is not walked twice.
    std::vector<std::unique_ptr<MUVO_Element>> pending;
    std::set<WalkKey> visited;
    if (element != nullptr) pending.emplace_back(element->objectCopy());
    const MUVO_ElementList none;
    while (!pending.empty()) {
        std::unique_ptr<MUVO_Element> e = std::move(pending.back());
        pending.pop_back();
        if (e == nullptr || !visited.insert(walk_key(*e)).second) continue;
        // An object in the result means that this element is selected, so its members are not
        // visited. Otherwise the walk goes one level down.
        if (doSelectionPickObj(e.get(), none, false, GFX_SelectionFlags()) != nullptr) continue;
        std::vector<std::unique_ptr<MUVO_Element>> below;
        std::unique_ptr<MUVO_Element> member(e->firstMember());
        if (member != nullptr) {
            // Something may lie before the first member that firstMember does not give; it is
            // queued ahead of the members.
            std::unique_ptr<MUVO_Element> before(member->prevElement());
            if (before != nullptr) below.push_back(std::move(before));
        }
        // Separate from visited, which is filled when an element is taken off the stack. This set
        // ends a chain of siblings that leads back to itself.
        std::set<WalkKey> siblings;
        while (member != nullptr && siblings.insert(walk_key(*member)).second) {
            std::unique_ptr<MUVO_Element> next(member->nextElement());
            below.push_back(std::move(member));
            member = std::move(next);
        }
        // Pushed in reverse so that the first member is handled first.
        for (auto at = below.rbegin(); at != below.rend(); ++at) pending.push_back(std::move(*at));
    }
}

// Starts at the element itself, so if it can be selected, it is taken and nothing below it is
// visited. Each addition is highlighted at once, as bulk_ is not set here.
void GFX_SelectedObjects::setAncestor(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::setAncestor");
    if (element == nullptr) return;
    addChildrenFromParent(element, element->getDBType());
    pelvane::VRG_update(0);
}

// Starts from the members and leaves the element itself out. Objects are recorded in bulk, so
// highlight, draw list and current object are left to the caller.
void GFX_SelectedObjects::addChildren(const MUVO_Element* element, const DB_Noun* type) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addChildren");
    if (element == nullptr) return;
    // Set after the null test, so that each way out from here passes the line that switches it
    // off.
    bulk_ = true;
    std::unique_ptr<MUVO_Element> member(element->firstMember());
    std::set<WalkKey> siblings;
    while (member != nullptr && siblings.insert(walk_key(*member)).second) {
        addChildrenFromParent(member.get(), type);
        // The sibling is fetched before the old member is deleted, and the loop's set stops a
        // chain that comes round again.
        member.reset(member->nextElement());
    }
    bulk_ = false;
}

}  // namespace krv
