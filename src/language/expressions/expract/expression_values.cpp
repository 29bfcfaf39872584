// The expression last finished handed out: its stream as it stands in the
// compile buffer, or evaluated at once as a real, a length in millimetres, a
// text or a logical for the action that reads it.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/project/command_abort.h"
#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/operand_types.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {


// Fetches the finished stream with EXGTST into a local copy, then evaluates that copy with the
// entry for the wanted kind. Since the compile state is only read, the same expression can be
// fetched again until new words are compiled over it. EXGTST and EXGERE hand their status to the
// caller, while EXGERU, EXGETX, EXGELG and SETVAL abort the command and report the message
// themselves.
bool failed(int32_t status) {
    if (status == 0) return false;
    LABORT();
    MOLMES(status);
    return true;
}

bool shown_in_inches(int32_t unit) { return unit == unit_code::kInches || unit == unit_code::kFeetInches; }

}  // namespace

void EXGTST(std::span<int32_t> code, int32_t& type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXGTST");
    const CompileStateRecord& c = compile_state();
    if (c.finished != 0) {
        status = c.finished;
        return;
    }
    // The stream begins at c.next because end_expression moved it back there. A length below 2
    // cannot hold the length and kind words; with c.next at 1 and a length of 7 the last word is 1
    // + 7 - 1 = 7, which must still lie in the buffer.
    const int32_t length = c.next >= 1 && c.next <= kCodeStreamWords ? c.buffer[static_cast<std::size_t>(c.next)] : 0;
    if (length < 2 || c.next + length - 1 > kCodeStreamWords) {
        status = kNothingFinished;
        return;
    }
    if (static_cast<std::size_t>(length) > code.size()) {
        status = kStackFull;
        return;
    }
    const auto from = c.buffer.begin() + c.next;
    std::copy(from, from + length, code.begin());
    // By now c.top is back at the value saved at the begin, and the type is read from that slot.
    // With c.top one past the last entry there is no slot, and the type is 0.
    type = c.top >= 1 && c.top <= kTypeStackEntries ? c.types[static_cast<std::size_t>(c.top)] : 0;
    status = 0;
    trace_expression_text(code.first(static_cast<std::size_t>(length)));
}

void EXGERE(float& value, int32_t& dimension, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXGERE");
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    EXGTST(code, type, status);
    if (status != 0) return;
    // Tested before evaluation, so an expression of another type is never run here.
    if (type != operand::kReal) {
        status = kResultNotReal;
        return;
    }
    EXEVRE(code, false, value, dimension, status);
}

bool EXGERU(int32_t unit_kind, float& value) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXGERU");
    int32_t dimension = 0;
    int32_t status = 0;
    EXGERE(value, dimension, status);
    if (failed(status)) return false;
    // Only a value whose dimension is a length is converted, and only for the kind whose own unit
    // is in inches: DIST looks at the length unit, BORE at the bore unit. Feet-inches takes the
    // same factor, so 2 becomes 50.8 in either; for another kind the value stays as evaluated.
    if (dimension == unit_code::kLength) {
        const bool distance = unit_kind == name_code("DIST") && shown_in_inches(current_length_unit());
        const bool bore = unit_kind == name_code("BORE") && shown_in_inches(current_bore_unit());
        if (distance || bore) value *= unit_code::kMillimetresPerInch;
    }
    return true;
}

bool EXGETX(std::span<int32_t> text, int32_t& length) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXGETX");
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    // The type is not tested here: EXEVTX itself answers 425 when the result is no text, and 428
    // when the text does not fit.
    if (status == 0) EXEVTX(code, false, text, length, status);
    return !failed(status);
}

bool EXGELG(int32_t& logical) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXGELG");
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status == 0) {
        if (type == operand::kLogical) {
            EXEVLG(code, false, logical, status);
        } else {
            float value = 0.0f;
            int32_t dimension = 0;
            EXEVRE(code, false, value, dimension, status);
            // Assigned whatever the status is, so the caller may use logical only when the return
            // value is true.
            logical = value != 0.0f ? kTrueLogical : kFalseLogical;
        }
    }
    return !failed(status);
}

void SETVAL(int32_t& /*step*/) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/SETVAL");
    float value = 0.0f;
    int32_t dimension = 0;
    int32_t status = 0;
    EXGERE(value, dimension, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    // Unlike EXGERU this converts for every length unit but millimetres and never looks at the
    // bore unit. On failure the return above leaves TKSSTV uncalled.
    if (dimension == unit_code::kLength && current_length_unit() != unit_code::kMillimetres) {
        value *= unit_code::kMillimetresPerInch;
    }
    TKSSTV(value);
}

}  // namespace krv
