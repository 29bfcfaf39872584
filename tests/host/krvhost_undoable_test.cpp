// UNDOABLE through krvhost on a fresh sample project: a macro's own step on
// the undo manager's stacks, undone and redone by the UNDO and REDO commands.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

using UndoablesOnTheSample = ErrorsOnTheSample;

// A macro's own undo step: ADD marks the database under the description and
// hands the manager a record of the actions as they stand then; UNDO and
// REDO move the database and run the matching action.
TEST_F(UndoablesOnTheSample, UndoablesMarkTheDatabaseAndRunTheirActionsAfterUndoAndRedo) {
    expect_answers({
        {"!u = OBJECT UNDOABLE()", ""},
        {"Q VAR !u.VALID()", "<BOOLEAN> TRUE\n"},
        {"!u.UNDOACTION('!!undone = !!undone + 1')", ""},
        {"!u.REDOACTION('!!redone = TRUE')", ""},
        {"!!undone = 0", ""},
        {"/Z1", "/Z1\n"},
        {"!u.ADD()", ""},
        {"Q VAR UNDOMARKS", "<ARRAY>\n   [1]  <STRING> 'unset'\n"},
        {"!u.UNDOACTION('!!undone = 99')", ""},
        {"/E1", "/E1\n"},
        {"DESC 'moved'", ""},
        {"!u.ENDUNDOABLE()", ""},
        {"UNDO", "/Z1\n"},
        {"/E1", "/E1\n"},
        {"Q DESC", "DESC \n"},
        {"Q VAR !!undone", "<REAL> 1\n"},
        {"REDO", ""},
        {"Q DESC", "DESC moved\n"},
        {"Q VAR !!redone", "<BOOLEAN> TRUE\n"},
    });
}


// ASSIGN takes the description alone; an action that fails is the macro's
// error once the database is back at the mark.
TEST_F(UndoablesOnTheSample, AssignCopiesTheDescriptionAndAFailingActionIsReportedAfterTheUndo) {
    expect_answers({
        {"!v = OBJECT UNDOABLE()", ""},
        {"!v.DESCRIPTION('describe E1')", ""},
        {"!v.UNDOACTION('NOSUCHCOMMAND')", ""},
        {"!w = !v", ""},
        {"/E1", "/E1\n"},
        {"!w.ADD()", ""},
        {"DESC 'first'", ""},
        {"Q VAR UNDOMARKS", "<ARRAY>\n   [1]  <STRING> 'describe E1'\n"},
        {"UNDO", ""},
        {"Q DESC", "DESC \n"},
        {"!v.ADD()", ""},
        {"DESC 'second'", ""},
        {"UNDO", "(147,310) The macro's action after the undo step failed\n In line 16 of Command/Form Input\nUNDO\n"},
        {"Q DESC", "DESC \n"},
        {"REDO", ""},
        {"Q DESC", "DESC second\n"},
    });
}

}  // namespace
}  // namespace krv::testing
