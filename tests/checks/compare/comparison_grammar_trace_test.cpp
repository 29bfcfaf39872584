// The comparison's commands and query pinned through the main grammar by
// the trace harness: which step each phrase delivers, in order. Numbers'
// VAL steps are written NUM.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Runs phrases through the main grammar and compares what they deliver. A case holds the phrase,
// the expected trace and the expected message. In a trace, <WORD>, <NAME>, <TEXT> and <REF> are
// the tokens taken, and entries such as CCACT/2 are a routine with its step number, in the order
// they come.
class ComparisonGrammarTrace : public TypeWordTraceTest {
protected:
    // Writes out the value steps behind each NUM in an expected trace. The pattern ends at VAL/8,
    // so the INT/9 that follows a number belongs to the phrase and is written in the case itself.
    // Traces without NUM are passed to the harness as they are.
    static std::string expand(std::string items) { return expand_numbers(std::move(items), "VAL/1 <SDIGIT>$ VAL/5 VAL/8"); }
    // Compiles the grammar from its file, installs it and runs the cases on it. The grammar is a
    // local object, so it lives until the last case has run and is built anew for the next test.
    void expect(const std::vector<TraceCase>& cases) {
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        // A failed assertion returns from this helper and not from the test, which is enough
        // because the call is the last statement of each test.
        ASSERT_TRUE(grammar.compiled());
        install(grammar);
        expect_cases(cases);
    }
};

TEST_F(ComparisonGrammarTrace, TheCommandsStepsAfterTheEnableCheck) {
    // Common start of the traces. Step 42 comes before the word COMPARE, so the check runs before
    // the command word itself is taken. The blank at the end is needed, as the rest of the trace
    // is appended directly.
    const std::string c = "CCACT/42 <WORD>COMPARE ";
    // PIPE shows the usual shape: a name, CE or ITEM gives step 5, 6 or 7, and step 8 follows in
    // each case. MAP picks its side with 17 or 18, takes the two attribute names with CCMAP/1 and
    // CCMAP/2, then CCMAP/3 after an EDIT text or CCMAP/4 without one, and closes with 19.
    // EXCLUSIONS needs its side, 48 or 49, before the action, 50 to 52. Shortened words such as
    // TOPO give the same step, but the trace shows them as typed. The last two phrases break off
    // early and expect the message.
    expect({
        {"COMPARE REFERENCE TEAM/SCHEM", c + "<WORD>REFERENCE <WORD>TEAM <NAME>/SCHEM CCACT/1 <NEWLINE>", ""},
        {"COMPARE ALL", c + "<WORD>ALL CCACT/2 <NEWLINE>", ""},
        {"COMPARE SHEET 'S-1'", c + "<WORD>SHEET <TEXT>S-1 CCACT/3 CCACT/4 <NEWLINE>", ""},
        {"COMPARE PIPE /P1", c + "<WORD>PIPE <NAME>/P1 CCACT/5 CCACT/8 <NEWLINE>", ""},
        {"COMPARE PIPE CE", c + "<WORD>PIPE <WORD>CE CCACT/6 CCACT/8 <NEWLINE>", ""},
        {"COMPARE PIPE ITEM", c + "<WORD>PIPE <WORD>ITEM CCACT/7 CCACT/8 <NEWLINE>", ""},
        {"COMPARE AROUND /R1", c + "<WORD>AROUND <NAME>/R1 CCACT/41 <NEWLINE>", ""},
        {"COMPARE TOPOLOGY ON", c + "<WORD>TOPOLOGY <WORD>ON CCACT/9 <NEWLINE>", ""},
        {"COMPARE TOPO OFF", c + "<WORD>TOPO <WORD>OFF CCACT/10 <NEWLINE>", ""},
        {"COMPARE MISSING ON", c + "<WORD>MISSING <WORD>ON CCACT/11 <NEWLINE>", ""},
        {"COMPARE MISS OFF", c + "<WORD>MISS <WORD>OFF CCACT/12 <NEWLINE>", ""},
        {"COMPARE EXTRA ON", c + "<WORD>EXTRA <WORD>ON CCACT/13 <NEWLINE>", ""},
        {"COMPARE EXTRA OFF", c + "<WORD>EXTRA <WORD>OFF CCACT/14 <NEWLINE>", ""},
        {"COMPARE EXCLUDE SIZE", c + "<WORD>EXCLUDE <WORD>SIZE CCACT/15 <NEWLINE>", ""},
        {"COMPARE INCLUDE SIZE", c + "<WORD>INCLUDE <WORD>SIZE CCACT/16 <NEWLINE>", ""},
        {"COMPARE MAP REFERENCE CMPSIZE FROM SIZE",
         c + "<WORD>MAP <WORD>REFERENCE CCACT/17 <WORD>CMPSIZE CCMAP/1 <WORD>FROM <WORD>SIZE CCMAP/2 CCMAP/4 CCACT/19 "
             "<NEWLINE>",
         ""},
        {"COMPARE MAP MODEL A FROM B EDIT 'x'",
         c + "<WORD>MAP <WORD>MODEL CCACT/18 <WORD>A CCMAP/1 <WORD>FROM <WORD>B CCMAP/2 <WORD>EDIT <TEXT>x CCMAP/3 "
             "CCACT/19 <NEWLINE>",
         ""},
        {"COMPARE REPORT FULL", c + "<WORD>REPORT <WORD>FULL CCACT/20 <NEWLINE>", ""},
        {"COMPARE REPORT LONG", c + "<WORD>REPORT <WORD>LONG CCACT/21 <NEWLINE>", ""},
        {"COMPARE REPORT SHORT", c + "<WORD>REPORT <WORD>SHORT CCACT/22 <NEWLINE>", ""},
        {"COMPARE REPORT OFF", c + "<WORD>REPORT <WORD>OFF CCACT/23 <NEWLINE>", ""},
        {"COMPARE SUMMARY LONG", c + "<WORD>SUMMARY <WORD>LONG CCACT/24 <NEWLINE>", ""},
        {"COMPARE SUMMARY SHORT", c + "<WORD>SUMMARY <WORD>SHORT CCACT/25 <NEWLINE>", ""},
        {"COMPARE SUMMARY OFF", c + "<WORD>SUMMARY <WORD>OFF CCACT/26 <NEWLINE>", ""},
        {"COMPARE RESULTS OFF", c + "<WORD>RESULTS <WORD>OFF CCACT/27 <NEWLINE>", ""},
        {"COMPARE RESULTS ON", c + "<WORD>RESULTS <WORD>ON CCACT/28 <NEWLINE>", ""},
        {"COMPARE RESULTS PAUSE", c + "<WORD>RESULTS <WORD>PAUSE CCACT/29 <NEWLINE>", ""},
        {"COMPARE RESULTS NOUPDATE", c + "<WORD>RESULTS <WORD>NOUPDATE CCACT/30 <NEWLINE>", ""},
        {"COMPARE REVERT", c + "<WORD>REVERT CCACT/31 <NEWLINE>", ""},
        {"COMPARE RESULTS UPDATE", c + "<WORD>RESULTS <WORD>UPDATE CCACT/32 <NEWLINE>", ""},
        {"COMPARE SAVE /m.cmb", c + "<WORD>SAVE <NAME>/m.cmb CCACT/33 <NEWLINE>", ""},
        {"COMPARE RESTORE /m.cmb", c + "<WORD>RESTORE <NAME>/m.cmb CCACT/34 <NEWLINE>", ""},
        {"COMPARE DUMP REFERENCE", c + "<WORD>DUMP <WORD>REFERENCE CCACT/35 <NEWLINE>", ""},
        {"COMPARE DUMP MODEL", c + "<WORD>DUMP <WORD>MODEL CCACT/36 <NEWLINE>", ""},
        {"COMPARE CHUNK REFERENCE /R1", c + "<WORD>CHUNK <WORD>REFERENCE <NAME>/R1 CCACT/37 <NEWLINE>", ""},
        {"COMPARE CHUNK REFERENCE ALL", c + "<WORD>CHUNK <WORD>REFERENCE <WORD>ALL CCACT/38 <NEWLINE>", ""},
        {"COMPARE CHUNK MODEL /V10", c + "<WORD>CHUNK <WORD>MODEL <NAME>/V10 CCACT/39 <NEWLINE>", ""},
        {"COMPARE CHUNK MODEL ALL", c + "<WORD>CHUNK <WORD>MODEL <WORD>ALL CCACT/40 <NEWLINE>", ""},
        {"COMPARE PICTURE /SHEET-1", c + "<WORD>PICTURE <NAME>/SHEET-1 CCACT/43 CCACT/44 <NEWLINE>", ""},
        {"COMPARE LAYER 3 OFF", expand(c + "<WORD>LAYER NUM3 INT/9 CCACT/45 <WORD>OFF CCACT/46 <NEWLINE>"), ""},
        {"COMPARE LAYER 3 ON", expand(c + "<WORD>LAYER NUM3 INT/9 CCACT/45 <WORD>ON CCACT/47 <NEWLINE>"), ""},
        {"COMPARE EXCLUSIONS REFERENCE SET", c + "<WORD>EXCLUSIONS <WORD>REFERENCE CCACT/48 <WORD>SET CCACT/50 <NEWLINE>",
         ""},
        {"COMPARE EXCLUSIONS MODEL CLEAR", c + "<WORD>EXCLUSIONS <WORD>MODEL CCACT/49 <WORD>CLEAR CCACT/51 <NEWLINE>", ""},
        {"COMPARE EXCLUSIONS MODEL ADD", c + "<WORD>EXCLUSIONS <WORD>MODEL CCACT/49 <WORD>ADD CCACT/52 <NEWLINE>", ""},
        {"COMPARE", "", "The command is not complete"},
        {"COMPARE MAP REFERENCE A", "", "The command is not complete"},
    });
}

TEST_F(ComparisonGrammarTrace, SchematicSheetsAndElementsAndTheirIdentification) {
    // Common start of the traces. Unlike with COMPARE, the first step follows the word here and
    // does not come before it.
    const std::string s = "<WORD>SCHEMATIC PCPY/5 ";
    // A sheet begins with SHID/1; a name then leads to step 2 and a reference to step 6. The three
    // parts of an ID have steps of their own for numbers, 3 to 5, and for texts, 7 to 9, and both
    // forms end in step 10. With two parts the command is not complete. An element runs PID/1 and
    // then PID/2 for a name or PID/3 for a reference. PGOTO wraps the same pair: PGOTO/2 comes
    // before it and PGOTO/1 after it, since the element has to be identified before it can become
    // the current item.
    expect({
        {"SCHEMATIC SHEET /SHEET-1", s + "<WORD>SHEET SHID/1 <NAME>/SHEET-1 SHID/2 <NEWLINE>", ""},
        {"SCHEMATIC SHEET =4/7", s + "<WORD>SHEET SHID/1 <REF>4,7 SHID/6 <NEWLINE>", ""},
        {"SCHEMATIC SHEET ID 1 2 3",
         expand(s + "<WORD>SHEET SHID/1 <WORD>ID NUM1 INT/9 SHID/3 NUM2 INT/9 SHID/4 NUM3 INT/9 SHID/5 SHID/10 <NEWLINE>"),
         ""},
        {"SCHEMATIC SHEET ID 'A' 'B' 'C'",
         s + "<WORD>SHEET SHID/1 <WORD>ID <TEXT>A SHID/7 <TEXT>B SHID/8 <TEXT>C SHID/9 SHID/10 <NEWLINE>", ""},
        {"SCHEMATIC /R1", s + "<NAME>/R1 PID/1 PID/2 <NEWLINE>", ""},
        {"SCHEMATIC =4/9", s + "<REF>4,9 PID/1 PID/3 <NEWLINE>", ""},
        // A name after the word is never one of the copy's words.
        {"SCHEMATIC /COPY", s + "<NAME>/COPY PID/1 PID/2 <NEWLINE>", ""},
        {"SCHEMATIC COPY", s + "<WORD>COPY PCPY/1 <NEWLINE>", ""},
        {"PGOTO /R1", "<WORD>PGOTO PGOTO/2 <NAME>/R1 PID/1 PID/2 PGOTO/1 <NEWLINE>", ""},
        {"PGOTO =12/345", "<WORD>PGOTO PGOTO/2 <REF>12,345 PID/1 PID/3 PGOTO/1 <NEWLINE>", ""},
        {"SCHEMATIC SHEET ID 1 2", "", "The command is not complete"},
    });
}

TEST_F(ComparisonGrammarTrace, TheQuerysStepsAfterTheEnableCheck) {
    // Common start of the query traces. QUERY/1 opens the query, then step 42 of QCOMP comes
    // before the word COMPARE, just as step 42 of CCACT does for the command.
    const std::string q = "<WORD>Q QUERY/1 QCOMP/42 <WORD>COMPARE ";
    // Closing part of each query; QUERY/2 runs after the steps of the question itself. A piece
    // placed before it must end in a blank.
    const std::string end = "QUERY/2 <NEWLINE>";
    // Several questions store a choice first and answer in a later step. ITEM takes 41 without an
    // attribute and 29 with one, then answers with 7; MAPPED goes from 29 to 8 and COPYMAPPED from
    // 41 to 9. SHEET begins with 10, sets its form with one of 32 to 36 and answers with 11, where
    // BRIEF and IDS share step 33. A sheet ID has two parts here, not three: 13 and 14 for
    // numbers, 43 and 44 for texts, and it is answered by 37 in place of 11. FULL after a
    // reference swaps the last step 4 for 28.
    expect({
        {"Q COMPARE EXCLUDED", q + "<WORD>EXCLUDED QCOMP/1 " + end, ""},
        {"Q COMPARE OPTIONS", q + "<WORD>OPTIONS QCOMP/2 " + end, ""},
        {"Q COMPARE REFERENCES", q + "<WORD>REFERENCES QCOMP/3 " + end, ""},
        {"Q COMPARE REFERENCE TEAM/SCHEM", q + "<WORD>REFERENCE <WORD>TEAM QCOMP/29 <NAME>/SCHEM QCOMP/30 QCOMP/4 " + end,
         ""},
        {"Q COMPARE REFERENCE TEAM/SCHEM FULL",
         q + "<WORD>REFERENCE <WORD>TEAM QCOMP/29 <NAME>/SCHEM QCOMP/30 <WORD>FULL QCOMP/28 " + end, ""},
        {"Q COMPARE MAPS", q + "<WORD>MAPS QCOMP/5 " + end, ""},
        {"Q COMPARE COPYMAP", q + "<WORD>COPYMAP QCOMP/6 " + end, ""},
        {"Q COMPARE ITEM", q + "<WORD>ITEM QCOMP/41 QCOMP/7 " + end, ""},
        {"Q COMPARE ITEM SIZE", q + "<WORD>ITEM <WORD>SIZE QCOMP/29 QCOMP/7 " + end, ""},
        {"Q COMPARE ITEM MAPPED SIZE", q + "<WORD>ITEM <WORD>MAPPED <WORD>SIZE QCOMP/29 QCOMP/8 " + end, ""},
        {"Q COMPARE ITEM COPYMAPPED", q + "<WORD>ITEM <WORD>COPYMAPPED QCOMP/41 QCOMP/9 " + end, ""},
        {"Q COMPARE ITEM CONNECTIONS", q + "<WORD>ITEM <WORD>CONNECTIONS QCOMP/16 " + end, ""},
        {"Q COMPARE ITEM MATCH", q + "<WORD>ITEM <WORD>MATCH QCOMP/17 " + end, ""},
        {"Q COMPARE ITEM REASONS", q + "<WORD>ITEM <WORD>REASONS QCOMP/19 " + end, ""},
        {"Q COMPARE MATCH", q + "<WORD>MATCH QCOMP/18 " + end, ""},
        {"Q COMPARE SHEET", q + "<WORD>SHEET QCOMP/10 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET ALL", q + "<WORD>SHEET QCOMP/10 <WORD>ALL QCOMP/36 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET BRIEF", q + "<WORD>SHEET QCOMP/10 <WORD>BRIEF QCOMP/33 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET IDS", q + "<WORD>SHEET QCOMP/10 <WORD>IDS QCOMP/33 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET NAME", q + "<WORD>SHEET QCOMP/10 <WORD>NAME QCOMP/32 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET SHORT", q + "<WORD>SHEET QCOMP/10 <WORD>SHORT QCOMP/34 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET LONG", q + "<WORD>SHEET QCOMP/10 <WORD>LONG QCOMP/35 QCOMP/11 " + end, ""},
        {"Q COMPARE SHEET ID 100 2",
         expand(q + "<WORD>SHEET QCOMP/10 <WORD>ID NUM100 INT/9 QCOMP/13 NUM2 INT/9 QCOMP/14 QCOMP/37 " + end), ""},
        {"Q COMPARE SHEET ID '100' 'A'",
         q + "<WORD>SHEET QCOMP/10 <WORD>ID <TEXT>100 QCOMP/43 <TEXT>A QCOMP/44 QCOMP/37 " + end, ""},
        {"Q COMPARE SHEETS", q + "<WORD>SHEETS QCOMP/12 " + end, ""},
        {"Q COMPARE SHEETS BRIEF", q + "<WORD>SHEETS <WORD>BRIEF QCOMP/31 " + end, ""},
        {"Q COMPARE SHEETS OF SCHEMATIC", q + "<WORD>SHEETS <WORD>OF <WORD>SCHEMATIC QCOMP/15 " + end, ""},
        {"Q COMPARE RESULTS", q + "<WORD>RESULTS QCOMP/22 " + end, ""},
        {"Q COMPARE TOPOLOGY", q + "<WORD>TOPOLOGY QCOMP/23 " + end, ""},
        {"Q COMPARE MISSING", q + "<WORD>MISSING QCOMP/24 " + end, ""},
        {"Q COMPARE EXTRA", q + "<WORD>EXTRA QCOMP/25 " + end, ""},
        {"Q COMPARE REPORTING", q + "<WORD>REPORTING QCOMP/26 " + end, ""},
        {"Q COMPARE SUMMARY", q + "<WORD>SUMMARY QCOMP/27 " + end, ""},
        {"Q COMPARE SELECTED", q + "<WORD>SELECTED QCOMP/38 " + end, ""},
        {"Q COMPARE MAP REFERENCE", q + "<WORD>MAP <WORD>REFERENCE QCOMP/39 " + end, ""},
        {"Q COMPARE MAP MODEL", q + "<WORD>MAP <WORD>MODEL QCOMP/40 " + end, ""},
        {"Q COMPARE LAYERS /SHEET-1", q + "<WORD>LAYERS <NAME>/SHEET-1 QCOMP/45 QCOMP/46 " + end, ""},
        {"Q COMPARE EXCLUSIONS REFERENCE", q + "<WORD>EXCLUSIONS <WORD>REFERENCE QCOMP/47 " + end, ""},
        {"Q COMPARE EXCLUSIONS MODEL", q + "<WORD>EXCLUSIONS <WORD>MODEL QCOMP/48 " + end, ""},
    });
}

}  // namespace
}  // namespace krv::testing
