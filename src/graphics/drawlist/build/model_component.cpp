// The model of one element: its representation level and line style, its
// geometry, then its p-points, p-lines and axes.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/position_flags.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = drawlist_names;

// Stands in for a configured level where the type is not bound to one.
constexpr int32_t kEveryLevel = -1;
constexpr int32_t kSolidLineStyle = 1;
constexpr int32_t kDashedLineStyle = 2;
constexpr int32_t kNegativeLineStyle = 3;

// The level of the type; false for a type never modelled.
bool representation_level(int32_t type, int32_t& level) {
    // The order of the tests matters: a type in several classes takes the level of the first that
    // matches. When the answer is false, level is left untouched and the caller must not use it.
    const RepresentationSettings& settings = representation_settings();
    if (type == names::kNozzleLikeType) {
        level = settings.level_n;
    } else if (names::is_one_of(names::kNeverModelledTypes, type)) {
        return false;
    } else if (IPCOMP(type) != 0 || IHCOMP(type) != 0) {
        level = settings.level_p;
    } else if (IFCOMP(type) != 0 || IPFCOM(type) != 0) {
        level = settings.level_s;
    } else if (IGMCOM(type) != 0 || INGCOM(type) != 0) {
        level = settings.level_p;
    } else if (IPLCOM(type) != 0 || IG2COM(type) != 0 || IFICOM(type) != 0 || IJOCOM(type) != 0 ||
               IPRCOM(type) != 0) {
        level = settings.level_s;
    } else if (ICOCOM(type) != 0) {
        level = kEveryLevel;
    } else {
        level = settings.level_g;
    }
    return true;
}

int32_t line_style(int32_t type) {
    int32_t style = kSolidLineStyle;
    if (type == names::kStraightSectionType || type == names::kSweptSectionType) {
        std::array<int32_t, 2> specification{};
        // A specification that cannot be read counts as a null one, so both give the dashed style.
        const bool read = read_reference(names::kSpecificationReference, specification);
        style = !read || is_null_reference(specification) ? kDashedLineStyle : kSolidLineStyle;
    } else if (names::is_one_of(names::kLineStyleTwoTypes, type)) {
        style = kDashedLineStyle;
    } else if (INCOMP(type) != 0) {
        style = kNegativeLineStyle;
    } else {
        int32_t positioned = 0;
        int32_t oriented = 0;
        // Reads the current element, so the caller must already have moved to it. Only bit 0 of
        // each flag counts, and both must be set for a solid line: positioned 3 with oriented 2
        // gives dashed, since 2 & 1 is 0.
        POFLG(positioned, oriented);
        style = (positioned & 1) != 0 && (oriented & 1) != 0 ? kSolidLineStyle : kDashedLineStyle;
    }
    // Applied last, so that it overrides whichever branch was taken above.
    return type == names::kForcedLineStyleTwoType ? kDashedLineStyle : style;
}

}  // namespace

// Moves to the element, finds its level and style, and passes both to ELMODL. An element that
// cannot be reached, or whose type is never modelled, ends the routine before anything is built.
void MODCMP(std::span<const int32_t, 2> element, int32_t mode, int32_t export_argument) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/MODCMP");
    // Taken before the move below, which changes the current element that the type, specification
    // and position reads depend on.
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return;
    const int32_t type = current_element_type();
    int32_t level = 0;
    if (!representation_level(type, level)) return;
    // Bit 0 of mode asks for drawing, so 1 and 3 draw. Mode 2 builds the geometry with the solid
    // style, skips the style's database reads and adds no p-points, p-lines or axes.
    const bool drawing = (mode & 1) != 0;
    const int32_t style = drawing ? line_style(type) : kSolidLineStyle;
    ELMODL(mode, type, level, style, export_argument);
    if (!drawing) return;
    PPDRAX(type, level);
    PLDRAX(element, type);
    DPDRAX(element, type, level);
}

}  // namespace krv
