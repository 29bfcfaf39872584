// The rack router's command of the main grammar pinned through the trace
// harness: each clause's step after what it reads, the list steps that
// empty the list once, the directions and distances read before their
// step, and lines that lack what a clause needs.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

class RackGrammarTrace : public TypeWordTraceTest {};

TEST_F(RackGrammarTrace, EachClauseReachesItsStep) {
    expect_main_grammar_cases("", {
        {"RACKROUTE RACK /RACK1", "RACKO/1 <WORD>RACKROUTE <WORD>RACK GID/1 <NAME>/RACK1 ID/2 GID/2 RACKO/2 <NEWLINE>", ""},
        {"RACKR ADD /A /B LIST /C /D",
         "RACKO/1 <WORD>RACKR <WORD>ADD GID/1 <NAME>/A ID/2 GID/2 RACKO/3 GID/1 <NAME>/B ID/2 GID/2 RACKO/3 "
         "<WORD>LIST GID/1 <NAME>/C ID/2 GID/2 RACKO/5 GID/1 <NAME>/D ID/2 GID/2 RACKO/3 <NEWLINE>",
         ""},
        {"RACKROUTE SHIFT N BOTTOM D EXECUTE",
         "RACKO/1 <WORD>RACKROUTE <WORD>SHIFT DOPDIR/1 DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPDIR/3 RACKO/4 "
         "<WORD>BOTTOM DOPDIR/1 DOPBAS/1 <WORD>D DOPAX/6 DOPWRP/1 DOPBAS/3 DOPDIR/3 RACKO/7 <WORD>EXECUTE RACKO/6 "
         "<NEWLINE>",
         ""},
        {"RACKROUTE NOBOTTOM NOSHIFT LEFT RIGHT CENTRE EDGE NOEDGE",
         "RACKO/1 <WORD>RACKROUTE <WORD>NOBOTTOM RACKO/8 <WORD>NOSHIFT RACKO/9 <WORD>LEFT RACKO/10 <WORD>RIGHT "
         "RACKO/11 <WORD>CENTRE RACKO/12 <WORD>EDGE RACKO/15 <WORD>NOEDGE RACKO/16 <NEWLINE>",
         ""},
        {"RACKROUTE CLEARANCE 30 BCLEARANCE 25",
         "RACKO/1 <WORD>RACKROUTE <WORD>CLEARANCE EXPRR/1 VAL/1 <SDIGIT>30 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 RACKO/13 <WORD>BCLEARANCE EXPRR/1 VAL/1 <SDIGIT>25 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 RACKO/14 <NEWLINE>",
         ""},
        {"RACKROUTE RACK", "", "The command is not complete"},
        {"RACKROUTE CLEARANCE", "", "The command is not complete"},
        {"RACKROUTE SHIFT", "", "The command is not complete"},
        {"RACKROUTE CLEARANCE EDGE", "", "Command not recognised here"},
    });
}

}  // namespace
}  // namespace krv::testing
