// The connect and head-offset commands of the main grammar pinned through
// the trace harness: the mark's steps before the operand that reads it, the
// operand before the executing step, and the one operand step of each form.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class ConnectGrammarTrace : public TypeWordTraceTest {};

// Each case gives an input line, the grammar steps and tokens expected in order, and the expected
// error message, which is empty for an accepted line.
TEST_F(ConnectGrammarTrace, OperandsBeforeTheExecution) {
    // Reads the main grammar itself, so a changed rule or step number there fails this test.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The CONNS step follows from the operands. After a first point or pin (CONNS/1) come 2 for a
    // point of an element, 3 for an element and 4 for PREV or NEXT. Without a first operand they
    // are 5 for a point, 6 for an element and 7 for PREV. NEXT is the odd one: on its own it is
    // read as an ordinary element and ends in CONNS/6, but after P2 it ends in CONNS/4. ORIENTATE
    // closes with CONNE/3 in place of CONNE/4. A bare CONNECT expects an empty trace, without even
    // CONNE/1.
    std::vector<TraceCase> cases{
        {"CONNECT TO PREVIOUS", "CONNE/1 <WORD>CONNECT <WORD>TO <WORD>PREVIOUS CONNS/7 CONNE/4 <NEWLINE>", ""},
        {"CONN FORCE TO PREV", "CONNE/1 <WORD>CONN <WORD>FORCE CONNE/2 <WORD>TO <WORD>PREV CONNS/7 CONNE/4 <NEWLINE>",
         ""},
        {"CONNECT TO /N1", "CONNE/1 <WORD>CONNECT <WORD>TO GID/1 <NAME>/N1 ID/2 GID/2 CONNS/6 CONNE/4 <NEWLINE>", ""},
        {"CONNECT TO NEXT",
         "CONNE/1 <WORD>CONNECT <WORD>TO GID/1 <WORD>NEXT NEXT/4 GID/2 CONNS/6 CONNE/4 <NEWLINE>", ""},
        {"CONNECT TO P1 OF /N1",
         "CONNE/1 <WORD>CONNECT <WORD>TO DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 <WORD>OF GID/1 <NAME>/N1 ID/2 GID/2 PPID/10 PPOI/2 DEMARK/2 "
         "CONNS/5 CONNE/4 <NEWLINE>",
         ""},
        {"CONNECT P1 TO P2 OF /EL2",
         "CONNE/1 <WORD>CONNECT DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 PPOI/2 DEMARK/2 CONNS/1 <WORD>TO DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9 PPID/8 <WORD>OF GID/1 <NAME>/EL2 ID/2 GID/2 "
         "PPID/10 PPOI/2 DEMARK/2 CONNS/2 CONNE/4 <NEWLINE>",
         ""},
        {"CONNECT P2 TO /EL2",
         "CONNE/1 <WORD>CONNECT DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9 PPID/8 PPOI/2 DEMARK/2 CONNS/1 <WORD>TO GID/1 <NAME>/EL2 ID/2 GID/2 CONNS/3 "
         "CONNE/4 <NEWLINE>",
         ""},
        {"CONNECT P1 TO PREV",
         "CONNE/1 <WORD>CONNECT DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 PPOI/2 DEMARK/2 CONNS/1 <WORD>TO <WORD>PREV CONNS/4 CONNE/4 <NEWLINE>", ""},
        {"CONNECT P2 TO NEXT",
         "CONNE/1 <WORD>CONNECT DEMARK/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9 PPID/8 PPOI/2 DEMARK/2 CONNS/1 <WORD>TO <WORD>NEXT CONNS/4 CONNE/4 <NEWLINE>", ""},
        {"CONNECT TO PREV ORIENTATE Y IS E",
         "CONNE/1 <WORD>CONNECT <WORD>TO <WORD>PREV CONNS/7 <WORD>ORIENTATE ORI/1 DOPDIR/1 DOPBAS/1 <WORD>Y DOPAX/3 "
         "DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 ORI/2 <WORD>IS ORI/3 DOPDIR/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 "
         "DOPDIR/3 BDIR/1 ORI/4 CONNE/3 <NEWLINE>",
         ""},
        {"CONNECT PIN 3 TO /N1",
         "CONNE/1 <WORD>CONNECT DEMARK/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 DEMARK/3 CONNS/1 <WORD>TO "
         "GID/1 <NAME>/N1 ID/2 GID/2 CONNS/3 CONNE/4 <NEWLINE>",
         ""},
        {"HOFFSET 75",
         "HOFFS/1 <WORD>HOFFSET EXPRR/1 VAL/1 <SDIGIT>75 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 HOFFS/2 "
         "<NEWLINE>",
         ""},
        {"CONNECT", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
