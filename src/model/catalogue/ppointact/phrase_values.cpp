// The last phrase taken and evaluated at once, for the commands that want
// the p-point or p-line itself rather than a stream.
#include <array>

#include "language/values/pline_operands.h"
#include "language/values/ppoint_operands.h"
#include "model/catalogue/ppoint_results.h"
#include "module/current_element.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void PPGTPP(int32_t& number, std::span<int32_t, 2> element, int32_t& type, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("ppointact/PPGTPP");
    std::array<int32_t, kPpointCodeWords> block{};
    int32_t kind = 0;
    PPGTST(block, kind, status);
    if (status != 0) return;
    int32_t qualifier = 0;
    int32_t attribute = 0;
    PPEVST(block, (CETUBI() & 1) != 0, number, qualifier, element, type, attribute, status);
}

void PPGTL2(std::span<int32_t, kPlineRequestWords> request, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("ppointact/PPGTL2");
    std::array<int32_t, kPpointCodeWords> block{};
    int32_t kind = 0;
    PPGTST(block, kind, status);
    if (status != 0) return;
    PLEVST(block, request, status);
}

}  // namespace krv
