// The AUTOCOLOUR commands and their query pinned through the trace harness:
// the set chosen before each step, a rule's selection before its colour and
// its translucency before its edges, a move's two numbers in order.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Compiles the main grammar, installs it and checks, for each typed line, the exact sequence of
// words read and numbered steps run. The steps pass their work on through shared state, so their
// order matters as much as their presence: KRVCOL or EXPCOL must pick the set before any COLSEL
// step touches it. A query likewise picks its set before QCOLSL runs.
class ColourRulesGrammarTrace : public TypeWordTraceTest {};

TEST_F(ColourRulesGrammarTrace, RuleAndQuerySteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Stops the test here if the grammar did not compile, so no case is traced against it.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the typed line, the expected trace and the expected message. Rule numbers
    // are read as integers through INT/9, while colours and translucencies go through EXPRR, which
    // ends with step 5 for a bare number and step 9 for one in brackets. In a move, COLSEL/5 takes
    // the first number before TO is read, and COLSEL/6 takes the second. The last two cases expect
    // a message and no trace: EDGES cannot follow a selection without COLOUR, and a move needs its
    // target.
    std::vector<TraceCase> cases{
        {"AUTOCOLOUR ON",
         "<WORD>AUTOCOLOUR KRVCOL/2 <WORD>ON COLSEL/1 <NEWLINE>",
         ""},
        {"EXPORT AUTOC OFF",
         "<WORD>EXPORT <WORD>AUTOC EXPCOL/1 <WORD>OFF COLSEL/2 <NEWLINE>",
         ""},
        {"AUTOCOLOUR RESET",
         "<WORD>AUTOCOLOUR KRVCOL/2 <WORD>RESET COLSEL/3 <NEWLINE>",
         ""},
        {"AUTOCOLOUR DELETE 3",
         "<WORD>AUTOCOLOUR KRVCOL/2 <WORD>DELETE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 COLSEL/4 <NEWLINE>",
         ""},
        {"AUTOCOLOUR MOVE 2 TO 4",
         "<WORD>AUTOCOLOUR KRVCOL/2 <WORD>MOVE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 COLSEL/5 <WORD>TO VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 COLSEL/6 <NEWLINE>",
         ""},
        {"AUTOCOLOUR UPDATE ON",
         "<WORD>AUTOCOLOUR KRVCOL/2 <WORD>UPDATE <WORD>ON ONOFF/1 COLSEL/11 <NEWLINE>",
         ""},
        {"AUTOCOLOUR ALL EQUI COLOUR 3",
         "<WORD>AUTOCOLOUR KRVCOL/2 SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>724361 NOC/2 SELCLA/2 SELCLA/9 COLSEL/7 <WORD>COLOUR EXPRR/1 VAL/1 <SDIGIT>3 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 COLSEL/8 <NEWLINE>",
         ""},
        {"EXPORT AUTOCOLOUR ALL COLOUR (4) TRANSLUCENCY 20 EDGES ON",
         "<WORD>EXPORT <WORD>AUTOCOLOUR EXPCOL/1 SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 COLSEL/7 <WORD>COLOUR EXPRR/1 <LPAREN> VAL/1 <XDIGIT>4 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 <RPAREN> EXPRR/9 COLSEL/8 <WORD>TRANSLUCENCY EXPRR/1 VAL/1 <SDIGIT>20 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 COLSEL/9 <WORD>EDGES <WORD>ON ONOFF/1 COLSEL/10 <NEWLINE>",
         ""},
        {"Q AUTOCOLOUR",
         "<WORD>Q QUERY/1 <WORD>AUTOCOLOUR QKRVCL/2 QAUCL/1 QUERY/2 <NEWLINE>",
         ""},
        {"Q EXPORT AUTOCOLOUR",
         "<WORD>Q QUERY/1 <WORD>EXPORT <WORD>AUTOCOLOUR QEXPCL/1 QAUCL/1 QUERY/2 <NEWLINE>",
         ""},
        {"Q AUTOCOLOUR RULES",
         "<WORD>Q QUERY/1 <WORD>AUTOCOLOUR QKRVCL/2 <WORD>RULES QCOLSL/1 QCOLSL/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q EXPORT AUTOCOLOUR RULE 2",
         "<WORD>Q QUERY/1 <WORD>EXPORT <WORD>AUTOCOLOUR QEXPCL/1 <WORD>RULE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 QCOLSL/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q AUTOCOLOUR FOR /PUMP",
         "<WORD>Q QUERY/1 <WORD>AUTOCOLOUR QKRVCL/2 <WORD>FOR GID/1 <NAME>/PUMP ID/2 GID/2 QCOLSL/4 QCOLSL/5 QCOLSL/6 QCOLSL/7 QUERY/2 <NEWLINE>",
         ""},
        {"Q AUTOCOLOUR UPDATE",
         "<WORD>Q QUERY/1 <WORD>AUTOCOLOUR QKRVCL/2 <WORD>UPDATE QCOLSL/8 QUERY/2 <NEWLINE>",
         ""},
        {"AUTOCOLOUR ALL EQUI EDGES ON", "", "Command not recognised here"},
        {"AUTOCOLOUR MOVE 2", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
