// A code stream back to expression text: the interpreter's walk over the
// stream, each opcode turning the texts of its operands into one text with
// the brackets its priority asks for. Nothing is evaluated.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "language/expressions/code_stream.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/printer_stack.h"
#include "language/values/value_with_units.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

using PrinterTrace = RoutineTrace<kDatabaseAccessFlag, 2>;
namespace tp = text_priority;

constexpr int32_t kTooFewTexts = 453;

struct Piece {
    std::string text;
    int32_t priority = 0;
};

Piece pop() {
    Piece p;
    int32_t length = 0;
    EXPOTX(p.text, length, p.priority);
    return p;
}

void push(std::string text, int32_t priority) {
    if (text.size() > kPrinterTextCharacters) text.resize(kPrinterTextCharacters);
    EXPUTX(text, priority);
}

// The operand's text, in brackets when its priority is below the bound.
std::string operand_text(Piece p, int32_t below) {
    if (p.priority < below) EXBRA(p.text);
    return std::move(p.text);
}

// left op right: brackets round the left one below left_below, round the
// right one below right_below.
void binary(std::string_view op, int32_t priority, int32_t left_below, int32_t right_below) {
    Piece right = pop();
    Piece left = pop();
    if (printing_stopped()) return;
    push(operand_text(std::move(left), left_below) + std::string(op) + operand_text(std::move(right), right_below),
         priority);
}

void unary(std::string_view op, int32_t priority, int32_t below) {
    Piece operand = pop();
    if (printing_stopped()) return;
    push(std::string(op) + operand_text(std::move(operand), below), priority);
}

void between_text(std::string_view op) {
    Piece b = pop();
    Piece a = pop();
    Piece x = pop();
    if (printing_stopped()) return;
    push(operand_text(std::move(x), tp::kComparison) + std::string(op) + operand_text(std::move(a), tp::kComparison) +
             " AND " + operand_text(std::move(b), tp::kComparison),
         tp::kComparison);
}

// ---- Function forms ---------------------------------------------------------------

struct FunctionForm {
    int32_t code;
    int32_t operands;
};

constexpr auto kFunctionForms = std::to_array<FunctionForm>({
    {901, 1},  {902, 1},  {903, 1},  {904, 1},  {905, 1},  {906, 1},  {907, 2},  {1001, 1}, {1002, 2},
    {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}, {1007, 1}, {1008, 2}, {1009, 2}, {1010, 2}, {1011, 1},
    {1102, 1}, {1103, 1}, {1204, 1}, {1205, 1}, {1211, 1}, {1212, 1}, {1301, 1}, {1302, 1}, {1303, 1},
    {1304, 2}, {1305, 3}, {1306, 2}, {1307, 2}, {1308, 2}, {1310, 1}, {1311, 2}, {1312, 2}, {1313, 3},
    {1314, 1}, {1315, 2}, {1316, 3}, {1317, 2}, {1318, 3}, {1319, 4}, {1320, 1}, {1321, 2}, {1322, 3},
    {1323, 4}, {1324, 5}, {1325, 2}, {1326, 2}, {1401, 1}, {1402, 1}, {1403, 2}, {1404, 1}, {1406, 6},
    {1407, 2}, {1408, 3}, {1409, 1}, {1410, 1}, {1411, 1}, {1412, 2}, {1413, 1}, {1414, 2}, {1415, 1},
    {1416, 1}, {1417, 1},
});

int32_t function_operands(int32_t opcode) {
    if (opcode >= op::kBadref && opcode <= op::kValidReferenceArray) return 1;
    const auto* form = std::find_if(kFunctionForms.begin(), kFunctionForms.end(),
                                    [opcode](const FunctionForm& f) { return f.code == opcode; });
    return form == kFunctionForms.end() ? 0 : form->operands;
}

// NAME ( a , b ): nested MAX and MIN of their own kind print as one list.
void function_form(int32_t opcode, int32_t operands) {
    std::array<std::string, 6> texts;
    for (int32_t i = operands - 1; i >= 0; --i) texts[static_cast<std::size_t>(i)] = pop().text;
    if (printing_stopped()) return;
    const std::string name(find_opcode(opcode)->name);
    std::string text = opcode == op::kDistconvert ? name + "( " : name + " ( ";
    std::string& first = texts[0];
    if ((opcode == op::kMax || opcode == op::kMin) && first.starts_with(name + " ( ") && first.size() >= 8) {
        first = first.substr(6, first.size() - 8);
    }
    for (int32_t i = 0; i < operands; ++i) {
        if (i > 0) text += " , ";
        text += texts[static_cast<std::size_t>(i)];
    }
    push(text + " )", tp::kOperand);
}

// VVAL, VLOG and VTEXT of a variable, and of an element of an array
// variable; DEF and UNDEF of an element.
void variable_access(int32_t opcode) {
    if (opcode >= op::kVval && opcode <= op::kVtext) return unary(std::string(find_opcode(opcode)->name) + " ", tp::kOperand, 0);
    const int32_t operands = function_operands(opcode);
    if (operands > 0) return function_form(opcode, operands);
    Piece index = pop();
    Piece variable = pop();
    if (printing_stopped()) return;
    const std::string name(find_opcode(opcode)->name);
    if (opcode == op::kDefIndexed || opcode == op::kUndefIndexed) {
        return push(name + " ( " + variable.text + " ( " + index.text + " ))", tp::kOperand);
    }
    push(name + " " + variable.text + "(" + index.text + " )", tp::kOperand);
}

// ---- Set tests and stack operations -------------------------------------------------

void set_test(int32_t opcode) {
    switch (opcode) {
        case op::kInsetRealStart:
        case op::kInsetTextStart: {
            Piece x = pop();
            if (printing_stopped()) return;
            return push(operand_text(std::move(x), tp::kComparison) + " INSET ( ", tp::kComparison);
        }
        case op::kInsetRealMember:
        case op::kInsetTextMember: {
            Piece member = pop();
            Piece running = pop();
            if (printing_stopped()) return;
            return push(running.text + member.text + " , ", tp::kComparison);
        }
        default: {
            Piece running = pop();
            if (printing_stopped()) return;
            running.text.resize(running.text.size() >= 3 ? running.text.size() - 3 : 0);
            return push(running.text + " )", tp::kComparison);
        }
    }
}

void stack_operation(int32_t opcode) {
    if (opcode == op::kDuplicate) {
        Piece p = pop();
        if (printing_stopped()) return;
        push(p.text, p.priority);
        return push(p.text, p.priority);
    }
    if (opcode == op::kSwap) {
        Piece a = pop();
        Piece b = pop();
        if (printing_stopped()) return;
        push(a.text, a.priority);
        return push(b.text, b.priority);
    }
    if (printer_stack().count < 3) return stop_printing(kTooFewTexts);
    Piece a = pop();
    Piece b = pop();
    Piece c = pop();
    push(b.text, b.priority);
    push(a.text, a.priority);
    push(c.text, c.priority);
}

// ---- Constant operands ------------------------------------------------------------

void value_text(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> block;
    if (!stream_block(code, position, block)) return stop_printing(kDamagedEvaluation);
    position += static_cast<int32_t>(block.size());
    std::array<char, kPrinterTextCharacters> field{};
    int32_t length = 0;
    int32_t status = 0;
    VLRTXT(block, field, length, status);
    if (status != 0) return stop_printing(status);
    push(std::string(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, field.size()))),
         tp::kOperand);
}

// The characters as written in the source: quotes doubled, a multibyte
// language's characters in their escapes.
std::string quoted(std::span<const int32_t> characters) {
    std::array<int32_t, 2 * kPrinterTextCharacters> internal{};
    std::span<const int32_t> text = characters;
    if (multibyte_edition()) {
        text = std::span<const int32_t>(internal).first(static_cast<std::size_t>(CHMB6T(characters, internal)));
    }
    std::string doubled;
    for (const int32_t c : text) {
        const char ch = static_cast<char>(c & 0xFF);
        doubled += ch;
        if (ch == '\'') doubled += ch;
        if (doubled.size() > kPrinterTextCharacters) {
            doubled.clear();
            break;
        }
    }
    return "'" + doubled + "'";
}

void text_constant(std::span<const int32_t> code, int32_t& position) {
    int32_t n = 0;
    std::span<const int32_t> characters;
    if (!stream_word(code, position, n) || !stream_words(code, position + 1, n, characters)) {
        return stop_printing(kDamagedEvaluation);
    }
    position += 1 + n;
    push(quoted(characters), tp::kOperand);
}

void logical_constant(std::span<const int32_t> code, int32_t& position) {
    int32_t word = 0;
    if (!stream_word(code, position, word) || (word != kTrueWord && word != kFalseWord)) {
        return stop_printing(kDamagedEvaluation);
    }
    ++position;
    push(word == kTrueWord ? "true" : "false", tp::kOperand);
}

void variable_name(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> head;
    std::span<const int32_t> characters;
    if (!stream_words(code, position, 3, head) || head[2] < 0 ||
        !stream_words(code, position + 3, head[2], characters)) {
        return stop_printing(kDamagedEvaluation);
    }
    position += 3 + head[2];
    std::string name;
    for (const int32_t c : characters) name += static_cast<char>(c & 0xFF);
    if (head[0] == 2) name += "[" + std::to_string(head[1]) + "]";
    push(name, tp::kOperand);
}

void operand(std::span<const int32_t> code, int32_t& position, int32_t opcode) {
    switch (opcode) {
        case op::kValue: return value_text(code, position);
        case op::kText: return text_constant(code, position);
        case op::kLogical: return logical_constant(code, position);
        case op::kVariable: return variable_name(code, position);
        case op::kPi: return push("PI", tp::kOperand);
        default: return EXRTPD(code, position, opcode);
    }
}

void print_opcode(std::span<const int32_t> code, int32_t& position, int32_t opcode) {
    const int32_t family = opcode_family(opcode);
    if (family == 4) return binary(" EQ ", tp::kComparison, tp::kComparison, tp::kComparison);
    if (family == 5) return binary(" NEQ ", tp::kComparison, tp::kComparison, tp::kComparison);
    if (opcode < 100 || find_opcode(opcode) == nullptr) return stop_printing(kDamagedEvaluation);
    switch (family) {
        case 1:
        case 19: return operand(code, position, opcode);
        case 3:
            if (opcode == op::kNot) return unary("NOT ", tp::kNot, tp::kNot);
            if (opcode == op::kOr || opcode == op::kOrMixed || opcode == op::kOrReals) {
                return binary(" OR ", tp::kOr, tp::kOr, tp::kOr);
            }
            return binary(" AND ", tp::kAnd, tp::kAnd, tp::kAnd);
        case 6:
            if (opcode == op::kBetween) return between_text(" BETWEEN ");
            if (opcode == op::kStrictBetween) return between_text(" SBETWEEN ");
            return binary(" " + std::string(find_opcode(opcode)->name) + " ", tp::kComparison, tp::kComparison,
                          tp::kComparison);
        case 7: return set_test(opcode);
        case 8:
            switch (opcode) {
                case op::kNegate: return unary("- ", tp::kSum, tp::kSum + 1);
                case op::kPlus: return binary(" + ", tp::kSum, tp::kSum, tp::kSum);
                case op::kMinus: return binary(" - ", tp::kSum, tp::kSum, tp::kSum + 1);
                case op::kTimes: return binary(" * ", tp::kProduct, tp::kProduct, tp::kProduct);
                default: return binary(" / ", tp::kProduct, tp::kProduct, tp::kProduct + 1);
            }
        case 12: return variable_access(opcode);
        case 15: return stack_operation(opcode);
        default: break;
    }
    if (opcode == op::kConcatenate) return binary(" + ", tp::kOperand, 0, 0);
    if (opcode == op::kComp) {
        Piece right = pop();
        Piece left = pop();
        if (printing_stopped()) return;
        return push("COMP " + left.text + " OF " + right.text, tp::kOperand);
    }
    const int32_t operands = function_operands(opcode);
    if (operands == 0) return stop_printing(kDamagedEvaluation);
    function_form(opcode, operands);
}

}  // namespace

void EXRTXT(std::span<const int32_t> code, std::span<char> text, int32_t& used, int32_t& status) {
    const PrinterTrace trace("exprlib/EXRTXT");
    EvaluationStacksRecord& s = evaluation_stacks();
    // A trace of the evaluation about to run prints its stream first: the
    // printer must leave that evaluation's error word as it found it.
    const int32_t outer_error = s.error;
    s.error = 0;
    // A stream nested in an operand (a p-line's distance) is printed while
    // the outer one's texts are pending: they are set aside meanwhile.
    std::optional<PrinterStackRecord> outer;
    if (printer_stack().count > 0) outer = printer_stack();
    EXINIT();
    const std::span<const int32_t> stream = readable_stream(code);
    if (stream.empty()) stop_printing(kDamagedEvaluation);
    int32_t position = 3;
    while (s.error == 0) {
        int32_t opcode = 0;
        if (!stream_word(stream, position, opcode)) {
            stop_printing(kDamagedEvaluation);
            break;
        }
        ++position;
        print_opcode(stream, position, opcode);
        if (static_cast<std::size_t>(position) > stream.size()) break;
    }
    std::string whole;
    if (s.error == 0) {
        whole = pop().text;
        if (printer_stack().count != 0) stop_printing(kDamagedEvaluation);
    }
    status = s.error;
    s.error = outer_error;
    if (outer) printer_stack() = *outer;
    else EXINIT();
    std::fill(text.begin(), text.end(), ' ');
    used = 0;
    if (status != 0) return;
    EXBRA(whole);
    used = static_cast<int32_t>(std::min(whole.size(), std::min(text.size(), kPrinterTextCharacters)));
    std::copy_n(whole.begin(), used, text.begin());
}

}  // namespace krv
