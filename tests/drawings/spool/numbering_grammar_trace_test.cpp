// The PARTNUMBER command and its message query pinned through the trace
// harness: the start step first, the options before the element, the run
// last, and a removal recorded before the run that follows it.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class NumberingGrammarTrace : public TypeWordTraceTest {};

TEST_F(NumberingGrammarTrace, PartNumberingSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    std::vector<TraceCase> cases{
        {"PARTNUMBER /PNUM", "<WORD>PARTNUMBER PRTNU/1 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 PRTNU/7 <NEWLINE>", ""},
        {"PARTN NUMBER ALL DELIVERY /PNUM",
         "<WORD>PARTN PRTNU/1 <WORD>NUMBER PRTNU/2 <WORD>ALL PRTNU/9 <WORD>DELIVERY PRTNU/10 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 "
         "PRTNU/7 <NEWLINE>",
         ""},
        {"PARTNUMBER UPDATE /PNUM", "<WORD>PARTNUMBER PRTNU/1 <WORD>UPDATE PRTNU/3 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 PRTNU/7 <NEWLINE>", ""},
        {"PARTNUMBER RENUMBER /PNUM", "<WORD>PARTNUMBER PRTNU/1 <WORD>RENUMBER PRTNU/4 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 PRTNU/7 <NEWLINE>",
         ""},
        {"PARTNUMBER CHECK ALL /PNUM",
         "<WORD>PARTNUMBER PRTNU/1 <WORD>CHECK PRTNU/5 <WORD>ALL PRTNU/9 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 PRTNU/7 <NEWLINE>", ""},
        {"PARTNUMBER /PNUM REMOVE", "<WORD>PARTNUMBER PRTNU/1 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 <WORD>REMOVE PRTNU/8 <NEWLINE>", ""},
        {"PARTNUMBER /PNUM REMOVE AND NUMBER",
         "<WORD>PARTNUMBER PRTNU/1 GID/1 <NAME>/PNUM ID/2 GID/2 PRTNU/6 <WORD>REMOVE PRTNU/8 <WORD>AND <WORD>NUMBER PRTNU/7 <NEWLINE>", ""},
        {"Q PARTNUMBER", "<WORD>Q QUERY/1 <WORD>PARTNUMBER QPARTN/1 QUERY/2 <NEWLINE>", ""},
        {"Q PARTNUMBER 3", "<WORD>Q QUERY/1 <WORD>PARTNUMBER VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 QPARTN/2 QUERY/2 <NEWLINE>",
         ""},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
