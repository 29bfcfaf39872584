// The class-based object types through krvhost on a fresh sample project:
// the test pieces, which exercise the mechanism every such type shares
// (constructors, ASSIGN onto a variable without an object, members computed
// from, methods told apart by their argument types).
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

using ClassObjectsOnTheSample = ErrorsOnTheSample;

TEST_F(ClassObjectsOnTheSample, TestPiecesTruncateGrowTheirListAndAnswerByName) {
    expect_answers({
        {"!t = OBJECT TESTPIECE()", ""},
        {"Q VAR !t.GETX()", "<REAL> 0\n"},
        {"!t.SETX(2.7)", ""},
        {"Q VAR !t.GETX()", "<REAL> 2\n"},
        {"Q VAR !t.ATTRIBUTE('X')", "<REAL> 2\n"},
        {"!n = !t.ATTRIBUTE('x')", "(2,766)   The call gave no value"},
        {"!t.ADDARRAYELEMENT(3, 7.5)", ""},
        {"Q VAR !t.GETLISTSIZE()", "<REAL> 3\n"},
        {"!l = !t.GETLIST()", ""},
        {"Q VAR !l[1]", "<REAL> 0\n"},
        {"Q VAR !l[2]", "<REAL> 0\n"},
        {"Q VAR !l[3]", "<REAL> 7.5\n"},
        {"!t.ADDARRAYELEMENT(0, 9)", ""},
        {"!t.APPENDARRAYELEMENT(4)", ""},
        {"!t.APPENDARRAYELEMENT(5)", ""},
        {"!t.ADDARRAYELEMENT(1, 1)", ""},
        {"Q VAR !t.GETLISTSIZE()", "<REAL> 5\n"},
        {"Q VAR !t.GETARRAYELEMENT(1)", "<REAL> 1\n"},
        {"Q VAR !t.GETARRAYELEMENT(5)", "<REAL> 5\n"},
        {"!e = !t.GETARRAYELEMENT(6)", "(2,766)   The call gave no value"},
    });
}

TEST_F(ClassObjectsOnTheSample, AssignCopiesIntoAVariableWithoutAnObjectFirst) {
    expect_answers({
        {"!a = OBJECT TESTPIECE()", ""},
        {"!a.SETX(4)", ""},
        {"!a.APPENDARRAYELEMENT(1)", ""},
        {"!b = !a", ""},
        {"Q VAR !b.GETX()", "<REAL> 4\n"},
        {"Q VAR !b.GETLISTSIZE()", "<REAL> 0\n"},
        {"!c = OBJECT TESTPIECE()", ""},
        {"!c.APPENDARRAYELEMENT(8)", ""},
        {"!c.APPENDARRAYELEMENT(9)", ""},
        {"!c = !a", ""},
        {"Q VAR !c.GETX()", "<REAL> 4\n"},
        {"Q VAR !c.GETLISTSIZE()", "<REAL> 2\n"},
        // A new object assigned to it goes through ASSIGN too.
        {"!c = OBJECT TESTPIECE()", ""},
        {"Q VAR !c.GETX()", "<REAL> 0\n"},
        {"Q VAR !c.GETLISTSIZE()", "<REAL> 2\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, NewTestPieceComputesFromItsMembers) {
    expect_answers({
        {"!p = OBJECT NEWTESTPIECE()", ""},
        {"Q VAR !p.GETAREA()", "<REAL> 0\n"},
        {"!p.LENGTH = 2.9", ""},
        {"!p.WIDTH = 3.9", ""},
        {"Q VAR !p.GETAREA()", "<REAL> 6\n"},
        {"!p.TP.SETX(3)", ""},
        {"Q VAR !p.TP.GETX()", "<REAL> 3\n"},
        {"!m = !p.ATTRIBUTES()", ""},
        {"Q VAR !m.SIZE()", "<REAL> 3\n"},
        {"!q = !p", ""},
        {"Q VAR !q.GETAREA()", "<REAL> 0\n"},
    });
}

}  // namespace
}  // namespace krv::testing
