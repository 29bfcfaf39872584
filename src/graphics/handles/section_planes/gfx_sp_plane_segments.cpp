// The planes' segments as the editing operations use them: their colour,
// transparency and visibility (set on the plane's segment and its points'),
// their removal, and the display of the items a 2D view's section clips.
#include <memory>

#include "database/dictionary/element_types.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// These codes serve both visibility and pickability. Neither is 0, so the 0 that
// sp_segment_attribute gives for an element with no segment reads as neither shown nor hidden.
constexpr int32_t kSpShown = 1;
constexpr int32_t kSpHidden = 2;
constexpr int32_t kSpClipItemTransparency = 75;

// The attribute set on the element's segment and its direct children; the
// element's segment is current afterwards. False when it has no segment.
bool sp_set_on_tree(const DB_Element& element, int32_t attribute, int32_t value) {
    // Checked before any navigation, so an element with no segment leaves the current segment as
    // it was.
    if (!gfx_sp_segment_exists(element)) return false;
    const std::array<int32_t, 2> name = gfx_sp_segment_of(element);
    gfx_goto_segment(name);
    pelvane::VRG_set_attribute(attribute, value);
    pelvane::SegmentName child{};
    // Each successful step makes the child reached current, so the set inside the loop lands on
    // that child. Only direct children are visited; segments deeper down keep their own value.
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) != 0) {
        do {
            pelvane::VRG_set_attribute(attribute, value);
        } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    }
    // The walk ends on a child, so the element's segment has to be made current again to keep what
    // the function promises its caller.
    gfx_goto_segment(name);
    return true;
}

// Reads the element's own segment only, never its children, and leaves that segment current, so
// even the const getters that use it move the current segment.
int32_t sp_segment_attribute(const DB_Element& element, int32_t attribute) {
    if (!gfx_sp_segment_exists(element)) return 0;
    gfx_goto_segment(gfx_sp_segment_of(element));
    return pelvane::VRG_get_attribute(attribute);
}

// Compares the database elements rather than the wrapper objects, so two wrappers of one element
// count as the same. With no current object the answer is false.
bool sp_is_current_object(const MUVO_Element& element) {
    const MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
    return current != nullptr && current->element() == element.element();
}

}  // namespace

void GFX_SP_GraphicsManager::setPlaneColour(const MUVO_Element& element, int32_t colour) {
    sp_set_on_tree(element.element(), segment_attribute::COLOUR, colour);
}

int32_t GFX_SP_GraphicsManager::getPlaneColour(const MUVO_Element& element) const {
    return sp_segment_attribute(element.element(), segment_attribute::COLOUR);
}

void GFX_SP_GraphicsManager::setPlaneTransparency(const MUVO_Element& element, int32_t value) {
    sp_set_on_tree(element.element(), segment_attribute::TRANSLUCENCY, value);
}

int32_t GFX_SP_GraphicsManager::getPlaneTransparency(const MUVO_Element& element) const {
    return sp_segment_attribute(element.element(), segment_attribute::TRANSLUCENCY);
}

void GFX_SP_GraphicsManager::showPlane(const MUVO_Element& element) {
    sp_set_on_tree(element.element(), segment_attribute::VISIBILITY, kSpShown);
    // Pickability follows visibility here and in hidePlane, so a hidden plane cannot be picked.
    // One update after both changes brings them to the view together.
    sp_set_on_tree(element.element(), segment_attribute::PICKABLE, kSpShown);
    pelvane::VRG_update(0);
}

void GFX_SP_GraphicsManager::hidePlane(const MUVO_Element& element) {
    // The selection is dropped before the segment is hidden, so the current object is never left
    // as a plane that is out of sight.
    if (sp_is_current_object(element)) ClearSelection();
    sp_set_on_tree(element.element(), segment_attribute::VISIBILITY, kSpHidden);
    sp_set_on_tree(element.element(), segment_attribute::PICKABLE, kSpHidden);
    pelvane::VRG_update(0);
}

bool GFX_SP_GraphicsManager::isPlaneVisible(const MUVO_Element& element) const {
    // A plane not drawn yet counts as visible. Without this test the 0 returned for a missing
    // segment would compare unequal to kSpShown and report it hidden.
    if (!gfx_sp_segment_exists(element.element())) return true;
    return sp_segment_attribute(element.element(), segment_attribute::VISIBILITY) == kSpShown;
}

void GFX_SP_GraphicsManager::removePlaneSegment(const MUVO_Element& element) {
    // Cleared while the segment still exists; deletePlaneSegment leaves the selection alone, so
    // callers going straight to it must deal with the selection themselves.
    if (sp_is_current_object(element)) ClearSelection();
    deletePlaneSegment(element);
}

void GFX_SP_GraphicsManager::removePlaneSegment(const MUVO_ElementList& list) {
    // Each in turn: a removal may clear the selection the list came from.
    MUVO_ElementList planes = list;
    for (const MUVO_Element* e = planes.getFirst(); e != nullptr; e = planes.getNext()) {
        // Entries that are not section elements are passed over; the rest go through the
        // single-element overload, which also clears the selection when it meets the current
        // object.
        if (gfx_sp_section_of(e) != nullptr) removePlaneSegment(*e);
    }
}

void GFX_SP_GraphicsManager::deletePlaneSegment(const MUVO_Element& element) {
    if (!gfx_sp_segment_exists(element.element())) return;
    const std::array<int32_t, 2> name = gfx_sp_segment_of(element.element());
    pelvane::VRG_delete_segment({name[0], name[1]});
}

bool GFX_SP_GraphicsManager::removeAllPlaneSegments() {
    ClearSelection();
    const pelvane::SegmentName root{kSectionPlaneRoot[0], kSectionPlaneRoot[1]};
    if (pelvane::VRG_query_exist(root) == 0) return false;
    // Each pass deletes at most one segment and then starts again from the root, because the
    // deletion takes away the segment the sibling walk stands on. Three tagged children take four
    // passes, the last finding none. Children with another tag are stepped over and stay.
    for (;;) {
        pelvane::VRG_goto(root);
        pelvane::SegmentName child{};
        bool found = false;
        if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) != 0) {
            do {
                if (pelvane::VRG_get_attribute(segment_attribute::TAG) == kSectionPlaneSegmentType) {
                    found = true;
                    break;
                }
            } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
        }
        if (!found) break;
        // The break left child naming the tagged segment just found.
        pelvane::VRG_delete_segment(child);
    }
    return false;
}

void GFX_SP_GraphicsManager::setTransparencyDeep(const DB_Element& element, int32_t value) {
    if (!gfx_sp_live(element)) return;
    // The result is ignored on purpose of the descent: an element without a segment is skipped,
    // but its members are still visited.
    sp_set_on_tree(element, segment_attribute::TRANSLUCENCY, value);
    DB_Element member = element->mrbFirstMember();
    while (member.isOK()) {
        setTransparencyDeep(member, value);
        member = member->mrbNext();
    }
}

void GFX_SP_GraphicsManager::markClipItems(const DB_Element& view, const DB_Element& list, bool show) {
    // A world element is refused before anything is changed; its members would otherwise be read
    // as list entries.
    if (!gfx_sp_live(list) || list->type() == NOUN_WORL) return;
    const DB_Attribute* idnm = gfx_sp_attribute("IDNM");
    if (idnm == nullptr) return;
    // Items named by an id list may have been deleted since it was written:
    // those are passed over.
    const auto item_of = [idnm](const DB_Element& entry) {
        DB_Element item;
        if (!entry->getAtt(*idnm, item) || !gfx_sp_live(item)) return DB_Element();
        return item;
    };
    // Switching off writes 0 whatever transparency the item had before.
    const int32_t value = show ? kSpClipItemTransparency : 0;
    for (DB_Element entry = list->mrbFirstMember(); entry.isOK(); entry = entry->mrbNext()) {
        const DB_Element item = item_of(entry);
        if (item.isOK()) setTransparencyDeep(item, value);
    }
    // The view's own entries are applied after the list, so they win. An item in the list that the
    // view also names in a NOUN_ADDE entry goes to 75 and then back to 0, while one in a NOUN_REME
    // entry ends at 75 even if the list does not hold it.
    if (!show || !gfx_sp_live(view)) return;
    for (DB_Element entry = view->mrbFirstMember(); entry.isOK(); entry = entry->mrbNext()) {
        if (entry->type() != NOUN_ADDE && entry->type() != NOUN_REME) continue;
        const DB_Element item = item_of(entry);
        if (item.isOK()) setTransparencyDeep(item, entry->type() == NOUN_ADDE ? 0 : kSpClipItemTransparency);
    }
}

void GFX_SP_GraphicsManager::showPlaneOfView(const MUVO_Element& plane, const DB_Element& view) {
    if (!gfx_sp_live(view) || view->type() != NOUN_VIEW || !gfx_sp_is_plane(plane.getDBType())) return;
    // Drawn first, so that the selection below works on the segment as this drawing leaves it.
    drawPlaneFromLibrary(plane.getRef(), view);
    const std::array<int32_t, 2> segment = gfx_sp_segment_of(plane.element());
    GFX_SelectedObjects::instance().doSelection(segment.data(), NOUN_SPLA, GFX_SelectionFlags());
}

}  // namespace krv
