// The control statements of the main grammar pinned through the trace
// harness: the actions each statement delivers and their order, a
// condition's and a value's items (ending in its result, NXIOBJ 15) before
// the action that reads them; and action 19, which no statement delivers,
// through the dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/scopes/zek_scope.h"

namespace krv::testing {
namespace {

// Pins the control statements by running single lines through the compiled main grammar and
// comparing the whole trace, then drives one dispatcher action on blocks built by hand. The first
// test never runs a macro: it reads the trace as one string, so a missing, extra or moved action
// changes it. The second test needs no grammar, because it calls the scope directly and looks at
// the current block, the nesting count and the reported text.
class StatementGrammarTrace : public TypeWordTraceTest {};

TEST_F(StatementGrammarTrace, EachStatementDeliversItsActionsAfterTheValuesTheyRead) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Without a compiled grammar the cases below would say nothing, so the test stops here.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the line, its full trace and the error text; a refused line has an empty
    // trace. In "DO TO 3", ZEK/5 comes first, ZEK/6 follows the first of FROM, TO or BY and is not
    // repeated for later ones, the number ends in NXIOBJ/15, ZEK/8 takes it as the TO value and
    // ZEK/10 ends the statement. A condition changes the action instead of adding one: BREAK gives
    // ZEK/12, BREAK IF gives ZEK/14.
    expect_cases({
        {"IF (TRUE) THEN", "<WORD>IF <LPAREN> <WORD>TRUE NXCONS/1 <RPAREN> NXIOBJ/15 <WORD>THEN ZEK/1 <NEWLINE>", ""},
        {"ELSEIF (!A GT 1) THEN", "<WORD>ELSEIF <LPAREN> <LOCALVAR>A NXOBJ/5 NXOBJ/17 <WORD>GT VAL/1 <SDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXEQ/8 <RPAREN> NXIOBJ/15 <WORD>THEN ZEK/2 <NEWLINE>", ""},
        {"ELSE", "<WORD>ELSE ZEK/3 <NEWLINE>", ""},
        {"ENDIF", "<WORD>ENDIF ZEK/4 <NEWLINE>", ""},
        {"DO", "<WORD>DO ZEK/5 ZEK/10 <NEWLINE>", ""},
        {"DO !I", "<WORD>DO ZEK/5 <LOCALVAR>I ZEK/98 ZEK/10 <NEWLINE>", ""},
        {"DO !!G FROM 1 TO 10 BY -2", "<WORD>DO ZEK/5 <GLOBVAR>G ZEK/99 <WORD>FROM ZEK/6 VAL/1 <SDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXIOBJ/15 ZEK/7 <WORD>TO VAL/1 <SDIGIT>10 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXIOBJ/15 ZEK/8 <WORD>BY VAL/1 <SDIGIT>-2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXIOBJ/15 ZEK/9 ZEK/10 <NEWLINE>", ""},
        {"DO TO 3", "<WORD>DO ZEK/5 <WORD>TO ZEK/6 VAL/1 <SDIGIT>3 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXIOBJ/15 ZEK/8 ZEK/10 <NEWLINE>", ""},
        {"DO BY 0.5", "<WORD>DO ZEK/5 <WORD>BY ZEK/6 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 NXIOBJ/15 ZEK/9 ZEK/10 <NEWLINE>", ""},
        {"DO !I FROM !A TO !B", "<WORD>DO ZEK/5 <LOCALVAR>I ZEK/98 <WORD>FROM ZEK/6 <LOCALVAR>A NXOBJ/5 NXOBJ/17 NXIOBJ/15 ZEK/7 <WORD>TO <LOCALVAR>B NXOBJ/5 NXOBJ/17 NXIOBJ/15 ZEK/8 ZEK/10 <NEWLINE>", ""},
        {"ENDDO", "<WORD>ENDDO ZEK/11 <NEWLINE>", ""},
        {"BREAK", "<WORD>BREAK ZEK/12 <NEWLINE>", ""},
        {"SKIP", "<WORD>SKIP ZEK/13 <NEWLINE>", ""},
        {"BREAK IF (FALSE)", "<WORD>BREAK <WORD>IF <LPAREN> <WORD>FALSE NXCONS/2 <RPAREN> NXIOBJ/15 ZEK/14 <NEWLINE>", ""},
        {"SKIP IF (TRUE)", "<WORD>SKIP <WORD>IF <LPAREN> <WORD>TRUE NXCONS/1 <RPAREN> NXIOBJ/15 ZEK/15 <NEWLINE>", ""},
        {"LABEL /L1", "<WORD>LABEL <NAME>/L1 ZEK/16 <NEWLINE>", ""},
        {"GOLABEL /L1", "<WORD>GOLABEL <NAME>/L1 ZEK/17 <NEWLINE>", ""},
        {"GOLABEL /L1 IF (TRUE)", "<WORD>GOLABEL <NAME>/L1 <WORD>IF <LPAREN> <WORD>TRUE NXCONS/1 <RPAREN> NXIOBJ/15 ZEK/18 <NEWLINE>", ""},
        {"HANDLE (41, 12)", "<WORD>HANDLE ZEK/22 <LPAREN> VAL/1 <XDIGIT>41 VAL/5 VAL/8 INT/9 <COMMA> ZEK/24 VAL/1 <SDIGIT>12 VAL/5 VAL/8 INT/9 ZEK/25 <RPAREN> <NEWLINE>", ""},
        {"HANDLE (12)", "<WORD>HANDLE ZEK/22 <LPAREN> VAL/1 <XDIGIT>12 VAL/5 VAL/8 INT/9 ZEK/41 <RPAREN> <NEWLINE>", ""},
        {"HANDLE ANY", "<WORD>HANDLE ZEK/22 <WORD>ANY ZEK/23 <NEWLINE>", ""},
        {"HANDLE NONE", "<WORD>HANDLE ZEK/22 <WORD>NONE ZEK/33 <NEWLINE>", ""},
        {"ELSEHANDLE (2, 751), ANY", "<WORD>ELSEHANDLE ZEK/27 <LPAREN> VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9 <COMMA> ZEK/24 VAL/1 <SDIGIT>751 VAL/5 VAL/8 INT/9 ZEK/25 <RPAREN> <COMMA> <WORD>ANY ZEK/23 <NEWLINE>", ""},
        {"ENDHANDLE", "<WORD>ENDHANDLE ZEK/29 <NEWLINE>", ""},
        {"IF TRUE", "", "The command is not complete"},
        {"DO FROM", "", "The command is not complete"},
        {"HANDLE", "", "The command is not complete"},
        {"HANDLE (1, 2, 3)", "", "Command not recognised here"},
        {"LABEL L1", "", "Command not recognised here"},
    });
}

TEST_F(StatementGrammarTrace, MovingToTheLoopMakesTheNearestLoopCurrent) {
    ZEKFileScope scope("MOVE");
    // The plain pointers are taken before the blocks are moved into their parents, since the
    // unique pointers are empty afterwards.
    auto loop = std::make_unique<ZEKDoBlock>(scope, 1);
    ZEKDoBlock* do_block = loop.get();
    scope.addBlock(std::move(loop));
    // The branch has the loop as its parent, so the way outwards from the innermost block is
    // branch, loop, scope.
    auto branch = std::make_unique<ZEKIfBlock>(*do_block, 2);
    ZEKIfBlock* if_block = branch.get();
    do_block->addBlock(std::move(branch));
    scope.setCurrentBlock(if_block);
    scope.setNestingCount(2);
    // The action starts at the branch, which is no loop, and has to go one block outwards to reach
    // the loop.
    scope.doAction(19);
    EXPECT_EQ(scope.currentBlock(), do_block);
    EXPECT_EQ(scope.nestingCount(), 2) << "the count is left as it was";
    EXPECT_EQ(reported_lines(), "");

    // The loop is still a child of the scope here. Only a search that goes outwards from the
    // current block, and not down into children, reports the error.
    scope.setCurrentBlock(&scope);
    scope.doAction(19);
    // The 38 characters are exactly the message, so whatever the report adds after it is not
    // pinned.
    EXPECT_EQ(reported_lines().substr(0, 38), "(46,17)   BREAK or SKIP outside a loop");
    EXPECT_EQ(scope.currentBlock(), &scope);
}

}  // namespace
}  // namespace krv::testing
