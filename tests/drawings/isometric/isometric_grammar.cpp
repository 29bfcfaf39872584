/*
 * Compiles the isometric sub-mode's grammar, binds its action names to the real option, symbol,
 * query and expression routines, and runs command text through it for the tests. The grammar is
 * built on the first request and shared from then on, while each fixture object installs it for
 * itself before its first command. What a command raised, printed and reported comes back as one
 * string, so comparing it with "" checks that the command was silent.
 */
#include "isometric_grammar.h"

#include <memory>
#include <string>
#include <utility>

#include "database/project/backbone/core_actions.h"
#include "drawings/isometric/options/cut_back_rules.h"
#include "drawings/isometric/options/highlight_rules.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_command.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_query.h"
#include "language/expressions/compile_actions.h"
#include "language/macro/command_engine.h"
#include "language/macro/valact/value_actions.h"
#include "language/values/expression_actions.h"
#include "query/query_actions.h"

namespace krv::testing {

// The static owns the grammar until the program ends, so the reference stays valid across tests.
// If building it throws, the next call tries again.
const TraceGrammar& isometric_grammar() {
    static const std::unique_ptr<TraceGrammar> grammar = [] {
        const std::string main(KRV_MAIN_GRAMMAR);
        // The grammar file is looked for beside the main one: "a/b/main.grm" gives
        // "a/b/isometric.grm". With no slash, rfind returns npos, adding 1 wraps to 0, and the
        // bare file name is used.
        auto compiled =
            std::make_unique<TraceGrammar>(TraceGrammar::from_file(main.substr(0, main.rfind('/') + 1) + "isometric.grm"));
        for (auto [name, action] : std::initializer_list<std::pair<const char*, CommandAction>>{
                 {"OPTION", OPTION}, {"ISSQUE", ISSQUE}, {"QUERY", QUERY}, {"VAL", VAL}, {"ONOFF", ONOFF},
                 {"TXTPOS", TXTPOS}, {"RELTXT", RELTXT}, {"XYPOSN", XYPOSN}, {"CHSIZE", CHSIZE}, {"XYOFFS", XYOFFS},
                 {"TABDEF", TABDEF}, {"POSSIZ", POSSIZ}, {"SORTBY", SORTBY}, {"TABLDF", TABLDF}, {"QTXTP", QTXTP},
                 {"DIRECN", DIRECN}, {"OUTCOM", OUTCOM}, {"COMPON", COMPON}, {"QOUTC", QOUTC}, {"MATLTB", MATLTB},
                 {"DDPARA", DDPARA}, {"QDDPAR", QDDPAR}, {"SKEWBX", SKEWBX}, {"DIMENS", DIMENS}, {"DIMDST", DIMDST},
                 {"WELOPT", WELOPT}, {"ISRCMD", ISRCMD}, {"COORD", COORD}, {"QTALVR", QTALVR},
                 {"SYMBF", SYMBF}, {"QSYMB", QSYMB}, {"SKEYDF", SKEYDF}, {"SYMBL", SYMBL}, {"SKYDEL", SKYDEL},
                 {"HIGHLT", HIGHLT}, {"QHIGHL", QHIGHL}, {"VHIGHL", VHIGHL}, {"CUTBAK", CUTBAK}, {"QCTBAK", QCTBAK},
                 {"EXPRG", EXPRG}, {"VLEXUN", VLEXUN}, {"ZEKACT", ZEKACT}, {"NXEXP", NXEXP}, {"NXCONS", NXCONS},
                 {"NXARGS", NXARGS}, {"NXOP", NXOP}, {"NXFUNC", NXFUNC}, {"NXOBJ", NXOBJ}, {"NXASGN", NXASGN}}) {
            // Binding has to be finished here, because callers receive only a const reference.
            compiled->bind(name, action);
        }
        return compiled;
    }();
    return *grammar;
}

std::string IsometricCommandTest::command(std::string_view lines) {
    // GoogleTest makes a new fixture object for each test, so installed_ starts false each time
    // and later commands of the same test skip the install.
    if (!installed_) install(isometric_grammar());
    installed_ = true;
    std::string errors;
    // The newline ends the last line, so callers pass text without one and put "\n" only between
    // lines.
    run_commands(std::string(lines) + "\n", errors);
    return errors + printed_requests() + reported_lines();
}

}  // namespace krv::testing
