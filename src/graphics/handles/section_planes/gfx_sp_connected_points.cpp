// The points next to the moved points of a stepped plane: the next ones
// follow the move (the handle of one point sits halfway to its next one),
// the previous ones are drawn again, and with orthogonal steps a pure
// translation inserts points that keep the steps axis-parallel.
#include <cmath>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Carries the unselected neighbours of the selected points through a move. During a drag,
// makeMoveConnectedItems shifts the segments of the next points and leaves the database alone.
// When the move ends, endMoveConnectedItems either moves and redraws the neighbours through
// endMoveAssociatedWpos or, for a translation with orthogonal steps, hands over to
// addWposForOrthMove. The selection is the shared input and is read afresh for each of these
// calls. edit_kind_ has to be set before a move begins, because both the drag and the end of the
// move test it.
bool sp_selected_element(const DB_Element& element) {
    if (element.isNull()) return false;
    const MUVO_SectionElement wrapper(element);
    return GFX_SelectedObjects::instance().isObjectInSelection(&wrapper);
}

// The local wrapper ends with this call, so the list is given a copy. A point already in the list
// is not added again, which keeps one move from being applied to it twice.
void sp_add_once(MUVO_ElementList& list, const DB_Element& element) {
    const MUVO_SectionElement wrapper(element);
    if (!list.isObjectInList(&wrapper)) list.addObjectToList(wrapper.objectCopy());
}

// The point of a stepped plane, or null for any other element.
DB_Element sp_point_neighbour(const DB_Element& neighbour) {
    return gfx_sp_live(neighbour) && neighbour->type() == NOUN_WPOS ? neighbour : DB_Element();
}

// A refused write is not reported: the error is cleared and the caller goes on to redraw from
// whatever position is stored.
void sp_put_position(DB_Element element, const D3_Point& position) {
    if (!element->putAtt(*ATT_POS, position)) db_clear_error();
}

}  // namespace

// A neighbour that is itself selected is left out, as it already takes part in the move. With
// points A, B and C in a row and A and C selected, B goes into next as the follower of A and into
// previous as the predecessor of C.
void GFX_SP_GraphicsManager::collectNeighbours(MUVO_ElementList& previous, MUVO_ElementList& next) const {
    MUVO_ElementList selected;
    GFX_SelectedObjects::instance().getSelectedObjects(selected);
    for (const MUVO_Element* s = selected.getFirst(); s != nullptr; s = selected.getNext()) {
        if (!gfx_sp_live(s->element())) continue;
        const DB_Element after = sp_point_neighbour(s->element()->mrbNext());
        if (after.isOK() && !sp_selected_element(after)) sp_add_once(next, after);
        const DB_Element before = sp_point_neighbour(s->element()->mrbPrev());
        if (before.isOK() && !sp_selected_element(before)) sp_add_once(previous, before);
    }
}

void GFX_SP_GraphicsManager::endMoveConnectedItems(const D3_Transform& transform) {
    if (edit_kind_ != sp_edit_mode::INTERNAL) return;
    // A transform that rotates takes the general route below even when orthogonal steps are on.
    if (orthogonal_steps_ && transform.isRotationIdentity()) {
        addWposForOrthMove(transform);
        return;
    }
    MUVO_ElementList previous;
    MUVO_ElementList next;
    collectNeighbours(previous, next);
    // The next points are moved first, so a point in both lists is already in its new place when
    // the identity pass draws it again.
    endMoveAssociatedWpos(transform, next);
    endMoveAssociatedWpos(D3_Transform(), previous);
}

void GFX_SP_GraphicsManager::endMoveAssociatedWpos(const D3_Transform& transform, const MUVO_ElementList& list) {
    const D3_Limits limits = planeLimits();
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        const std::unique_ptr<MUVO_SectionElement> point = gfx_sp_section_of(e);
        if (point == nullptr) continue;
        GFX_MUVOGraphicalSPObject object(point->objectCopy());
        object.endMove(transform);
        object.deleteGraphics();
        // Drawn after endMove, so that the step is built from the position the move has left.
        drawWposStep(*point, true, limits);
    }
}

void GFX_SP_GraphicsManager::addWposForOrthMove(const D3_Transform& transform) {
    MUVO_ElementList selected;
    GFX_SelectedObjects::instance().getSelectedObjects(selected);
    const MUVO_Element* first = selected.getFirst();
    if (first == nullptr || !gfx_sp_live(first->element())) return;
    const MUVO_SectionElement plane(first->element()->mrbOwner());
    // Read before the redraws, because openPlaneSegment gives a segment it has to make the default
    // colour and translucency. Both values are put back at the end.
    const int32_t colour = getPlaneColour(plane);
    const int32_t transparency = getPlaneTransparency(plane);
    const D3_Vector t = transform.shift();
    const D3_Limits limits = planeLimits();
    for (const MUVO_Element* b = selected.getFirst(); b != nullptr; b = selected.getNext()) {
        const DB_Element point = b->element();
        if (!gfx_sp_live(point) || point->type() != NOUN_WPOS) continue;
        // The stored position is taken to include the shift already, so subtracting t gives the
        // place the point had before the move.
        const D3_Point n_pos = MUVO_SectionElement(point).getPosition();
        const DB_Element next = sp_point_neighbour(point->mrbNext());
        const DB_Element previous = sp_point_neighbour(point->mrbPrev());
        if (next.isOK() && previous.isOK()) {
            const D3_Point old_pos = n_pos - t;
            // u points to the previous point and v to the old place; a product of 1 or -1 means
            // the move ran along the step, which stays straight without a new point. With previous
            // at (0,0,0), the old place at (10,0,0) and t of (0,5,0), the point is now at
            // (10,5,0), the product is about 0.45 and a corner goes in at (10,0,0).
            const D3_Vector u = (MUVO_SectionElement(previous).getPosition() - n_pos).unit();
            const D3_Vector v = (old_pos - n_pos).unit();
            if (std::abs(u.dot(v)) != 1.0) {
                DB_Element made = point->createBefore(NOUN_WPOS);
                if (made.isOK()) {
                    sp_put_position(made, old_pos);
                    // The step from the previous point still ends at the old place, now held by
                    // the new point, so its drawing stands and the new corner's own step is added.
                    drawWposStep(MUVO_SectionElement(made), true, limits);
                } else {
                    db_clear_error();
                }
            } else {
                const MUVO_SectionElement before(previous);
                // The move ran along this step and changed its length, so the previous point's
                // segment is replaced.
                deletePlaneSegment(before);
                drawWposStep(before, true, limits);
            }
        }
        if (next.isOK()) {
            const D3_Point q = MUVO_SectionElement(next).getPosition();
            sp_put_position(next, q + t);
            DB_Element made;
            const DB_Element after = sp_point_neighbour(next->mrbNext());
            if (after.isOK()) {
                // The same test on the far side of the next point. With next at (10,20,0), the one
                // after it at (10,40,0) and t of (5,0,0), next goes to (15,20,0), the product is
                // about 0.24 and a corner at (10,20,0) keeps the steps on both sides
                // axis-parallel.
                const D3_Vector u = (MUVO_SectionElement(after).getPosition() - (q + t)).unit();
                const D3_Vector v = (q - (q + t)).unit();
                if (std::abs(u.dot(v)) != 1.0) {
                    made = next->createAfter(NOUN_WPOS);
                    if (made.isOK()) {
                        sp_put_position(made, q);
                    } else {
                        db_clear_error();
                    }
                }
            }
            const MUVO_SectionElement moved(next);
            deletePlaneSegment(moved);
            drawWposStep(moved, true, limits);
            // made is null when no corner was needed or when it could not be created.
            if (made.isOK()) drawWposStep(MUVO_SectionElement(made), true, limits);
        }
        // The moved point's own step ends at its new neighbour.
        drawWposStep(MUVO_SectionElement(point), true, limits);
    }
    setPlaneColour(plane, colour);
    setPlaneTransparency(plane, transparency);
}

void GFX_SP_GraphicsManager::makeMoveConnectedItems(const D3_Transform& transform) {
    if (edit_kind_ == sp_edit_mode::WHOLE) return;
    MUVO_ElementList previous;
    MUVO_ElementList next;
    collectNeighbours(previous, next);
    for (const MUVO_Element* e = next.getFirst(); e != nullptr; e = next.getNext()) {
        if (!gfx_sp_segment_exists(e->element())) continue;
        gfx_goto_segment(gfx_sp_segment_of(e->element()));
        D3_Transform matrix;
        gfx_get_matrix(matrix);
        // The transform is multiplied onto the matrix the segment already has, so successive calls
        // add up: shifts of 5 and then 3 leave the drawing 8 from its start.
        gfx_set_matrix(transform * matrix);
    }
    pelvane::VRG_update(0);
}

// Empties the segment but keeps it, so openPlaneSegment finds it again with its attributes. The
// matrix goes back to identity because one left by a drag would displace what is drawn into the
// segment next.
void GFX_SP_GraphicsManager::deleteGraphics(const MUVO_Element& element) {
    if (!gfx_sp_segment_exists(element.element())) return;
    gfx_goto_segment(gfx_sp_segment_of(element.element()));
    gfx_clear_segment_tree();
    gfx_set_matrix(D3_Transform());
}

}  // namespace krv
