/*
 * Flattens a modeller object into a plain run of doubles, chosen by its type code and added at the
 * end of the caller's vector. The switch picks the class, as() confirms it with a cast, and the
 * append helpers do the writing. No count, kind or separator goes into the vector, so a reader has
 * to know the object's type to tell where its values end and what each position means. The order
 * inside each case is therefore a fixed layout: moving or inserting a value shifts the meaning of
 * those after it.
 */
#include "geometry/modeller/gm_item_parameters.h"

#include <initializer_list>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_collar.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_extrusion.h"
#include "geometry/modeller/gm_pyramid.h"
#include "geometry/modeller/gm_rect_torus.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_s_dish.h"
#include "geometry/modeller/gm_slope_end_cyl.h"
#include "geometry/modeller/gm_snout.h"
#include "geometry/modeller/gm_sphere.h"

namespace {

// Grows the vector once for the whole list; values already there stay in front.
void append(std::vector<double>& values, std::initializer_list<double> more) {
    values.reserve(values.size() + more.size());
    values.insert(values.end(), more.begin(), more.end());
}

// The braces select the list overload above, so this does not call itself.
void append(std::vector<double>& values, const D3_Point& p) { append(values, {p.x(), p.y(), p.z()}); }

// The type code picks the kind; the cast guards against a class that claims
// a code it does not have.
template <class Kind>
const Kind* as(const GM_UserObject& object) {
    // The pointer form of the cast yields null on a mismatch, where the reference form would
    // throw; each case tests for null and then appends nothing.
    return dynamic_cast<const Kind*>(&object);
}

}  // namespace

void gm_append_item_parameters(const GM_UserObject& object, std::vector<double>& values) {
    switch (object.typeCode()) {
        case GM_Collar::kTypeCode:
            if (const auto* item = as<GM_Collar>(object)) append(values, {item->height()});
            break;
        case GM_Revolution::kTypeCode:
            if (const auto* item = as<GM_Revolution>(object)) {
                // Five values: the origin gives only x and y, and the finish angle comes before
                // the start angle.
                append(values, {item->origin().x(), item->origin().y(), item->axisAngle(), item->finishAngle(),
                                item->startAngle()});
            }
            break;
        case GM_Extrusion::kTypeCode:
            if (const auto* item = as<GM_Extrusion>(object)) append(values, {item->height()});
            break;
        case GM_RectTorus::kTypeCode:
            if (const auto* item = as<GM_RectTorus>(object)) {
                append(values, {item->innerRadius(), item->outerRadius(), item->height(), item->finishAngle(),
                                item->startAngle()});
            }
            break;
        case GM_CircTorus::kTypeCode:
            if (const auto* item = as<GM_CircTorus>(object)) {
                // Turns the inner and outer radii into the radius of the tube's centre line and
                // the radius of the tube itself. Inner 4 and outer 6 give 5 and 1.
                append(values, {(item->innerRadius() + item->outerRadius()) / 2.0,
                                (item->outerRadius() - item->innerRadius()) / 2.0, item->finishAngle(),
                                item->startAngle()});
            }
            break;
        case GM_SDish::kTypeCode:
            // The closing constant tells the two dishes apart, since both give a radius and a
            // height: 0.0 here, 1.0 for GM_EDish.
            if (const auto* item = as<GM_SDish>(object)) append(values, {item->radius(), item->height(), 0.0});
            break;
        case GM_EDish::kTypeCode:
            if (const auto* item = as<GM_EDish>(object)) append(values, {item->baseRadius(), item->height(), 1.0});
            break;
        case GM_Sphere::kTypeCode:
            if (const auto* item = as<GM_Sphere>(object)) append(values, {item->radius()});
            break;
        case GM_Pyramid::kTypeCode:
            if (const auto* item = as<GM_Pyramid>(object)) {
                // Seven values: the top x and y, the bottom x and y, the height, then the two
                // shifts.
                append(values, {item->xTop(), item->yTop(), item->xBottom(), item->yBottom(), item->height(),
                                item->xShift(), item->yShift()});
            }
            break;
        case GM_Snout::kTypeCode:
            if (const auto* item = as<GM_Snout>(object)) {
                append(values,
                       {item->topRadius(), item->bottomRadius(), item->height(), item->xShift(), item->yShift()});
            }
            break;
        case GM_Cylinder::kTypeCode:
            // Only two values here; unlike the sloped cylinder below, a plain one is not padded to
            // the snout's layout.
            if (const auto* item = as<GM_Cylinder>(object)) append(values, {item->radius(), item->height()});
            break;
        case GM_Block::kTypeCode:
            if (const auto* item = as<GM_Block>(object)) {
                append(values, {item->xLength(), item->yLength(), item->zLength()});
            }
            break;
        case GM_SlopeEndCyl::kTypeCode:
            // In the layout of a snout (equal radii, no shifts), then the angles.
            if (const auto* item = as<GM_SlopeEndCyl>(object)) {
                // Nine values, the first five in the snout's positions: radius 2 and height 10
                // start as 2, 2, 10, 0, 0.
                append(values, {item->radius(), item->radius(), item->height(), 0.0, 0.0, item->xTopAngle(),
                                item->yTopAngle(), item->xBaseAngle(), item->yBaseAngle()});
            }
            break;
        // The curve kinds are matched by literal codes. A literal that differs from what the class
        // reports would append nothing, because the case is then not reached or the cast fails.
        case 39:
            if (const auto* item = as<GM_Straight>(object)) {
                values.reserve(values.size() + 6);
                append(values, item->p0());
                append(values, item->p1());
            }
            break;
        case 40:
            if (const auto* item = as<GM_Bezier>(object)) {
                // Three points of three coordinates and the weight make ten values, reserved
                // together.
                values.reserve(values.size() + 10);
                append(values, item->p0());
                append(values, item->p1());
                append(values, item->pc());
                append(values, {item->weight()});
            }
            break;
        case 41:
            if (const auto* item = as<GM_Arc>(object)) {
                const D2_Span& span = item->span();
                // The bulge sits between the two ends, and the points are two-dimensional, so an
                // arc gives five values.
                append(values, {span.start().x(), span.start().y(), span.bulge(), span.end().x(), span.end().y()});
            }
            break;
        case 42:
            if (const auto* item = as<GM_Mark>(object)) append(values, item->position());
            break;
        default: break;
    }
}
