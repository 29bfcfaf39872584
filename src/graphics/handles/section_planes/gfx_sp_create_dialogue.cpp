// The dialogue that creates or redefines a stepped plane point by point
// from picks in a 3D view, each point placed across the box of the
// displayed model on the plane's extrusion axis. The whole dialogue is one
// undo step, whatever it created when Escape ends it.
#include <cmath>
#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/handles/section_planes/v3_sp_event_states.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "module/current_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Runs a pick-driven dialogue whose state lives in current_plane_ and dialogue_undo_. One of the
// two start methods pushes the event state, opens the undo step and sets the plane; createPoint
// then appends a point to that plane for a pick and draws it; endCreate pops the state, completes
// the undo step and clears both fields. A pick goes from cursor to model co-ordinates, is centred
// on the extrusion axis, optionally lined up with the last point, and is taken back through
// view_transform_, which setPlaneTransform keeps equal to the matrix of the drawn planes.
constexpr double kSpCreateAxisTolerance = 0.0001;
// A pick this close to the last point adds no step.
constexpr double kSpSamePoint = 0.1;
constexpr int32_t kSpFitDisplayed = 1;
constexpr int32_t kSpPickCursor = 3;
constexpr int32_t kSpPlainCursor = 1;
constexpr std::array<int32_t, 2> kSpCubeParent{28, 0};

// db_go_to_element returns 0 on failure. The error is cleared here, so callers have just the false
// result to deal with.
bool sp_make_current(const DB_Element& element) {
    const std::array<int32_t, 2> reference{element->asPointer()[0], element->asPointer()[1]};
    if (db_go_to_element(reference) == 0) {
        db_clear_error();
        return false;
    }
    return true;
}

// The handlers of the manager now in charge are cleared before the create state is pushed;
// endCreate resets that manager afterwards. With no current manager or no current view, the part
// concerned is skipped.
void sp_start_dialogue(GFX_SP_GraphicsManager& manager, const D3_Vector& direction) {
    if (GFX_GraphicsManager* current = GFX_InteractionManager::instance()->currentManager()) {
        current->clearEventHandlers();
    }
    V3_ViewRegistry::instance().pushEventState(manager.createState());
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
        view->lookAt(direction);
        view->MoveTo(kSpFitDisplayed, 0);
    }
}

}  // namespace

DB_Element GFX_SP_GraphicsManager::createSteppedPlaneElement(std::string_view name, std::string_view library,
                                                            const D3_Vector& direction) {
    const DB_StackGuard guard;
    DB_Element owner = findPlaneLibrary(library);
    if (owner.isNull()) return DB_Element();
    DB_Element plane = owner->create(1, NOUN_SPLA);
    if (plane.isNull()) {
        db_clear_error();
        return DB_Element();
    }
    // A name that cannot be written is given up and the plane is kept, whereas a missing direction
    // below ends in null, because createPoint places points along that axis.
    if (!plane->putAtt(*ATT_NAME, std::string(name))) db_clear_error();
    const DB_Attribute* dir = gfx_sp_attribute("DIR");
    if (dir == nullptr || !plane->putAtt(*dir, direction)) {
        db_clear_error();
        return DB_Element();
    }
    if (!sp_make_current(plane)) return DB_Element();
    NEWCE();
    return plane;
}

DB_Element GFX_SP_GraphicsManager::startCreateSteppedPlane(std::string_view name, std::string_view library,
                                                          const D3_Vector& direction) {
    sp_start_dialogue(*this, direction);
    gfx_status_text("Create Points for Stepped Plane:");
    // Opened before the plane is created, so that the new plane belongs to the same undo step as
    // its points.
    dialogue_undo_ = startSaveUndoable();
    DB_Element plane = createSteppedPlaneElement(name, library, direction);
    // When no plane could be made the dialogue still runs until endCreate, and the caller learns
    // of it from the null result.
    if (plane.isOK()) current_plane_ = plane;
    return plane;
}

void GFX_SP_GraphicsManager::startRedefineSteppedPlane(const MUVO_Element& plane, const D3_Vector& direction) {
    sp_start_dialogue(*this, direction);
    DB_Element element = plane.element();
    // A point of a stepped plane may be passed as well; its owner is then the plane to redefine.
    if (gfx_sp_live(element) && element->type() == NOUN_WPOS) element = element->mrbOwner();
    if (!gfx_sp_live(element) || element->type() != NOUN_SPLA) return;
    // Cleared before the points are deleted, so that the selection does not go on holding one of
    // them.
    clearSelect();
    if (!sp_make_current(element)) return;
    NEWCE();
    current_plane_ = element;
    dialogue_undo_ = startSaveUndoable();
    const DB_Attribute* dir = gfx_sp_attribute("DIR");
    // The old points go only once the new direction is stored; if it is refused, they stay.
    if (dir != nullptr && element->putAtt(*dir, direction)) {
        DB_Element member = element->mrbFirstMember();
        while (member.isOK() && member->type() == NOUN_WPOS) {
            // Read before the deletion, since a deleted member can no longer lead to the next one.
            const DB_Element next = member->mrbNext();
            const MUVO_SectionElement point(member);
            deletePlaneSegment(point);
            MUVO_SectionElement(member).deleteElement();
            member = next;
        }
    } else {
        db_clear_error();
    }
    gfx_status_text("Redefine Points for Stepped Plane:");
}

void GFX_SP_GraphicsManager::createPoint(V3_View* view, int32_t x, int32_t y, bool orthogonal) {
    if (view != nullptr) view->setCursorStyle(kSpPickCursor);
    // Picks are ignored until a start method has set a stepped plane, and again once endCreate has
    // cleared it.
    if (!gfx_sp_live(current_plane_) || current_plane_->type() != NOUN_SPLA || view == nullptr) return;
    const DB_StackGuard guard;
    const MUVO_SectionElement plane(current_plane_);
    const D3_Vector u = plane.getExtrusionDir().unit();
    const D3_Limits limits = planeLimits();
    const D3_Point c = view->cursorToModel(x, y);
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        D3_Vector unit_axis;
        unit_axis[i] = 1.0;
        // The inner absolute value accepts both senses of an axis: a direction of (0,0,-1) gives a
        // product of -1 with z and sets axis to 2. A skew direction such as (0.7,0.7,0) matches
        // none, and the pick then adds nothing.
        if (std::abs(std::abs(u.dot(unit_axis)) - 1.0) < kSpCreateAxisTolerance) {
            axis = i;
            break;
        }
    }
    if (axis < 0) return;
    D3_Point n = c;
    // The middle of the box along the extrusion: with z limits of 0 and 3000 the point gets z
    // 1500, whatever depth the cursor gave.
    n.component(axis) = (limits.minCorner().component(axis) + limits.maxCorner().component(axis)) / 2.0;
    DB_Element last = current_plane_->mrbLastMember();
    if (last.isOK() && orthogonal) {
        // Of the two co-ordinates across the extrusion, the one nearer the
        // last point's takes its value; the first of the pair on a tie.
        const D3_Point previous = MUVO_SectionElement(last).getPosition();
        const int first = axis == 0 ? 1 : 0;
        const int second = axis == 2 ? 1 : 2;
        // With the extrusion along z, a last point at (0,0) and a pick at (900,40), the distances
        // are 900 and 40, so y takes the value 0 and the step runs along x.
        const double d_first = std::abs(n.component(first) - previous.component(first));
        const double d_second = std::abs(n.component(second) - previous.component(second));
        if (axis == 0) {
            // With the extrusion along x, equal distances give z the last point's value; along y
            // or z, the branch below gives it to x.
            if (d_second <= d_first) {
                n.component(second) = previous.component(second);
            } else {
                n.component(first) = previous.component(first);
            }
        } else if (d_first <= d_second) {
            n.component(first) = previous.component(first);
        } else {
            n.component(second) = previous.component(second);
        }
    }
    // The planes' root segment carries view_transform_, so the stored position has to be the one
    // which that matrix brings to the picked place.
    n = view_transform_.inverse().apply(n);
    if (last.isOK() && (MUVO_SectionElement(last).getPosition() - n).length() < kSpSamePoint) return;
    // Points are kept in the order of the picks: each new one follows the last member, and the
    // first is created as member 1.
    DB_Element point = last.isOK() ? last->createAfter(NOUN_WPOS) : current_plane_->create(1, NOUN_WPOS);
    if (point.isNull()) {
        db_clear_error();
        return;
    }
    if (!point->putAtt(*ATT_POS, n)) db_clear_error();
    drawWposStep(MUVO_SectionElement(point), true, limits);
    // The new point has no next one yet and gets a marker alone; the former last point now has a
    // next one, so its step can be drawn.
    if (last.isOK()) drawWposStep(MUVO_SectionElement(last), true, limits);
    V3_ViewRegistry::instance().update();
}

void GFX_SP_GraphicsManager::endCreate() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(create_state_.get());
    if (GFX_GraphicsManager* current = GFX_InteractionManager::instance()->currentManager()) current->reset();
    // Null when a redefinition stopped before its undo step was opened. Setting it to null
    // afterwards keeps a second call from completing the same step twice.
    if (dialogue_undo_ != nullptr) {
        completeUndoable(dialogue_undo_);
        dialogue_undo_ = nullptr;
    }
    current_plane_ = DB_Element();
    if (V3_View* view = registry.currentView(); view != nullptr) view->setCursorStyle(kSpPlainCursor);
    gfx_status_text("");
}

void GFX_SP_GraphicsManager::setPlaneTransform(const D3_Transform& transform) {
    if (pelvane::VRG_query_exist({kSectionPlaneRoot[0], kSectionPlaneRoot[1]}) != 0) {
        gfx_goto_segment(kSectionPlaneRoot);
        gfx_set_matrix(transform);
    }
    if (pelvane::VRG_query_exist({kSpCubeParent[0], kSpCubeParent[1]}) != 0) {
        gfx_goto_segment(kSpCubeParent);
        gfx_set_matrix(transform);
    }
    // Kept even when neither segment exists, because createPoint needs its inverse for the
    // positions it stores.
    view_transform_ = transform;
}

}  // namespace krv
