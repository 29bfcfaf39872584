// The SPOOLNUMBER command of the main grammar through the trace harness: each
// mode, function and prefix step before the element's steps 5 and 11, and the
// removal or the run last.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class SpoolNumberingGrammarTrace : public TypeWordTraceTest {};

TEST_F(SpoolNumberingGrammarTrace, Steps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    std::vector<TraceCase> cases{
        {"SPOOLNUMBER /P2", "<WORD>SPOOLNUMBER GID/1 <NAME>/P2 ID/2 GID/2 SPLNU/5 SPLNU/11 SPLNU/7 <NEWLINE>", ""},
        {"SPOOLN NUMBER FULL /P2 PREFIX 'AB-'",
         "<WORD>SPOOLN <WORD>NUMBER SPLNU/1 <WORD>FULL SPLNU/10 GID/1 <NAME>/P2 ID/2 GID/2 SPLNU/5 SPLNU/11 "
         "<WORD>PREFIX <TEXT>AB- SPLNU/12 SPLNU/7 <NEWLINE>",
         ""},
        {"SPOOLN UPDATE MARKERS /P2",
         "<WORD>SPOOLN <WORD>UPDATE SPLNU/2 <WORD>MARKERS SPLNU/9 GID/1 <NAME>/P2 ID/2 GID/2 SPLNU/5 SPLNU/11 "
         "SPLNU/7 <NEWLINE>",
         ""},
        // A removal records its clearing instead of the run.
        {"SPOOLN RENUMBER MARK /P2 PREFIX OFF CLEAR",
         "<WORD>SPOOLN <WORD>RENUMBER SPLNU/3 <WORD>MARK SPLNU/8 GID/1 <NAME>/P2 ID/2 GID/2 SPLNU/5 SPLNU/11 "
         "<WORD>PREFIX <WORD>OFF SPLNU/13 <WORD>CLEAR SPLNU/6 <NEWLINE>",
         ""},
        {"SPOOLN CHECK /P2", "<WORD>SPOOLN <WORD>CHECK SPLNU/4 GID/1 <NAME>/P2 ID/2 GID/2 SPLNU/5 SPLNU/11 SPLNU/7 <NEWLINE>",
         ""},
        // MARKERS is given whole: a shorter word is neither function.
        {"SPOOLN MARKE /P2", "", "Command not recognised here"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
