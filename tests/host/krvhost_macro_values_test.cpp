// Macro values computed through krvhost on a fresh sample project: BLOCK
// objects evaluated once and over arrays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using MacroValuesOnTheSample = ErrorsOnTheSample;

TEST_F(MacroValuesOnTheSample, ABlockEvaluatesItsTextOrNamesWhyNot) {
    expect_answers({
        {"!B = OBJECT BLOCK('1 + 2')", ""},
        {"!X = !B.EVALUATE()", ""},
        {"Q VAR !X", "<REAL> 3\n"},
        {"!S = '4 * 2'", ""},
        {"!C = !S.BLOCK()", ""},
        {"!Y = !C.EVALUATE('REAL')", ""},
        {"Q VAR !Y", "<REAL> 8\n"},
        {"!Z = !B.EVALUATE('STRING')", "(2,758)   The value is of the wrong type: STRING/REAL"},
        {"!E = OBJECT BLOCK('')", ""},
        {"!Z = !E.EVALUATE()", "(2,754)   Operand 1 of EVALUATE has no value"},
        {"!Z = !B.EVALUATE('NOSUCHTYPE')", "(2,767)   NOSUCHTYPE is neither ANY nor a type of object"},
        {"!D = OBJECT BLOCK('1 / 0')", ""},
        {"!Z = !D.EVALUATE()", "(2,430)   Division by zero"},
        {"Q VAR !Z", "Undefined\n"},
    });
}

TEST_F(MacroValuesOnTheSample, AnArrayEvaluatesTheBlockOnceForEveryElement) {
    expect_answers({
        {"!A[1] = 1", ""},
        {"!A[2] = 5", ""},
        {"!A[4] = 7", ""},
        {"!R = !A.EVALUATE(OBJECT BLOCK('!A[!EVALINDEX] * 2'))", ""},
        {"!X = !R.SIZE() & ' ' & !R[1] & ' ' & !R[2] & ' ' & !R[4] & ' ' & DEFINED(!R[3])", ""},
        {"Q VAR !X", "<STRING> '3 2 10 14 FALSE'\n"},
        {"Q VAR !EVALINDEX", "Undefined\n"},
        {"!Q = !A.EVALUATE(OBJECT BLOCK('!A[!EVALINDEX] / 0'))", "(2,430)   Division by zero"},
        {"Q VAR !EVALINDEX", "Undefined\n"},
        {"!A[0] = 1", ""},
        {"!Q = !A.EVALUATE(OBJECT BLOCK('1'))", "(2,772)   The array has an element at index 0"},
    });
}

// The text is cut to 243 characters: what the cut text parses to is the
// value, and a cut that breaks the expression is its parse error. (A line
// holds 256 characters: the texts are joined from pieces.)
TEST_F(MacroValuesOnTheSample, ALongExpressionIsCutToItsFirst243Characters) {
    const std::string spaces = "!P & !P & !P & !P & !P & !P";  // 234 blanks
    expect_answers({
        {"!P = '" + std::string(39, ' ') + "'", ""},
        // 243 characters, "2" the last.
        {"!T = '1' & " + spaces + " & '     + 2'", ""},
        {"!B = !T.BLOCK()", ""},
        {"!X = !B.EVALUATE()", ""},
        {"Q VAR !X", "<REAL> 3\n"},
        // 244: the operand is cut off.
        {"!T = '1' & " + spaces + " & '      + 2'", ""},
        {"!C = !T.BLOCK()", ""},
        {"!Y = !C.EVALUATE()", "(47,62)   The command is not complete\n In line 1 of Internal Command Internal "
                               "Command\nVOSKEVALBLCK 1" + std::string(240, ' ') + "+ ^^\n"},
        {"Q VAR !Y", "Undefined\n"},
        // What follows the expression is not a second command.
        {"!D = OBJECT BLOCK('1 NEW BOX')", ""},
        {"!Y = !D.EVALUATE()", "(47,15)   Command not recognised here\n In line 1 of Internal Command Internal "
                               "Command\nVOSKEVALBLCK 1 ^^NEW BOX\n"},
        {"Q VAR !Y", "Undefined\n"},
    });
}

}  // namespace
}  // namespace krv::testing
namespace krv::testing {
namespace {

// A text is read in the FORMAT's origin, the world without one: /ZONEA is
// turned a quarter about U, its origin at E 10000 N 5000 of the world.
TEST_F(MacroValuesOnTheSample, TextsBecomePositionsDirectionsAndOrientations) {
    expect_answers({
        {"!P = OBJECT POSITION('E 1000 N 0 U 500 WRT /ZONEA')", ""},
        {"!A = !P.EAST & ' ' & !P.NORTH & ' ' & !P.UP", ""},
        {"Q VAR !A", "<STRING> '10000 6000 500'\n"},
        {"!Z = OBJECT DBREF('/ZONEA')", ""},
        {"!W = !P.WRT(!Z)", ""},
        {"!B = !W.EAST & ' ' & !W.NORTH & ' ' & !W.UP & ' ' & !P.EAST", ""},
        {"Q VAR !B", "<STRING> '1000 0 500 10000'\n"},
        {"!V = !W.WRT(OBJECT DBREF('/*'))", ""},
        {"!B2 = !V.EAST & ' ' & !V.NORTH & ' ' & !V.UP", ""},
        {"Q VAR !B2", "<STRING> '10000 6000 500'\n"},
        {"!U = OBJECT POSITION('E 5 N 7')", ""},
        {"!B3 = !U.EAST & ' ' & !U.NORTH & ' ' & !U.UP", ""},
        {"Q VAR !B3", "<STRING> '5 7 0'\n"},
        {"!D = OBJECT DIRECTION('E')", ""},
        {"!E = !D.WRT(!Z)", ""},
        {"!C = !E.EAST & ' ' & !E.NORTH & ' ' & !E.UP", ""},
        {"Q VAR !C", "<STRING> '0 -1 0'\n"},
        {"!Q = OBJECT POSITION('E 100')", ""},
        {"!F = !Q.COMPONENT(OBJECT DIRECTION('E 45 N'))", ""},
        {"Q VAR !F", "<REAL> 70.7107\n"},
        {"!D.NORTH = 1", ""},
        {"!F2 = !Q.COMPONENT(!D)", ""},
        {"Q VAR !F2", "<REAL> 100\n"},
        {"!O = OBJECT ORIENTATION('Y IS N AND Z IS U')", ""},
        {"!Y = !O.YDIR()", ""},
        {"!G = !Y.EAST & ' ' & !Y.NORTH & ' ' & !Y.UP", ""},
        {"Q VAR !G", "<STRING> '0 1 0'\n"},
        {"!P.ATTRIBUTE('east') = 7", ""},
        {"!N = !P.ATTRIBUTES()", ""},
        {"!H = !P.EAST & ' ' & !N.SIZE()", ""},
        {"Q VAR !H", "<STRING> '7 4'\n"},
        {"!Q = OBJECT POSITION('N')", "(2,813)   The text is not a POSITION\n In line 1 of Internal Command Internal "
                                      "Command\nVOSKCXCNVS POSITION N\n"},
        {"!R = OBJECT POSITION('')", ""},
        {"!I = SET(!R.EAST)", ""},
        {"Q VAR !I", "<BOOLEAN> FALSE\n"},
        {"!S = 'E 5 WRT /ZONEA'", ""},
        {"!T = !S.POSITION()", ""},
        {"!J = !T.EAST & ' ' & !T.NORTH", ""},
        {"Q VAR !J", "<STRING> '10000 5005'\n"},
        {"!Q = OBJECT POSITION('E 5 NONSENSE')", "(2,813)   The text is not a POSITION"},
        // Function forms: the owner is the first operand, an ERROR operand
        // is the value without a call.
        {"!V = OBJECT POSITION('U 500')", ""},
        {"!K3 = COMPONENT(!V, OBJECT DIRECTION('U')) & ' ' & NOMBORE(TRUE, 2) & ' ' & BADREF(!Z)", ""},
        {"Q VAR !K3", "<STRING> '500 50 FALSE'\n"},
        {"!K4 = COMPONENT(!V, 1 / 0)", "(2,430)   Division by zero"},
        {"!K4 = NOMBORE(TRUE, 5)", "(2,473)   The bore is not in the bore table"},
        // DISTANCE is the method of its first operand; a first operand
        // without it has no such method.
        {"!K5 = DISTANCE(!V, !V)", ""},
        {"Q VAR !K5", "<REAL> 0\n"},
        {"!K6 = DISTANCE(5, !V)", "(2,780)   No function fits the call DISTANCE(<REAL>,<POSITION>)"},
    });
}

// The sample's bore table pairs 1/25, 2/50, 3/80, 4/100, 6/150 and 8/200.
TEST_F(MacroValuesOnTheSample, BoresKeepTheirNominalSizeInEitherUnit) {
    expect_answers({
        {"!P = OBJECT BORE(50)", ""},
        {"!Q = OBJECT BORE(2.3)", ""},
        {"!A = !P.SIZE & ' ' & !Q.SIZE & ' ' & REAL(!P) & ' ' & !P.REAL()", ""},
        {"Q VAR !A", "<STRING> '50 2.3 50 50'\n"},
        {"!T = TRUE", ""},
        {"!U = FALSE", ""},
        {"!B = !T.NOMBORE(2) & ' ' & !U.NOMBORE(50)", ""},
        {"Q VAR !B", "<STRING> '50 2'\n"},
        {"!R = OBJECT BORE(80)", ""},
        {"!C = (!P EQ 50) & ' ' & (!P GT 50) & ' ' & (!P GE 50) & ' ' & (!P LT !R) & ' ' & (!P LE 50)", ""},
        {"Q VAR !C", "<STRING> 'TRUE FALSE TRUE TRUE TRUE'\n"},
        {"!N = 50.05", ""},
        {"!D = !N.NEARESTBORE()", ""},
        {"!E = !D.SIZE & ' ' & !D.SET() & ' ' & !N.BORE().SIZE", ""},
        {"Q VAR !E", "<STRING> '50 TRUE 50'\n"},
        {"!F = !T.NOMBORE(5)", "(2,473)   The bore is not in the bore table"},
        {"UNITS DISTANCE INCH", ""},
        {"!G = REAL(!P) & ' ' & (!P EQ 2)", ""},
        {"Q VAR !G", "<STRING> '2 TRUE'\n"},
        {"UNITS MM", ""},
        {"UNITS BORE INCH", ""},
        {"!H = OBJECT BORE(2)", ""},
        {"!I = !H.SIZE", ""},
        {"Q VAR !I", "<REAL> 50\n"},
    });
}

// A bore's text is a number with units: millimetres or inches by the bore
// unit, feet and inches, fractions, metres; only nominal sizes are kept.
TEST_F(MacroValuesOnTheSample, BoresFromTextReadTheNumberWithItsUnits) {
    expect_answers({
        {"!P = OBJECT BORE('50')", ""},
        {"!Q = OBJECT BORE('2\"')", ""},
        {"!R = OBJECT BORE('80 MM')", ""},
        {"!S = OBJECT BORE('0.1 M')", ""},
        {"!T = OBJECT BORE(|0'1\"|)", ""},
        {"!A = !P.SIZE & ' ' & !Q.SIZE & ' ' & !R.SIZE & ' ' & !S.SIZE & ' ' & !T.SIZE", ""},
        {"Q VAR !A", "<STRING> '50 50 80 100 25'\n"},
        {"!U = OBJECT BORE('55')", "(2,808)   55 mm is not a nominal bore\n In line 1 of Internal Command Internal "
                                   "Command\nVOSKCXCNVS BORE 55\n"},
        {"!V = OBJECT BORE('1 1/2\"')", "(2,820)   1.5 inches is not a nominal bore\n In line 1 of Internal Command "
                                       "Internal Command\nVOSKCXCNVS BORE 1 1/2\"\n"},
        {"!W = OBJECT BORE('2 SQUARE M')", "(2,812)   The dimension does not suit the value\n In line 1 of Internal "
                                         "Command Internal Command\nVOSKCXCNVS BORE 2 SQUARE M\n"},
        {"UNITS BORE INCH", ""},
        {"!X = OBJECT BORE('3')", ""},
        {"!Y = !X.SIZE", ""},
        {"Q VAR !Y", "<REAL> 80\n"},
    });
}

// Positions compare by where they are in the plant, directions by their
// numbers as stored.
TEST_F(MacroValuesOnTheSample, GeometricValuesCompareInTheOwnersFrame) {
    expect_answers({
        {"!P = OBJECT POSITION('E 1000 N 0 U 500 WRT /ZONEA')", ""},
        {"!Z = OBJECT DBREF('/ZONEA')", ""},
        {"!W = !P.WRT(!Z)", ""},
        {"!A = (!P EQ OBJECT POSITION('E 10000 N 6000 U 500')) & ' ' & (!W EQ !P)", ""},
        {"Q VAR !A", "<STRING> 'TRUE TRUE'\n"},
        {"!Q = OBJECT POSITION('E 0.3')", ""},
        {"!R = OBJECT POSITION('E 0')", ""},
        {"!B = (!Q LT !R) & ' ' & (!R LT !Q) & ' ' & (!Q EQ !R)", ""},
        {"Q VAR !B", "<STRING> 'FALSE FALSE FALSE'\n"},
        {"!S = OBJECT POSITION('E 1')", ""},
        {"!C = (!R LT !S) & ' ' & (!S LT !R)", ""},
        {"Q VAR !C", "<STRING> 'TRUE FALSE'\n"},
        {"!D = OBJECT DIRECTION('E')", ""},
        {"!E = OBJECT DIRECTION('E')", ""},
        {"!E.EAST = 2", ""},
        {"!F = (!D EQ OBJECT DIRECTION('E')) & ' ' & (!D EQ !E)", ""},
        {"Q VAR !F", "<STRING> 'TRUE FALSE'\n"},
        {"!N = OBJECT POSITION()", ""},
        {"!G = (!N EQ !P)", "(2,754)   Operand 2 of WRT has no value"},
        {"!N = OBJECT POSITION('E 0.5')", ""},
        {"!N.ORIGIN = OBJECT DBREF('/ZONEA')", ""},
        {"!H = (!N EQ OBJECT POSITION('E 10000 N 5000.5'))", ""},
        {"Q VAR !H", "<BOOLEAN> TRUE\n"},
    });
}

// The texts the module's queries write (positions in the query buffer's
// command mode, without unit words); under a FORMAT, numbers are REAL's
// STRING method's.
// A WRT belongs to the direction it follows: in an orientation of two axes
// a trailing WRT turns the last axis's direction only, in ORI as in the
// constructor. /ZONEA is turned 90 degrees about U: its N is W of the world.
TEST_F(MacroValuesOnTheSample, AWrtTurnsOnlyTheDirectionItFollows) {
    expect_answers({
        {"!O = OBJECT ORIENTATION('Y IS N AND Z IS U WRT /ZONEA')", ""},
        {"!Y = !O.YDIR()", ""},
        {"!G = !Y.EAST & ' ' & !Y.NORTH", ""},
        {"Q VAR !G", "<STRING> '0 1'\n"},
        {"!O = OBJECT ORIENTATION('Y IS N WRT /ZONEA AND Z IS U WRT /ZONEA')", ""},
        {"!Y = !O.YDIR()", ""},
        {"!G = !Y.EAST & ' ' & !Y.NORTH", ""},
        {"Q VAR !G", "<STRING> '-1 0'\n"},
        {"/E1", "/E1\n"},
        {"ORI Y IS N AND Z IS U WRT /ZONEA", ""},
        {"Q ORI", "ORI Y is N and Z is U\n"},
        {"ORI Y IS N WRT /ZONEA AND Z IS U WRT /ZONEA", ""},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        // Read as binding both, this would be Y north and Z west; it is Y
        // east and Z west, which no orientation gives.
        {"ORI Y IS E AND Z IS N WRT /ZONEA", "(2,358)   No orientation can be formed from these directions\n"
                                             " In line 17 of Command/Form Input\nORI Y IS E AND Z IS N WRT /ZONEA\n"},
    });
}

TEST_F(MacroValuesOnTheSample, ValuesPrintAsTheQueriesDo) {
    expect_answers({
        {"!B = OBJECT BORE(50)", ""},
        {"!U = OBJECT BORE('')", ""},
        {"!A = !B.STRING() & ' ' & !U.STRING() & ' ' & STRING(!B)", ""},
        {"Q VAR !A", "<STRING> '50mm Unset 50mm'\n"},
        {"!P = OBJECT POSITION('E 1000 N 0 U 500 WRT /ZONEA')", ""},
        {"!C = !P.STRING()", ""},
        {"Q VAR !C", "<STRING> 'E 10000 N 6000 U 500 WRT /*'\n"},
        {"!Z = OBJECT DBREF('/ZONEA')", ""},
        {"!W = !P.WRT(!Z)", ""},
        {"!D = !W.STRING()", ""},
        {"Q VAR !D", "<STRING> 'E 1000 N 0 U 500 WRT /ZONEA'\n"},
        {"!E = OBJECT DIRECTION('E')", ""},
        {"!S = !E.WRT(!Z)", ""},
        {"!F = !S.STRING()", ""},
        {"Q VAR !F", "<STRING> 'S WRT /ZONEA'\n"},
        {"!O = OBJECT ORIENTATION('Y IS N AND Z IS U')", ""},
        {"!R = !O.WRT(!Z)", ""},
        {"!G = !R.STRING()", ""},
        {"Q VAR !G", "<STRING> 'Y is E WRT /ZONEA and Z is U WRT /ZONEA'\n"},
        {"!N = OBJECT POSITION()", ""},
        {"!H = !N.STRING()", ""},
        {"Q VAR !H", "<STRING> 'Unset'\n"},
        {"!X = OBJECT FORMAT()", ""},
        {"!X.ENU = FALSE", ""},
        {"!I = !E.STRING(!X)", ""},
        {"Q VAR !I", "<STRING> 'X WRT /*'\n"},
        {"!J = !U.STRING(!X)", ""},
        {"Q VAR !J", "<STRING> ''\n"},
        {"!K = !P.STRING(!X)", ""},
        {"Q VAR !K", "<STRING> 'E 10000.00 N 6000.00 U 500.00 WRT /*'\n"},
    });
}

TEST_F(MacroValuesOnTheSample, ElementReferencesCountMoveAndEvaluate) {
    expect_answers({
        {"!Z = OBJECT DBREF('/Z1')", ""},
        {"!S = OBJECT DBREF('/S1')", ""},
        {"!A = !Z.MCOUNT('EQUI') & ' ' & !S.MCOUNT('PIPE') & ' ' & !Z.BADREF() & ' ' & !Z.SET()", ""},
        {"Q VAR !A", "<STRING> '3 0 FALSE TRUE'\n"},
        // A method called on the object as it is made.
        {"!M = OBJECT DBREF('/Z1').MCOUNT('EQUI') + 1", ""},
        {"Q VAR !M", "<REAL> 4\n"},
        {"!N = OBJECT DBREF('')", ""},
        {"!B = !N.STRING() & ' ' & !N.BADREF() & ' ' & !N.SET()", ""},
        {"Q VAR !B", "<STRING> 'Unset TRUE FALSE'\n"},
        {"!E = OBJECT DBREF('/E2')", ""},
        {"/E2", "/E2\n"},
        {"!C = (!!CE.STRING() EQ !E.STRING()) & ' ' & !E.STRING().MATCH('=')", ""},
        {"Q VAR !C", "<STRING> 'TRUE 1'\n"},
        // CE moves the current element, which a block evaluated at another
        // element puts back.
        {"!!CE = OBJECT DBREF('/E1')", "/E1\n"},
        {"Q NAME", "NAME /E1\n"},
        {"!R = !E.EVALUATE(OBJECT BLOCK('!!CE.STRING() EQ !E.STRING()'))", "/E2\n/E1\n"},
        {"Q VAR !R", "<BOOLEAN> TRUE\n"},
        {"!R = !E.EVALUATE(OBJECT BLOCK('1 / 0'))", "/E2\n/E1\n(2,430)   Division by zero\n In line 21 of "
                                                    "Command/Form Input\n!R = !E.EVALUATE(OBJECT BLOCK('1 / 0'))\n"},
        {"Q NAME", "NAME /E1\n"},
        {"!L = !E.ATTRIBUTES()", ""},
        {"!D = !L[1] & ' ' & !L[!L.SIZE()]", ""},
        {"Q VAR !D", "<STRING> 'NAME MEMBERS'\n"},
        {"!X = !!CE.DELETE()", "(46,76)   The variable is held and may not be deleted"},
        {"!Q = OBJECT DBREF('/NOSUCH')", "(2,109)   /NOSUCH cannot be found\n In line 1 of Internal Command Internal "
                                         "Command\nVOSKCXCNVS DBREF /NOSUCH\n"},
    });
}

// A method, member or index of a global runs as a statement as a local's
// does, its value dropped; an array of element references lists each.
TEST_F(MacroValuesOnTheSample, AGlobalsMethodIsAStatementAndArraysListTheirReferences) {
    expect_answers({
        {"!!X = ARRAY()", ""},
        {"!!X.APPEND('z')", ""},
        {"!!X[1].UPCASE()", ""},
        {"!!X", ""},
        {"Q VAR !!X", "<ARRAY>\n   [1]  <STRING> 'z'\n"},
        {"!!L = ARRAY()", ""},
        {"!!L.APPEND(OBJECT DBREF('/Z1'))", ""},
        {"!!L[3] = OBJECT DBREF('/E1')", ""},
        {"!!L.SIZE()", ""},
        {"!!L[4] = OBJECT DBREF('')", ""},
        // The unset reference is no set element of the array.
        {"Q VAR !!L", "<ARRAY>\n   [1]  <DBREF> =8193/2\n   [3]  <DBREF> =8193/3\n"},
        {"!!NOSUCH.SIZE()", "(2,751)   Variable !!NOSUCH is not defined\n In line 15 of Command/Form Input\n"
                            "!!NOSUCH.SIZE()\n"},
    });
}

// A handle writes through the guarded puts, and what it wrote is saved.
TEST_F(MacroValuesOnTheSample, AttributeHandlesReadAndWriteTheModel) {
    expect_answers({
        {"!E = OBJECT DBREF('/E1')", ""},
        {"!E.ATTRIBUTE('DESC') = 'feed pump'", ""},
        {"!H = !E.ATTRIBUTE('DESC')", ""},
        {"/E1", "/E1\n"},
        {"Q DESC", "DESC feed pump\n"},
        {"!T = !H", ""},
        {"Q VAR !T", "<STRING> 'feed pump'\n"},
        {"!B = OBJECT DBREF('/B1')", ""},
        {"!K = !B.ATTRIBUTE('HPOS')", ""},
        {"!P = !K", ""},
        {"!A = !P.EAST & ' ' & !P.NORTH & ' ' & !P.UP & ' ' & !P.ORIGIN.STRING().MATCH('=')", ""},
        {"Q VAR !A", "<STRING> '0 0 0 1'\n"},
        {"!Q = OBJECT DBREF('/P1')", ""},
        {"!C = !P.ORIGIN.STRING() EQ !Q.STRING()", ""},
        {"Q VAR !C", "<BOOLEAN> TRUE\n"},
        {"!X = OBJECT DBREF('/EL1')", ""},
        {"!Y = !X.ATTRIBUTE('ABOR')", ""},
        {"!D = !Y.SIZE & ' ' & !Y.STRING()", ""},
        {"Q VAR !D", "<STRING> '50 50mm'\n"},
        {"!N = !E.ATTRIBUTE('NOSUCHATTRIBUTE')", "(2,805)   NOSUCHATTRIBUTE is not an attribute of the dictionary"},
        // A value of the wrong type is reported at once: the assignment ends.
        {"!E.ATTRIBUTE('DESC') = 5", "(2,794)   The value is not of the type the attribute takes: <STRING>\n"},
        {"SAVEWORK", ""},
    });
    const HostRun again = run_on_design(project, "/E1\nQ DESC\n");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(has(again.out, "* Q DESC\nDESC feed pump\n")) << again.out;
}

// The sample library's demonstration macro prints the figures of the
// position checks.
TEST_F(MacroValuesOnTheSample, TheValuesMacroPrintsItsFigures) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("values");
    std::filesystem::copy_file(KRV_VALUES_MACRO, std::filesystem::path(folder) / "valuesdemo.zekmac");
    const HostRun run = run_on_design(project, "$M valuesdemo.zekmac\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "<STRING> 'E 1000 N 0 U 500 WRT /ZONEA | 10000 6000 500'\n<BOOLEAN> TRUE\n"
                             "<STRING> 'S WRT /ZONEA'\n<REAL> 70.7107\n"))
        << run.out;
}

// The system constants read the administration databases of ABC: one
// MDB, one team, one user, the team's databases in order, this session.
TEST_F(MacroValuesOnTheSample, SystemConstantsDescribeTheProject) {
    expect_answers({
        {"!T = TEAMS", ""},
        {"!A = !T.SIZE() & ' ' & !T[1].NAME & ' ' & !T[1].REFNO.LENGTH().GT(2)", ""},
        {"Q VAR !A", "<STRING> '1 TEAM TRUE'\n"},
        {"!U = USERS", ""},
        {"!B = !U.SIZE() & ' ' & !U[1].NAME & ' ' & !U[1].ACCESS", ""},
        {"Q VAR !B", "<STRING> '1 SYSTEM FreeGeneral'\n"},
        {"!M = MDBS", ""},
        {"!C = !M.SIZE() & ' ' & !M[1].NAME", ""},
        {"Q VAR !C", "<STRING> '1 /DESIGN'\n"},
        {"!D = DBS", ""},
        {"!E = !D[1].NAME & ' ' & !D[2].NAME & ' ' & !D[3].NAME & ' ' & !D[1].PROJECT", ""},
        {"Q VAR !E", "<STRING> '/*TEAM/MODEL /*TEAM/CATA /*TEAM/ISO ABC'\n"},
        {"!F = (!D[1].REF1 GT 0) & ' ' & (!D[1].REF2 GT 0) & ' ' & (!D[1].REF2 NE !D[2].REF2)", ""},
        {"Q VAR !F", "<STRING> 'TRUE TRUE TRUE'\n"},
        {"!P = CURRENTPROJECT", ""},
        {"Q VAR !P.EVAR", "<STRING> 'ABC000'\n"},
        {"!S = SESSIONS", ""},
        {"!N = CURRENTSESSION", ""},
        {"!G = !S.SIZE() & ' ' & !S[1].ISCURRENT & ' ' & !S[1].ISREMOTE & ' ' & !N.ISCURRENT", ""},
        {"Q VAR !G", "<STRING> '1 TRUE FALSE TRUE'\n"},
        {"!L = !N.LOGIN.LENGTH() GT 0", ""},
        {"Q VAR !L", "<BOOLEAN> TRUE\n"},
        {"!H = MACROS", ""},
        {"Q VAR !H", "<ARRAY> - Unset and Empty\n"},
        {"!I = PROJECTS", ""},
        {"!O = !I.SIZE() & ' ' & !I[1].EVAR", ""},
        {"Q VAR !O", "<STRING> '1 ABC000'\n"},
        {"!J = TERMINALMODE", ""},
        {"Q VAR !J", "<BOOLEAN> TRUE\n"},
        {"!K = BANNER", ""},
        {"!Q = !K.LIBRARIES", ""},
        {"!R = !Q[1] & '|' & !Q[7] & '|' & !K.NAME", ""},
        {"Q VAR !R", "<STRING> 'Morbeck  MRB2_11_3_ntopt|ZEK library 3adev08|SOLTIRA MUVO KORVAL'\n"},
    });
}

// Module notation inside macro expressions: attributes are read, elements
// and positions become values, p-points attribute handles.
TEST_F(MacroValuesOnTheSample, ModuleNotationBecomesValues) {
    expect_answers({
        {"/BOXA", "/BOXA\n"},
        // A name runs to the next blank: a bracket after it is set apart.
        {"!X = XLEN & ' ' & (XLEN OF /SADDLE1 ) & ' ' & NAME & ' ' & (NAME OF /E2 )", ""},
        {"Q VAR !X", "<STRING> '400 120 /BOXA /E2'\n"},
        {"!L = (LEVE[1 + 1] OF /SADDLE1 ) & ' ' & LEVE[2]", ""},
        {"Q VAR !L", "<STRING> '10 10'\n"},
        {"!E = /E1", ""},
        {"!O = OBJECT DBREF('/E1')", ""},
        {"!R = (!E.STRING() EQ !O.STRING()) & ' ' & !E.BADREF()", ""},
        {"Q VAR !R", "<STRING> 'TRUE FALSE'\n"},
        // A position in command syntax is always held in the world.
        {"!Q = E 100 N 50 WRT /ZONEA", ""},
        {"!S = !Q.STRING()", ""},
        {"Q VAR !S", "<STRING> 'E 9950 N 5100 U 0 WRT /*'\n"},
        {"!F = POS WRT /*", ""},
        {"!G = !F.STRING()", ""},
        {"Q VAR !G", "<STRING> 'E 10000 N 6000 U 750 WRT /*'\n"},
        // A p-point's value in its element's owner's frame.
        {"!A = PPOS 2 OF /EL2", ""},
        {"!B = !A.STRING()", ""},
        {"Q VAR !B", "<STRING> 'E 985.12 N 14.88 U 0 WRT /B1'\n"},
        {"!D = DESC[2]", "(2,806)   The attribute is not an array: it cannot be indexed"},
        {"!H = XLEN OF /NOSUCH", "(2,109)   /NOSUCH cannot be found"},
        {"!I = PPCO 1 OF /EL2", "(2,260)   No p-point or p-line has been given"},
        {"!K = XLEN OF /E1", "(2,201)   Attribute XLEN of EQUI /E1 cannot be read"},
        {"!K = XLEN OF NULREF", "(2,102)   A null reference cannot be used here"},
    });
}

// Handles read identifier lists and write words and geometry, the
// geometry carried into the frame the attribute is held in.
TEST_F(MacroValuesOnTheSample, HandlesReadListsAndWriteWordsAndGeometry) {
    expect_answers({
        {"!B = OBJECT DBREF('/BOXA')", ""},
        {"!B.ATTRIBUTE('POS') = OBJECT POSITION('E 5 N 6 U 7')", ""},
        {"/BOXA", "/BOXA\n"},
        {"Q POS WRT /*", "POS E 5mm N 6mm U 7mm\n"},
        {"!E = OBJECT DBREF('/E1')", ""},
        {"!E.ATTRIBUTE('PURP') = 'pump'", ""},
        {"/E1", "/E1\n"},
        {"Q PURP", "PURP PUMP\n"},
        {"!L = OBJECT DBREF('/B1')", ""},
        {"!L.ATTRIBUTE('HDIR') = OBJECT DIRECTION('N')", ""},
        {"/B1", "/B1\n"},
        {"Q HDIR", "HDIR N\n"},
        {"!L.ATTRIBUTE('HDIR') = 5", "(2,794)   The value is not of the type the attribute takes: <DIRECTION>\n"},
        // The element's own structure is not a macro's to set.
        {"!L.ATTRIBUTE('OWNER') = OBJECT DBREF('/P2')", "(2,791)   OWNER cannot be given this value by a macro"},
        {"Q OWNER", "OWNER /P1\n"},
        {"!L.ATTRIBUTE('HDIR') = OBJECT POSITION('E 5')",
         "(2,794)   The value is not of the type the attribute takes: <DIRECTION>\n"},
        {"!L.ATTRIBUTE('HCON') = 'fbd'", ""},
        {"Q HCON", "HCON FBD\n"},
        // A distance is read in the current distance unit.
        {"UNITS DISTANCE INCH", ""},
        {"!X = !B.ATTRIBUTE('XLEN')", ""},
        {"Q VAR !X", "<REAL> 15.748\n"},
        {"UNITS MM", ""},
    });
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// CONVERT reads a number with units against a FORMAT's DIMENSION and UNITS
// and gives it in the distance unit; feet and inches, fractions, decimal
// feet, metres and powers of them.
TEST_F(MacroValuesOnTheSample, ConvertReadsNumbersWithUnitsForTheTarget) {
    expect_answers({
        {"!F = OBJECT FORMAT()", ""},
        {"!F.DIMENSION = 'L'", ""},
        {"!S = CONVERT(10'6, !F) & ' ' & CONVERT(10'6.5, !F) & ' ' & CONVERT(6 1/2\", !F) & ' ' & "
         "CONVERT(1/2\", !F) & ' ' & CONVERT(10.5FT, !F) & ' ' & CONVERT(2M, !F) & ' ' & CONVERT(-10'6, !F)", ""},
        {"Q VAR !S", "<STRING> '3200.4 3213.1 165.1 12.7 3200.4 2000 -3200.4'\n"},
        {"!F.DIMENSION = 'L2'", ""},
        // Square metres: F squared times n; a plain number in the target's
        // units has the number squared too, as a volume cubes it.
        {"!T = CONVERT(2M2, !F) / 1000000 & ' ' & CONVERT(2 SQUARE M, !F) / 1000000", ""},
        {"Q VAR !T", "<STRING> '2 2'\n"},
        {"!F.UNITS = 'M'", ""},
        {"!U = CONVERT(3, !F) / 1000000", ""},
        {"Q VAR !U", "<REAL> 9\n"},
        {"!F.DIMENSION = 'L3'", ""},
        {"!V = CONVERT(2M3, !F) / 1000000000", ""},
        {"Q VAR !V", "<REAL> 8\n"},
        // A target without a dimension takes a plain number as it is.
        {"!W = CONVERT(3, OBJECT FORMAT()) + 1", ""},
        {"Q VAR !W", "<REAL> 4\n"},
        {"UNITS DISTANCE INCH", ""},
        {"!F.DIMENSION = 'L'", ""},
        {"!Y = CONVERT(10'6, !F) & ' ' & CONVERT(2M, !F)", ""},
        {"Q VAR !Y", "<STRING> '126 78.7402'\n"},
        {"!F.DIMENSION = 'L2'", ""},
        {"!Z = CONVERT(3, !F)", ""},
        {"Q VAR !Z", "<REAL> 13950\n"},
    });
}

// What does not suit the target is refused with the reason, and the
// statement leaves its variable as it was.
TEST_F(MacroValuesOnTheSample, ConvertRefusesWhatTheTargetCannotTake) {
    expect_answers({
        {"!F = OBJECT FORMAT()", ""},
        {"!F.DIMENSION = 'L2'", ""},
        {"!X = CONVERT(10'6, !F)", "(2,812)   The dimension does not suit the value"},
        {"!X = CONVERT(2M, 5)", "(2,812)   The dimension does not suit the value"},
        {"!F.DIMENSION = 'XX'", ""},
        {"!X = CONVERT(3, !F)", "(2,814)   XX is not a dimension"},
        {"!F.DIMENSION = 'L'", ""},
        {"!F.UNITS = 'FURLONG'", ""},
        {"!X = CONVERT(3, !F)", "(2,815)   FURLONG is not a units word"},
        {"!X = CONVERT(2 'NOSUCH', !F)", "(2,809)   NOSUCH is not a unit of that dimension"},
        {"!X = CONVERT(1/0\", !F)", "(47,5)    A fraction cannot have a zero denominator\n In line 14 of "
                                    "Command/Form Input\n!X = CONVERT(^^1/0\", !F)\n"},
        {"!X = CONVERT(2M4, !F)", "(2,813)   The text is not a REAL"},
        {"!X = CONVERT(2M, !NOSUCH)", "(2,751)   Variable !NOSUCH is not defined"},
        {"Q VAR !X", "Undefined\n"},
        {"!X = CONVERT(2M, !F) + CONVERT(2M4, !F)", "(2,813)   The text is not a REAL"},
        {"!X = CONVERT(2M, !F)", ""},
        {"Q VAR !X", "<REAL> 2000\n"},
    });
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// An identifier-list attribute is read as an ARRAY of DBREF, one an entry
// of the list in its order: the members of a type forwards and backwards,
// of any type without a qualifier, none of a type the element does not hold.
TEST_F(MacroValuesOnTheSample, IdentifierListsBecomeArraysOfElements) {
    expect_answers({
        {"!E1 = OBJECT DBREF('/E1')", ""},
        {"!E2 = OBJECT DBREF('/E2')", ""},
        {"!X = MID EQUI OF /Z1", ""},
        {"!Y = MIDBK EQUI OF /Z1", ""},
        {"!A = !X.SIZE() & ' ' & (!X[1].STRING() EQ !E1.STRING()) & ' ' & (!X[2].STRING() EQ !E2.STRING()) & ' ' & "
         "(!Y[1].STRING() EQ !X[3].STRING()) & ' ' & (!Y[3].STRING() EQ !E1.STRING())", ""},
        {"Q VAR !A", "<STRING> '3 TRUE TRUE TRUE TRUE'\n"},
        {"!T = !X[3].TYPE EQ !E1.TYPE", ""},
        {"Q VAR !T", "<BOOLEAN> TRUE\n"},
        {"/Z1", "/Z1\n"},
        {"!W = MID", ""},
        {"!C = !W.SIZE() & ' ' & (!W[2].STRING() EQ !E2.STRING())", ""},
        {"Q VAR !C", "<STRING> '3 TRUE'\n"},
        {"!V = MID BOX", ""},
        {"Q VAR !V", "<ARRAY> - Unset and Empty\n"},
    });
}

}  // namespace
}  // namespace krv::testing
