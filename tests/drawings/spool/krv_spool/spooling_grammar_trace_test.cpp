// The spooling commands of the main grammar through the trace harness: every
// step of NETSPOOL, SPOOLOPTIONS, Q SPOOLOPTIONS, PTNSPOOL and TABLESET, the
// element steps after their identification.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// The grammar is a function-local static: the first call reads and compiles it, and later tests in
// the process get a reference to the same object. It stays valid until the program ends, so a
// fixture may hold on to it. A grammar that failed to load stays failed for each later test too.
const TraceGrammar& main_grammar() {
    static const TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    return grammar;
}

class SpoolingGrammarTrace : public TypeWordTraceTest {
protected:
    // Runs before each test. The base set-up comes first, so that install acts on a prepared
    // fixture.
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        // A failure here leaves SetUp before install, and GoogleTest then skips the test body. A
        // grammar that does not compile is thus reported as such and not as a mismatch in each
        // case.
        ASSERT_TRUE(main_grammar().compiled());
        install(main_grammar());
    }
};

// The steps one typed /P2-SD leaves in a trace. The element name is fixed in the text, so a case
// that uses it must type /P2-SD and no other element.
constexpr const char* kSd = "GID/1 <NAME>/P2-SD ID/2 GID/2";

// Puts the element steps between two stretches of trace. Calls nest for lines with several
// elements, the inner result being the outer call's start: with_sd(with_sd("A", "B"), "C") gives
// A, element, B, element, C. Neither argument may be empty or carry outer blanks, or the result
// has a stray space.
std::string with_sd(const std::string& before, const std::string& after) {
    return before + " " + kSd + " " + after;
}

// The same word can lead to different steps depending on what precedes it. CHECK alone ends in
// NETSPL/9, but after WELDS, JOINTS or BOTH it ends in NETSPL/13, the step CREATE also reaches.
// NETSPL/14 is likewise shared by OPERATE and by UPDATE after a pair keyword. UPDATE with OFF, ON
// or nothing ends in NETSPL/8, so only NETSPL/6 and NETSPL/7 before the element tell these apart.
TEST_F(SpoolingGrammarTrace, NetworkSpoolingSteps) {
    // A row holds the typed line, the steps it must take and the message it must give. An accepted
    // line has an empty message, a refused one an empty trace.
    std::vector<TraceCase> cases{
        {"NETSPOOL SPLDRG /P2-SD", with_sd("<WORD>NETSPOOL <WORD>SPLDRG", "NETSPL/1 <NEWLINE>"), ""},
        {"NETSP ADD /P2-SD DELETE MEMBERS /P2-SD",
         with_sd(with_sd("<WORD>NETSP <WORD>ADD", "NETSPL/2 <WORD>DELETE <WORD>MEMBERS"), "NETSPL/3 <NEWLINE>"), ""},
        {"NETSP REMOVE SPOOL /P2-SD REMOVE /P2-SD",
         with_sd(with_sd("<WORD>NETSP <WORD>REMOVE <WORD>SPOOL", "NETSPL/4 <WORD>REMOVE"), "NETSPL/5 <NEWLINE>"), ""},
        {"NETSP UPDATE OFF /P2-SD UPDATE ON /P2-SD UPDATE /P2-SD",
         with_sd(with_sd(with_sd("<WORD>NETSP <WORD>UPDATE <WORD>OFF NETSPL/6", "NETSPL/8 <WORD>UPDATE <WORD>ON NETSPL/7"),
                         "NETSPL/8 <WORD>UPDATE"),
                 "NETSPL/8 <NEWLINE>"),
         ""},
        {"NETSP CHECK /P2-SD", with_sd("<WORD>NETSP <WORD>CHECK", "NETSPL/9 <NEWLINE>"), ""},
        {"NETSP WELDS JOINTS BOTH CREATE /P2-SD",
         with_sd("<WORD>NETSP <WORD>WELDS NETSPL/10 <WORD>JOINTS NETSPL/11 <WORD>BOTH NETSPL/12 <WORD>CREATE",
                 "NETSPL/13 <NEWLINE>"),
         ""},
        // A pair keyword followed by the step it qualifies: CHECK is then
        // the weld and joint check, UPDATE the groups' update, and UPDATE
        // OFF or ON still the pieces made anew.
        {"NETSP JOINTS", "<WORD>NETSP <WORD>JOINTS NETSPL/11 <NEWLINE>", ""},
        {"NETSP BOTH CHECK /P2-SD", with_sd("<WORD>NETSP <WORD>BOTH NETSPL/12 <WORD>CHECK", "NETSPL/13 <NEWLINE>"), ""},
        {"NETSP WELDS UPDATE /P2-SD JOINTS CHECK /P2-SD",
         with_sd(with_sd("<WORD>NETSP <WORD>WELDS NETSPL/10 <WORD>UPDATE", "NETSPL/14 <WORD>JOINTS NETSPL/11 <WORD>CHECK"),
                 "NETSPL/13 <NEWLINE>"),
         ""},
        {"NETSP BOTH UPDATE OFF /P2-SD JOINTS UPDATE ON /P2-SD",
         with_sd(with_sd("<WORD>NETSP <WORD>BOTH NETSPL/12 <WORD>UPDATE <WORD>OFF NETSPL/6",
                         "NETSPL/8 <WORD>JOINTS NETSPL/11 <WORD>UPDATE <WORD>ON NETSPL/7"),
                 "NETSPL/8 <NEWLINE>"),
         ""},
        {"NETSP OPERATE /P2-SD FINISH /P2-SD",
         with_sd(with_sd("<WORD>NETSP <WORD>OPERATE", "NETSPL/14 <WORD>FINISH"), "NETSPL/15 <NEWLINE>"), ""},
        // DELETE without MEMBERS names nothing to delete.
        {"NETSP DELETE /P2-SD", "", "Command not recognised here"},
    };
    expect_cases(cases);
}

// Steps 1 to 16 are each reached once, and options may follow one another on a line without the
// command word. A step belongs to the pair of words, not to the second alone: BRANCH gives
// OPTSPL/6 after CONSTRAINT but OPTSPL/14 after NUMBERING. A wrong second word, as in PRIORITY PX,
// refuses the line.
TEST_F(SpoolingGrammarTrace, SpoolingOptionSteps) {
    std::vector<TraceCase> cases{
        {"SPOOLOPTIONS RESET", "<WORD>SPOOLOPTIONS <WORD>RESET OPTSPL/1 <NEWLINE>", ""},
        {"SPOOLO CONSTRAINT WORLD CONSTRAINT SITE CONSTRAINT ZONE CONSTRAINT PIPE CONSTRAINT BRANCH",
         "<WORD>SPOOLO <WORD>CONSTRAINT <WORD>WORLD OPTSPL/2 <WORD>CONSTRAINT <WORD>SITE OPTSPL/3 <WORD>CONSTRAINT "
         "<WORD>ZONE OPTSPL/4 <WORD>CONSTRAINT <WORD>PIPE OPTSPL/5 <WORD>CONSTRAINT <WORD>BRANCH OPTSPL/6 <NEWLINE>",
         ""},
        {"SPOOLO PRIORITY PA PRIORITY PL MULTIWAY OFF MULTIWAY ON",
         "<WORD>SPOOLO <WORD>PRIORITY <WORD>PA OPTSPL/7 <WORD>PRIORITY <WORD>PL OPTSPL/8 <WORD>MULTIWAY <WORD>OFF "
         "OPTSPL/9 <WORD>MULTIWAY <WORD>ON OPTSPL/10 <NEWLINE>",
         ""},
        {"SPOOLO INCLUDEFIELDS OFF INCLUDEFIELDS ON NUMBERING TALVERIN NUMBERING BRANCH",
         "<WORD>SPOOLO <WORD>INCLUDEFIELDS <WORD>OFF OPTSPL/11 <WORD>INCLUDEFIELDS <WORD>ON OPTSPL/12 "
         "<WORD>NUMBERING <WORD>TALVERIN OPTSPL/13 <WORD>NUMBERING <WORD>BRANCH OPTSPL/14 <NEWLINE>",
         ""},
        {"SPOOLO SPOOLNUMBER SPLDRG SPOOLNUMBER PIPE",
         "<WORD>SPOOLO <WORD>SPOOLNUMBER <WORD>SPLDRG OPTSPL/15 <WORD>SPOOLNUMBER <WORD>PIPE OPTSPL/16 <NEWLINE>", ""},
        {"SPOOLO PRIORITY PX", "", "Command not recognised here"},
    };
    expect_cases(cases);
}

// QNSPOO/1 opens the query in each form. Without an option QNSPOO/3 to QNSPOO/8 all follow; with
// one, only its own step does, so a new option changes the first row as well as needing its own.
// EXTREMITY takes an element, and its QNSPOO/2 is therefore absent from the plain query.
TEST_F(SpoolingGrammarTrace, SpoolingQuerySteps) {
    std::vector<TraceCase> cases{
        {"Q SPOOLOPTIONS",
         "<WORD>Q QUERY/1 <WORD>SPOOLOPTIONS QNSPOO/1 QNSPOO/3 QNSPOO/4 QNSPOO/5 QNSPOO/6 QNSPOO/7 QNSPOO/8 QUERY/2 "
         "<NEWLINE>",
         ""},
        {"Q SPOOLO EXTREMITY /P2-SD",
         with_sd("<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>EXTREMITY", "QNSPOO/2 QUERY/2 <NEWLINE>"), ""},
        {"Q SPOOLO CONSTRAINT", "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>CONSTRAINT QNSPOO/3 QUERY/2 <NEWLINE>", ""},
        {"Q SPOOLO PRIORITY", "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>PRIORITY QNSPOO/4 QUERY/2 <NEWLINE>", ""},
        {"Q SPOOLO MULTIWAY", "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>MULTIWAY QNSPOO/5 QUERY/2 <NEWLINE>", ""},
        {"Q SPOOLO INCLUDEFIELDS",
         "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>INCLUDEFIELDS QNSPOO/6 QUERY/2 <NEWLINE>", ""},
        {"Q SPOOLO NUMBERING", "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>NUMBERING QNSPOO/7 QUERY/2 <NEWLINE>", ""},
        {"Q SPOOLO SPOOLNUMBER",
         "<WORD>Q QUERY/1 <WORD>SPOOLO QNSPOO/1 <WORD>SPOOLNUMBER QNSPOO/8 QUERY/2 <NEWLINE>", ""},
    };
    expect_cases(cases);
}

// A typed number runs through VAL and INT before the step that uses it, and VALUE repeats that
// whole stretch for each number. The last row gives a different message from an unknown word:
// INDEX 2 fits the grammar so far, but the line ends before SET.
TEST_F(SpoolingGrammarTrace, PartRecordSteps) {
    std::vector<TraceCase> cases{
        {"PTNSPOOL BOLTS VALUE 4 VALUE 5 STORE",
         "<WORD>PTNSPOOL PTNSPL/1 <WORD>BOLTS PTNSPL/2 <WORD>VALUE VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 PTNSPL/5 <WORD>VALUE VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 PTNSPL/5 "
         "<WORD>STORE PTNSPL/6 <NEWLINE>",
         ""},
        {"PTNSP MTO INDEX 2 SET 7",
         "<WORD>PTNSP PTNSPL/1 <WORD>MTO PTNSPL/3 <WORD>INDEX VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 PTNSPL/7 <WORD>SET VAL/1 <SDIGIT>7 VAL/5 VAL/8 INT/9 PTNSPL/8 <NEWLINE>", ""},
        {"PTNSP PARTNUMBER 12 BEND 3",
         "<WORD>PTNSP PTNSPL/1 <WORD>PARTNUMBER VAL/1 <SDIGIT>12 VAL/5 VAL/8 INT/9 PTNSPL/4 <WORD>BEND VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PTNSPL/9 <NEWLINE>", ""},
        // An index is set, never left without its value.
        {"PTNSP INDEX 2", "", "The command is not complete"},
    };
    expect_cases(cases);
}

// ELEMENT and PPOINT both arrive at TBLSET/8, the second by way of the p-point steps around the
// element. In the lists each number takes TBLSET/14 and STORE takes TBLSET/15, also straight after
// MTO with no number given. The p-point row wraps kSd in std::string because two plain character
// pointers cannot be joined with +.
TEST_F(SpoolingGrammarTrace, TableSetSteps) {
    std::vector<TraceCase> cases{
        {"TABLESET AWELD ELEMENT /P2-SD NUMBER 2 WRITE",
         with_sd("<WORD>TABLESET TBLSET/1 <WORD>AWELD TBLSET/5 <WORD>ELEMENT",
                 "TBLSET/8 <WORD>NUMBER VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 TBLSET/9 <WORD>WRITE TBLSET/10 <NEWLINE>"),
         ""},
        {"TABLES IJOINT IWELD RWELD SPOOL NONE",
         "<WORD>TABLES TBLSET/1 <WORD>IJOINT TBLSET/2 <WORD>IWELD TBLSET/3 <WORD>RWELD TBLSET/4 <WORD>SPOOL TBLSET/6 "
         "<WORD>NONE TBLSET/7 <NEWLINE>",
         ""},
        {"TABLES IWELD PPOINT 1 OF /P2-SD",
         "<WORD>TABLES TBLSET/1 <WORD>IWELD TBLSET/3 PPOI/1 <WORD>PPOINT PPID/6 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 <WORD>OF " +
             std::string(kSd) + " PPID/10 PPOI/2 TBLSET/8 <NEWLINE>",
         ""},
        {"TABLES BOLTS 1 2 STORE MTO STORE BEND 9 STORE",
         "<WORD>TABLES TBLSET/1 <WORD>BOLTS TBLSET/11 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 TBLSET/14 VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 TBLSET/14 <WORD>STORE TBLSET/15 "
         "<WORD>MTO TBLSET/12 <WORD>STORE TBLSET/15 <WORD>BEND TBLSET/13 VAL/1 <SDIGIT>9 VAL/5 VAL/8 INT/9 TBLSET/14 <WORD>STORE TBLSET/15 "
         "<NEWLINE>",
         ""},
        {"TABLES CLEAR /P2-SD", with_sd("<WORD>TABLES TBLSET/1 <WORD>CLEAR", "TBLSET/16 <NEWLINE>"), ""},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
