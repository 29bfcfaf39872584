// The section planes drawn in the 3D views: a marker at each defining
// point, the outline where the plane cuts the displayed model's box, and
// the arrows and ticks of the side it cuts away. Each plane has a segment
// of its own below the planes' root, each point of a stepped plane one
// below its plane's; a segment drawn again keeps its colour, transparency
// and visibility.
#include <memory>
#include <vector>

#include "database/dictionary/element_types.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_outline.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Turns plane elements into segments of markers, lines and arrows. A reference to a library, a 2D
// view or a single plane is resolved to a list, and the list is drawn by element type, either on
// the standard side or on the side that a given view asks for. Free and horizontal planes share
// one routine that cuts the box with an infinite plane; stepped planes go point by point through
// drawStep, which drawWposStep also uses to refresh a single point. Drawing goes into the segment
// opened last, so each routine opens the parent before the child.
constexpr int32_t kSpMarkerType = 1;
constexpr int32_t kSpConeHead = 3;
constexpr double kSpArrowScale = 0.2;
// A fixed length, independent of the size of the displayed box.
constexpr double kSpArrowLength = 1000.0;
constexpr int32_t kSpMarkerId = 301;
constexpr int32_t kSpArrowId = 302;
constexpr int32_t kSpTickId = 302;
constexpr int32_t kSpOutlineId = 303;
constexpr int32_t kSpStepArrowId = 304;
constexpr int32_t kSpArrowStyle = 30;
constexpr int32_t kSpPlainStyle = 15;
constexpr int32_t kSpStepLineClass = 2;

// The drawing methods for planes and points do nothing while the planes' root segment does not
// exist.
bool sp_root_exists() { return pelvane::VRG_query_exist({kSectionPlaneRoot[0], kSectionPlaneRoot[1]}) != 0; }

// The direction has to be a unit vector, or the arrow's length changes with it. The style is put
// back to the plain one that openPlaneSegment sets, so that lines drawn afterwards do not take the
// arrow's style.
void sp_arrow(const D3_Point& from, const D3_Vector& direction, int32_t id) {
    pelvane::VRG_set_attribute(segment_attribute::STYLE_NUMBER, kSpArrowStyle);
    gfx_define_arrow(kSpConeHead, from, from + kSpArrowLength * direction, id, kSpArrowScale);
    pelvane::VRG_set_attribute(segment_attribute::STYLE_NUMBER, kSpPlainStyle);
}

}  // namespace

// Returns true when the segment was already there, which tells the caller to empty it before
// drawing. Callers go to the parent first, the root for a plane and the plane's own segment for a
// point, so that a new segment is made in the right place.
bool GFX_SP_GraphicsManager::openPlaneSegment(const MUVO_Element& element) {
    const std::array<int32_t, 2> name = gfx_sp_segment_of(element.element());
    if (pelvane::VRG_query_exist({name[0], name[1]}) != 0) {
        gfx_goto_segment(name);
        return true;
    }
    const GFX_Segment made(name);
    // These defaults are set on a new segment alone. That is how an existing one keeps its look
    // through a redraw, and why code that deletes a segment has to save and restore the colour and
    // transparency itself.
    pelvane::VRG_set_attribute(segment_attribute::TAG, kSectionPlaneSegmentType);
    pelvane::VRG_set_attribute(segment_attribute::TRANSLUCENCY, 50);
    pelvane::VRG_set_attribute(segment_attribute::VISIBILITY, 1);
    pelvane::VRG_set_attribute(segment_attribute::STYLE_NUMBER, kSpPlainStyle);
    pelvane::VRG_set_attribute(segment_attribute::COLOUR, 5);
    return false;
}

void GFX_SP_GraphicsManager::drawPlanes(const int32_t* reference) {
    const DB_Element element = gfx_sp_element(reference);
    if (!gfx_sp_live(element)) return;
    const DB_Noun* type = element->type();
    if (type == NOUN_PLLB) {
        drawPlanesFromLibrary(reference);
    } else if (type == NOUN_VIEW) {
        drawPlanesFrom2DView(reference);
    } else if (gfx_sp_is_plane(type)) {
        drawPlaneFromLibrary(reference);
    }
}

void GFX_SP_GraphicsManager::drawPlanesFromLibrary(const int32_t* reference) {
    MUVO_ElementList list;
    // The call fills the list and also returns an object that the caller owns. The list is enough
    // here, so the returned object is deleted at once.
    delete factory_->asSignificantElements(reference, NOUN_PLLB, list);
    drawPlanesIn3DView(list);
}

void GFX_SP_GraphicsManager::drawPlanesFrom2DView(const int32_t* reference) {
    MUVO_ElementList list;
    delete factory_->asSignificantElements(reference, NOUN_VIEW, list);
    drawPlanesIn3DView(list);
}

void GFX_SP_GraphicsManager::drawPlaneFromLibrary(const int32_t* reference) {
    std::unique_ptr<MUVO_SectionElement> plane = gfx_sp_section_of(gfx_sp_element(reference));
    if (plane == nullptr) return;
    MUVO_ElementList list;
    // release hands the wrapper over to the list, so that it does not have two owners.
    list.addObjectToList(plane.release());
    drawPlanesIn3DView(list);
}

// Unlike the overload without a view, this one draws the side that the view's setting for the
// plane asks for.
void GFX_SP_GraphicsManager::drawPlaneFromLibrary(const int32_t* reference, const DB_Element& view) {
    std::unique_ptr<MUVO_SectionElement> plane = gfx_sp_section_of(gfx_sp_element(reference));
    if (plane == nullptr) return;
    MUVO_ElementList list;
    list.addObjectToList(plane.release());
    redrawPlanesIn3DView(list, view);
}

void GFX_SP_GraphicsManager::drawPlanesIn3DView(const MUVO_ElementList& list) {
    // The box is worked out once and shared, so the planes of one list are cut by the same limits.
    const D3_Limits limits = planeLimits();
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        // An element without a section wrapper is passed over. The wrapper made for the test is
        // temporary and ends with it.
        if (gfx_sp_section_of(e) != nullptr) drawPlaneIn3DView(*e, limits);
    }
}

void GFX_SP_GraphicsManager::drawPlaneIn3DView(const MUVO_Element& element, const D3_Limits& limits) {
    const DB_Noun* type = element.getDBType();
    if (type == NOUN_FPLA) drawFreePlane(element, true, limits);
    if (type == NOUN_PPLA) drawHorizontalPlane(element, true, limits);
    if (type == NOUN_SPLA) drawSteppedPlane(element, true, limits);
    if (type == NOUN_WPOS) drawWposStep(element, true, limits);
}

void GFX_SP_GraphicsManager::redrawPlanesIn3DView(const MUVO_ElementList& list, const DB_Element& view) {
    const D3_Limits limits = planeLimits();
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        if (gfx_sp_section_of(e) != nullptr) redrawPlaneIn3DView(*e, limits, view);
    }
}

void GFX_SP_GraphicsManager::redrawPlaneIn3DView(const MUVO_Element& element, const D3_Limits& limits,
                                                 const DB_Element& view) {
    // Just the reversed code turns the plane round; with other values the standard side is drawn.
    const bool standard = getPmodeAttribute(element, view) != sp_clip_code::REVERSED;
    const DB_Noun* type = element.getDBType();
    if (type == NOUN_FPLA) drawFreePlane(element, standard, limits);
    if (type == NOUN_PPLA) drawHorizontalPlane(element, standard, limits);
    if (type == NOUN_SPLA) drawSteppedPlane(element, standard, limits);
    if (type == NOUN_WPOS) drawWposStep(element, standard, limits);
}

namespace {

// The marker, the arrow and the outline of a plane through a point; a
// plane of no direction keeps its marker alone.
void sp_draw_point_plane(GFX_SP_GraphicsManager& manager, const D3_Point& point, D3_Vector normal, bool standard,
                         const D3_Limits& limits) {
    gfx_define_marker(kSpMarkerType, point, kSpMarkerId);
    D3_Vector d = normal.unit();
    // A zero vector has no direction to draw along, so neither an arrow nor an outline can follow.
    if (d == D3_Vector()) return;
    // Turned before both uses, so that the arrow and the normal handed to planeInBox agree on the
    // side.
    if (!standard) d = -d;
    if (manager.showDirection()) sp_arrow(point, d, kSpArrowId);
    manager.planeInBox(d, point, limits);
}

}  // namespace

void GFX_SP_GraphicsManager::drawFreePlane(const MUVO_Element& element, bool standard, const D3_Limits& limits) {
    if (!element.exists() || !sp_root_exists()) return;
    gfx_goto_segment(kSectionPlaneRoot);
    // An existing segment is emptied first, or the new drawing would be added to the old one.
    if (openPlaneSegment(element)) gfx_clear_segment_tree();
    const std::unique_ptr<MUVO_SectionElement> section = gfx_sp_section_of(&element);
    // Without a section wrapper the normal is zero, and sp_draw_point_plane then stops after the
    // marker.
    const D3_Vector normal = section != nullptr ? section->getNormal() : D3_Vector();
    sp_draw_point_plane(*this, element.getPosition(), normal, standard, limits);
}

void GFX_SP_GraphicsManager::drawHorizontalPlane(const MUVO_Element& element, bool standard,
                                                 const D3_Limits& limits) {
    if (!element.exists() || !sp_root_exists()) return;
    gfx_goto_segment(kSectionPlaneRoot);
    if (openPlaneSegment(element)) gfx_clear_segment_tree();
    // The normal is fixed at +z, so the position is the one value read from the element; on the
    // reversed side it becomes (0,0,-1).
    sp_draw_point_plane(*this, element.getPosition(), D3_Vector(0.0, 0.0, 1.0), standard, limits);
}

void GFX_SP_GraphicsManager::drawSteppedPlane(const MUVO_Element& element, bool standard, const D3_Limits& limits) {
    if (!element.exists() || !sp_root_exists()) return;
    gfx_goto_segment(kSectionPlaneRoot);
    if (openPlaneSegment(element)) {
        gfx_clear_segment_tree();
        gfx_set_matrix(D3_Transform());
    }
    const std::unique_ptr<MUVO_SectionElement> section = gfx_sp_section_of(&element);
    if (section == nullptr) return;
    const D3_Vector extrusion = section->getExtrusionDir();
    // Checked after the old drawing has been cleared, so with an empty box the plane is left
    // showing nothing.
    if (limits.isEmpty()) return;
    const std::array<int32_t, 2> plane_segment = gfx_sp_segment_of(element.element());
    std::unique_ptr<MUVO_Element> member(element.firstMember());
    for (bool first = true; member != nullptr; first = false) {
        drawStep(*member, extrusion, limits, first, standard);
        // drawStep leaves the point's segment open. Without going back, the next point's segment
        // would be made below this point instead of below the plane.
        gfx_goto_segment(plane_segment);
        // nextElement runs before reset frees the old wrapper, so the member is still valid while
        // it is asked.
        member.reset(member->nextElement());
    }
}

void GFX_SP_GraphicsManager::drawStep(const MUVO_Element& point, const D3_Vector& extrusion, const D3_Limits& limits,
                                      bool first, bool standard) {
    // A drag can leave a transform on a point's segment; the positions are read afresh below, so
    // the matrix goes back to identity or the shift would count twice.
    if (openPlaneSegment(point)) {
        gfx_clear_segment_tree();
        gfx_set_matrix(D3_Transform());
    }
    const D3_Point p = point.getPosition();
    gfx_define_marker(kSpMarkerType, p, kSpMarkerId);
    const std::unique_ptr<MUVO_Element> next(point.nextElement());
    // The last point starts no step and keeps its marker alone, so four points give three steps.
    if (next == nullptr) return;
    const D3_Point q = next->getPosition();
    stepInBox(extrusion, p, q, limits, standard);
    // The display class applies to the line between the two points and is put back to 0 before the
    // arrow is drawn.
    pelvane::VRG_set_attribute(segment_attribute::DISPLAY_CLASS, kSpStepLineClass);
    gfx_define_line(p, q, kSpOutlineId);
    pelvane::VRG_set_attribute(segment_attribute::DISPLAY_CLASS, 0);
    // A stepped plane shows its direction with one arrow, at its first point.
    if (!first || !show_direction_) return;
    // The side is square to both the extrusion and the step: an extrusion of (0,0,1) and a step of
    // (10,0,0) give (0,1,0). Coincident points, or a step along the extrusion, give zero and no
    // arrow.
    D3_Vector d = extrusion.cross(q - p).unit();
    if (d == D3_Vector()) return;
    if (!standard) d = -d;
    sp_arrow(p, d, kSpStepArrowId);
}

// Redraws one point and the step to its next one. When a point moves, the previous point has to be
// drawn again too, since its step ends here.
void GFX_SP_GraphicsManager::drawWposStep(const MUVO_Element& point, bool standard, const D3_Limits& limits) {
    if (!point.exists() || !sp_root_exists()) return;
    const std::unique_ptr<MUVO_Element> owner(point.owner());
    if (owner == nullptr || !owner->exists()) return;
    gfx_goto_segment(kSectionPlaneRoot);
    // The result is ignored on purpose: emptying the plane's segment would also remove the
    // segments of its other points.
    openPlaneSegment(*owner);
    const std::unique_ptr<MUVO_SectionElement> section = gfx_sp_section_of(owner.get());
    if (section == nullptr || limits.isEmpty()) return;
    // Having no previous member makes this the first point, which tells drawStep to draw the
    // arrow.
    const std::unique_ptr<MUVO_Element> previous(point.prevElement());
    drawStep(point, section->getExtrusionDir(), limits, previous == nullptr, standard);
}

void GFX_SP_GraphicsManager::planeInBox(const D3_Vector& normal, const D3_Point& point, const D3_Limits& limits) {
    GFX_SP_Outline outline;
    if (!gfx_sp_plane_outline(normal, point, limits, outline)) return;
    const auto& v = outline.corners;
    // The first corner is repeated to close the outline. When the plane gives no outline in the
    // box, the return above leaves lines and ticks undrawn.
    gfx_define_polyline({v[0], v[1], v[2], v[3], v[0]}, kSpOutlineId);
    drawOutlineTicks(outline);
}

void GFX_SP_GraphicsManager::stepInBox(const D3_Vector& extrusion, const D3_Point& p, const D3_Point& q,
                                       const D3_Limits& limits, bool standard) {
    GFX_SP_Outline outline;
    // The side is passed on to the outline calculation here, whereas planeInBox gets a normal that
    // has already been turned.
    if (!gfx_sp_step_outline(extrusion, p, q, limits, standard, outline)) return;
    const auto& v = outline.corners;
    gfx_define_polyline({v[0], v[1], v[2], v[3], v[0]}, kSpOutlineId);
    drawOutlineTicks(outline);
}

void GFX_SP_GraphicsManager::drawOutlineTicks(const GFX_SP_Outline& outline) {
    // The outline stays visible when directions are switched off; the ticks go together with the
    // arrows.
    if (!show_direction_) return;
    for (const auto& [foot, tip] : gfx_sp_outline_ticks(outline)) gfx_define_line(foot, tip, kSpTickId);
}

}  // namespace krv
