// The section-plane editing operations the commands call: what a pick
// selects, points inserted and deleted, planes removed, hidden, flipped and
// clipped by, and whole planes created in a plane library. A plane drawn
// again keeps the colour and transparency the user gave it.
#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"

namespace krv {
namespace {

// Applies editing commands to the selected planes and points: the elements are read from the
// shared selection, the database is changed, and the segments concerned are drawn again from what
// is now stored. Methods that clear the selection take what they need from it first, as a local
// list or an element handle. Point edits finish by setting edit_kind_ to internal and selecting a
// point again, so that a following move also carries its neighbours. The create methods do not use
// the selection; they find the library, make the element, fill in its attributes and then draw it.
GFX_SelectedObjects& sp_selection() { return GFX_SelectedObjects::instance(); }

// Selection works by segment, so the element is turned into its segment's name first. A null
// element, such as the first member of a plane without points, selects nothing.
void sp_select_segment_of(const DB_Element& element, const DB_Noun* top) {
    if (!gfx_sp_live(element)) return;
    const std::array<int32_t, 2> segment = gfx_sp_segment_of(element);
    sp_selection().doSelection(segment.data(), top, GFX_SelectionFlags());
}

// A missing attribute or a refused write is passed over without telling the caller, which goes on
// with the element as it is.
void sp_put_or_clear(DB_Element element, const DB_Attribute* attribute, const D3_Point& value) {
    if (attribute == nullptr || !element->putAtt(*attribute, value)) db_clear_error();
}

// The look of a plane's segments, kept across a redraw.
struct SpPlaneLook {
    int32_t colour = 0;
    int32_t transparency = 0;
};

}  // namespace

void GFX_SP_GraphicsManager::editWith(V3_View* view, int32_t kind, bool whole) {
    const MUVO_Element* current = sp_selection().currentObject();
    // With nothing usable selected, the handles are removed and the edit kind stays as it was.
    if (current == nullptr || !gfx_sp_live(current->element())) {
        clearHandles();
        if (view != nullptr) view->update();
        return;
    }
    // Whole editing goes up from a point to its plane, the other kinds down from a plane to its
    // first point. The target is read before clearSelect, because current belongs to the
    // selection.
    const DB_Element target = whole ? current->element()->mrbOwner() : current->element()->mrbFirstMember();
    clearSelect();
    // The kind decides what a later move does: makeMoveConnectedItems skips whole edits, and
    // endMoveConnectedItems acts on internal ones alone.
    edit_kind_ = kind;
    sp_select_segment_of(target, whole ? NOUN_WORL : NOUN_SPLA);
}

void GFX_SP_GraphicsManager::internalEdit(V3_View* view) { editWith(view, sp_edit_mode::INTERNAL, false); }
void GFX_SP_GraphicsManager::edgeEdit(V3_View* view) { editWith(view, sp_edit_mode::EDGE, false); }
void GFX_SP_GraphicsManager::wholeEdit(V3_View* view) { editWith(view, sp_edit_mode::WHOLE, true); }

void GFX_SP_GraphicsManager::insertStep(V3_View* view, bool after) {
    const MUVO_Element* current = sp_selection().currentObject();
    if (current == nullptr || current->getDBType() != NOUN_WPOS || !gfx_sp_live(current->element())) {
        clearHandles();
        if (view != nullptr) view->update();
        db_clear_error();
        return;
    }
    // A handle of its own, because current belongs to the selection that is cleared further down,
    // while p is still needed to select the point again.
    const DB_Element p = current->element();
    const MUVO_SectionElement plane(p->mrbOwner());
    // Read while the segments still exist; one that is deleted and made again starts with the
    // default colour and transparency.
    const SpPlaneLook look{getPlaneColour(plane), getPlaneTransparency(plane)};
    const DB_Element neighbour = after ? p->mrbNext() : p->mrbPrev();
    // There is nothing to halve after the last point or before the first, so no point is inserted
    // there.
    if (!gfx_sp_live(neighbour) || neighbour->type() != NOUN_WPOS) return;
    // The new point lies on the existing step, so the shape does not change until it is moved:
    // between (0,0,0) and (10,0,0) it goes to (5,0,0).
    const D3_Point m = midpoint(MUVO_SectionElement(p).getPosition(), MUVO_SectionElement(neighbour).getPosition());
    DB_Element made = after ? p->createAfter(NOUN_WPOS) : p->createBefore(NOUN_WPOS);
    if (made.isNull()) {
        db_clear_error();
        return;
    }
    sp_put_or_clear(made, ATT_POS, m);
    ClearSelection();
    // The step that now ends at the new point is the one drawn again.
    const DB_Element before = after ? p : neighbour;
    deletePlaneSegment(MUVO_SectionElement(before));
    const D3_Limits limits = planeLimits();
    drawWposStep(MUVO_SectionElement(before), true, limits);
    drawWposStep(MUVO_SectionElement(made), true, limits);
    edit_kind_ = sp_edit_mode::INTERNAL;
    setPlaneColour(plane, look.colour);
    setPlaneTransparency(plane, look.transparency);
    sp_select_segment_of(p, NOUN_SPLA);
}

void GFX_SP_GraphicsManager::insertStepAfter(V3_View* view) { insertStep(view, true); }
void GFX_SP_GraphicsManager::insertStepBefore(V3_View* view) { insertStep(view, false); }

void GFX_SP_GraphicsManager::deleteStep(V3_View* /*view*/) {
    MUVO_ElementList selected;
    sp_selection().getSelectedObjects(selected);
    // The list filled above stays usable, and the selection no longer refers to points that are
    // about to be deleted.
    ClearSelection();
    const MUVO_Element* first = selected.getFirst();
    if (first == nullptr || !gfx_sp_live(first->element())) return;
    // A stepped plane picked whole is its own plane: its owner, the
    // library, has no points to draw.
    const DB_Element owner =
        first->getDBType() == NOUN_SPLA ? first->element() : first->element()->mrbOwner();
    for (MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) {
        // Stops at the first element that is not a point. With a plane picked whole, nothing is
        // deleted and the plane is just drawn again.
        if (e->getDBType() != NOUN_WPOS) break;
        e->deleteElement();
    }
    if (!gfx_sp_live(owner)) return;
    const MUVO_SectionElement plane(owner);
    const SpPlaneLook look{getPlaneColour(plane), getPlaneTransparency(plane)};
    // The whole plane is rebuilt, not just one step, because deleting points joins their
    // neighbours by new steps and can change which point is first and bears the arrow.
    deletePlaneSegment(plane);
    drawSteppedPlane(plane, true, planeLimits());
    edit_kind_ = sp_edit_mode::INTERNAL;
    setPlaneColour(plane, look.colour);
    setPlaneTransparency(plane, look.transparency);
    // The points that were selected are gone, so the selection moves to the first remaining one;
    // if none is left, nothing is selected.
    sp_select_segment_of(owner->mrbFirstMember(), NOUN_SPLA);
}

void GFX_SP_GraphicsManager::removeSelection() {
    MUVO_ElementList selected;
    sp_selection().getSelectedObjects(selected);
    // Cleared before the segments go; the loop runs over the local list, which the clearing does
    // not touch.
    ClearSelection();
    for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) removePlaneSegment(*e);
}

void GFX_SP_GraphicsManager::hideSelection() {
    MUVO_ElementList selected;
    sp_selection().getSelectedObjects(selected);
    ClearSelection();
    for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) hidePlane(*e);
}

void GFX_SP_GraphicsManager::flipSelection() {
    // A side belongs to a plane within a view, so without a clip view there is nothing to switch.
    // The selection is kept, which allows the same planes to be flipped back.
    if (clip_view_.isNull()) return;
    MUVO_ElementList selected;
    sp_selection().getSelectedObjects(selected);
    for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) {
        switchClipSide(*e, clip_view_);
    }
}

void GFX_SP_GraphicsManager::clipViewBySelection() {
    MUVO_ElementList selected;
    sp_selection().getSelectedObjects(selected);
    for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) clipViewByPlane(*e, true);
}

// Cuts the outline with the box of the displayed model; the overload below takes the box from the
// caller.
DB_Element GFX_SP_GraphicsManager::createHorizontalPlane(std::string_view name, std::string_view library,
                                                        const D3_Point& position) {
    return createHorizontalPlane(name, library, position, planeLimits());
}

// Null means that the library was not found or the plane could not be created. A name or position
// that cannot be written does not stop the plane from being drawn and returned.
DB_Element GFX_SP_GraphicsManager::createHorizontalPlane(std::string_view name, std::string_view library,
                                                        const D3_Point& position, const D3_Limits& limits) {
    const DB_StackGuard guard;
    DB_Element owner = findPlaneLibrary(library);
    if (owner.isNull()) return DB_Element();
    DB_Element plane = owner->create(1, NOUN_PPLA);
    if (plane.isNull()) {
        db_clear_error();
        return DB_Element();
    }
    if (!plane->putAtt(*ATT_NAME, std::string(name))) db_clear_error();
    sp_put_or_clear(plane, ATT_POS, position);
    drawHorizontalPlane(MUVO_SectionElement(plane), true, limits);
    return plane;
}

DB_Element GFX_SP_GraphicsManager::createFreePlane(std::string_view name, std::string_view library,
                                                  const D3_Point& position, const D3_Vector& normal) {
    return createFreePlane(name, library, position, normal, planeLimits());
}

DB_Element GFX_SP_GraphicsManager::createFreePlane(std::string_view name, std::string_view library,
                                                  const D3_Point& position, const D3_Vector& normal,
                                                  const D3_Limits& limits) {
    const DB_StackGuard guard;
    DB_Element owner = findPlaneLibrary(library);
    if (owner.isNull()) return DB_Element();
    DB_Element plane = owner->create(1, NOUN_FPLA);
    if (plane.isNull()) {
        db_clear_error();
        return DB_Element();
    }
    if (!plane->putAtt(*ATT_NAME, std::string(name))) db_clear_error();
    sp_put_or_clear(plane, ATT_POS, position);
    const DB_Attribute* norm = gfx_sp_attribute("NORM");
    if (norm == nullptr || !plane->putAtt(*norm, normal)) db_clear_error();
    // Drawn last, because drawFreePlane takes the position and the normal from the element, not
    // from the arguments given here.
    drawFreePlane(MUVO_SectionElement(plane), true, limits);
    return plane;
}

DB_Element GFX_SP_GraphicsManager::createTwoPointSteppedPlane(std::string_view name, std::string_view library,
                                                             const D3_Point& first, const D3_Point& second,
                                                             const D3_Vector& direction) {
    return createTwoPointSteppedPlane(name, library, first, second, direction, planeLimits());
}

// Builds a plane of one step without the pick dialogue, so current_plane_ and dialogue_undo_ are
// left alone. The result is null only when the plane itself could not be set up.
DB_Element GFX_SP_GraphicsManager::createTwoPointSteppedPlane(std::string_view name, std::string_view library,
                                                             const D3_Point& first, const D3_Point& second,
                                                             const D3_Vector& direction, const D3_Limits& limits) {
    DB_Element plane = createSteppedPlaneElement(name, library, direction);
    if (plane.isNull()) return DB_Element();
    DB_Element a = plane->create(1, NOUN_WPOS);
    if (a.isNull()) {
        db_clear_error();
        // The plane exists by now and is returned without points; it is not drawn, as it has no
        // step to show.
        return plane;
    }
    sp_put_or_clear(a, ATT_POS, first);
    // Created after the first point, so that the step runs from first to second; the order decides
    // to which side the arrow points.
    DB_Element b = a->createAfter(NOUN_WPOS);
    if (b.isNull()) {
        db_clear_error();
    } else {
        sp_put_or_clear(b, ATT_POS, second);
    }
    // If the second point could not be created, this draws a single marker, because a step needs a
    // next point.
    drawSteppedPlane(MUVO_SectionElement(plane), true, limits);
    return plane;
}

}  // namespace krv
