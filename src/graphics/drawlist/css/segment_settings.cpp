// Opening, deleting, placing and recolouring the segments of elements.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_module_table.h"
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

constexpr int32_t kModuleS = 'S';
constexpr int32_t kOwnColour = 0;

// Opens the segment and sets one attribute, when the segment exists.
void set_when_present(SegmentWords name, int32_t attribute, int32_t value) {
    // The segment stays open after the attribute is set, so a caller that goes on to define
    // children must open its own place again.
    const pelvane::SegmentName segment{name[0], name[1]};
    if (pelvane::GLXIST(segment) != 1) return;
    pelvane::GLGOTO(segment);
    pelvane::GLSATT(attribute, value);
}

// Whether the current element c lies inside the element of the name.
bool inside_coloured(const ElementRef& named, const ElementRef& c) {
    // In this module the named element may stand for another one, and the test is then made
    // against that one, which counts as inside itself. Without such a reference the ordinary test
    // below decides.
    if (current_module_code() == kModuleS) {
        ElementRef stands_for{};
        int32_t status = 0;
        GATRF1(named, 0, roles::kColouredFor, stands_for, status);
        // The status is a local copy, so clearing the database error here does not lose it for the
        // test that follows.
        db_clear_error();
        if (status == 0 && !is_null_reference(stands_for)) return stands_for == c || ISANCE(stands_for, c);
    }
    // Every element recoloured as it is updated is current: its own chain.
    return named == c ? current_inside_itself(c) : ISANCE(named, c);
}

}  // namespace

void SEGOPN(SegmentWords name, bool& found) {
    const Trace trace("css/SEGOPN");
    segment_debug::line(" Navigating to segment Refno $S ", name[0], name[1]);
    const pelvane::SegmentName segment{name[0], name[1]};
    // When the segment is missing, the open segment stays the one it was, so callers check the
    // flag before they rely on the move.
    found = pelvane::GLXIST(segment) == 1;
    if (found) pelvane::GLGOTO(segment);
}

void SEGDEL(SegmentWords name) {
    const Trace trace("css/SEGDEL");
    segment_debug::line(" Delete segment Refno $S ", name[0], name[1]);
    const pelvane::SegmentName segment{name[0], name[1]};
    if (pelvane::GLXIST(segment) == 1) pelvane::GLDELE(segment);
}

void SEGTRA(SegmentWords name) {
    const Trace trace("css/SEGTRA");
    segment_debug::line(" Transform segment Refno $S ", name[0], name[1]);
    // Type and transform both come from the current element, while the name only picks the segment
    // that gets the matrix. The caller therefore makes the named element current first.
    const int32_t type = current_element_type();
    std::array<float, 12> transform{};
    // The tests run in this order, so a type that satisfies both takes the first transform; the
    // last branch serves every type that satisfies neither.
    if (INCOMP(type) != 0) {
        LVTRAM(2, transform);
    } else if (IPFCOM(type) != 0) {
        int32_t status = 0;
        GPFSTR(transform, status);
    } else {
        LVTRAM(1, transform);
    }
    db_clear_error();
    set_segment_matrix(name, transform);
}

void SEGLOL(SegmentWords name) {
    const Trace trace("css/SEGLOL");
    segment_debug::line("Lowlight segment Refno $S ", name[0], name[1]);
    set_when_present(name, pelvane::kAttributeColour, kOwnColour);
}

void SEGHIL(SegmentWords name) {
    const Trace trace("css/SEGHIL");
    segment_debug::line("Highlight segment Refno $S ", name[0], name[1]);
    set_when_present(name, pelvane::kAttributeColour, kHighlightColour);
}

namespace {

void colour_segment(SegmentWords name, int32_t colour, const ElementRef& current) {
    segment_debug::line("Change segment Refno $S ", name[0], name[1], segment_debug::Setting{" to colour $S ", colour});
    // The named segment is coloured first and the current one reset after it. With (12, 7) named,
    // colour 5 and (12, 9) current inside it, (12, 7) gets 5 and (12, 9) gets 0. In the reverse
    // order, a current element that is itself the named one would keep the new colour.
    set_when_present(name, pelvane::kAttributeColour, colour);
    if (is_null_reference(current) || !inside_coloured({name[0], name[1]}, current)) return;
    // The setter below makes the same test; made here too, it keeps the lowlight line from being
    // written for a segment that is not there.
    if (pelvane::GLXIST({current[0], current[1]}) != 1) return;
    segment_debug::line("Lowlight segment Refno $S ", current[0], current[1]);
    set_when_present(current, pelvane::kAttributeColour, kOwnColour);
}

}  // namespace

void SEGCOL(SegmentWords name, int32_t colour) {
    const Trace trace("css/SEGCOL");
    colour_segment(name, colour, current_reference());
}

// Traced under the same routine name as SEGCOL, so a trace does not tell the two apart. The words
// passed must be those of the element that is really current, as the test for lying inside may
// follow the current element's own chain.
void colour_segment_with_current(SegmentWords name, int32_t colour, SegmentWords current) {
    const Trace trace("css/SEGCOL");
    colour_segment(name, colour, {current[0], current[1]});
}

void SEGTRN(SegmentWords name, int32_t level) {
    const Trace trace("css/SEGTRN");
    const DB_StackGuard keep;
    // The move is needed because the type is read from the current element. A tube-piece name such
    // as (-12, 7) leads to element (12, 7); if that cannot be reached, nothing is written or set.
    if (!go_to_reference(roles::element_of(name))) return;
    std::array<int32_t, 2> target{name[0], name[1]};
    // For a type drawn by its tube piece, (12, 7) becomes (-12, 7). The debug line comes after
    // this choice and so shows the segment addressed, even when it does not exist.
    if (type_roles::is(roles::kDrawnByTubeType, current_element_type())) target[0] = -target[0];
    segment_debug::line("Change segment Refno $S ", target[0], target[1],
                        segment_debug::Setting{" to translucency $S ", level});
    set_when_present(target, pelvane::kAttributeTranslucency, level);
}

}  // namespace krv
