// The catalogue display command, which shows one catalogue element in the
// catalogue picture, and the compatibility answer of two connection types.
#include <array>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/project/command_abort.h"
#include "drawings/isometric/compatibility_table.h"
#include "graphics/drawlist/draw_list.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// Steps the catalogue picture through a change of element and, separately, answers whether two
// connection types match.
constexpr int32_t kGraphicsModeBit = 1;

}  // namespace

void KRVCA(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/KRVCA");
    if (step == 2) {
        // Step 2 only repaints, and only while the graphics bit of QRYMOD is set; the other steps
        // go on to identify an element.
        if ((QRYMOD() & kGraphicsModeBit) != 0) REPALL();
        return;
    }
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) return LABORT();
    // Both exits come before REMALL, so a command that can't show its element returns with the
    // draw list untouched.
    if (ICCOMP(type) == 0) return;
    REMALL();
    static_cast<void>(ADDELE(element, kDefaultDrawColour, 0, 0));
}

int32_t CMPTBL(int32_t type1, int32_t type2) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/CMPTBL");
    int32_t result = 0;
    int32_t status = 0;
    GTCOCO(type1, type2, result, status);
    // Status alone decides the answer, and result is not read.
    return status == 0 ? kCompatibleWord : kIncompatibleWord;
}

}  // namespace krv
