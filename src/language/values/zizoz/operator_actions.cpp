// The operators and the built-in functions of expressions: each pops its
// operands and ends in a method of its first operand, whose result (or the
// leftmost error among the operands) it pushes.
#include <array>
#include <string>
#include <string_view>

#include "language/macro/macro_errors.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

using Operands = std::array<int32_t, kNxMostOperands>;

// The error routines take the length as a 32-bit integer beside the name.
int32_t name_length(std::string_view name) { return static_cast<int32_t>(name.size()); }

// The method on the first token with the others as arguments; a failure
// without a token is the missing method (or function) itself.
int32_t invoked(std::string_view method, std::span<const int32_t> tokens, bool function) {
    // A failed call that left a token returns that token as the result, so the error travels on
    // the stack like a value. A successful call may return 0.
    int32_t result = 0;
    const auto count = static_cast<int32_t>(tokens.size());
    if (ZEKMIN(method, tokens, count, result) == 1 || result != 0) return result;
    return function ? NXERNF(method, name_length(method), tokens, count)
                    : NXERNM(method, name_length(method), tokens, count);
}


// One row for each operator step, found at step - 1. operands is the number NXUNPK is asked to
// pop; -1 marks the list form, whose number is known only at run time.
struct OperatorStep {
    std::string_view method;
    int32_t operands;
};

// Steps 1 to 19 of the operators; 12 and 13 are their own.
constexpr std::array<OperatorStep, 19> kOperators{{
    {"OR", 2},  {"AND", 2}, {"NOT", 1},      {"EQ", 2},       {"NEQ", 2}, {"GEQ", 2},     {"LEQ", 2},
    {"GT", 2},  {"LT", 2},  {"BETWEEN", 3},  {"SBETWEEN", 3}, {"EQ", -1}, {"", 0},        {"UNARY -", 1},
    {"+", 2},   {"-", 2},   {"*", 2},        {"/", 2},        {"&", 2},
}};

// OR and AND with an operand that failed: the other may still decide.
int32_t decided_connective(std::span<const int32_t> tokens, int32_t error, bool conjunction) {
    // Finds the first operand that is not an ERROR. For FALSE AND error it is FALSE, which settles
    // the result as FALSE; for TRUE AND error the failed side would decide, so the error is
    // returned. If both failed, error is returned at once.
    std::size_t position = 0;
    while (position < tokens.size() && nx_type_name(tokens[position]) == "ERROR") ++position;
    if (position == tokens.size()) return error;
    const int32_t token = tokens[position];
    // The surviving operand must be a BOOLEAN, even though the other one has already failed.
    if (nx_type_name(token) != "BOOLEAN") return NXERR(2, 405);
    bool value = false;
    const std::string_view name = conjunction ? "AND" : "OR";
    if (!nx_boolean_value(token, value)) {
        return NXERUS(static_cast<int32_t>(position + 1), name, name_length(name));
    }
    if (!conjunction && value) return nx_new_boolean(true);
    if (conjunction && !value) return nx_new_boolean(false);
    return error;
}

// Tests whether the first operand equals one of those after it. The count of -1 lets NXUNPK supply
// the number, and the search stops at the first match. With a lone operand the loop does not run
// and the answer is FALSE.
int32_t listed_equality() {
    Operands tokens{};
    int32_t count = -1;
    int32_t error = 0;
    if (!NXUNPK(count, tokens, error)) return error;
    bool found = false;
    for (int32_t i = 1; i < count && !found; ++i) {
        bool equal = false;
        int32_t failure = 0;
        found = NXTKEQ(tokens[0], tokens[static_cast<std::size_t>(i)], equal, failure) && equal;
    }
    return nx_new_boolean(found);
}

// ---- Functions ------------------------------------------------------------------------------

constexpr std::array<std::string_view, 47> kFunctionNames{
    "SINE",      "COSINE",   "TANGENT",   "SQRT",      "ASIN",       "ACOS",    "ATAN",   "ATANT",
    "BOOLEAN",   "POWER",    "LOG",       "ALOG",      "ABS",        "INT",     "NINT",   "LENGTH",
    "REAL",      "MATCH",    "MAX",       "MIN",       "AFTER",      "BEFORE",  "STRING", "UPCASE",
    "LOWCASE",   "SUBSTRING", "",         "DEFINED",   "UNDEFINED",  "SIZE",    "DLENGTH", "DMATCH",
    "DSUBSTRING", "TRIM",    "MATCHWILD", "WIDTH",     "PART",       "SET",     "UNSET",  "ARRAY",
    "EMPTY",     "OCCURS",   "REPLACE",   "VTEXT",     "VVALUE",     "VLOGICAL", "SPLIT",
};

// Reduces any number of operands from left to right with a two-operand method. For MAX of 3, 7 and
// 5 it asks for (3, 7), then (7, 5), and returns 7. A single operand is returned without a method
// call.
int32_t folded(std::string_view name) {
    Operands tokens{};
    int32_t count = -1;
    int32_t error = 0;
    if (!NXUNPK(count, tokens, error)) return error;
    if (count == 0) {
        zek_set_message_name(1, name);
        return NXERR(2, 778);
    }
    int32_t running = tokens[0];
    for (int32_t i = 1; i < count; ++i) {
        const std::array<int32_t, 2> pair{running, tokens[static_cast<std::size_t>(i)]};
        int32_t result = 0;
        if (ZEKMIN(name, pair, 2, result) != 1) {
            return result != 0 ? result : NXERNF(name, name_length(name), pair, 2);
        }
        running = result;
    }
    return running;
}

// DEFINED's answer: 1 TRUE, 0 FALSE, or -1 with the error as the result.
int32_t definedness(int32_t& result) {
    Operands tokens{};
    int32_t count = -1;
    int32_t error = 0;
    const bool unpacked = NXUNPK(count, tokens, error);
    // NXUNPK has set count even when an operand failed, so the one-operand form can be recognised
    // before its error is judged.
    if (count == 1) {
        if (unpacked) return 1;
        if (NXUNDF(error)) return 0;
        result = error;
        return -1;
    }
    if (count != 2) {
        result = NXERR(2, 770);
        return -1;
    }
    const int32_t array = tokens[0];
    const int32_t index = tokens[1];
    // The index is examined before the array: a failed index is an error even when the array is
    // undefined, whereas an undefined array alone answers FALSE.
    if (nx_type_name(index) == "ERROR") {
        result = index;
        return -1;
    }
    if (nx_type_name(array) == "ERROR") {
        if (NXUNDF(array)) return 0;
        result = array;
        return -1;
    }
    int32_t element = 0;
    const std::array<int32_t, 2> arguments{array, index};
    // Success with token 0 means there is no element, hence FALSE. A failure with 0 becomes error
    // 757, and a failure with a token is FALSE only when NXUNDF accepts it.
    if (ZEKMIN("GETINDEXED", arguments, 2, element) == 1) return element != 0 ? 1 : 0;
    if (element == 0) {
        result = NXERR(2, 757);
        return -1;
    }
    if (NXUNDF(element)) return 0;
    result = element;
    return -1;
}

int32_t constructed() {
    Operands tokens{};
    int32_t count = -1;
    int32_t error = 0;
    const bool unpacked = NXUNPK(count, tokens, error);
    std::string type;
    // The type name lies beneath the operands, so it can be popped only after NXUNPK. It is popped
    // before the failure test so that it does not stay on the stack when an operand was bad.
    nx_string_value(ZEKPOP("EXPRSN"), type);
    if (!unpacked) return error;
    int32_t token = 0;
    ZEKCVV(" ", 1, type, static_cast<int32_t>(type.size()), false, tokens, count, token);
    return token;
}

int32_t current_word() {
    std::array<int32_t, kNxTextLimit> words{};
    // The length is capped at the buffer's size, so the copy below stays inside words. Each
    // integer of the word becomes one character.
    const int32_t length = std::min<int32_t>(TKWRDA(words), kNxTextLimit);
    return nx_new_string(std::string(words.begin(), words.begin() + length));
}

}  // namespace

void NXOP(int32_t& step) {
    const NxTrace trace("NXOP");
    if (step < 1 || step > static_cast<int32_t>(kOperators.size()) || step == 13) return nx_unknown_step();
    // Step 12 must leave before the span below is built, because its -1 would convert to a huge
    // size.
    if (step == 12) return nx_push(listed_equality());
    const OperatorStep& op = kOperators[static_cast<std::size_t>(step - 1)];
    Operands tokens{};
    int32_t count = op.operands;
    int32_t error = 0;
    // The span views tokens itself, so it shows what NXUNPK stores there afterwards.
    const std::span<const int32_t> operands(tokens.data(), static_cast<std::size_t>(op.operands));
    if (NXUNPK(count, tokens, error)) return nx_push(invoked(op.method, operands, false));
    // Only OR and AND can survive a failed operand; for the other steps the error is the result.
    if (step == 1 || step == 2) return nx_push(decided_connective(operands, error, step == 2));
    nx_push(error);
}

void NXFUNC(int32_t& step) {
    const NxTrace trace("NXFUNC");
    // Steps 48 and 49 have no entry among the 47 names, so they are handled before the table is
    // indexed.
    if (step < 1 || step > 49 || step == 27) return nx_unknown_step();
    if (step == 48) return nx_push(current_word());
    if (step == 49) return nx_push(constructed());
    const std::string_view name = kFunctionNames[static_cast<std::size_t>(step - 1)];
    switch (step) {
        // BOOLEAN, REAL, STRING and ARRAY push their own name as a STRING and pop no operands.
        case 9: case 17: case 23: case 40: return nx_push(nx_new_string(name));
        case 19: case 20: return nx_push(folded(name));
        case 28: case 29: {
            int32_t result = 0;
            const int32_t defined = definedness(result);
            if (defined < 0) return nx_push(result);
            // One comparison serves both steps. An undefined operand gives false == true, so
            // FALSE, for DEFINED (28), and false == false, so TRUE, for UNDEFINED (29).
            return nx_push(nx_new_boolean((defined == 1) == (step == 28)));
        }
        default: break;
    }
    Operands tokens{};
    int32_t count = -1;
    int32_t error = 0;
    if (!NXUNPK(count, tokens, error)) return nx_push(error);
    nx_push(invoked(name, std::span<const int32_t>(tokens.data(), static_cast<std::size_t>(count)), true));
}

}  // namespace krv
