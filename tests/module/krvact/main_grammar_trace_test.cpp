// The main grammar's own graphs (the root, numbers and units) pinned through
// the trace harness: each line's decoded list or its error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class MainGrammarTrace : public CommandTraceTest {};

TEST_F(MainGrammarTrace, UnitsCommands) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"UNITS MM", "SETUN/1 <WORD>UNITS <WORD>MM SETUN/1 SETUN/4 SETUN/5 <NEWLINE>", ""},
        {"UNI DIST FINCH", "SETUN/1 <WORD>UNI <WORD>DIST <WORD>FINCH SETUN/3 SETUN/5 <NEWLINE>", ""},
        {"UNITS BORE IN", "SETUN/1 <WORD>UNITS <WORD>BORE <WORD>IN SETUN/2 SETUN/4 <NEWLINE>", ""},
        {"UNITS DEFAULT", "SETUN/1 <WORD>UNITS <WORD>DEFAULT SETUN/7 <NEWLINE>", ""},
        {"UN MM", "", "Command not recognised here"},
        {"UNITS FEET", "", "Command not recognised here"},
    });
}

TEST_F(MainGrammarTrace, NumbersFromANamedGraph) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("VLEXUN");
    install(grammar);
    expect_cases({
        {" 12 MM", "VAL/1 <SDIGIT>12 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 <WORD>MM VLEXUN/6", ""},
        {" 1.5", "VAL/1 <SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11", ""},
        {" -.5 FT", "VAL/1 <MINUSPT> VAL/2 <XDIGIT>5 VAL/7 VAL/8 VLEXUN/1 VLEXUN/2 <WORD>FT VLEXUN/9", ""},
        {" 3' 6 1/2", "VAL/1 <SFEET>3 VAL/3 <SDIGIT>6 VAL/4 <SFRACT>1,2 VAL/10 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11", ""},
        {" 3/4 SQ 'CUBITS'", "VAL/1 <SFRACT>3,4 VAL/6 VAL/8 VLEXUN/1 VLEXUN/2 <WORD>SQ VLEXUN/4 <TEXT>CUBITS VLEXUN/10", ""},
    });
    // Each step knows its routine and where the grammar writes it.
    const TraceRun r = run(" 7");
    ASSERT_FALSE(r.decoded.empty());
    EXPECT_EQ(r.decoded[0].routine, "VAL");
    EXPECT_GT(r.decoded[0].line, 0);
}

}  // namespace
}  // namespace krv::testing
