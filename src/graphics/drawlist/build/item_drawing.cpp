/*
 * Draws one item into the open segment, as a solid primitive or as a line, curve, arc or marker.
 * The item's kind picks the branch, and each branch reads the ten parameters in its own way. For
 * solids the code also decides on the variant form, from the iterator, plain_kind and the item's
 * place in the combination above it.
 */
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/d2_span.h"
#include "geometry/values/item_type_predicates.h"
#include "graphics/drawlist/build/item_kinds.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replibx/unit_flag.h"

namespace krv {

namespace {

// Deep enough for any tree the geometry back end builds; a cycle of owners
// stops here.
constexpr int kDeepestOwner = 1000;

// Whether the item is the second or later member of the nearest
// combination above it.
bool later_combination_member(int32_t item) {
    // The climb follows first owners only and stops at the nearest combination. If the branch is
    // member 1 there, the answer is false, even when that combination is itself a later member of
    // another one.
    int32_t child = item;
    for (int depth = 0; depth < kDeepestOwner && GMQNOW(child) > 0; ++depth) {
        const int32_t owner = GMQOWI(child, 1);
        if (owner == 0) return false;
        if (item_kind::is_combination(GMQTYP(owner))) {
            const int32_t members = GMQNOP(owner);
            for (int32_t index = 1; index <= members; ++index) {
                if (GMQOPI(owner, index) == child) return index > 1;
            }
            return false;
        }
        child = owner;
    }
    return false;
}

}  // namespace

std::array<float, 3> arc_middle(float start_x, float start_y, float bulge, float end_x, float end_y) {
    const D2_Point middle = D2_Span(D2_Point(start_x, start_y), bulge, D2_Point(end_x, end_y)).pointAt(0.5);
    return {static_cast<float>(middle.x()), static_cast<float>(middle.y()), 0.0F};
}

void draw_item(bool unit, PrimitiveMatrix matrix, int32_t item, int32_t iterator, int32_t item_kind,
               int32_t element_type, bool plain_kind, ItemParameters& parameters, bool now) {
    // Iterator 0 must not reach GMIPOS, so it is tested first. The climb through the owners runs
    // only when neither earlier test has settled the answer.
    const bool variant =
        (iterator != 0 && GMIPOS(iterator) < 0) || !plain_kind || later_combination_member(item);
    const std::span<const float, 10> p(parameters);
    if (gm_isPrimitiveType(item_kind)) {
        apply_unit_flag(unit, matrix);
        draw_solid_primitive(item, item_kind, iterator, unit, matrix, parameters, variant, now);
        return;
    }
    switch (item_kind) {
        case item_kind::kStraight:
            DRALIN(kPlainIdentifier, unit, matrix, p.first<6>(), now);
            break;
        case item_kind::kBezier:
            // The last two triples change places: parameters 6 to 8 are passed before 3 to 5.
            DRASPL(unit, matrix, p.subspan<0, 3>(), p.subspan<6, 3>(), p.subspan<3, 3>(), now);
            break;
        case item_kind::kArc: {
            // The arc lies in the plane z = 0: parameters 0 and 1 give its start, 2 the bulge, 3
            // and 4 its end.
            const std::array<float, 3> first{p[0], p[1], 0.0F};
            const std::array<float, 3> last{p[3], p[4], 0.0F};
            WDARC(unit, matrix, first, arc_middle(p[0], p[1], p[2], p[3], p[4]), last);
            break;
        }
        case item_kind::kMark:
            DRAMRK(unit, matrix, p.first<3>(), element_type, now);
            break;
        default:
            break;
    }
}

}  // namespace krv
