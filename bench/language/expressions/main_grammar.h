#pragma once
// The main grammar compiled in a benchmark, so that a line can start at any
// of its graphs; the module's start of expressions and its command
// dispatcher set up to parse with it through the syntax routine given.
#include <fstream>
#include <memory>
#include <sstream>

#include "grammar_view.h"
#include "language/expressions/expression_start.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

inline std::unique_ptr<krv_tools::graphc::GrammarView> parse_with_main_grammar(void (*syntax)()) {
    std::ifstream in(KRV_MAIN_GRAMMAR, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto grammar = std::make_unique<krv_tools::graphc::GrammarView>(text.str(), "main.grm");
    krv::EXINI();
    krv::CISCIN();
    krv::CISMOD(syntax, krv::KRVACT);
    return grammar;
}
