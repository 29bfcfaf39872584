// The segment structure of a top element and its removal: a branch-like
// element with its end arrows and implied tube piece, a type of the
// structure list inside its tube-piece segment, any other with its axes.
#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = drawlist_names;

constexpr float kLargestArrowBore = 100.0F;
constexpr float kLargeArrowScale = 2.0F;
constexpr float kSmallArrowScale = 0.5F;

bool branch_like(int32_t type) { return names::is_one_of(names::kBranchLikeTypes, type); }

// Types of the second list count only when LISTOP accepts them. TOPCRE asks branch_like first, so
// a type that satisfies both is built as a branch.
bool in_structure_list(int32_t type) {
    return names::is_one_of(names::kStructureListTypes, type) ||
           (LISTOP(type) && names::is_one_of(names::kStructureListTopTypes, type));
}

// The cone that shows one open end of the current element, drawn into the
// open segment.
void end_arrow(int32_t position_attribute, int32_t direction_attribute, int32_t bore_attribute) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t count = 3;
    DGETRA(position_attribute, position, count);
    // Set again so that the second read asks for three words whatever the first left in the count.
    count = 3;
    DGETRA(direction_attribute, direction, count);
    float bore = 0.0F;
    DGETR(bore_attribute, bore);
    // An error from any of the three reads is dropped here, and the arrow is still drawn with the
    // values in hand.
    db_clear_error();
    bore = std::min(bore, kLargestArrowBore);
    std::array<float, 9> frame{1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t failure = 0;
    DIRMAT(frame, direction, failure);
    std::array<float, 16> matrix{};
    MAT16(matrix, frame, position);
    const bool large = (representation_settings().words[0] & kRepEndSymbols) != 0;
    // The cap on the bore applies before the scale: a bore of 150 counts as 100 and gives 200 or
    // 50, a bore of 40 gives 80 or 20.
    const float size = (large ? kLargeArrowScale : kSmallArrowScale) * bore;
    WDSNOU(true, matrix, 0.0F, size, size, false);
}

// Signs of the reference words tell the segments apart: for element (12, 34) the tail arrow goes
// into (12, -34) and the tube piece is (-12, 34). STRCRE must come first, as the head arrow is
// drawn into the segment it leaves open.
void branch_structure(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges) {
    STRCRE(element, colour, translucency, edges);
    if (logical_is_set(names::kHeadLogical)) end_arrow(names::kHeadPosition, names::kHeadDirection, names::kHeadBore);
    if (logical_is_set(names::kTailLogical)) {
        const std::array<int32_t, 2> companion{element[0], -element[1]};
        // An existing companion is entered again rather than created twice.
        if (pelvane::GLXIST(companion) != 1) SEGNEW(companion);
        pelvane::GLGOTO(companion);
        end_arrow(names::kTailPosition, names::kTailDirection, names::kTailBore);
        bool found = false;
        // Returns to the element's own segment, so that what follows is not added to the
        // companion.
        SEGOPN(element, found);
    }
    const std::array<int32_t, 2> tube_piece{-element[0], element[1]};
    if (pelvane::GLXIST(tube_piece) != 1) SEGCRE(tube_piece);
}

}  // namespace

void TOPCRE(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/TOPCRE");
    const DB_StackGuard keep;
    // An element that cannot be reached is given type 0 and is not asked for its type.
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    if (branch_like(type)) {
        branch_structure(element, colour, translucency, edges);
    } else if (in_structure_list(type)) {
        // The tube piece is the outer structure here and the element's segment is created within
        // it, the reason TOPDEL removes such an element through its tube piece.
        const std::array<int32_t, 2> tube_piece{-element[0], element[1]};
        STRCRE(tube_piece, colour, translucency, edges);
        SEGCRE(element);
    } else {
        STRCRE(element, colour, translucency, edges);
        DPDRAX(element, type, 0);
    }
}

void TOPDEL(std::span<const int32_t, 2> element) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/TOPDEL");
    const DB_StackGuard keep;
    const std::array<int32_t, 2> tube_piece{-element[0], element[1]};
    // An error left from earlier work would otherwise look like a failure of DGOTO below.
    db_clear_error();
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        // The type can no longer be read, so it is unknown which of the two segments is the outer
        // one, and both are deleted.
        SEGDEL(tube_piece);
        SEGDEL(element);
        return;
    }
    const bool branch = branch_like(current_element_type());
    // The existence of a tube piece does not settle the case, because branch_structure makes one
    // too; a branch is removed by its own segment.
    if (pelvane::GLXIST(tube_piece) == 1 && !branch) {
        SEGDEL(tube_piece);
    } else {
        SEGDEL(element);
    }
}

}  // namespace krv
