// The UNDO and REDO commands over the undo manager: undo and redo by a
// count, whole or not at all, marks named and unnamed, clearing, and the
// close of the current step.
#include <algorithm>
#include <array>
#include <cstdint>

#include "database/objects/undo/undo_entries.h"
#include "module/current_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kLongestMark = 256;

int32_t& step_count() {
    static int32_t count = 1;
    return count;
}

// An undo may have removed or moved the current element.
void answered(int32_t result) {
    if (result == 0) UMERR();
    IDGOCE();
}

// Takes count steps one way; when one fails, the ones taken are taken
// back, so the model is as it was before the command.
void step_through(int32_t (*forward)(), int32_t (*back)()) {
    const int32_t count = step_count();
    for (int32_t i = 0; i < count; ++i) {
        if (forward() != 0) continue;
        UMERR();
        for (int32_t j = 0; j < i; ++j) back();
        break;
    }
    IDGOCE();
}

}  // namespace

void DBUNDO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/DBUNDO");
    switch (step) {
        case 2: return answered(UMMARK());
        case 3: return answered(UMCLRA());
        case 4: return answered(UMDISC());
        case 5: step_count() = TKVALI(); return;
        case 6: step_count() = 1; return;
        case 7: return step_through(UMUNDO, UMREDO);
        case 8: return step_through(UMREDO, UMUNDO);
        case 9: UMEND(); return;
        default: {
            std::array<int32_t, kLongestMark> text{};
            const int32_t length = std::clamp(TKNUMA(text), 0, kLongestMark);
            return answered(UMMRKT(text, length));
        }
    }
}

}  // namespace krv
