// The DETAIL command's grammar pinned through the trace harness: the steps
// each form of the command delivers, in order, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>

#include "command_trace.h"

namespace krv::testing {
namespace detail_grammar_cases {

class DetailGrammarTrace : public TypeWordTraceTest {};

TEST_F(DetailGrammarTrace, EveryStepOfTheCommand) {
    const std::string main(KRV_MAIN_GRAMMAR);
    TraceGrammar grammar = TraceGrammar::from_file(main.substr(0, main.rfind('/') + 1) + "isometric.grm");
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The lists made anew (5) for a run that goes on to the drawing program
    // (2) or stops at the transfer file (3); the end of the line runs it (10).
    const std::string head = "<WORD>DETAIL DETAIL/1 DETAIL/2 DETAIL/4 DETAIL/5 DETAIL/9 ";
    auto num = [](const char* digits) { return std::string("VAL/1 <SDIGIT>") + digits + " VAL/5 VAL/8 INT/9 "; };
    expect_cases({
        {"DETAIL", head + "DETAIL/10 <NEWLINE>", ""},
        {"DETAIL CHECK /P1 REMOVE /P1/B1",
         "<WORD>DETAIL DETAIL/1 <WORD>CHECK DETAIL/3 DETAIL/4 DETAIL/5 DETAIL/9 GID/1 <NAME>/P1 ID/2 GID/2 DETAIL/31 "
         "<WORD>REMOVE GID/1 <NAME>/P1/B1 ID/2 GID/2 DETAIL/41 DETAIL/10 <NEWLINE>",
         ""},
        // Each label value is taken by the step right behind it, before the
        // element it labels.
        {"DETAIL LABEL A 3 /P1 LABEL B ONE /P2 LABEL A NUMBER 12 VALUE 8 /P3 LABEL B 'X' /P4",
         head + "<WORD>LABEL <WORD>A DETAIL/32 " + num("3") + "DETAIL/34 GID/1 <NAME>/P1 ID/2 GID/2 DETAIL/31 " +
             "<WORD>LABEL <WORD>B DETAIL/33 <WORD>ONE DETAIL/35 GID/1 <NAME>/P2 ID/2 GID/2 DETAIL/31 " +
             "<WORD>LABEL <WORD>A DETAIL/32 <WORD>NUMBER " + num("12") + "DETAIL/36 <WORD>VALUE " + num("8") +
             "DETAIL/38 GID/1 <NAME>/P3 ID/2 GID/2 DETAIL/31 <WORD>LABEL <WORD>B DETAIL/33 <TEXT>X DETAIL/37 " +
             "GID/1 <NAME>/P4 ID/2 GID/2 DETAIL/31 DETAIL/10 <NEWLINE>",
         ""},
        {"DETAIL REMOVE LABEL A 3 /P1 REMOVE LABEL B ONE /P2 REMOVE LABEL A NUMBER 2 VALUE 1 /P3 "
         "REMOVE LABEL B 'Y' /P4 REMOVE CLEAR",
         head + "<WORD>REMOVE <WORD>LABEL <WORD>A DETAIL/42 " + num("3") + "DETAIL/44 GID/1 <NAME>/P1 ID/2 GID/2 " +
             "DETAIL/41 <WORD>REMOVE <WORD>LABEL <WORD>B DETAIL/43 <WORD>ONE DETAIL/45 GID/1 <NAME>/P2 ID/2 GID/2 " +
             "DETAIL/41 <WORD>REMOVE <WORD>LABEL <WORD>A DETAIL/42 <WORD>NUMBER " + num("2") + "DETAIL/46 " +
             "<WORD>VALUE " + num("1") + "DETAIL/48 GID/1 <NAME>/P3 ID/2 GID/2 DETAIL/41 <WORD>REMOVE " +
             "<WORD>LABEL <WORD>B DETAIL/43 <TEXT>Y DETAIL/47 GID/1 <NAME>/P4 ID/2 GID/2 DETAIL/41 " +
             "<WORD>REMOVE <WORD>CLEAR DETAIL/49 DETAIL/10 <NEWLINE>",
         ""},
        {"DETAIL SYSTEM 'S1' TRIM 'T1' DRAWING /D1",
         head + "<WORD>SYSTEM <TEXT>S1 DETAIL/11 <WORD>TRIM <TEXT>T1 DETAIL/12 <WORD>DRAWING GID/1 <NAME>/D1 " +
             "ID/2 GID/2 DETAIL/18 DETAIL/10 <NEWLINE>",
         ""},
        // The bolt report: settings (51, 52, 54), the positions (55, 56),
        // the elements (53), the run (57).
        {"DETAIL BOLTREPORT POSITIONS ON /P1 POSITIONS OFF",
         "<WORD>DETAIL DETAIL/1 <WORD>BOLTREPORT DETAIL/51 DETAIL/52 DETAIL/54 <WORD>POSITIONS <WORD>ON DETAIL/56 "
         "GID/1 <NAME>/P1 ID/2 GID/2 DETAIL/53 <WORD>POSITIONS <WORD>OFF DETAIL/55 DETAIL/57 <NEWLINE>",
         ""},
        // Its own file (58) and layout (59 narrow, 60 wide) come before the
        // elements.
        {"DETAIL BOLTREPORT FILE /%MUVOWK%/b.txt NARROW /P1",
         "<WORD>DETAIL DETAIL/1 <WORD>BOLTREPORT DETAIL/51 DETAIL/52 DETAIL/54 <WORD>FILE <NAME>/%MUVOWK%/b.txt "
         "DETAIL/58 <WORD>NARROW DETAIL/59 GID/1 <NAME>/P1 ID/2 GID/2 DETAIL/53 DETAIL/57 <NEWLINE>",
         ""},
        {"DETAIL BOLTREPORT WIDE /P1",
         "<WORD>DETAIL DETAIL/1 <WORD>BOLTREPORT DETAIL/51 DETAIL/52 DETAIL/54 <WORD>WIDE DETAIL/60 "
         "GID/1 <NAME>/P1 ID/2 GID/2 DETAIL/53 DETAIL/57 <NEWLINE>",
         ""},
        {"DETAIL LABEL C 3 /P1", "", "Command not recognised here"},
        {"DETAIL REMOVE", "", "The command is not complete"},
    });
}

}  // namespace detail_grammar_cases
}  // namespace krv::testing
