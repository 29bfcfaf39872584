// The selection set's lifetime, its adding and removing, and its current
// object and element.
#include "graphics/managers/selection/gfx_selected_objects.h"

#include <algorithm>

#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/selection_context.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

// Keeps the set of graphical objects in a map whose keys are the elements those objects hold,
// compared by value, so any equal element finds its entry. Adding goes through insertObject, with
// addObject around it for highlight, draw list and current object. The removing methods end in
// removeObjects, which hands over to clear once the set is empty. current_object_ is a plain
// pointer into the map and current_element_ a copy of its own, so whatever erases entries must
// also put these two right.
bool GFX_SelectedObjects::ElementOrder::operator()(const MUVO_Element* a, const MUVO_Element* b) const {
    return *a < *b;
}

GFX_SelectedObjects& GFX_SelectedObjects::instance() {
    static GFX_SelectedObjects selection;
    return selection;
}

GFX_SelectedObjects::GFX_SelectedObjects() = default;

// Defined here and not in the header because the unique_ptr members need the complete object and
// element types to delete them.
GFX_SelectedObjects::~GFX_SelectedObjects() = default;

GFX_SelectedObjects* GFX_SelectedObjects::create() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::create");
    return new GFX_SelectedObjects();
}

void GFX_SelectedObjects::clear() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::clear");
    if (selection_graphics()) {
        for (const auto& [element, object] : objects_) object->unhighlight();
    }
    // Destroys the objects and with them the keys, so unhighlighting has to come before.
    // current_object_ points at nothing valid until it is nulled below.
    objects_.clear();
    KRV_DrawList::instance()->setSelectionChanged(true);
    current_object_ = nullptr;
    current_element_.reset();
    // True is the starting value for the folding in addObject; an empty set counts as movable.
    movable_ = true;
}

void GFX_SelectedObjects::clearAndRefresh() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::clearAndRefresh");
    clear();
    selection_follow();
}

bool GFX_SelectedObjects::isObjectInSelection(const MUVO_Element* element) const {
    return getObjectInSelection(element) != nullptr;
}

GFX_Graphical* GFX_SelectedObjects::getObjectInSelection(const MUVO_Element* element) const {
    // The map's order dereferences both keys, so null must not reach find.
    if (element == nullptr) return nullptr;
    const auto at = objects_.find(element);
    return at != objects_.end() ? at->second.get() : nullptr;
}

GFX_Graphical* GFX_SelectedObjects::getFirstObjectInSelection() const {
    return objects_.empty() ? nullptr : objects_.begin()->second.get();
}

MUVO_Element* GFX_SelectedObjects::currentObject() const {
    return current_object_ != nullptr ? current_object_->element() : nullptr;
}

GFX_Graphical* GFX_SelectedObjects::currentGraphicalObject() const {
    return GFX_MUVOGraphicalObject::create(currentObject());
}

// Returns true when the element, or the significant element it belongs to, is selected. Otherwise
// the first object in element order becomes current and the answer is false, which lets
// multiSelection try one candidate after another.
bool GFX_SelectedObjects::setCurrentElementObject(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::setCurrentElementObject");
    // This also covers a caller that passes the set's own current element: the reset below would
    // delete it before it is copied.
    if (current_element_ != nullptr && element != nullptr && *element == *current_element_) return true;
    current_element_.reset();
    if (element != nullptr) {
        MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
        const std::unique_ptr<MUVO_Element> significant(
            factory != nullptr ? factory->asSignificantElement(element->getRef()) : nullptr);
        const auto at = significant != nullptr ? objects_.find(significant.get()) : objects_.end();
        if (at != objects_.end()) {
            // The two can differ: for a member M of a selected element S, the current element
            // becomes a copy of M while the current object is that of S.
            current_element_.reset(element->objectCopy());
            current_object_ = at->second.get();
            return true;
        }
    }
    if (objects_.empty()) {
        current_object_ = nullptr;
    } else {
        current_object_ = objects_.begin()->second.get();
        current_element_.reset(current_object_->heldElement()->objectCopy());
    }
    return false;
}

bool GFX_SelectedObjects::insertObject(const MUVO_Element* element) {
    std::unique_ptr<GFX_Graphical> made(GFX_MUVOGraphicalObject::create(element));
    auto* object = dynamic_cast<GFX_MUVOGraphicalObject*>(made.get());
    // made still owns the new object here, so a kind that the set cannot hold is deleted on
    // return.
    if (object == nullptr || object->heldElement() == nullptr) return false;
    made.release();
    // The key is the object's own element, which lives as long as the entry.
    objects_.emplace(object->heldElement(), std::unique_ptr<GFX_MUVOGraphicalObject>(object));
    return true;
}

bool GFX_SelectedObjects::add(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::add");
    if (element == nullptr || isObjectInSelection(element)) return false;
    return insertObject(element);
}

bool GFX_SelectedObjects::addObject(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::addObject");
    if (element == nullptr) return false;
    if (isObjectInSelection(element)) return true;
    const bool point = dynamic_cast<const MUVO_AttrElement*>(element) != nullptr;
    // Branch-end points are exempt from the validity test. They also count as significant below
    // and are not put in the draw list.
    if (!point && !element->Valid()) {
        if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->clearHandles();
        pelvane::VRG_update(0);
        return false;
    }
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return false;
    const bool significant = dynamic_cast<const MUVO_TubiElement*>(element) != nullptr || point ||
                             factory->isSignificantElement(element);
    // An element that is not significant is replaced by its significant ones, each added by a
    // nested call. The first failure ends the walk, and those added before it stay selected. An
    // empty list gives true with nothing added.
    if (!significant) {
        MUVO_ElementList list;
        factory->asSignificantElements(element, list);
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
            // The walk's cursor is the list's; a nested add leaves it alone.
            if (!addObject(e)) return false;
        }
        return true;
    }
    if (!insertObject(element)) return false;
    // In bulk the object is just recorded: no highlight, no draw-list entry, no change mark and no
    // current object.
    if (bulk_) return true;
    KRV_DrawList* draw_list = KRV_DrawList::instance();
    draw_list->setSelectionChanged(true);
    if (selection_graphics()) {
        // Relies on the held element comparing equal to the one passed in; the entry was filed
        // under the held one.
        GFX_MUVOGraphicalObject* object = objects_.find(element)->second.get();
        object->addVRGsegments();
        // Once false, this stays false however many movable objects follow, until clear,
        // checkIsMovable or redrawSelectionHighlighting starts again from true.
        movable_ = movable_ && object->checkIsMovable();
        if (selection_mode() == interaction_mode::NAVIGATE) {
            object->highlightAsMovable();
        } else {
            object->highlight();
        }
        bool visible = false;
        int top[2]{};
        if (!point && !draw_list->isInDrawList(element, visible, top)) draw_list->add(element);
    }
    // The first object added becomes current; later ones leave the current object alone.
    if (objects_.size() == 1) setCurrentElementObject(element);
    return true;
}

bool GFX_SelectedObjects::removeObject(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::removeObject");
    if (element == nullptr || !isObjectInSelection(element)) return false;
    return removeObjects({element}, true);
}

bool GFX_SelectedObjects::removeObjects(const std::vector<const MUVO_Element*>& elements, bool unhighlight) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::removeObjects");
    bool result = false;
    // Every look-up comes before the first erase: a key dies with its
    // entry, and an element named twice is taken once.
    std::vector<GFX_MUVOGraphicalObject*> found;
    for (const MUVO_Element* element : elements) {
        if (element == nullptr) continue;
        // True means that a non-null element was named, whether or not it was selected.
        // removeObject tests for membership itself first.
        result = true;
        const auto at = objects_.find(element);
        if (at == objects_.end()) continue;
        if (std::find(found.begin(), found.end(), at->second.get()) == found.end()) found.push_back(at->second.get());
    }
    bool current_removed = false;
    KRV_DrawList* draw_list = KRV_DrawList::instance();
    for (GFX_MUVOGraphicalObject* object : found) {
        if (object == current_object_) current_removed = true;
        if (unhighlight && selection_graphics()) object->unhighlight();
        const auto at = objects_.find(object->heldElement());
        std::unique_ptr<GFX_MUVOGraphicalObject> owned = std::move(at->second);
        // The entry goes before the object that holds its key.
        objects_.erase(at);
        draw_list->setSelectionChanged(true);
        owned.reset();
    }
    if (objects_.empty()) {
        // Nothing is left to unhighlight, but this resets the current object, the current element
        // and movable_.
        clear();
    } else if (current_removed) {
        // The old current object has been deleted, so the pointer is dropped before the first
        // remaining object takes its place.
        current_object_ = nullptr;
        setCurrentElementObject(nullptr);
    }
    return result;
}

bool GFX_SelectedObjects::removeList(const MUVO_ElementList& list, bool unhighlight) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_SelectedObjects::removeList");
    std::vector<const MUVO_Element*> elements;
    // The walk uses the list's own cursor, so it is finished before removal starts. The pointers
    // stay owned by the list.
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) elements.push_back(e);
    return removeObjects(elements, unhighlight);
}

}  // namespace krv
