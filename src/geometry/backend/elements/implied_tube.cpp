/*
 * Builds the implied tube from the current component to the next as one combination of cylinders,
 * boxes and centre lines. GTTUBG measures the gap once, lets the walk of the catalogue set add its
 * pieces, and turns to the default ones only when the walk finds none of the three types. Each
 * piece is offered to the geometry callback before it is built. The steps share the current
 * element and the database's error state, so the component's reference is read before the walk
 * moves away and errors are cleared where they are met. SLWANT is such a callback, answering from
 * the current element's flag.
 */
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/access/callback_arguments.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace entry_codes;

namespace {

inline constexpr int32_t kTubePieceKind = 5;
inline constexpr int32_t kLinePiece = name_code("LINE");
inline constexpr int32_t kTubePiece = name_code("TUBE");
inline constexpr int32_t kBoxPiece = name_code("BOXI");
inline constexpr int32_t kCentreLinePiece = name_code("CLIN");

// The tube piece between the component and the next, in the component's
// own frame.
struct TubePiece {
    std::array<float, 3> start{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> finish{};
    // Used as the diameter of the default cylinder when CGETOD reports a status other than 0.
    float finish_bore = 0.0F;
    // Loaded as the rotation of a box piece; cylinders take theirs from placement instead.
    std::array<float, 9> duct{};
    std::array<float, 12> placement{};
    float length = 0.0F;
};

TubePiece tube_piece(std::span<const int32_t, 2> own) {
    TubePiece piece;
    std::array<float, 3> finish_direction{};
    float start_bore = 0.0F;
    int32_t start_connection = 0, start_flag1 = 0, start_flag2 = 0;
    int32_t finish_connection = 0, finish_flag1 = 0, finish_flag2 = 0;
    std::array<int32_t, 2> start_reference{};
    GTTUBE(own, piece.start, piece.start_direction, start_bore, start_connection, start_flag1, start_flag2,
           start_reference, piece.finish, finish_direction, piece.finish_bore, finish_connection, finish_flag1,
           finish_flag2, piece.duct);
    TUMAT(piece.start, piece.start_direction, piece.finish, piece.placement);
    // The straight distance between the ends becomes the length of cylinders and boxes: from (0,
    // 0, 0) to (300, 400, 0) it is 500.
    piece.length = static_cast<float>(std::hypot(piece.finish[0] - piece.start[0], piece.finish[1] - piece.start[1],
                                                 piece.finish[2] - piece.start[2]));
    return piece;
}

int32_t placed_by(const std::array<float, 12>& placement) {
    const int32_t transform = GMCTRA();
    GMTS12(transform, placement);
    return transform;
}

// Adds the piece to the tube's combination, or removes it (with its
// transform) when the combination will not take it.
void add_piece(int32_t piece, int32_t transform, int32_t tube) {
    if (piece == 0) {
        if (transform != 0) GMROBJ(transform);
        return;
    }
    if (GMAMEM(piece, transform, tube) == 0) {
        GMRTRE(piece);
        if (transform != 0) GMROBJ(transform);
    }
}

void add_cylinder(float diameter, const TubePiece& piece, int32_t tube) {
    const int32_t cylinder = GMCCYL(0.5F * diameter, piece.length);
    add_piece(cylinder, cylinder == 0 ? 0 : placed_by(piece.placement), tube);
}

void add_centre_line(const TubePiece& piece, int32_t tube) {
    add_piece(GMCSTR(piece.start, piece.finish), ovx_shared_transform(), tube);
}

// Builds the catalogue piece of the current member for the component, when
// its parameters can be evaluated.
void add_catalogue_piece(int32_t type, const TubePiece& piece, int32_t tube) {
    if (type == kTubePiece) {
        float diameter = 0.0F;
        int32_t extra = 0;
        QTUBE(diameter, extra);
        // A piece that cannot be evaluated is dropped, but the walk has already counted it as
        // found, so the default pieces do not take its place.
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        add_cylinder(diameter, piece, tube);
    } else if (type == kBoxPiece) {
        std::array<float, 3> axis{};
        std::array<float, 3> offset{};
        float first = 0.0F;
        float second = 0.0F;
        int32_t status = 0;
        QBOXI(axis, offset, first, second, status);
        if (status != 0 || db_last_error() != 0) {
            db_clear_error();
            return;
        }
        // The offset is turned by the duct's rotation before the shift is added: an offset of (10,
        // 0, 0), a rotation that takes X to Y and a shift of (100, 0, 0) place the box at (100,
        // 10, 0).
        const mathlib::Mat3 rotation = mathlib::load(std::span<const float, 9>(piece.duct));
        const mathlib::Vec3 shift = mathlib::add(mathlib::shift_of(piece.placement),
                                                 mathlib::multiply(rotation, mathlib::load(offset)));
        std::array<float, 12> placement{};
        mathlib::store(placement, rotation, shift);
        // The tube's length is the second of the three sizes; the catalogue gives only the other
        // two.
        const int32_t box = GMCBOX(first, piece.length, second);
        add_piece(box, box == 0 ? 0 : placed_by(placement), tube);
    } else {
        add_centre_line(piece, tube);
    }
}

// Offers one piece of the tube to the current callback.
bool piece_wanted(OVX_PieceArguments arguments, std::span<const int32_t, 2> own, int32_t type) {
    // The arguments come in by value, so build_default_pieces can offer the same set again for its
    // second piece whatever the call does to this copy.
    return ovx_want_piece(arguments, DB_Ref(own[0], own[1]), type, kTubePieceKind);
}

// The callback arguments of a catalogue piece: the tube and bore flags
// count as on when unreadable, the centre-line flag and the piece's own
// flag not.
OVX_PieceArguments catalogue_piece_arguments() {
    OVX_PieceArguments arguments = ovx_piece_arguments();
    int32_t own_flag = 0;
    DGETL(name_code("TUFL"), own_flag);
    if (db_last_error() != 0) {
        db_clear_error();
        own_flag = 0;
    }
    // Only the lowest bit counts, so a logical stored as -1 and one stored as 1 both turn the flag
    // on.
    arguments.flags[4] = (own_flag & 1) != 0;
    int32_t centre_line = 0;
    DGETL(name_code("CLFL"), centre_line);
    if (db_last_error() != 0) {
        db_clear_error();
        centre_line = 0;
    }
    arguments.flags[3] = (centre_line & 1) != 0;
    return arguments;
}

// Walks the catalogue geometry set of the tube; false when it has no piece
// of the tube's three types.
bool build_catalogue_pieces(std::span<const int32_t, 2> own, const TubePiece& piece, int32_t tube) {
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    GATRF1(own, kImpliedTubeType, name_code("GMRE"), set, status);
    db_clear_error();
    if (status != 0 || (set[0] == 0 && set[1] == 0)) return false;
    DGOTO(set);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    bool found = false;
    for (;;) {
        // Running out of members shows as an error here, which is the way the loop ends.
        DFIND(name_code("NEXT"), 1);
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        int32_t type = 0;
        DGETI(name_code("TYPE"), type);
        db_clear_error();
        if (type == kLinePiece || type == kTubePiece || type == kBoxPiece) {
            // Set before the callback is asked, so a set whose pieces are all refused still keeps
            // the default pieces out.
            found = true;
            if (piece_wanted(catalogue_piece_arguments(), own, type)) {
                CSTCT2(own, kImpliedTubeType);
                add_catalogue_piece(type, piece, tube);
            }
        }
        DRETUR();
        db_clear_error();
    }
    return found;
}

// The default pieces when the catalogue names none: a cylinder of the
// tube's outside diameter and its centre line.
void build_default_pieces(std::span<const int32_t, 2> own, const TubePiece& piece, int32_t tube) {
    int32_t level = 0;
    ovx_representation_level(level);
    float diameter = 0.0F;
    int32_t status = 0;
    CGETOD(own, level == 1, diameter, status);
    db_clear_error();
    if (status != 0) diameter = piece.finish_bore;
    OVX_PieceArguments arguments;
    arguments.levels = {0, 10};
    arguments.clash_class = 2;
    // Index 4 marks the tube and index 3 the centre line, the places that
    // catalogue_piece_arguments fills from TUFL and CLFL. The levels and the clash class are set
    // once and serve both offers.
    arguments.flags = {false, false, false, false, true};
    if (piece_wanted(arguments, own, kTubePiece)) add_cylinder(diameter, piece, tube);
    arguments.flags = {false, false, false, true, false};
    if (piece_wanted(arguments, own, kCentreLinePiece)) add_centre_line(piece, tube);
}

}  // namespace

int32_t GTTUBG(int32_t& id, std::span<float, 12> transform) {
    id = GMCCOM(kComplex);
    ovx_identity_reals(transform);
    int32_t stack = 0;
    DSAVE(stack);
    int32_t level = 0;
    ovx_representation_level(level);
    // The argument is -1 at level 1 and 0 at every other level; the later call passes -1 in any
    // case, so a 0 holds only while this tube is built.
    GATINS(level == 1 ? kTrue : 0);

    std::array<int32_t, 2> own{};
    // Read first, because the walk leaves the component and the steps after this need its
    // reference.
    DGETF(name_code("REF"), own);
    db_clear_error();
    const TubePiece piece = tube_piece(own);
    if (!build_catalogue_pieces(own, piece, id)) build_default_pieces(own, piece, id);

    DRESTO(stack);
    db_clear_error();
    GATINS(kTrue);
    // When every piece was refused or failed, the empty combination is removed and both id and
    // result are 0, so the caller does not get a tree without members.
    if (GMQNOP(id) == 0) {
        GMROBJ(id);
        id = 0;
        return 0;
    }
    ovx_list_tree(id);
    return 3;
}

bool SLWANT(std::span<int32_t, 2> /*levels*/, int32_t& /*clash_class*/, int32_t& /*logical1*/,
            int32_t& /*logical2*/, int32_t& /*logical3*/, int32_t& /*logical4*/, int32_t& /*logical5*/,
            std::span<int32_t, 2> /*reference*/, int32_t& /*type*/, int32_t& /*kind*/, int32_t& label) {
    label = 0;
    int32_t wanted = kTrue;
    DGETL(name_code("TUFL"), wanted);
    // An element whose flag cannot be read is wanted, whereas catalogue_piece_arguments counts the
    // same flag as off in that case.
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    return (wanted & 1) != 0;
}

}  // namespace krv
