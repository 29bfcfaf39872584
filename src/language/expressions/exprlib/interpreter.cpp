// The interpreter: the stream's opcodes one after the other from word 3 to
// the end its word 1 gives, the constant operands here, the operators by
// family, and the operands of the model by the element-operand evaluator.
// A damaged stream (an opcode not in the table, an inline block that does
// not fit) stops it with 425 and leaves the stacks empty.
#include <array>
#include <string_view>

#include "language/expressions/code_stream.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "language/values/value_with_units.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

// Evaluates a compiled expression in postfix order: operands are pushed onto the shared evaluation
// stacks, and operators pop them and push their results. EXEVSK reads an opcode, steps past it and
// passes on the position, which each constant operand moves past its own words. The operand and
// operator helpers return nothing, so damage is reported through the error in the stacks record,
// which the loop tests before each opcode. After a good run the result is still on the stacks for
// the caller.
constexpr float kPi = 3.1415927f;

// The first error wins: one that is already set is not overwritten by the general code.
void damaged() {
    EvaluationStacksRecord& s = evaluation_stacks();
    if (s.error == 0) s.error = kDamagedEvaluation;
}

// 101: a number with its unit; feet and inches are inches here, and a
// number without a dimension is one given without a unit.
void value_operand(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> block;
    if (!stream_block(code, position, block)) return damaged();
    int32_t dimension = 0;
    float value = 0.0f;
    int32_t power = 0;
    int32_t status = 0;
    VLEVST(block, dimension, value, power, status);
    if (dimension == unit_code::kFeetInches) dimension = unit_code::kInches;
    if (dimension == unit_code::kPlain) dimension = unit_code::kGivenWithoutUnit;
    // A status from VLEVST is pushed with the value, not set as the error of the stacks, so this
    // routine does not end the evaluation for it.
    EXPURE(value, dimension, status);
    position += static_cast<int32_t>(block.size());
}

// 102 and 104: n characters, or the variable group of 3 + n words.
void text_operand(std::span<const int32_t> code, int32_t& position, int32_t header) {
    int32_t n = 0;
    std::span<const int32_t> words;
    // The count is the last header word. With header 1 and n = 5 it stands at position, the text
    // is the 5 words after it, and position moves by 6. With header 3 it stands at position + 2,
    // and all 8 words, header included, are pushed.
    if (!stream_word(code, position + header - 1, n) || n < 0 ||
        !stream_words(code, position + (header == 1 ? 1 : 0), n + (header == 1 ? 0 : header), words)) {
        return damaged();
    }
    EXPUTE(words, static_cast<int32_t>(words.size()), 0);
    position += n + header;
}

void logical_operand(std::span<const int32_t> code, int32_t& position) {
    int32_t word = 0;
    if (!stream_word(code, position, word) || (word != kTrueWord && word != kFalseWord)) return damaged();
    EXPULE(word == kTrueWord ? kTrueLogical : kFalseLogical, 0);
    ++position;
}

void run_operator(int32_t opcode) {
    // Families 1 and 19 do not come here, since EXEVSK takes them first. A family without a case,
    // such as 16, ends as damage.
    switch (opcode_family(opcode)) {
        case 3: return run_logical_operator(opcode);
        case 4:
        case 5:
        case 6: return run_comparison(opcode);
        case 7: return run_set_test(opcode);
        case 8: return run_arithmetic(opcode);
        case 9: return run_trigonometric(opcode);
        case 10: return run_numeric_function(opcode);
        case 11: return run_position_operation(opcode);
        case 12: return run_variable_access(opcode);
        case 13: return run_text_operator(opcode);
        case 14: return run_conversion(opcode);
        case 15: return run_stack_operation(opcode);
        case 18: return run_validity_test(opcode);
        default: return damaged();
    }
}

}  // namespace

void trace_expression_text(std::span<const int32_t> code) {
    if (trace_flag<kExpressionTextFlag>() <= 0) return;
    std::array<char, kCodeStreamWords> text{};
    int32_t used = 0;
    int32_t status = 0;
    EXRTXT(code, text, used, status);
    // When EXRTXT fails or gives no characters the heading is still traced, with an empty text.
    // The cap keeps the view inside the array.
    const std::size_t shown = status == 0 && used > 0 ? static_cast<std::size_t>(std::min(used, kCodeStreamWords)) : 0;
    MTRTXT("The expression evaluated is:", std::string_view(text.data(), shown), true);
}

void EXEVSK(std::span<const int32_t> code, int32_t context, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("exprlib/EXEVSK");
    trace_expression_text(code);
    const std::span<const int32_t> stream = readable_stream(code);
    EvaluationStacksRecord& s = evaluation_stacks();
    int32_t position = 3;
    bool not_simple = false;
    int32_t list = 0;
    if (stream.empty()) damaged();
    // An error already in the record on entry keeps the loop from running and is returned as the
    // status.
    while (s.error == 0) {
        int32_t opcode = 0;
        if (!stream_word(stream, position, opcode)) {
            damaged();
            break;
        }
        ++position;
        if (find_opcode(opcode) == nullptr) {
            damaged();
        } else if (opcode_family(opcode) == 1) {
            switch (opcode) {
                case op::kValue: value_operand(stream, position); break;
                case op::kText: text_operand(stream, position, 1); break;
                case op::kLogical: logical_operand(stream, position); break;
                case op::kVariable: text_operand(stream, position, 3); break;
                case op::kPi: EXPURE(kPi, unit_code::kPlain, 0); break;
                default: EXEVPD(stream, position, opcode, context, list, not_simple); break;
            }
        } else if (opcode_family(opcode) == 19) {
            // Operators and family 19 make the expression not simple. The constants leave the flag
            // alone, and for the other operands of family 1 it is passed to EXEVPD.
            not_simple = true;
            EXEVPD(stream, position, opcode, context, list, not_simple);
        } else {
            not_simple = true;
            run_operator(opcode);
        }
        // Words count from 1, so in a stream of 7 words position 8 is the regular end. Testing
        // here, after an opcode, means that a stream ending before its first opcode counts as
        // damaged.
        if (static_cast<std::size_t>(position) > stream.size()) break;
    }
    // The error is copied out before EXINIE empties the stacks, so the caller still receives it.
    status = s.error;
    if (status != 0) EXINIE();
    keep_operand_list(list, not_simple);
}

}  // namespace krv
