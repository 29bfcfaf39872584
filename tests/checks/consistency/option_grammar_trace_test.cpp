// DATACHECK, LENCHECK, ECCENTRICITY and CATCHECK and their queries pinned
// through the trace harness: every step after the word or value it reads,
// the type before the switch that edits its exclusion, a list's start
// before its entries, and a variable's index before the variable's step.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Pins the order in which the main grammar fires its actions, one test each for setting, query and
// run commands. The fixture adds nothing to its base; it only gives these tests a suite name.
// Every test loads the grammar from file, installs it and then hands a table of command lines to
// expect_cases, so a renumbered or moved action in the grammar shows up as a changed trace string.
// Each row stands alone: a command line, the trace expected from it, and the error text expected
// in place of a trace when the line is refused.
class CheckOptionsGrammarTrace : public TypeWordTraceTest {};

// The ECCE joint and fitting rows show why a type step must precede the value. PJOINT, SJOI and
// FITT run ECCEN/6, /7 and /8, and then share ECCEN/9 for a number or ECCEN/10 for DEF. Only the
// earlier step tells the shared ones which exclusion is meant, so moving it behind the value would
// apply the edit to the wrong type. ANG and DIST need no such step, as each has its own pair:
// ECCEN/2 and /3, ECCEN/4 and /5.
TEST_F(CheckOptionsGrammarTrace, SettingSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // An ASSERT, not an EXPECT: it leaves the test at once, so a grammar that did not compile is
    // never installed and does not bury its one cause under a failure for each row.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // In the trace a bracketed kind marks a token read, and a name with a number marks an action
    // run. CATC CMPREF ON ends in ONOFF/1 CATCH/1, while CMPREF FLAN OFF runs CATCH/13 on the type
    // word before ONOFF/2 and ends in CATCH/2: the type changes the final step, not just its
    // input. For BORE LIST 15 20, CATCH/7 runs once before the entries and CATCH/8 after each,
    // giving 7, 8, 8. SKEY LIST takes quoted text and bare digits alike through CATCH/12. The last
    // row lacks REMOVE or limits after SCTN, so it expects an error and an empty trace.
    std::vector<TraceCase> cases{
        {"LENCHECK ALL 5 10",
         "<WORD>LENCHECK LENCH/1 <WORD>ALL LENCH/2 EXPRR/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 LENCH/4 EXPRR/1 VAL/1 <SDIGIT>10 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 LENCH/5 <NEWLINE>",
         ""},
        {"LENC SCTN REMOVE",
         "<WORD>LENC LENCH/1 <WORD>SCTN LENCH/3 <WORD>REMOVE LENCH/6 <NEWLINE>",
         ""},
        {"LENC CLEAR",
         "<WORD>LENC LENCH/1 <WORD>CLEAR LENCH/7 <NEWLINE>",
         ""},
        {"ECCE ANGLE SLOPE 1",
         "<WORD>ECCE <WORD>ANGLE <WORD>SLOPE VAL/1 <SDIGIT>1 VAL/5 VAL/8 ECCEN/1 <NEWLINE>",
         ""},
        {"ECCE ANG 30",
         "<WORD>ECCE <WORD>ANG VAL/1 <SDIGIT>30 VAL/5 VAL/8 ECCEN/2 <NEWLINE>",
         ""},
        {"ECCE ANG DEF",
         "<WORD>ECCE <WORD>ANG <WORD>DEF ECCEN/3 <NEWLINE>",
         ""},
        {"ECCE DIST 2",
         "<WORD>ECCE <WORD>DIST EXPRR/1 VAL/1 <SDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 ECCEN/4 <NEWLINE>",
         ""},
        {"ECCE DIST DEF",
         "<WORD>ECCE <WORD>DIST <WORD>DEF ECCEN/5 <NEWLINE>",
         ""},
        {"ECCE PJOINT 2",
         "<WORD>ECCE <WORD>PJOINT ECCEN/6 EXPRR/1 VAL/1 <SDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 ECCEN/9 <NEWLINE>",
         ""},
        {"ECCE SJOI DEF",
         "<WORD>ECCE <WORD>SJOI ECCEN/7 <WORD>DEF ECCEN/10 <NEWLINE>",
         ""},
        {"ECCE FITT 3",
         "<WORD>ECCE <WORD>FITT ECCEN/8 EXPRR/1 VAL/1 <SDIGIT>3 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 ECCEN/9 <NEWLINE>",
         ""},
        {"ECCE DEFAULT",
         "<WORD>ECCE <WORD>DEFAULT ECCEN/11 <NEWLINE>",
         ""},
        {"CATC CMPREF ON",
         "<WORD>CATC <WORD>CMPREF <WORD>ON ONOFF/1 CATCH/1 <NEWLINE>",
         ""},
        {"CATC CMPREF FLAN OFF",
         "<WORD>CATC <WORD>CMPREF <WORD>FLAN CATCH/13 <WORD>OFF ONOFF/2 CATCH/2 <NEWLINE>",
         ""},
        {"CATC GMREF OFF",
         "<WORD>CATC <WORD>GMREF <WORD>OFF ONOFF/2 CATCH/3 <NEWLINE>",
         ""},
        {"CATC GMREF TUBE ON",
         "<WORD>CATC <WORD>GMREF <WORD>TUBE CATCH/13 <WORD>ON ONOFF/1 CATCH/4 <NEWLINE>",
         ""},
        {"CATC BORE OFF",
         "<WORD>CATC <WORD>BORE <WORD>OFF ONOFF/2 CATCH/6 <NEWLINE>",
         ""},
        {"CATC BORE LIST 15 20",
         "<WORD>CATC <WORD>BORE <WORD>LIST CATCH/7 EXPRR/1 VAL/1 <SDIGIT>15 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 CATCH/8 EXPRR/1 VAL/1 <SDIGIT>20 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 CATCH/8 <NEWLINE>",
         ""},
        {"CATC SKEY ON",
         "<WORD>CATC <WORD>SKEY <WORD>ON ONOFF/1 CATCH/10 <NEWLINE>",
         ""},
        {"CATC SKEY LIST 'ABCD' 12",
         "<WORD>CATC <WORD>SKEY <WORD>LIST CATCH/11 <TEXT>ABCD CATCH/12 <SDIGIT>12 CATCH/12 <NEWLINE>",
         ""},
        {"CATC DEFAULT",
         "<WORD>CATC <WORD>DEFAULT CATCH/9 <NEWLINE>",
         ""},
        {"LENC SCTN 5", "", "The command is not complete"},
    };
    expect_cases(cases);
}

// Every query is framed by QUERY/1 straight after Q and QUERY/2 after the option's own step,
// before the line ends. LENC and CATC also run a step on their own word, QLENCH/1 and QCATCH/1,
// before the next word is read; ECCE has none and goes directly to the step of the word after it.
TEST_F(CheckOptionsGrammarTrace, QuerySteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // CMPREF, GMREF and BORE each have three forms with separate steps. For CMPREF the bare word
    // gives QCATCH/2, COUNT gives QCATCH/5, and a number gives QCATCH/6 after passing VAL and
    // INT/9. SKEY has only the bare form and LIST here.
    std::vector<TraceCase> cases{
        {"Q LENC ALL",
         "<WORD>Q QUERY/1 <WORD>LENC QLENCH/1 <WORD>ALL QLENCH/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q LENC SCTN",
         "<WORD>Q QUERY/1 <WORD>LENC QLENCH/1 <WORD>SCTN QLENCH/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q LENC LIST",
         "<WORD>Q QUERY/1 <WORD>LENC QLENCH/1 <WORD>LIST QLENCH/4 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE PJOI",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>PJOI QECCE/1 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE SJOI",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>SJOI QECCE/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE FITT",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>FITT QECCE/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE DEF",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>DEF QECCE/4 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE ANG",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>ANG QECCE/5 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE DIST",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>DIST QECCE/6 QUERY/2 <NEWLINE>",
         ""},
        {"Q ECCE SLOPE",
         "<WORD>Q QUERY/1 <WORD>ECCE <WORD>SLOPE QECCE/7 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC CMPREF",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>CMPREF QCATCH/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC CMPREF COUNT",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>CMPREF <WORD>COUNT QCATCH/5 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC CMPREF 2",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>CMPREF VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 QCATCH/6 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC GMREF",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>GMREF QCATCH/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC GMREF COUNT",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>GMREF <WORD>COUNT QCATCH/7 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC GMREF 1",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>GMREF VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 QCATCH/8 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC BORE",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>BORE QCATCH/4 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC BORE COUNT",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>BORE <WORD>COUNT QCATCH/9 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC BORE 3",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>BORE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 QCATCH/10 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC SKEY",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>SKEY QCATCH/11 QUERY/2 <NEWLINE>",
         ""},
        {"Q CATC SKEY LIST",
         "<WORD>Q QUERY/1 <WORD>CATC QCATCH/1 <WORD>SKEY <WORD>LIST QCATCH/12 QUERY/2 <NEWLINE>",
         ""},
    };
    expect_cases(cases);
}

// DATAC/5 stands last in every accepted line, after all names and clauses, so whatever the line
// sets is in place before it.
TEST_F(CheckOptionsGrammarTrace, RunSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The first name takes DATAC/1 and a further one DATAC/2, which keeps the start of the list
    // apart from its continuation. With CODES !C[3] the index is read and DATAC/6 runs inside the
    // brackets, before DATAC/4 handles the variable; without an index DATAC/4 follows the variable
    // directly. REF may be left out, but an element may not: the last row is refused.
    std::vector<TraceCase> cases{
        {"DATACHECK /A /B",
         "<WORD>DATACHECK GID/1 <NAME>/A ID/2 GID/2 DATAC/1 GID/1 <NAME>/B ID/2 GID/2 DATAC/2 DATAC/5 <NEWLINE>",
         ""},
        {"DATAC /A REF !R CODES !C[3]",
         "<WORD>DATAC GID/1 <NAME>/A ID/2 GID/2 DATAC/1 <WORD>REF <LOCALVAR>R VARID/1 VARID/5 DATAC/3 <WORD>CODES <LOCALVAR>C VARID/1 VARID/5 <LBRACKET> VAL/1 <XDIGIT>3 VAL/5 VAL/8 INT/9 DATAC/6 <RBRACKET> DATAC/4 DATAC/5 <NEWLINE>",
         ""},
        {"DATAC /A CODES !C",
         "<WORD>DATAC GID/1 <NAME>/A ID/2 GID/2 DATAC/1 <WORD>CODES <LOCALVAR>C VARID/1 VARID/5 DATAC/4 DATAC/5 <NEWLINE>",
         ""},
        {"DATAC REF !R", "", "not recognised"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
