// BLOCK objects: an expression kept as text and evaluated on request, once or
// for every element of an array, by running it as a hidden command whose
// value the expression actions leave in the result register.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/block_expressions.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"
#include "module/krvact/action_gate.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"

namespace krv {
namespace {

// The hidden command and the room its line leaves for the expression: the
// line keeps within the 256 characters a command line holds.
constexpr std::string_view kEvaluationWord = "VOSKEVALBLCK";
constexpr std::size_t kExpressionLimit = 243;
constexpr std::size_t kTypeNameLimit = 64;
constexpr std::string_view kIndexName = "EVALINDEX";

std::string evaluation_line(std::string_view expression) {
    std::string line(kEvaluationWord);
    line += ' ';
    line += expression.substr(0, kExpressionLimit);
    return line;
}

// The block's expression text; false when the member has no value.
bool block_expression(int32_t block, std::string& text) {
    const int32_t member = ZEKGSM(block, "EXPRESSION");
    return member != 0 && nx_string_value(member, text);
}

// The local index variable of an array's evaluation, gone on every way out.
class IndexVariable {
public:
    IndexVariable()
        : token_(ZEKCV(kIndexName, static_cast<int32_t>(kIndexName.size()), "REAL", 4, false)) {}
    ~IndexVariable() {
        if (const int32_t token = ZEKGTK(kIndexName, static_cast<int32_t>(kIndexName.size()), false)) {
            ZEKDVT(token);
        }
    }
    IndexVariable(const IndexVariable&) = delete;
    IndexVariable& operator=(const IndexVariable&) = delete;
    int32_t token() const { return token_; }

private:
    int32_t token_;
};

}  // namespace

int32_t compile_block_expression(std::string_view expression) {
    // The line is read from the root, whatever command the caller's own line
    // is part of (a form's definition, say); that command's parse and line
    // come back afterwards.
    const CiInterpreter asking_state = ci_interpreter();
    const CiLineBuffer asking_line = ci_line_buffer();
    ci_restart_at_root();
    const int32_t flags = SACTFL(QACTFL() | kActionsOffBit);
    const int32_t failure = CIEXEC(evaluation_line(expression));
    SACTFL(flags);
    ci_interpreter() = asking_state;
    ci_line_buffer() = asking_line;
    return failure;
}

int32_t NXBLCK(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXBLCK");
    if (tokens.empty()) return 0;
    // The constructor fills its own object; BLOCK of a STRING makes one.
    const bool constructing = nx_type_name(tokens[0]) == "BLOCK";
    const int32_t text = constructing ? (tokens.size() > 1 ? tokens[1] : 0) : tokens[0];
    const int32_t block = constructing ? tokens[0] : nx_new_unset("BLOCK");
    if (const int32_t member = ZEKGSM(block, "EXPRESSION"); member != 0 && text != 0) ZEKCPV(member, text);
    return block;
}

int32_t NXBKEV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXBKEV");
    if (tokens.empty()) return 0;
    std::string expected = "ANY";
    if (tokens.size() > 1) {
        if (!nx_string_value(tokens[1], expected)) return NXERUS(2, "EVALUATE", 8);
        expected.resize(std::min(expected.size(), kTypeNameLimit));
        if (zek_trimmed(expected) != "ANY" && !ZEKSDX(zek_trimmed(expected))) {
            zek_set_message_name(1, zek_trimmed(expected));
            return NXERR(2, 767);
        }
    }
    std::string expression;
    if (!block_expression(tokens[0], expression) || expression.empty()) return NXERUS(1, "EVALUATE", 8);
    if (const int32_t failure = CIEXEC(evaluation_line(expression)); failure != 0) return failure;
    int32_t result = 0;
    std::string actual;
    NXGRES(zek_trimmed(expected), result, actual);
    return result;
}

int32_t NXAREV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXAREV");
    if (tokens.empty()) return 0;
    const int32_t array = tokens[0];
    if (ZEKGET(array, 0) != 0) return NXERR(2, 772);
    std::string expression;
    if (tokens.size() < 2 || !block_expression(tokens[1], expression)) return NXERUS(2, "Evaluate", 8);
    const std::string line = evaluation_line(expression);
    const IndexVariable index_variable;
    const int32_t results = nx_new_unset("ARRAY");
    int32_t index = 0;
    int32_t element = 0;
    for (bool restart = true; ZEKNAI(array, restart, true, index, element); restart = false) {
        if (nx_type_name(element) == "UNTYPED") continue;
        ZEKSRV(index_variable.token(), index);
        if (const int32_t failure = CIEXEC(line); failure != 0) return failure;
        int32_t value = 0;
        std::string actual;
        if (!NXGRES("ANY", value, actual)) return value;
        if (actual == "UNDEFINEDRESULT") continue;
        const int32_t copy = nx_new_unset(actual);
        int32_t failure = 0;
        if (!ZEKCPV(copy, value)) {
            zek_set_message_name(1, actual + "=" + actual);
            return NXERR(2, 761);
        }
        if (!ZEKRCE(results, index, copy, failure)) return failure;
    }
    return results;
}

bool NXINVK(std::string_view name, int32_t name_length, std::span<const int32_t> tokens, int32_t count,
            std::string_view type_name, int32_t type_length, int32_t& result) {
    const NxTrace trace("NXINVK");
    const std::string_view method = zek_trimmed(name.substr(0, static_cast<std::size_t>(std::max(name_length, 0))));
    const std::string_view type =
        zek_trimmed(type_name.substr(0, static_cast<std::size_t>(std::max(type_length, 0))));
    result = 0;
    if (ZEKMIN(method, tokens, count, result) != 1) return false;
    if (result != 0 && nx_type_name(result) == type) return true;
    zek_set_message_name(1, std::string(method) + "/" + std::string(type));
    result = NXERR(2, 783);
    return false;
}

}  // namespace krv
