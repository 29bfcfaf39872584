// The positioning commands of the main grammar pinned through the trace
// harness: the order in which their steps reach the actions, the start of
// the state first and the writing step last.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Test fixture for positioning commands: it adds to the shared word-trace fixture only the
// shorthand that keeps numbers in the expected traces readable.
class PositioningGrammarTrace : public TypeWordTraceTest {
protected:
    // Expands each NUM item of an expected trace into the run of steps the grammar takes for a
    // number in an expression, with the digits in place of the $. NUM500 thus stands for EXPRR/1
    // VAL/1 <SDIGIT>500 VAL/5 and so on to EXPRR/5. A number read by another rule must be spelled
    // out: the p-point number in PPOINT 1 has no EXPRR or VLEXUN steps and ends in INT/9.
    static std::string numbers(std::string items) {
        return expand_numbers(std::move(items), "EXPRR/1 VAL/1 <SDIGIT>$ VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5");
    }
};

// Every complete command here opens with POSIT/1, but the closing step depends on its form:
// POSIT/2 after the ABSOL steps of AT and PPOINT, POSIT/3 after the RELAT step of BY and MOVE,
// POSIT/4 after BOTOP/3 for MOVE D TO BOTTOM. A change to the grammar that reorders, adds or drops
// a step has to be matched in these strings.
TEST_F(PositioningGrammarTrace, EachCommandStartsTheStateAndWritesLast) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Stops the test here if the grammar did not compile, so that a grammar error is not reported
    // as a string of wrong traces.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The moving point is found before the position is read, the entry
    // offset taken off after it.
    std::vector<TraceCase> cases{
        {"AT E 1000 N 500 WRT /VESSEL",
         numbers("POSIT/1 ABSOL/4 <WORD>AT DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 NUM1000 DOPBAS/2 <WORD>N DOPAX/3 "
                 "NUM500 DOPBAS/2 <WORD>WRT GID/1 <NAME>/VESSEL ID/2 GID/2 DOPWRP/2 DOPFRM/1 DOPBAS/4 DOPPOS/3 "
                 "BPOS/1 ABSOL/1 ABSOL/5 POSIT/2 <NEWLINE>"),
         ""},
        {"BY N 500",
         numbers("POSIT/1 <WORD>BY DOPPOS/1 DOPBAS/1 <WORD>N DOPAX/3 NUM500 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 "
                 "DOPPOS/3 DEBYPS/1 RELAT/1 POSIT/3 <NEWLINE>"),
         ""},
        {"MOVE N DISTANCE 200",
         numbers("POSIT/1 <WORD>MOVE DOPDIR/1 DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 RELMO/1 "
                 "<WORD>DISTANCE RELMO/6 PLANE/1 NUM200 DIST/2 RELMO/7 RELAT/2 POSIT/3 <NEWLINE>"),
         ""},
        {"MOVE E THROUGH E 6000",
         numbers("POSIT/1 <WORD>MOVE DOPDIR/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 RELMO/1 "
                 "<WORD>THROUGH RELMO/6 PLANE/1 DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 NUM6000 DOPBAS/2 DOPWRP/1 "
                 "DOPFRM/1 DOPBAS/4 DOPPOS/3 THPOS/1 THPLA/1 RELMO/7 RELAT/2 POSIT/3 <NEWLINE>"),
         ""},
        {"MOVE S CLEARANCE 50 FROM /SHELL",
         numbers("POSIT/1 <WORD>MOVE DOPDIR/1 DOPBAS/1 <WORD>S DOPAX/4 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 RELMO/1 "
                 "<WORD>CLEARANCE RELMO/6 PLANE/1 PLANC/1 NUM50 PLANC/2 <WORD>FROM REPLA/1 GID/1 <NAME>/SHELL "
                 "ID/2 GID/2 REPLA/2 PLANC/3 RELMO/7 RELAT/2 POSIT/3 <NEWLINE>"),
         ""},
        {"MOVE D TO BOTTOM DISTANCE 10",
         numbers("POSIT/1 <WORD>MOVE DOPDIR/1 DOPBAS/1 <WORD>D DOPAX/6 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 BOTOP/1 "
                 "<WORD>TO <WORD>BOTTOM PLANF/1 POLAR/1 <WORD>DISTANCE NUM10 BOTOP/2 BOTOP/3 POSIT/4 <NEWLINE>"),
         ""},
        {"PPOINT 1 AT E 100",
         numbers("POSIT/1 ABSOL/4 DEMARK/1 PPOI/1 <WORD>PPOINT PPID/6 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 "
                 "PPOI/2 DEMARK/2 PPPOS/1 <WORD>AT DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 NUM100 DOPBAS/2 DOPWRP/1 "
                 "DOPFRM/1 DOPBAS/4 DOPPOS/3 THPOS/1 PPPOS/2 ABSOL/2 POSIT/2 <NEWLINE>"),
         ""},
        {"MOVE N", "", "The command is not complete"},
        {"MOVE N TO", "", "The command is not complete"},
    };
    // Each case holds the typed line, its expected trace and its expected message. Complete
    // commands expect an empty message; the two that break off, MOVE N and MOVE N TO, give an
    // empty trace and the message instead.
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
