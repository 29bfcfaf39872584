// Route constraints typed into the router sub-mode on the sample: /P2/B1
// carries a point after its first elbow and a plane of /RPLANE1 after its
// first valve. They are queried, added to, moved, re-anchored, deleted and
// copied; a refused command leaves the list as it was, and a second
// session reads what the first stored.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class RouteConstraintsOnTheSample : public ErrorsOnTheSample {};

const std::string kPoint = "RCONSTRAINT POINT E 250 N 2000 U 1000 DIRECTION E AFTER /P2-E1";

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
}

std::string session(const SampleProject& project, const std::string& lines) {
    const HostRun run = run_on_design(project, "/P2/B1\nROUTER\n" + lines + "EXIT\nSAVEWORK\nFINISH\n");
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

TEST_F(RouteConstraintsOnTheSample, TheSampleBranchsConstraintsAreQueriedPartByPart) {
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {"Q RCONSTRAINT", "Constraints 2\n"},
        {"Q RCONSTRAINT 1", "Kind Point \n"},
        // All parts quietly: a point by value has no element, this one no
        // second direction.
        {"Q RCONSTRAINT 1 POINT",
         "Position E ( 250 ) N ( 2000 ) U ( 1000 )\nDirection E\nConstraint After /P2-E1\nConstraint No end \n"},
        {"Q RCONSTRAINT 1 EVALUATE POSITION", "Position E 250mm N 2000mm U 1000mm\n"},
        {"Q RCONSTRAINT 1 EVALUATE DIRECTION WRT WORLD", "Direction E\n"},
        // A part asked for alone that is not there is said.
        {"Q RCONSTRAINT 1 POINT LEAVE", "(62,707)  Constraint 1 has no such direction"},
        {"Q RCONSTRAINT 1 EVALUATE LEAVE", "(62,707)  Constraint 1 has no such direction"},
        {"Q RCONSTRAINT 1 POINT ELEMENT", "(62,728)  Constraint 1 is not given by an element"},
        {"Q RCONSTRAINT 2", "Kind Plane \n"},
        {"Q RCONSTRAINT 2 PLANE",
         "Plane element /RPLANE1\nConstraint No flag \nConstraint After /P2-V1\nConstraint No end \n"},
        {"Q RCONSTRAINT 2 PLANE LAST", "(62,725)  Constraint 2 has no last component"},
        {"Q RCONSTRAINT 2 PLANE FIRST", "(62,718)  Constraint 2 is given by an element, not by a value"},
        {"Q RCONSTRAINT 2 POINT", "(2,566)   The entry of the intersection-point list is not of the kind asked for"},
        {"Q RCONSTRAINT 3", "(2,564)   There is no entry of that number: the list has 2 entries"},
        // A plane of a group with every optional part; a group gives no
        // plane vectors.
        {"RCONSTRAINT PLANE /RGROUP1 FLAG AFTER /P2/B1 LAST /P2-E2 VALUE 250 END", ""},
        {"Q RCONSTRAINT 3 PLANE",
         "Plane element /RGROUP1\nConstraint Flag \nConstraint After /P2/B1\nLast /P2-E2\nValue ( 250 )\n"
         "Constraint End \n"},
        {"Q RCONSTRAINT 3 EVALUATE VALUE", "Value 250mm\n"},
        {"Q RCONSTRAINT 3 EVALUATE SECOND", "Second E 0mm N 0mm U 0mm\n"},
        {"EXIT", ""},
        {"/P2", "/P2\n"},
        {"ROUTER", ""},
        {"Q RCONSTRAINT",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
         "cannot be found or reached, or a routing criteria list is damaged"},
        {"RCONSTRAINT DELETE ALL", "(73,3)    This element type is not valid here"},
    });
}

// A point given by a datum is where the datum is, in the frame asked for.
TEST_F(RouteConstraintsOnTheSample, APointGivenByAnElementIsEvaluatedInTheFrameAskedFor) {
    expect_answers({
        {"/RACKS", "/RACKS\n"},
        {"NEW DATU /RD1", "/RD1\n"},
        {"AT E 500 N 2000 U 1500", ""},
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {"RCONSTRAINT POINT ELEMENT /RD1 DIRECTION N DIRECTION E AFTER /P2-E1", ""},
        {"Q RCONSTRAINT 3 POINT", "First /RD1\nDirection N\nLeave E\nConstraint After /P2-E1\nConstraint No end \n"},
        {"Q RCONSTRAINT 3 EVALUATE POSITION", "Position E 500mm N 2000mm U 1500mm\n"},
        // The elbow at (0 2000 1000) is turned.
        {"Q RCONSTRAINT 3 EVALUATE POSITION WRT /P2-E1", "Position W 500mm N 500mm U 0mm\n"},
        {"Q RCONSTRAINT 3 EVALUATE LEAVE", "Leave E\n"},
        {"Q RCONSTRAINT 3 POINT POSITION", "(62,718)  Constraint 3 is given by an element, not by a value"},
    });
}

TEST_F(RouteConstraintsOnTheSample, EditsMoveAndRefusalsLeaveTheListAsItWas) {
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {kPoint, ""},
        // Constraint 3 after 2, or before itself, is where it is.
        {"RCONSTRAINT MOVE 3 AFTER 2", "(2,574)   The constraint is in that place already: the move changes nothing"},
        {"RCONSTRAINT MOVE 3 BEFORE 3", "(2,574)   The constraint is in that place already: the move changes nothing"},
        {"RCONSTRAINT MOVE 4 AFTER 1", "(2,564)   There is no entry of that number: the list has 3 entries"},
        // The last after the last changes nothing and is no error.
        {"RCONSTRAINT MOVE 3 AFTER 3", ""},
        {"RCONSTRAINT MOVE 2 BEFORE 1", ""},
        {"Q RCONSTRAINT 1", "Kind Plane \n"},
        {"Q RCONSTRAINT 2", "Kind Point \n"},
        {"RCONSTRAINT MOVE 2 AFTER 3", ""},
        {"Q RCONSTRAINT 3 POINT AFTER", "Constraint After /P2-E1\n"},
        {"RCONSTRAINT REPLACE 3 /P2-E2", ""},
        {"Q RCONSTRAINT 3 POINT AFTER", "Constraint After /P2-E2\n"},
        {"RCONSTRAINT REPLACE 1 /P2/B1", ""},
        {"Q RCONSTRAINT 1 PLANE AFTER", "Constraint After /P2/B1\n"},
        {"Q RCONSTRAINT 1 PLANE", "Plane element /RPLANE1\nConstraint No flag \nConstraint After /P2/B1\nConstraint No end \n"},
        // Refusals.
        {"RCONSTRAINT REPLACE 3 /B1", "(2,572)   BRAN /B1 is neither the branch nor one of its components"},
        {"RCONSTRAINT POINT E 0 AFTER /EL1", "(2,572)   ELBO /EL1 is neither the branch nor one of its components"},
        {"RCONSTRAINT POINT N AFTER /P2-E1", "(2,562)   A direction is given where a position is needed"},
        {"RCONSTRAINT POINT E 10 DIRECTION E 10 AFTER /P2-E1",
         "(2,561)   A position is given where a direction is needed, or a direction where a position is needed"},
        {"RCONSTRAINT PLANE /P2-E1 AFTER /P2-E1",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
         "cannot be found or reached, or a routing criteria list is damaged"},
        {"RCONSTRAINT POINT ELEMENT /RPLANE1 AFTER /P2-E1",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
         "cannot be found or reached, or a routing criteria list is damaged"},
        {"RCONSTRAINT DELETE 0", "(2,564)   There is no entry of that number: the list has 3 entries"},
        {"RCONSTRAINT PLANE /RPLANE1 AFTER", "(47,62)   The command is not complete\n In line 28 of Command/Form Input\nRCONSTRAINT PLANE /RPLANE1 AFTER^^\n"},
        {"Q RCONSTRAINT", "Constraints 3\n"},
        {"Q RCONSTRAINT 3 POINT AFTER", "Constraint After /P2-E2\n"},
        {"RCONSTRAINT DELETE 2", ""},
        {"Q RCONSTRAINT", "Constraints 2\n"},
        {"Q RCONSTRAINT 2", "Kind Point \n"},
        {"RCONSTRAINT DELETE ALL", ""},
        {"Q RCONSTRAINT", "Constraints 0\n"},
        {kPoint, ""},
        {"Q RCONSTRAINT", "Constraints 1\n"},
        {"RCONSTRAINT DELETE 1", ""},
        {"Q RCONSTRAINT", "Constraints 0\n"},
        // A locked branch keeps its list; the refusal is said once.
        {kPoint, ""},
        {"EXIT", ""},
        {"LOCKELEMENT", ""},
        {"ROUTER", ""},
        {"RCONSTRAINT DELETE ALL", "(2,18)    BRAN /P2/B1 is locked"},
        {"Q RCONSTRAINT", "Constraints 1\n"},
    });
}

TEST_F(RouteConstraintsOnTheSample, ACopyNamesTheTargetsOwnComponents) {
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        // The second elbow, the branch itself and the first valve.
        {"RCONSTRAINT REPLACE 1 /P2-E2", ""},
        {"RCONSTRAINT PLANE /RGROUP1 AFTER /P2/B1 LAST /P2-V1", ""},
        {"/P2/B2", "/P2/B2\n"},
        {"RCONSTRAINT COPY /P2/B1", ""},
        {"Q RCONSTRAINT", "Constraints 3\n"},
        {"Q RCONSTRAINT 1 POINT AFTER", "Constraint After /P2-E4\n"},
        {"Q RCONSTRAINT 2 PLANE AFTER", "Constraint After /P2-V2\n"},
        {"Q RCONSTRAINT 3 PLANE", "Plane element /RGROUP1\nConstraint No flag \nConstraint After HEAD\nLast /P2-V2\nConstraint No end \n"},
        {"RCONSTRAINT COPY /P2/B1", "(2,581)   BRAN /P2/B2 has route constraints already: constraints are copied only "
                                    "into a branch that has none"},
        // One elbow only: the copy is refused whole.
        {"/P100/B1", "/P100/B1\n"},
        {"RCONSTRAINT COPY /P2/B1", "(2,583)   A constraint of BRAN /P2/B1 names a component that this branch has no "
                                    "component of the same type and place for"},
        {"Q RCONSTRAINT", "Constraints 0\n"},
        {"RCONSTRAINT COPY /P2",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
         "cannot be found or reached, or a routing criteria list is damaged"},
        {"RCONSTRAINT COPY /B1", "(2,582)   BRAN /B1 has no route constraints to copy"},
    });
}

// A second session reads what the first stored: a deletion, and a list
// long enough for two of its 500-word parts.
TEST_F(RouteConstraintsOnTheSample, TheStoredListIsReadByTheNextSession) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    session(project, "RCONSTRAINT DELETE 1\n");
    testing::expect_answers(run_on_design(project, "/P2/B1\nROUTER\nQ RCONSTRAINT\nQ RCONSTRAINT 1\nFINISH\n"),
                            {{"Q RCONSTRAINT", "Constraints 1\n"}, {"Q RCONSTRAINT 1", "Kind Plane \n"}});
    session(project, repeated(kPoint, 11) + "RCONSTRAINT PLANE /RGROUP1 AFTER /P2-V1 LAST /P2-E2\n");
    testing::expect_answers(
        run_on_design(project, "/P2/B1\nROUTER\nQ RCONSTRAINT\nQ RCONSTRAINT 13 PLANE LAST\nQ RCONSTRAINT 12 POINT\nFINISH\n"),
        {{"Q RCONSTRAINT", "Constraints 13\n"},
         {"Q RCONSTRAINT 13 PLANE LAST", "Last /P2-E2\n"},
         {"Q RCONSTRAINT 12 POINT",
          "Position E ( 250 ) N ( 2000 ) U ( 1000 )\nDirection E\nConstraint After /P2-E1\nConstraint No end \n"}});
}

// A list has room for 2,000 words: 35 points of 57 words fill 1,997 of
// them. What does not fit is refused whole; a move needs no room of its
// own, and all four parts of a full list are read back.
TEST_F(RouteConstraintsOnTheSample, AFullListRefusesWhatDoesNotFit) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string replace = "RCONSTRAINT REPLACE ";
    const std::string out = session(project, "RCONSTRAINT DELETE ALL\n" + repeated(kPoint, 36) + "Q RCONSTRAINT\n" +
                                                 // One word longer each: the list reaches 2,000.
                                                 replace + "1 /P2-FL1\n" + replace + "2 /P2-FL1\n" + replace +
                                                 "3 /P2-FL1\nQ RCONSTRAINT 3 POINT AFTER\n" + replace +
                                                 "4 /P2-FL1\nRCONSTRAINT MOVE 1 AFTER 35\n");
    const std::string too_long = "(2,522)   The selection, or an item of an intersection-point list, is too long";
    const std::size_t first = out.find(too_long);
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(too_long, first + 1), std::string::npos) << out;
    EXPECT_NE(out.find("* Q RCONSTRAINT\nConstraints 35\n"), std::string::npos) << out;
    EXPECT_NE(out.find("* Q RCONSTRAINT 3 POINT AFTER\nConstraint After /P2-FL1\n"), std::string::npos) << out;
    testing::expect_answers(run_on_design(project, "/P2/B1\nROUTER\nQ RCONSTRAINT\nQ RCONSTRAINT 35 POINT AFTER\n"
                                                   "Q RCONSTRAINT 3 POINT AFTER\nFINISH\n"),
                            {{"Q RCONSTRAINT", "Constraints 35\n"},
                             {"Q RCONSTRAINT 35 POINT AFTER", "Constraint After /P2-FL1\n"},
                             {"Q RCONSTRAINT 3 POINT AFTER", "Constraint After /P2-E1\n"}});
}

}  // namespace
}  // namespace krv::testing
