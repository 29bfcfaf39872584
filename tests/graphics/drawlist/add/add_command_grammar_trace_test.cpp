// ADD and REMOVE pinned through the trace harness: the command started
// first, every selection phrase evaluated before the colour, the
// translucency read before the elements are added with or without edges.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// It adds nothing to its base and gives these cases a suite name of their own.
class AddCommandGrammarTrace : public TypeWordTraceTest {};

TEST_F(AddCommandGrammarTrace, AddAndRemoveSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // A grammar that did not compile ends the test here, before it is installed.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the typed line, the expected trace and the expected message; the unfinished
    // line at the end expects an empty trace. Optional parts show as a swap of actions: without
    // COLOUR, ADREM/15 is followed by ADREM/16, while COLOUR 5 puts its own reading and ADREM/17
    // there. ADREM/18 ends an ADD that names no translucency; after ADREM/19 has taken one, the
    // end is ADREM/20 with EDGES or ADREM/21 without.
    std::vector<TraceCase> cases{
        {"ADD /VESSEL",
         "<WORD>ADD ADREM/1 SELATT/1 GID/1 <NAME>/VESSEL ID/2 GID/2 SELCLA/1 SELCLA/9 ADREM/15 ADREM/16 ADREM/18 <NEWLINE>",
         ""},
        {"ADD /VESSEL /PUMP COLOUR 5",
         "<WORD>ADD ADREM/1 SELATT/1 GID/1 <NAME>/VESSEL ID/2 GID/2 SELCLA/1 SELCLA/9 GID/1 <NAME>/PUMP ID/2 GID/2 SELCLA/1 SELCLA/9 ADREM/15 <WORD>COLOUR VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 COLNO/1 ADREM/17 ADREM/18 <NEWLINE>",
         ""},
        {"ADD ALL EQUI TRANSLUCENCY 99 EDGES ON",
         "<WORD>ADD ADREM/1 SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>724361 NOC/2 SELCLA/2 SELCLA/9 ADREM/15 ADREM/16 <WORD>TRANSLUCENCY VAL/1 <SDIGIT>99 VAL/5 VAL/8 INT/9 ADREM/19 <WORD>EDGES <WORD>ON ONOFF/1 ADREM/20 <NEWLINE>",
         ""},
        {"ADD /PUMP TRANSLUCENCY 20",
         "<WORD>ADD ADREM/1 SELATT/1 GID/1 <NAME>/PUMP ID/2 GID/2 SELCLA/1 SELCLA/9 ADREM/15 ADREM/16 <WORD>TRANSLUCENCY VAL/1 <SDIGIT>20 VAL/5 VAL/8 INT/9 ADREM/19 ADREM/21 <NEWLINE>",
         ""},
        {"ADD SPCOMPONENT /A1-NOZZ-100",
         "<WORD>ADD ADREM/1 <WORD>SPCOMPONENT GID/1 <NAME>/A1-NOZZ-100 ID/2 GID/2 ADREM/8 <NEWLINE>",
         ""},
        {"ADD SPCO /A1-NOZZ-100 COLOUR 3",
         "<WORD>ADD ADREM/1 <WORD>SPCO GID/1 <NAME>/A1-NOZZ-100 ID/2 GID/2 <WORD>COLOUR VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 COLNO/1 ADREM/7 <NEWLINE>",
         ""},
        {"REMOVE /VESSEL",
         "<WORD>REMOVE ADREM/1 SELATT/1 GID/1 <NAME>/VESSEL ID/2 GID/2 SELCLA/1 SELCLA/9 ADREM/5 <NEWLINE>",
         ""},
        {"REM ALL",
         "<WORD>REM ADREM/1 SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 ADREM/5 <NEWLINE>",
         ""},
        {"ADD /VESSEL TRANSLUCENCY", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
