// The VAR command's graphs in the main grammar, pinned through the trace
// harness: each form's decoded list of steps. Every value starts capturing
// the query output (VRSETX/18, a step of VARSET's).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Pairs VAR command lines with the exact run of words, tokens and numbered steps expected from the
// main grammar, written as one string, so a step added, dropped or reordered breaks the
// comparison. Lines that set !x get their common opening and closing from with_target, while the
// two that set a gadget spell out the whole trace because their opening differs.
class VarGrammarTrace : public TypeWordTraceTest {};

// The closing space is needed: with_target appends the rest directly, and without it the next
// token would run into VRSETX/18.
constexpr std::string_view kTarget = "<WORD>VAR <LOCALVAR>X VARID/1 VARID/5 VARSET/6 VRSETX/18 ";

// "(1)" as the expression graph compiles it.
constexpr std::string_view kOne =
    "EXPRG/1 <LPAREN> VAL/1 <XDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 <RPAREN> EXPRG/6";

std::string with_target(std::string_view rest) { return std::string(kTarget) + std::string(rest) + " <NEWLINE>"; }

// A query and a bracketed expression share the tail QMUVO/2 VRSETX/7 VRSETX/23, COMPOSE ends in
// its own CMPOSE/7, and a gadget target ends in VARSET/14.
TEST_F(VarGrammarTrace, QueriesExpressionsAndTheirNewValueSources) {
    expect_main_grammar_cases("", {
        {"VAR !x Q NAME", with_target("<WORD>Q QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>639374 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 "
                     "EXPRG/6 QMUVO/2 VRSETX/7 VRSETX/23"), ""},
        {"VAR !x (1)", with_target("QMUVO/1 " + std::string(kOne) + " QMUVO/2 VRSETX/7 VRSETX/23"), ""},
        {"VAR !x MDBDATE", with_target("<WORD>MDBDATE VRSETX/60 VRSETX/23"), ""},
        {"VAR !x EXTERNAL 'a'", with_target("<WORD>EXTERNAL <TEXT>a VRSETX/21 VRSETX/42 VRSETX/23"), ""},
        {"VAR !x COMPOSE SPACE 1",
         with_target("<WORD>COMPOSE VRSETX/40 VRSETX/43 CMPOSE/1 <WORD>SPACE VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 "
                     "CMPOSE/24 CMPOSE/7"),
         ""},
        {"VAR GADGET 'v'", "<WORD>VAR <WORD>GADGET VARSET/11 VARSET/18 <TEXT>v VVALS/1 VVALS/2 VARSET/14 <NEWLINE>",
         ""},
        {"VAR FORM GADGET Q NAME",
         "<WORD>VAR <WORD>FORM <WORD>GADGET VARSET/11 VARSET/18 <WORD>Q QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>639374 "
         "ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 EXPRG/6 QMUVO/2 VARSET/14 <NEWLINE>", ""},
    });
}

TEST_F(VarGrammarTrace, ArrayForms) {
    // Nine is the length of the bracketed XDIGIT token with its digit, so VAL/1 and EXPRG/1 keep
    // their numbers. Should kOne lose that token, find returns npos and replace throws.
    std::string two(kOne);
    two.replace(two.find("<XDIGIT>1"), 9, "<XDIGIT>2");
    // TYPES takes VARARR/20 after each expression and VARARR/21 once at the end. A bare ERROR
    // takes VARARR/9, where ERROR 2 'two' takes VARARR/6 and VARARR/7.
    expect_main_grammar_cases("", {
        {"VAR !x COLLECT ALL FOR /Z1",
         with_target("<WORD>COLLECT VARARR/1 SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <WORD>FOR SELHIE/1 GID/1 "
                     "<NAME>/Z1 ID/2 GID/2 SELHIE/2 SELATT/8 VARARR/2 VARARR/4"),
         ""},
        {"VAR !x EVALUATE (1) FOR !a COUNT !i ERROR 2 'two' ERROR",
         with_target("<WORD>EVALUATE VARARR/1 VARARR/8 " + std::string(kOne) + " VARARR/3 <WORD>FOR <LOCALVAR>A VARID/1 "
                     "VARID/5 VARARR/12 VARARR/11 <WORD>COUNT <LOCALVAR>I VARID/1 VARID/5 VARARR/17 <WORD>ERROR VAL/1 "
                     "<SDIGIT>2 VAL/5 VAL/8 INT/9 VARARR/6 <TEXT>two VARARR/7 <WORD>ERROR VARARR/9 VARARR/5"),
         ""},
        {"VAR !x ATTRIBUTES", with_target("<WORD>ATTRIBUTES VARARR/1 VARARR/13"), ""},
        {"VAR !x PROPERTIES NAME ITYP", with_target("<WORD>PROPERTIES VARARR/1 <ATT>639374 VARARR/14 <WORD>ITYP "
                                                    "VARARR/15 VARARR/16"),
         ""},
        {"VAR !x TYPES (1) (2)",
         with_target("<WORD>TYPES VARARR/1 " + std::string(kOne) + " VARARR/20 " + two + " VARARR/20 VARARR/21"), ""},
        {"VAR !x NONDEFAULT NAME", with_target("<WORD>NONDEFAULT VARARR/1 <ATT>639374 VARARR/14 VARARR/23"), ""},
        {"VAR !x EMPTY", with_target("<WORD>EMPTY VARARR/1 VARARR/22"), ""},
    });
}

}  // namespace
}  // namespace krv::testing
