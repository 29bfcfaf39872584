#pragma once
// Expressions compiled from command text: the trace harness starts the main
// grammar at an expression graph and the delivered steps go to the module's
// own actions; the finished stream is then taken with EXGTST.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "model/catalogue/unit_settings.h"

namespace krv::testing {

struct Compiled {
    std::vector<int32_t> words;
    int32_t type = 0;
    int32_t status = -1;
    std::string errors;
};

// The line parsed from the graph of the main grammar, then the expression
// last finished; what the engine reported for the line (its written report
// on "CPMES" and any alert), as the fixture's reported lines give it, in
// errors.
inline Compiled compile_text(TraceGrammar& grammar, const std::function<std::string()>& reported_lines,
                             std::string_view text, std::string_view graph = "EXPRG") {
    grammar.start_at(graph);
    install_trace_grammar(grammar, true);
    Compiled c;
    const std::string line = std::string(text) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    c.errors = reported_lines();
    std::array<int32_t, kCodeStreamWords> code{};
    EXGTST(code, c.type, c.status);
    if (c.status == 0) c.words.assign(code.begin(), code.begin() + code[0]);
    return c;
}

// Sets a STRING macro variable (kind 1) or array element (kind 2 with the
// index) by its name group; the engine's status.
inline int32_t set_macro_string(std::string_view name, std::string_view value, int32_t kind = 1, int32_t index = 0) {
    std::vector<int32_t> descriptor = {kind, index, static_cast<int32_t>(name.size())};
    for (const char c : name) descriptor.push_back(static_cast<unsigned char>(c));
    std::vector<int32_t> text = {static_cast<int32_t>(value.size())};
    for (const char c : value) text.push_back(static_cast<unsigned char>(c));
    int32_t status = -1;
    ZEKSNV(descriptor, text, status);
    return status;
}

class ExpressionText : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        MLAINI();
    }
    void TearDown() override {
        MLAINI();
        TypeWordTraceTest::TearDown();
    }
    Compiled compile(std::string_view text, std::string_view graph = "EXPRG") {
        return compile_text(grammar_, [this] { return reported_lines(); }, text, graph);
    }

    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

// Expressions compiled and then evaluated: the evaluator started afresh, and
// the distance and bore units a case may change put back afterwards.
class EvaluatedText : public ExpressionText {
protected:
    void SetUp() override {
        ExpressionText::SetUp();
        EXINI();
    }
    void TearDown() override {
        unit_settings() = UnitSettingsRecord{};
        ExpressionText::TearDown();
    }
};

}  // namespace krv::testing
