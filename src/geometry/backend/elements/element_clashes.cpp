// Clash and clearance of whole elements: each element and everything below
// it is built piece by piece with the default callback, placed in world
// co-ordinates and tested or gathered; nothing built survives a call but
// the union GTBDTR hands back.
#include <array>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/clash_geometry.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_output.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace entry_codes;

namespace {


// One piece of the walk: the current element built as type, placed in the
// world; id 0 when nothing was built or it cannot be placed.
struct PlacedPiece {
    int32_t id = 0;
    int32_t code = 0;
    std::array<float, 12> world{};
    bool placed = false;
};

PlacedPiece build_piece(int32_t type) {
    PlacedPiece piece;
    ovx_push_geometry_callback(SLWANT);
    piece.code = type == kImpliedTubeType ? GTTUBG(piece.id, piece.world) : GTGEOM(piece.id, piece.world);
    ovx_pop_geometry_callback();
    if (piece.code > 0) {
        int32_t status = 0;
        WSTRAM(piece.world, status);
        db_clear_error();
        piece.placed = status == 0;
    }
    return piece;
}

void remove_piece(const PlacedPiece& piece) {
    if (piece.id != 0) gm_RemoveTree(piece.id);
}

// The walk below the element: to its first or next member, or up and on;
// false once the walk is back above the element it started at.
bool step_on(int32_t& type) {
    for (;;) {
        DFIND(name_code("NEXT"), 1);
        if (db_last_error() == 0) break;
        db_clear_error();
        DRETUR();
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
    }
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    if (type == kBranchRunType) type = kImpliedTubeType;
    return true;
}

// Visits each piece of the element and of everything below it: the
// element's own build, and the implied tube of a piping component met below
// the element when its own build is not taken. visit answers whether the
// piece was taken, or false from stop to end the walk.
template <typename Visit>
void walk_pieces(std::span<const int32_t, 2> reference, int32_t type, Visit&& visit) {
    DGOTO(reference);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    int32_t current = type;
    do {
        bool stop = false;
        const bool taken = visit(current, stop);
        if (stop) return;
        if (!taken && current != type && IPCOMP(current) > 0) {
            visit(kImpliedTubeType, stop);
            if (stop) return;
        }
    } while (step_on(current));
}

// Adds the item to the combination under the placement; a complex
// combination gives its members instead, each under its own placement, and
// lines give nothing.
void add_placed_members(int32_t item, const D3_Transform& placement, int32_t combination) {
    const int32_t type = gm_QueryType(item);
    if (type == kStraightItem || type == kBezierItem) return;
    if (type != kComplexItem) {
        const int32_t transform = ovx_new_transform(placement);
        if (gm_AddMember(item, transform, combination) == 0) {
            GMOITM(item);
            gm_RemoveObject(transform);
        }
        return;
    }
    const int32_t iterator = gm_CreateIterator(item);
    int32_t level = 0;
    while (gm_IteratorNextItem(iterator, level)) {
        const int32_t member = gm_IteratorGetItem(iterator);
        if (gm_QueryType(member) == kComplexItem) continue;
        gm_IteratorNoDescend(iterator);
        add_placed_members(member, placement * gm_IteratorGetRelativeTransform(iterator), combination);
    }
    gm_RemoveObject(iterator);
}

}  // namespace

bool GTCLSH(std::span<const int32_t, 2> reference, int32_t type, std::span<const float, 6> box) {
    const int32_t test_box = GMCBOX(box[3] - box[0], box[4] - box[1], box[5] - box[2]);
    std::array<float, 12> box_placement{};
    ovx_identity_reals(box_placement);
    box_placement[9] = 0.5F * (box[0] + box[3]);
    box_placement[10] = 0.5F * (box[1] + box[4]);
    box_placement[11] = 0.5F * (box[2] + box[5]);
    int32_t stack = 0;
    DSAVE(stack);
    bool clash = false;
    walk_pieces(reference, type, [&](int32_t current, bool& stop) {
        const PlacedPiece piece = build_piece(current);
        std::array<float, 3> point{};
        if (piece.placed && piece.id != 0) clash = GMQCLS(piece.id, piece.world, test_box, box_placement, point);
        remove_piece(piece);
        stop = clash;
        return false;
    });
    gm_RemoveTree(test_box);
    DRESTO(stack);
    db_clear_error();
    return clash;
}

int32_t GTBDTR(std::span<const int32_t, 2> reference, int32_t type) {
    const int32_t result = gm_CreateCombination(kUnion);
    int32_t stack = 0;
    DSAVE(stack);
    walk_pieces(reference, type, [&](int32_t current, bool& /*stop*/) {
        const PlacedPiece piece = build_piece(current);
        if (piece.placed && piece.id != 0) {
            add_placed_members(piece.id, element_access::transform_from_reals(piece.world), result);
            ovx_remove_unheld(piece.id);
            return true;
        }
        remove_piece(piece);
        return false;
    });
    DRESTO(stack);
    db_clear_error();
    return result;
}

bool GTCLRF(std::span<const int32_t, 2> first, int32_t first_type, std::span<const int32_t, 2> second,
            int32_t second_type, float clearance, bool inside) {
    const int32_t first_tree = GTBDTR(first, first_type);
    const int32_t second_tree = GTBDTR(second, second_type);
    bool result = false;
    if (inside) {
        // Whether nothing of the first is left outside the second. The
        // combination and both trees go whether the additions were taken
        // or not.
        const int32_t difference = gm_CreateCombination(kDifference);
        if (gm_AddMember(first_tree, 0, difference) != 0 && gm_AddMember(second_tree, 0, difference) != 0) {
            float volume = -1.0F;
            float area = 0.0F;
            std::array<float, 3> centre{};
            std::array<float, 9> inertia{};
            GMQMAS(difference, volume, area, centre, inertia);
            result = volume == 0.0F;
        }
        gm_RemoveObject(difference);
    } else {
        std::array<float, 12> identity{};
        ovx_identity_reals(identity);
        std::array<float, 3> point{};
        result = GMQCLO(first_tree, identity, second_tree, identity, clearance, point);
    }
    gm_RemoveTree(first_tree);
    gm_RemoveTree(second_tree);
    return result;
}

}  // namespace krv
