// The PICK command pinned through the trace harness: each kind of pick with
// the variable set up first and the answer stored last, and the selection
// expression of a p-line pick taken after the variable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class PickCommandGrammarTrace : public TypeWordTraceTest {};

TEST_F(PickCommandGrammarTrace, EveryStep) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    std::vector<TraceCase> cases{
        {"PICK ELEMENT !r", "<WORD>PICK <WORD>ELEMENT <LOCALVAR>R VARID/1 VARID/5 PICK/1 PICK/5 PICK/4 <NEWLINE>", ""},
        {"PICK !r", "<WORD>PICK <LOCALVAR>R VARID/1 VARID/5 PICK/1 PICK/5 PICK/4 <NEWLINE>", ""},
        {"PICK PPOINT !p", "<WORD>PICK <WORD>PPOINT <LOCALVAR>P VARID/1 VARID/5 PICK/1 PICK/6 PICK/4 <NEWLINE>", ""},
        {"PICK PLINE !l", "<WORD>PICK <WORD>PLINE <LOCALVAR>L VARID/1 VARID/5 PICK/1 PICK/3 PICK/4 <NEWLINE>", ""},
        {"PICK PLINE WITH (TRUE) !l",
         "<WORD>PICK <WORD>PLINE <WORD>WITH EXPRL/1 <LPAREN> <WORD>TRUE EXCONS/1 <RPAREN> EXPRL/8 <LOCALVAR>L VARID/1 VARID/5 PICK/1 PICK/2 PICK/3 PICK/4 <NEWLINE>",
         ""},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
