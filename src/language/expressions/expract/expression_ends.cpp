// The begin and end of an expression. The begin saves what the expression
// must give back to an outer one on the save stack; each end does the work
// of its step (a lone literal, or the test of the result type), writes the
// stream's length and restores the outer expression's status and type stack.
#include <array>

#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/operand_types.h"
#include "language/expressions/save_stack.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

// Carries one expression from step 1 of EXPRG to the one later step that closes it. The words
// compiled in between go into the shared compile buffer from c.next on, and their types onto the
// type stack. The close sets c.next back to the start of the stream, so the finished stream lies
// where the next words will be appended: EXGTST has to fetch it before anything else is compiled.
// An inner expression can run through the same steps while an outer one is still open.
constexpr int32_t kNotAResult = 447;
constexpr int32_t kNotAText = 402;
constexpr int32_t kNotALogical = 403;

// The pushes must mirror the pops of end_expression, which take next, status and top. Top and next
// share one tag, so only the order tells them apart. All three come before the room check, so the
// end finds its entries even when the buffer is full.
void begin_expression() {
    CompileStateRecord& c = compile_state();
    if (trace_flag<kExpressionTestFlag>() == 1) MLAINI();
    ATPUSH(c.top, kExpressionStartTag);
    ATPUSH(c.status, kExpressionStatusTag);
    ATPUSH(c.next, kExpressionStartTag);
    c.status = 0;
    EXINIE();
    if (c.next + 1 > kCodeStreamWords) {
        compile_error(kBufferFull);
        return;
    }
    // The word at c.next is kept for the length. With c.next at 1 the kind goes into word 2 and
    // c.next becomes 3; five more words bring it to 8, and the end writes 8 - 1 = 7 into word 1.
    c.buffer[static_cast<std::size_t>(c.next + 1)] = kExpressionStreamKind;
    c.next += 2;
}

int32_t popped(int32_t tag, bool& found) {
    int32_t value = 0;
    int32_t status = 0;
    ATPOP(value, tag, status);
    found = status == 0;
    if (!found) MOLMES(status);
    return value;
}

void end_expression() {
    CompileStateRecord& c = compile_state();
    bool found = false;
    const int32_t start = popped(kExpressionStartTag, found);
    if (found && start >= 1 && start <= c.next && start <= kCodeStreamWords) {
        c.buffer[static_cast<std::size_t>(start)] = c.next - start;
        c.next = start;
        // Must come before the pop of the outer status below, which overwrites c.status.
        c.finished = c.status;
    } else {
        c.finished = kNothingFinished;
    }
    const int32_t status = popped(kExpressionStatusTag, found);
    if (found) c.status = status;
    const int32_t top = popped(kExpressionStartTag, found);
    if (found && top >= 1 && top <= kTypeStackEntries + 1) c.top = top;
}

}  // namespace

// The text literal of the current token, in a multibyte project as its
// character codes.
void append_text_literal() {
    std::array<int32_t, kNumberCharacters> text{};
    int32_t length = std::min(TKNUMA(text), kNumberCharacters);
    if (UQMBYT() > 0) {
        std::array<int32_t, kNumberCharacters> codes{};
        length = CHMBT6(std::span<const int32_t>(text).first(static_cast<std::size_t>(length)), codes);
        text = codes;
    }
    // A text takes two words more than its characters: three characters make the opcode, a 3 and
    // three words. In a multibyte project the length is the number of codes, not of the token's
    // words.
    EXBOS1(op::kText);
    EXBOS1(length);
    EXBOST(text, length);
}

void append_logical(bool value) {
    EXBOS1(op::kLogical);
    EXBOS1(value ? kTrueWord : kFalseWord);
}

void EXPRG(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXPRG");
    CompileStateRecord& c = compile_state();
    if (step < 1 || step > 10) return unknown_compile_step();
    if (step == 1) {
        begin_expression();
        return;
    }
    // An error already recorded is kept, so the first one is what c.finished reports.
    const auto require = [&c](bool fits, int32_t error) {
        if (c.status == 0 && !fits) c.status = error;
    };
    const int32_t top = operand_type(0);
    switch (step) {
        case 2:
            append_text_literal();
            push_operand_type(operand::kText);
            break;
        case 3:
        case 4:
            append_logical(step == 3);
            push_operand_type(operand::kLogical);
            break;
        case 5:
            append_value_record();
            push_operand_type(operand::kReal);
            break;
        case 6:
            require(top == 1 || top == 2 || top == 3 || top == 4 || (top >= 6 && top <= 8) || (top >= 10 && top <= 13),
                    kNotAResult);
            break;
        case 7:
            require(top == operand::kText, kNotAText);
            break;
        case 8:
            // A real passes too, because EXGELG makes a logical of it by comparing it with zero.
            require(top == operand::kLogical || top == operand::kReal, kNotALogical);
            break;
        case 9:
            require(top == operand::kReal, kResultNotReal);
            break;
        case 10:
            if (c.status == 0) {
                EXBOS1(op::kWord);
                EXBOS1(TKWRDH());
                push_operand_type(operand::kReal);
            }
            break;
        default:
            break;
    }
    end_expression();
}

}  // namespace krv
