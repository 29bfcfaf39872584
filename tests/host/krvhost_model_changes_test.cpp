// The commands that change the model's elements in place, typed into
// krvhost on the sample: UNDO and REDO over the undo step each command
// opens, locks, names, the refused type change, protection, the transaction
// dates and cancel on elements that are not transactions, and the purge of
// user-defined values, whose work a second session finds saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

const std::string kZ1Members = "MEMB \n 1 EQUI 1  /E1\n 2 EQUI 2  /E2\n 3 EQUI 3  =8193/6\n \n";

TEST_F(ExchangeOnTheSample, UndoTakesBackAWholeCommandAndRedoDoesItAgain) {
    expect_answers({
        {"/E2", "/E2\n"},
        {"Q REF", "REF /E2\n"},
        {"DELETE EQUI", "/Z1\n"},
        {"UNDO", "/E2\n"},
        {"/E2", ""},
        {"Q REF", "REF /E2\n"},
        {"/Z1", "/Z1\n"},
        {"Q MEMB", kZ1Members},
        {"REORDER /E2 BEFORE /E1", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  /E1\n 3 EQUI 3  =8193/6\n \n"},
        {"UNDO", ""},
        {"Q MEMB", kZ1Members},
        {"REDO", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  /E1\n 3 EQUI 3  =8193/6\n \n"},
    });
}

// Three undos asked with two possible: the two done are redone, so the
// model is as the command found it.
TEST_F(ExchangeOnTheSample, AnUndoOfMoreStepsThanThereAreChangesNothing) {
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"REORDER /E2 BEFORE /E1", ""},
        {"/E1", "/E1\n"},
        {"DELETE EQUI", "/Z1\n"},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  =8193/6\n \n"},
        {"UNDO 3", "/E1\n/Z1\n/E1\n/Z1\n(43,27) Nothing to undo\n In line 9 of Command/Form Input\nUNDO 3\n"},
        {"/Z1", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  =8193/6\n \n"},
    });
}

TEST_F(ExchangeOnTheSample, LocksOfAnElementOfATypeBelowAndOfAHierarchy) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"LOCKELEMENT", ""},
        {"LOCKELEMENT", ""},  // unchanged: nothing is written, and it answers true
        {"Q LOCK", "LOCK true\n"},
        {"UNLOCK", ""},
        {"Q LOCK", "LOCK false\n"},
        {"LOCKALL", ""},
        {"/VS1", "/VS1\n"},
        {"Q LOCK", "LOCK true\n"},
        {"/E1", "/E1\n"},
        {"UNLOCK ALL EQUI", ""},
        {"Q LOCK", "LOCK false\n"},
        {"/VS1", "/VS1\n"},
        {"Q LOCK", "LOCK true\n"},
        {"UNLOCK SELECTION", "(2,533)   No selection has been made\n In line 18 of Command/Form Input\n"
                             "UNLOCK SELECTION\n"},
        {"Q LOCK", "LOCK true\n"},
        {"LOCKSELECTION ALL EQUI FOR /Z1", ""},
        {"/E2", "/E2\n"},
        {"Q LOCK", "LOCK true\n"},
        {"/VESSEL", "/VESSEL\n"},
        {"Q LOCK", "LOCK false\n"},
        {"UNLOCK SELECTION", ""},  // the selection compiled last
        {"/E2", "/E2\n"},
        {"Q LOCK", "LOCK false\n"},
    });
}

TEST_F(ExchangeOnTheSample, UndoMarksAreNamedClosedAndCleared) {
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"UNDO MARK 'before the move'", ""},
        {"REORDER /E2 BEFORE /E1", ""},
        {"UNDO", ""},
        {"Q MEMB", kZ1Members},
        {"REDO", ""},
        {"UNDO END", ""},
        {"UNDO CLEAR", ""},
        {"UNDO DISCARD", ""},  // nothing left to discard is no error
        {"UNDO", "(43,27) Nothing to undo\n In line 13 of Command/Form Input\nUNDO\n"},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  /E1\n 3 EQUI 3  =8193/6\n \n"},
    });
}

TEST_F(ExchangeOnTheSample, NamesRenamesAndTheRefusedTypeChange) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"NAME /PUMP-A", ""},
        {"Q NAME", "NAME /PUMP-A\n"},
        {"/P2", "/P2\n"},
        {"RENAME ALL /P2 /PX", ""},
        {"Q NAME", "NAME /PX\n"},
        {"/PX/B2", "/PX/B2\n"},
        {"/PX-E1", "/PX-E1\n"},
        {"/EL1", "/EL1\n"},
        {"CHANGE TYPE BEND", "/EL1\n"},  // one change class: the elbow becomes a bend in place
        {"Q TYPE", "TYPE BEND\n"},
        {"CHANGE TYPE TEE", "(2,704)   The element cannot be changed to that type\n In line 15 of Command/Form Input\n"
                            "CHANGE TYPE TEE\n"},
        {"Q TYPE", "TYPE BEND\n"},
        {"PROTECT ON", ""},
        {"PROTECT OFF", ""},
    });
}

TEST_F(ExchangeOnTheSample, TransactionCommandsRefuseElementsThatAreNotTransactions) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"TRANSACTIONDATE CREATED OPERATION NOW",
         "(2,201)   Attribute DATECR of EQUI /E1 cannot be read\n In line 5 of Command/Form Input\n"
         "TRANSACTIONDATE CREATED OPERATION NOW\n"},
        {"TRANSACTIONDATE REFUSE", "(2,862)   EQUI elements may not be changed or deleted here\n"
                                   " In line 6 of Command/Form Input\nTRANSACTIONDATE REFUSE\n"},
        {"CANCEL /E1", "(41,229)  EQUI /E1 is not TRINCO\n In line 7 of Command/Form Input\nCANCEL /E1\n"},
        {"Q NAME", "NAME /E1\n"},
    });
}

// A new branch takes its pipe's specification; deleting the only component
// of a branch nulls both its head and tail references that named it.
TEST_F(ExchangeOnTheSample, ANewBranchTakesItsPipesValuesAndADeletedComponentLeavesNoReference) {
    expect_answers({
        {"/P1", "/P1\n"},
        {"NEW BRAN /P1/BX", "/P1/BX\n"},
        {"Q PSPE", "PSPE /A1\n"},
        {"NEW REDU /R9", "/R9\n"},
        {"/P1/BX", "/P1/BX\n"},
        {"HREF /R9", ""},
        {"TREF /R9", ""},
        {"/R9", "/R9\n"},
        {"DELETE REDU", "/P1/BX\n"},
        {"Q HREF", "HREF Nulref\n"},
        {"Q TREF", "TREF Nulref\n"},
    });
}

// A veto that refuses the insertion leaves the element in its old list.
TEST_F(ExchangeOnTheSample, AnInclusionTheVetoRefusesLeavesTheElementWhereItWas) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"NEW SUBE /SA", "/SA\n"},
        {"NEW SUBE /SB", "/SB\n"},
        {"/E2", "/E2\n"},
        {"NEW SUBE /SC", "/SC\n"},
        {"/SB", "/SB\n"},
        {"INCLUDE /SC",
         "(41,209)  SUBE may be nested at most 2 levels deep\n In line 10 of Command/Form Input\nINCLUDE /SC\n"},
        {"Q OWNER OF /SC", "OWNER /E2\n"},
        {"/E2", "/E2\n"},
        {"Q MEMB", "MEMB \n 1 SUBE 1  /SC\n \n"},
    });
}

// A group rule keeps its selection, expression and condition, and its list
// grows by one selection an ADD, each closed by its code (201, or 202 for
// OR); NOLIST and NOCONDITION clear them. Only a rule takes a selection,
// expression or condition; a selection list is taken by every element type
// that holds one: a rule list, a group and a group world too.
TEST_F(ExchangeOnTheSample, GroupRulesKeepTheirSelectionsAndExpressions) {
    const std::string equipment = "17 100016 1 100009 3 100007 724361 100003 9 100001 7 2 47 90 49 3 4";
    const std::string pipes = "17 100016 1 100009 3 100007 641779 100003 9 100001 7 2 47 80 90 3 4";
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"NEW RLST /RL", "/RL\n"},
        {"NEW RRUL /RR", "/RR\n"},
        {"GRULE SELECTION ALL EQUI FOR /Z1", ""},
        {"Q RRSEL", "RRSEL " + equipment + "\n"},
        {"GRULE EXPRESSION (1 + 2)", ""},
        {"Q RREXPR", "RREXPR 17 1 101 6 16384 0 1 0 6 101 6 32768 0 1 0 6 802\n"},
        {"GRULE CONDITION (TRUE)", ""},
        {"Q RRCOND", "RRCOND 4 1 103 201\n"},
        {"GRULE NOCONDITION", ""},
        {"Q RRCOND", "RRCOND 0\n"},
        {"GRULE LIST NEW ALL EQUI FOR /Z1", ""},
        {"Q RRLIST", "RRLIST " + equipment + " 201\n"},
        {"GRULE LIST ADD ALL PIPE FOR /PZ", ""},
        {"Q RRLIST", "RRLIST " + equipment + " 201 " + pipes + " 201\n"},
        {"GRULE LIST NEW OR ALL PIPE FOR /PZ", ""},
        {"Q RRLIST", "RRLIST " + pipes + " 202\n"},
        {"GRULE NOLIST", ""},
        {"Q RRLIST", "RRLIST 0\n"},
        {"/RL", "/RL\n"},
        {"GRULE LIST NEW ALL EQUI FOR /Z1", ""},
        {"Q RRLIST", "RRLIST " + equipment + " 201\n"},
        {"GRULE LIST ADD ALL PIPE FOR /PZ", ""},
        {"Q RRLIST", "RRLIST " + equipment + " 201 " + pipes + " 201\n"},
        {"GRULE NOLIST", ""},
        {"Q RRLIST", "RRLIST 0\n"},
        {"GRULE SELECTION ALL EQUI FOR /Z1",
         "(73,3)    This element type is not valid here\n In line 30 of Command/Form Input\n"
         "GRULE SELECTION ALL EQUI FOR /Z1\n"},
        {"/*", "/*\n"},
        {"NEW GPWL /GRW", "/GRW\n"},
        {"GRULE LIST NEW OR ALL PIPE FOR /PZ", ""},
        {"Q RRLIST", "RRLIST " + pipes + " 202\n"},
        {"NEW GROU /GR1", "/GR1\n"},
        {"GRULE LIST NEW ALL EQUI FOR /Z1", ""},
        {"Q RRLIST", "RRLIST " + equipment + " 201\n"},
        {"/E1", "/E1\n"},
        {"GRULE LIST NEW ALL EQUI FOR /Z1",
         "(73,3)    This element type is not valid here\n In line 39 of Command/Form Input\n"
         "GRULE LIST NEW ALL EQUI FOR /Z1\n"},
        {"Q RRLIST", "(2,201)   Attribute RRLIST of EQUI /E1 cannot be read\n In line 40 of Command/Form Input\nQ RRLIST\n"},
    });
}

TEST_F(ExchangeOnTheSample, ShearAnglesObstructionAndGroupMembers) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"NEW SLCY /SL1", "/SL1\n"},
        {"SHEAR XBOTTOM 89", ""},
        {"Q XBSH", "XBSH 89\n"},
        {"SHEAR XTOP 89.5", "(61,84)   A shear angle must lie between -89 and 89 degrees\n"
                            " In line 8 of Command/Form Input\nSHEAR XTOP 89.5\n"},
        {"Q XTSH", "XTSH 0\n"},
        {"OBSTRUCTION NONE", ""},
        {"Q OBST", "OBST 0\n"},
        {"/E1", "/E1\n"},
        {"GROUP ADD ALL", "(8,30)    EQUI /E1 is not a group\n In line 13 of Command/Form Input\nGROUP ADD ALL\n"},
        // The list's clearing is refused by the put: an equipment holds no list.
        {"GRULE NOLIST", "(41,232)  RRLIST is not an attribute of this element\n In line 14 of Command/Form Input\nGRULE NOLIST\n"},
        {"/*", "/*\n"},
        {"NEW GPWL /GW", "/GW\n"},
        {"NEW GROU /G9", "/G9\n"},
        {"GROUP ADD ALL", "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
                          " In line 18 of Command/Form Input\nGROUP ADD ALL\n"},
        {"GROUP ADD ALL EQUI FOR /Z1", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E1\n 2 EQUI 2  /E2\n 3 EQUI 3  =8193/6\n \n"},
        {"GROUP ADD /PUMP", ""},
        {"GROUP REMOVE /E1", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n 2 EQUI 2  =8193/6\n 3 EQUI 3  /PUMP\n \n"},
        {"GROUP REMOVE MEMBERS 3 TO 2", ""},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E2\n \n"},
        {"GROUP EMPTY", ""},
        {"Q MEMB", "MEMB unset\n"},
        {"/E2", "/E2\n"},
        {"Q OWNER", "OWNER /Z1\n"},  // a group holds its members without owning them
    });
}

TEST(KrvhostModelChanges, ThePurgeKeepsTheValuesTheDictionaryDefinesAndTheWorkIsSaved) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const std::vector<std::string> login{"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file,
                                         "--mdb", "/DESIGN"};
    const HostRun writer =
        project.run(login, "/E2\n:TAG 'P-102'\n:WEIGHT 3.5\n/E1\n:WEIGHT 2.7\nUPURGE\nSAVEWORK\nFINISH\n");
    EXPECT_EQ(writer.status, 0) << writer.out;
    const HostRun reader = project.run(login, "/E2\nQ :TAG\nQ :WEIGHT\n/E1\nQ :WEIGHT\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, ":TAG P-102")) << reader.out;
    EXPECT_TRUE(has(reader.out, ":WEIGHT 3.5")) << reader.out;
    EXPECT_TRUE(has(reader.out, ":WEIGHT 2.7")) << reader.out;  // the default, no longer stored
}

}  // namespace
}  // namespace krv::testing
