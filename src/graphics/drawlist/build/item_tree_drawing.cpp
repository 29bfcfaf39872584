/*
 * Draws an element's whole item tree by choosing one of three paths: swept sections go to their
 * own routine, a root that is itself a primitive is drawn by the identity, and other roots are
 * walked member by member. The element type decides which frame each primitive is drawn in, passed
 * down as the unit flag. In the walk each drawable member gets its transform from the iterator,
 * and for some types the first one also sets the segment's matrix. Iterators made here are removed
 * here.
 */
#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/item_type_predicates.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/item_kinds.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/build/section_path.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "platform/pelvane/pelvane.h"

namespace krv {

namespace {

bool is_own_frame(int32_t type) {
    return IPCOMP(type) > 0 || IHCOMP(type) > 0 || IFCOMP(type) > 0 || IPFCOM(type) > 0 ||
           type == drawlist_names::kNozzleLikeType || type == item_element_type::kFitting ||
           type == item_element_type::kPanelFitting;
}

// Own-frame types are excluded, so the two frame rules never both apply to one type.
bool is_member_frame(int32_t type, bool own_frame) {
    return !own_frame &&
           (IECOMP(type) > 0 || INCOMP(type) > 0 || IG2COM(type) > 0 || IGMCOM(type) > 0 || INGCOM(type) > 0);
}

// Relies on the four curve kinds being consecutive, 39 to 42.
bool is_curve(int32_t kind) { return kind >= item_kind::kStraight && kind <= item_kind::kMark; }

// A primitive at the top of the tree: its own frame is the element's, so it
// is drawn by the identity (the segment carries the element transform).
void draw_top_primitive(int32_t item, int32_t kind, ItemParameters& parameters, int32_t type, bool own_frame,
                        bool plain_kind, bool now) {
    // These types count as own-frame in a tree walk, but not when the root is a single primitive.
    if (IPFCOM(type) > 0) own_frame = false;
    std::array<float, 16> matrix{};
    set_identity(matrix);
    if (type == item_element_type::kWireBox) {
        WDPVOL(own_frame, matrix, parameters[0], parameters[1], parameters[2]);
        return;
    }
    draw_item(own_frame, matrix, item, 0, kind, type, plain_kind, parameters, now);
    // The profile of an extrusion follows it.
    const int32_t iterator = GMCITR(item);
    if (iterator == 0) return;
    int32_t level = 0;
    // Only one step is taken: a following item that is not a profile is left undrawn.
    if (GMINXT(iterator, level)) {
        const int32_t next = GMIITM(iterator);
        int32_t next_kind = 0;
        ItemParameters next_parameters{};
        GMQITM(next, next_kind, next_parameters);
        if (next_kind == item_kind::kProfile) {
            // Set again so that the profile starts from the identity, whatever the first draw left
            // in the matrix.
            set_identity(matrix);
            draw_item(own_frame, matrix, next, iterator, next_kind, type, plain_kind, next_parameters, now);
        }
    }
    GMROBJ(iterator);
}

void draw_tree(int32_t item, std::span<const float, 12> element_transform, int32_t type, bool own_frame,
               bool plain_kind, bool now) {
    if (type == drawlist_names::kStraightSectionType) {
        bool collar = false;
        // The planes are shared by the element build, so they are collected before any member is
        // drawn. A collar ends the work here: the tree is drawn as one faceted body and not
        // walked.
        collect_cut_planes(item, collar);
        if (collar) {
            std::array<float, 16> matrix{};
            draw_facetted_item(item, false, matrix, false, now);
            return;
        }
    }
    const bool member_frame = is_member_frame(type, own_frame);
    const bool geometry_members = IGMCOM(type) > 0;
    const int32_t iterator = GMCITR(item);
    if (iterator == 0) return;
    bool first = true;
    int32_t level = 0;
    while (GMINXT(iterator, level)) {
        const int32_t member = GMIITM(iterator);
        int32_t kind = 0;
        ItemParameters parameters{};
        GMQITM(member, kind, parameters);
        // Combinations and other kinds without a shape are passed over; the walk still reaches the
        // items below them.
        if (!gm_isPrimitiveType(kind) && !is_curve(kind)) continue;
        std::array<float, 12> relative{};
        GMIRTN(iterator, relative);
        std::array<float, 16> matrix = item_matrix(relative);
        // Geometry-member types show their first drawable item and any profile that gets this far.
        // Kinds 39, 41, 42 in that order draw only the 39.
        const bool drawn = !geometry_members || first || kind == item_kind::kProfile;
        bool unit = own_frame;
        if (!(geometry_members && !first) && member_frame) {
            const int32_t owner = GMQNOW(member) > 0 ? GMQOWI(member, 1) : 0;
            // A member whose first owner is a section of kind 33 below the root is drawn with the
            // unit flag set, and loads no segment matrix.
            if (owner != 0 && owner != item && GMQTYP(owner) == item_kind::kSectionOfThirtyThree) {
                unit = true;
            } else {
                unit = false;
                // The first flag falls after the first draw, so the segment matrix is set at most
                // once in a tree, from the element transform combined with that member's own.
                if (first && now) {
                    std::array<float, 12> placed{};
                    CONCAT(placed, element_transform, relative);
                    pelvane::GLSMAT(item_matrix(placed));
                }
            }
        }
        if (drawn) {
            draw_item(unit, matrix, member, iterator, kind, type, plain_kind, parameters, now);
            first = false;
        }
    }
    GMROBJ(iterator);
}

}  // namespace

void SGDRAW(int32_t item, std::span<const float, 12> element_transform, int32_t element_type, bool plain_kind,
            bool now) {
    const bool own_frame = is_own_frame(element_type);
    if (element_type == drawlist_names::kSweptSectionType) {
        draw_section_path(item, now);
        return;
    }
    int32_t kind = 0;
    ItemParameters parameters{};
    GMQITM(item, kind, parameters);
    if (gm_isPrimitiveType(kind)) {
        draw_top_primitive(item, kind, parameters, element_type, own_frame, plain_kind, now);
        return;
    }
    draw_tree(item, element_transform, element_type, own_frame, plain_kind, now);
}

}  // namespace krv
