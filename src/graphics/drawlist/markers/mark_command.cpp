// The MARK and UNMARK commands: markers put on, or taken off, the drawn
// elements of a selection.
#include <algorithm>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/add/compiled_selection.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// TAG runs one step of the command per call: step 3 empties the kept expression, step 4 reads a
// new one, step 2 unmarks, and any other value marks. The expression sits in a static record, so
// it lasts from the step that sets it until a later step 3 or 4 changes it; marking does not clear
// it. Both selection steps evaluate the compiled selection and pass its results one by one to
// MRKELE or UNMELE.
constexpr int32_t kSelectionModule = 2;
constexpr int32_t kAllNotMarked = 556;

// The text expression of the running MARK command (empty: the name).
struct MarkCommand {
    std::vector<int32_t> expression;
};

MarkCommand& mark_command() {
    static MarkCommand command;
    return command;
}

void take_expression(MarkCommand& command) {
    std::vector<int32_t> code(kCodeStreamWords);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    // The first code word serves as the length of the stream, and the rest of the buffer is
    // dropped. The lower bound of 1 matters: a count of 0 still leaves one word, so an expression
    // that was read never looks like the empty one that stands for the name.
    code.resize(static_cast<std::size_t>(std::clamp(code[0], 1, kCodeStreamWords)));
    command.expression = std::move(code);
}

// Each element of the evaluated selection, the current element kept.
template <typename Routine>
void for_each_selected(Routine routine) {
    const DB_StackGuard keep;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        routine(element, type);
    }
    db_clear_error();
}

void mark_selection(const MarkCommand& command) {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return LABORT();
    bool failed = false;
    // A plain "all" is refused here with a message, while unmark_selection accepts it and goes
    // straight to UNMALL without evaluating anything.
    if (plain_all(selection, failed)) return ERROR(kSelectionModule, kAllNotMarked, true);
    if (failed) return;
    int32_t status = 0;
    EVAATT(selection, false, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    for_each_selected([&](std::span<const int32_t, 2> element, int32_t type) {
        MRKELE(element, type, command.expression);
    });
}

// Unmarking goes on past what it cannot read: nothing it does can be
// half done.
void unmark_selection() {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return;
    bool failed = false;
    if (plain_all(selection, failed)) return UNMALL();
    if (failed) return;
    int32_t status = 0;
    EVAATT(selection, false, status);
    // Unlike marking, a failed evaluation only prints its message here, without LABORT.
    if (status != 0) return MOLMES(status);
    for_each_selected([](std::span<const int32_t, 2> element, int32_t type) { UNMELE(element, type); });
}

}  // namespace

void TAG(int32_t& step) {
    const Trace trace("markers/TAG");
    MarkCommand& command = mark_command();
    switch (step) {
        case 2: return unmark_selection();
        case 3: command.expression.clear(); return;
        case 4: return take_expression(command);
        default: return mark_selection(command);
    }
}

}  // namespace krv
