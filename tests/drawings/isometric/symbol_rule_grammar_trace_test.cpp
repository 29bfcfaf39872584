// The grammar of the symbol, highlight and cut-back commands pinned through
// the trace harness: the steps each form delivers, in order, and the lines
// it refuses.
#include <gtest/gtest.h>

#include <string>

#include "command_trace.h"
#include "isometric_grammar.h"

namespace krv::testing {
namespace symbol_rule_grammar_cases {

class SymbolRuleGrammarTrace : public TypeWordTraceTest {};

// Walks through the accepted forms of each command and some refused ones. A step is written as a
// name and a number, such as SYMBF/3, and words, names, texts and digits of the line appear in
// angle brackets at the place where they are read. Renumbering a step in the grammar or moving it
// changes the expected text here.
TEST_F(SymbolRuleGrammarTrace, EveryStepOfTheCommands) {
    install(isometric_grammar());
    // The steps a plain number 1 delivers. Rows that use this fragment must therefore write 1 in
    // their command, since the digit is part of the text. The blank at the end lets the next step
    // be appended directly.
    const std::string num1 = "VAL/1 <SDIGIT>1 VAL/5 VAL/8 ";
    // The steps a distance delivers, which is read as an expression: EXPRR/1 opens it and EXPRR/5
    // closes it around the number. The digit 9 is fixed in the text, so the cut-back rows all use
    // 9.
    const std::string dist = "EXPRR/1 VAL/1 <SDIGIT>9 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 ";
    // The common start of the SKEY rows. It stops before the step that tells a redefined key from
    // a new one, so each row appends SKEYDF/1 or the BASE steps with SKEYDF/2 itself.
    const std::string skey = "<WORD>SKEY SKEYDF/19 SKEYDF/20 <WORD>ABCD SKEYDF/18 ";
    // Each row holds the command line, the steps expected from it and the expected error. A
    // refused line has no steps at all, even when its beginning is valid: SKEY ABCD A FIVE fails
    // only at its last word, yet its steps are empty. The two messages tell a line that ends too
    // early from one with a word that does not fit. Shortened words such as SYMBOLF and HIGHL
    // appear in the steps as typed. In the CUTBACK rows with a distance, CUTBAK/1 follows the
    // distance in every form, and only the last step tells the forms apart.
    expect_cases({
        // The symbol file: read only (3), writable (4, also alone), quiet (5).
        {"SYMBOLFILE /S READ", "<WORD>SYMBOLFILE <NAME>/S SYMBF/1 SYMBF/2 <WORD>READ SYMBF/3 SYMBF/6 <NEWLINE>", ""},
        {"SYMBOLF /S WRITE", "<WORD>SYMBOLF <NAME>/S SYMBF/1 SYMBF/2 <WORD>WRITE SYMBF/4 SYMBF/6 <NEWLINE>", ""},
        {"SYMBOLFILE /S", "<WORD>SYMBOLFILE <NAME>/S SYMBF/1 SYMBF/2 SYMBF/4 SYMBF/6 <NEWLINE>", ""},
        {"SYMBOLFILE /S QUIET", "<WORD>SYMBOLFILE <NAME>/S SYMBF/1 SYMBF/2 <WORD>QUIET SYMBF/5 SYMBF/6 <NEWLINE>", ""},
        {"SYMBOLFILE", "", "The command is not complete"},
        // A key redefined (1) or new with its base (2), then every setting.
        {"SKEY ABCD", skey + "SKEYDF/1 <NEWLINE>", ""},
        {"SKEY ABCD BASE 'VVFL' SPECIAL '03SP' NOSPECIAL BLANK SIZE 1",
         skey + "<WORD>BASE <TEXT>VVFL SKEYDF/2 <WORD>SPECIAL <TEXT>03SP SKEYDF/3 <WORD>NOSPECIAL SKEYDF/4 "
                "<WORD>BLANK SKEYDF/21 <WORD>SIZE " + num1 + "SKEYDF/5 <NEWLINE>",
         ""},
        {"SKEY ABCD A ZERO A ONE A TWO A THREE B ON B OFF C ON C OFF",
         skey + "SKEYDF/1 <WORD>A <WORD>ZERO SKEYDF/6 <WORD>A <WORD>ONE SKEYDF/7 <WORD>A <WORD>TWO SKEYDF/8 "
                "<WORD>A <WORD>THREE SKEYDF/9 <WORD>B <WORD>ON SKEYDF/10 <WORD>B <WORD>OFF SKEYDF/11 "
                "<WORD>C <WORD>ON SKEYDF/12 <WORD>C <WORD>OFF SKEYDF/13 <NEWLINE>",
         ""},
        {"SKEY ABCD D THREE D TWO D FOUR D ONE E ON E OFF",
         skey + "SKEYDF/1 <WORD>D <WORD>THREE SKEYDF/14 <WORD>D <WORD>TWO SKEYDF/15 <WORD>D <WORD>FOUR SKEYDF/16 "
                "<WORD>D <WORD>ONE SKEYDF/17 <WORD>E <WORD>ON SKEYDF/22 <WORD>E <WORD>OFF SKEYDF/23 <NEWLINE>",
         ""},
        {"SKEY ABCD A FIVE", "", "Command not recognised here"},
        // A user symbol: each pen, its point, the end marker; stored at the end.
        {"SYMBOL MOVE 1 1 DRAW 1 1 TEE 1 1 PENFOUR 1 1 PENFIVE 1 1 SPINDLE 1 1 END",
         "<WORD>SYMBOL SYMBL/1 <WORD>MOVE SYMBL/2 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>DRAW SYMBL/3 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>TEE SYMBL/4 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>PENFOUR SYMBL/5 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>PENFIVE SYMBL/6 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>SPINDLE SYMBL/7 SYMBL/8 " + num1 + "SYMBL/9 " + num1 + "SYMBL/10 SYMBL/11 " +
             "<WORD>END SYMBL/13 SYMBL/12 <NEWLINE>",
         ""},
        {"SYMBOL MOVE 1", "", "The command is not complete"},
        // Deleting by own key (2) or base key (3).
        {"DELETE SKEY ABCD", "<WORD>DELETE <WORD>SKEY SKYDEL/1 SKYDEL/2 <WORD>ABCD SKYDEL/4 SKYDEL/5 SKYDEL/6 <NEWLINE>", ""},
        {"DELETE SKEY BASE 'EL**'",
         "<WORD>DELETE <WORD>SKEY SKYDEL/1 <WORD>BASE SKYDEL/3 <TEXT>EL** SKYDEL/4 SKYDEL/5 SKYDEL/6 <NEWLINE>", ""},
        // Highlighting: on and off (1), clear (2), compare (5), colour (4).
        {"HIGHLIGHT ON", "<WORD>HIGHLIGHT <WORD>ON ONOFF/1 HIGHLT/1 <NEWLINE>", ""},
        {"HIGHL OFF", "<WORD>HIGHL <WORD>OFF ONOFF/2 HIGHLT/1 <NEWLINE>", ""},
        {"HIGHLIGHT CLEAR", "<WORD>HIGHLIGHT <WORD>CLEAR HIGHLT/2 <NEWLINE>", ""},
        {"HIGHLIGHT COMPARE", "<WORD>HIGHLIGHT <WORD>COMPARE HIGHLT/5 <NEWLINE>", ""},
        {"HIGHLIGHT COLOUR 1", "<WORD>HIGHLIGHT <WORD>COLOUR " + num1 + "INT/9 HIGHLT/4 <NEWLINE>", ""},
        // Cut-back rules: for every bend (2), for a condition (3), the default
        // (5), all cleared (4).
        {"CUTBACK 9", "<WORD>CUTBACK " + dist + "CUTBAK/1 CUTBAK/2 <NEWLINE>", ""},
        {"CUTBACK 9 FOR TRUE", "<WORD>CUTBACK " + dist + "CUTBAK/1 <WORD>FOR EXPRL/1 <WORD>TRUE EXPRL/3 CUTBAK/3 <NEWLINE>", ""},
        {"CUTBACK DEFAULT 9", "<WORD>CUTBACK <WORD>DEFAULT " + dist + "CUTBAK/1 CUTBAK/5 <NEWLINE>", ""},
        {"CUTBACK CLEAR", "<WORD>CUTBACK <WORD>CLEAR CUTBAK/4 <NEWLINE>", ""},
        {"CUTBACK", "", "The command is not complete"},
        // The queries.
        {"Q SYMBOLS", "<WORD>Q QUERY/1 <WORD>SYMBOLS QSYMB/1 QUERY/2 <NEWLINE>", ""},
        {"Q HIGHLIGHT", "<WORD>Q QUERY/1 <WORD>HIGHLIGHT QHIGHL/1 QUERY/2 <NEWLINE>", ""},
        {"Q HIGHLIGHT COLOUR", "<WORD>Q QUERY/1 <WORD>HIGHLIGHT <WORD>COLOUR QHIGHL/2 QUERY/2 <NEWLINE>", ""},
        {"Q HIGHLIGHT RULES", "<WORD>Q QUERY/1 <WORD>HIGHLIGHT <WORD>RULES QHIGHL/3 QUERY/2 <NEWLINE>", ""},
        {"Q HIGHLIGHT ALL", "<WORD>Q QUERY/1 <WORD>HIGHLIGHT <WORD>ALL QHIGHL/4 QUERY/2 <NEWLINE>", ""},
        {"Q CUTBACK", "<WORD>Q QUERY/1 <WORD>CUTBACK QCTBAK/1 QUERY/2 <NEWLINE>", ""},
        {"Q CUTBACK COUNT", "<WORD>Q QUERY/1 <WORD>CUTBACK <WORD>COUNT QCTBAK/2 QUERY/2 <NEWLINE>", ""},
        {"Q CUTBACK 1", "<WORD>Q QUERY/1 <WORD>CUTBACK " + num1 + "INT/9 QCTBAK/3 QUERY/2 <NEWLINE>", ""},
    });
}

// HIGHLIGHTS is called inside an expression here, with empty brackets, and not typed as a command
// like the HIGHLIGHT forms above.
TEST_F(SymbolRuleGrammarTrace, HighlightsIsAMacroFunction) {
    install(isometric_grammar());
    const TraceRun run_of = run("!A = HIGHLIGHTS()");
    // Only the part for the call is looked for, because the assignment to !A puts steps of its own
    // around it. The trace is shown when the part is missing.
    EXPECT_NE(run_of.items.find("<WORD>HIGHLIGHTS <LPAREN> <RPAREN> VHIGHL/1"), std::string::npos) << run_of.items;
    // The search above would also succeed on a line that failed after the call, so the absence of
    // errors is checked separately.
    EXPECT_EQ(run_of.errors, "");
}

}  // namespace symbol_rule_grammar_cases
}  // namespace krv::testing
