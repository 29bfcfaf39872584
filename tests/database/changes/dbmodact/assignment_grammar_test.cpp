// The attribute-setting command in the main grammar, pinned through the
// trace harness: every step of its action, reached from the root after the
// command words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Types attribute-setting lines into the main grammar and compares the steps and tokens each
// delivers with a written-out trace. An accepted line passes SETADJ/14, a step group that reads
// the attribute, SETADJ/1, its values, and SETADJ/15 at the close. The kind of value picks the
// storing step: SETADJ/2 for numbers, 3 for text, 4 for references, 5 for TRUE, 6 for words and 7
// for directions, positions and orientations. The helpers below supply the repeated pieces, so the
// blanks at their ends must fit together exactly.
class AssignmentGrammar : public TypeWordTraceTest {};

// A plain number as a real expression.
std::string number(const std::string& digits) {
    // The digits go in as given, with no blank at either end, so callers add the separators. It
    // fits only a plain value: in "(2 * 3)" the 2 arrives as <XDIGIT> and further steps follow
    // VLEXUN/11, so that case is spelled out in full.
    return "EXPRR/1 VAL/1 <SDIGIT>" + digits + " VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5";
}
// Packs the name at run time and prints the result in decimal, the form in which the trace shows
// an attribute or element type after its token.
std::string code(std::string_view name) { return std::to_string(pack_name_or_key(name)); }

// SETADJ/14 comes after an optional ATTRIB but before the attribute is read, and SETADJ/15 comes
// before the newline. With two settings on one line the first bracket closes before the second
// opens: "XLEN 500 YLEN 600" gives SETADJ/15 SETADJ/14 in the middle.
TEST_F(AssignmentGrammar, EveryKindTakesItsValuesAndTheWriteOverrideBracketsIt) {
    // No start graph is chosen, so lines are read from the root and compete with the other
    // commands, which is why NEW BOX can be checked here too.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Stops here if the grammar did not compile, so that the cases below do not fail one by one
    // for that single reason.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Ends in a blank because a value trace or a step follows directly. The cases for bare XLEN
    // and for "XLEN =" show that a missing value is still accepted, through SETADJ/11.
    const std::string xlen = "SETADJ/14 ATCREA/1 <REALATT>" + code("XLEN") + " ATCREA/2 SETADJ/1 ";
    // An integer attribute has its own token and ATCINT steps, yet its values run through the same
    // real expression and SETADJ/2 as those of XLEN.
    const std::string obst = "SETADJ/14 ATCINT/1 <INTATT>" + code("OBST") + " ATCINT/2 SETADJ/1 ";
    // Starts with a blank, so it is appended straight after the last step. The UNSET case cannot
    // use it: SETADJ/8 goes to SETADJ/15 without passing SETADJ/9.
    const std::string end = " SETADJ/9 SETADJ/15 <NEWLINE>";
    // Each case holds the line, its trace and its error; a refused line has an empty trace. An
    // index right after the attribute belongs to the operand (ATCREA/4), while one among the
    // values gives SETADJ/10: "OBST 2 NUM 3 4" stores 2, moves to 3, then stores 4. A line that
    // ends too early is reported as not complete, a token that does not fit as not recognised.
    expect_cases({
        {"XLEN 500", xlen + number("500") + " SETADJ/2" + end, ""},
        // The form a data listing sends: the index range and "=".
        {"ATTRIB XLEN NUM 1 TO 1 = 500",
         "<WORD>ATTRIB SETADJ/14 ATCREA/1 <REALATT>" + code("XLEN") +
             " ATCREA/2 <WORD>NUM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ATCREA/4 <WORD>TO VAL/1 <SDIGIT>1 VAL/5 VAL/8 "
             "INT/9 ATCREA/6 SETADJ/1 <EQUALS> " +
             number("500") + " SETADJ/2" + end,
         ""},
        {"XLEN -5", xlen + "EXPRR/1 VAL/1 <SDIGIT>-5 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 SETADJ/2" + end,
         ""},
        {"XLEN = (2 * 3)",
         xlen + "<EQUALS> EXPRR/1 <LPAREN> VAL/1 <XDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 "
                "<STAR> VAL/1 <SDIGIT>3 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 EXMUL/1 <RPAREN> "
                "EXPRR/9 SETADJ/2" +
             end,
         ""},
        // An index among the values (10), and several values.
        {"OBST 2 NUM 3 4",
         obst + number("2") + " SETADJ/2 <WORD>NUM " + number("3") + " SETADJ/10 " + number("4") + " SETADJ/2" + end,
         ""},
        {"XLEN UNSET", xlen + "<WORD>UNSET SETADJ/8 SETADJ/15 <NEWLINE>", ""},
        {"XLEN", xlen + "SETADJ/11" + end, ""},
        {"XLEN =", xlen + "<EQUALS> SETADJ/11" + end, ""},
        {"DESC 'Feed pump'",
         "SETADJ/14 ATCTXT/1 <TEXTATT>" + code("DESC") +
             " ATCTXT/2 SETADJ/1 EXPRT/1 <TEXT>Feed pump EXPRT/2 SETADJ/3" + end,
         ""},
        {"HREF /E1",
         "SETADJ/14 ATCRFN/1 <REFATT>" + code("HREF") + " ATCRFN/2 SETADJ/1 GID/1 <NAME>/E1 ID/2 GID/2 SETADJ/4" +
             end,
         ""},
        // A comma after a name belongs to the name: a blank goes before it.
        {"HREF /E1 , /E2 NUM 1 , /Z1",
         "SETADJ/14 ATCRFN/1 <REFATT>" + code("HREF") +
             " ATCRFN/2 SETADJ/1 GID/1 <NAME>/E1 ID/2 GID/2 SETADJ/4 <COMMA> GID/1 <NAME>/E2 ID/2 GID/2 SETADJ/4 "
             "<WORD>NUM " + number("1") + " SETADJ/10 <COMMA> GID/1 <NAME>/Z1 ID/2 GID/2 SETADJ/4" + end,
         ""},
        // Side by side, as a data listing writes them: a name or NULREF ends
        // an element, and the next one begins.
        {"HREF /E1 NULREF EQUI 3 OF ZONE /Z1 /E2",
         "SETADJ/14 ATCRFN/1 <REFATT>" + code("HREF") +
             " ATCRFN/2 SETADJ/1 GID/1 <NAME>/E1 ID/2 GID/2 SETADJ/4 GID/1 <WORD>NULREF GID/6 GID/2 SETADJ/4 "
             "GID/1 NOC/1 <ELEMTYPE>" + code("EQUI") + " NOC/2 GID/3 VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 NEXT/5 "
             "<WORD>OF GID/5 NOC/1 <ELEMTYPE>" + code("ZONE") + " NOC/2 GID/3 <NAME>/Z1 ID/2 GID/2 SETADJ/4 "
             "GID/1 <NAME>/E2 ID/2 GID/2 SETADJ/4" + end,
         ""},
        {"HREF NULREF",
         "SETADJ/14 ATCRFN/1 <REFATT>" + code("HREF") + " ATCRFN/2 SETADJ/1 <WORD>NULREF SETADJ/13" + end, ""},
        {"LOCK TRUE", "SETADJ/14 ATCLOG/1 <LOGATT>" + code("LOCK") + " ATCLOG/2 SETADJ/1 EXPRL/1 <WORD>TRUE EXPRL/3 SETADJ/5" + end,
         ""},
        {"PURP PIPE", "SETADJ/14 ATCWRD/1 <WORDATT>" + code("PURP") + " ATCWRD/2 SETADJ/1 <WORD>PIPE SETADJ/6" + end, ""},
        {"PURP NULL", "SETADJ/14 ATCWRD/1 <WORDATT>" + code("PURP") + " ATCWRD/2 SETADJ/1 <WORD>NULL SETADJ/12" + end, ""},
        {"HDIR N 45 E",
         "SETADJ/14 ATCDIR/1 <DIRATT>" + code("HDIR") +
             " ATCDIR/2 SETADJ/1 DOPE/1 DOPBAS/1 <WORD>N DOPAX/3 " + number("45") +
             " DOPBAS/2 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPE/3 SETADJ/7" + end,
         ""},
        {"POS E 100 WRT /Z1",
         "SETADJ/14 ATCPOS/1 <POSATT>" + code("POS") + " ATCPOS/2 SETADJ/1 DOPE/1 DOPBAS/1 <WORD>E DOPAX/1 " +
             number("100") + " DOPBAS/2 <WORD>WRT GID/1 <NAME>/Z1 ID/2 GID/2 DOPWRP/2 DOPFRM/1 DOPBAS/4 DOPE/3 SETADJ/7" +
             end,
         ""},
        {"ORI Y IS E AND Z IS U",
         "SETADJ/14 ATCORI/1 <ORIATT>" + code("ORI") +
             " ATCORI/2 SETADJ/1 DOPE/1 DOPBAS/1 <WORD>Y DOPAX/3 DOPWRP/1 DOPBAS/3 <WORD>IS DOPBAS/1 <WORD>E DOPAX/1 "
             "DOPWRP/1 DOPBAS/3 <WORD>AND DOPBAS/1 <WORD>Z DOPAX/5 DOPWRP/1 DOPBAS/3 <WORD>IS DOPBAS/1 <WORD>U DOPAX/5 "
             "DOPWRP/1 DOPBAS/3 DOPE/5 SETADJ/7" +
             end,
         ""},
        // One command after another on a line, each with its own bracket.
        {"XLEN 500 YLEN 600",
         xlen + number("500") + " SETADJ/2 SETADJ/9 SETADJ/15 SETADJ/14 ATCREA/1 <REALATT>" + code("YLEN") +
             " ATCREA/2 SETADJ/1 " + number("600") + " SETADJ/2" + end,
         ""},
        // The command words come first.
        {"NEW BOX", "<WORD>NEW CREATD/1 NOC/1 <ELEMTYPE>" + code("BOX") +
                        " NOC/2 NOUN/2 CREATD/5 CREATD/3 CREATD/8 <NEWLINE>",
         ""},
        {"ATTRIB", "", "The command is not complete"},
        {"ATTRIB NEW", "", "Command not recognised here"},
        {"XLEN NUM", "", "The command is not complete"},
        {"XLEN 'text'", "", "Command not recognised here"},
        {"DESC 'a' 'b'", "", "Command not recognised here"},
    });
}

}  // namespace
}  // namespace krv::testing
