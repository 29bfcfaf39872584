// Structure segments of list-level elements under (1, 0).
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/css/frame_matrix.h"
#include "graphics/drawlist/css/segment_debug.h"
#include "graphics/drawlist/css/segment_roles.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
namespace roles = segment_roles;

constexpr pelvane::SegmentName kStructuresParent{1, 0};

// The world frame the structure of the element takes: its own, or that of
// the owner its type is placed by. False when the element cannot be reached.
// The type's structure lies in its own frame, with no owner to climb to.
bool own_frame_type(int32_t type) {
    if (type_roles::is(roles::kPlacedByReferenceType, type)) return false;
    if (IFCOMP(type) == 1 && !type_roles::is(roles::kFrameClimbException, type)) return false;
    return IPFCOM(type) == 0;
}

// An update sends the frames of elements it has made current: the world
// frame keeps the stack itself, and going there again reads nothing new.
bool structure_frame_of_current(std::span<const int32_t, 2> self, int32_t type, std::array<float, 12>& transform) {
    if (!own_frame_type(type)) return false;
    int32_t status = 0;
    world_frame_of_current(self, type, transform, status);
    db_clear_error();
    return true;
}

bool structure_frame(std::span<const int32_t, 2> element, std::array<float, 12>& transform) {
    if (frame_memos_kept()) {
        const ElementRef current = current_reference();
        if (current == ElementRef{element[0], element[1]} &&
            structure_frame_of_current(current, current_element_type(), transform)) {
            return true;
        }
    }
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return false;
    int32_t type = current_element_type();
    if (type_roles::is(roles::kPlacedByReferenceType, type)) {
        ElementRef placing{};
        if (read_reference(roles::kPlacingReference, placing) && go_to_reference(placing)) {
            type = current_element_type();
        }
    }
    int32_t status = 0;
    if (IFCOMP(type) == 1 && !type_roles::is(roles::kFrameClimbException, type)) {
        CLIMBA(roles::kFrameClimbAttribute, status);
    } else if (IPFCOM(type) != 0) {
        CLIMBM(roles::kFrameOwners, static_cast<int32_t>(roles::kFrameOwners.size()), status);
    }
    WSTRAM(transform, status);
    db_clear_error();
    return true;
}

// An element that cannot be reached keeps the matrix it had.
void send_structure_matrix(SegmentWords name, bool reached, const std::array<float, 12>& transform) {
    segment_debug::line("Transform segment Refno $S ", name[0], name[1]);
    if (!reached) return;
    set_segment_matrix(name, transform);
}

}  // namespace

void STRCRE(SegmentWords name, int32_t colour, int32_t translucency, bool edges) {
    const Trace trace("css/STRCRE");
    const ElementRef element = roles::element_of(name);
    segment_debug::line(" Create structure Refno $S ", element[0], element[1]);
    pelvane::GLGOTO(kStructuresParent);
    pelvane::GLDFSG(pelvane::kChildSegment, {name[0], name[1]});
    STRTRA(name);
    pelvane::GLSATT(pelvane::kAttributeColour, colour);
    pelvane::GLSATT(pelvane::kAttributeTranslucency, translucency);
    if (edges) pelvane::GLSATT(pelvane::kAttributeEdges, 1);
}

void STRTRA(SegmentWords name) {
    const Trace trace("css/STRTRA");
    std::array<float, 12> transform{};
    const bool reached = structure_frame(roles::element_of(name), transform);
    send_structure_matrix(name, reached, transform);
}

void structure_matrix_of_current(SegmentWords name, std::span<const int32_t, 2> self, int32_t type) {
    const Trace trace("css/STRTRA");
    std::array<float, 12> transform{};
    const ElementRef element = roles::element_of(name);
    const bool known = frame_memos_kept() && element == ElementRef{self[0], self[1]} &&
                       structure_frame_of_current(self, type, transform);
    const bool reached = known || structure_frame(element, transform);
    send_structure_matrix(name, reached, transform);
}

void COLREP(int32_t colour) {
    const Trace trace("css/COLREP");
    segment_debug::value_line(" Change colour to $S ", colour);
    pelvane::GLSATT(pelvane::kAttributeColour, colour);
}

}  // namespace krv
