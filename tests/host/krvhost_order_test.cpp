// REORDER, INCLUDE and UNTIE typed into krvhost on a fresh sample project:
// members moved beside a member or to the list position, elements taken
// from another owner, the refusals with their messages and nothing moved,
// and what is saved found by the next process.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class OrderOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(OrderOnTheSample, ReorderMovesAMemberBesideAnotherOrNowhere) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/Z1", "/Z1\n"},
        {"REORDER /E2 BEFORE /E1", ""},
        {"FIRST EQUI", "/E2\n"},
        {"/Z1", "/Z1\n"},
        // Next to itself: nothing moves, nothing is said.
        {"REORDER /E2 AFTER /E2", ""},
        {"FIRST EQUI", "/E2\n"},
        {"/Z1", "/Z1\n"},
        {"REORDER /E2 AFTER /E1", ""},
        {"FIRST EQUI", "/E1\n"},
        {"/Z1", "/Z1\n"},
        {"REORDER /NOSUCH BEFORE /E1", "(2,109)   /NOSUCH cannot be found\n In line 14 of Command/Form Input\n"
                                       "REORDER /NOSUCH BEFORE /E1\n"},
        {"REORDER /E1 BEFORE /VESSEL",
         "(41,227)  EQUI /VESSEL is not a member of the current element\n In line 15 of Command/Form Input\n"
         "REORDER /E1 BEFORE /VESSEL\n"},
        {"FIRST EQUI", "/E1\n"},
        {"Q NAME", "NAME /E1\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(OrderOnTheSample, IncludeTakesAnElementFromAnotherOwnerOnce) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/Z1", "/Z1\n"},
        {"INCLUDE /VESSEL", ""},
        {"Q OWNER OF /VESSEL", "OWNER /Z1\n"},
        {"INCLUDE /VESSEL",
         "(2,856)   EQUI /VESSEL is already a member here\n In line 7 of Command/Form Input\nINCLUDE /VESSEL\n"},
        {"/E1", "/E1\n"},
        // Its own ancestor: the zone would hang below itself, which the
        // module's move veto refuses before the include's own check.
        {"INCLUDE /Z1", "(41,206)  =8193/2 cannot be moved below itself\n In line 9 of Command/Form Input\n"
                        "INCLUDE /Z1\n"},
        {"Q OWNER OF /Z1", "OWNER /S1\n"},
        {"INCLUDE /P1", "(2,851)   PIPE cannot be a member of EQUI\n In line 11 of Command/Form Input\nINCLUDE /P1\n"},
        {"Q OWNER OF /P1", "OWNER /PZ\n"},
        {"Q NAME", "NAME /E1\n"},
        {"UNTIE", "(41,220)  UNTIE needs an element of type TMPL\n In line 14 of Command/Form Input\nUNTIE\n"},
        {"Q NAME", "NAME /E1\n"},
        // The catalogue's specification lies in another database.
        {"INCLUDE /A1", "(2,852)   SPEC /A1 is in another database than EQUI /E1\n In line 16 of Command/Form Input\n"
                        "INCLUDE /A1\n"},
        {"NEW TMPL /TP9", "/TP9\n"},
        {"UNTIE", ""},
        {"Q NAME", "NAME /TP9\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(OrderOnTheSample, TheNextProcessSeesTheSavedOrder) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange made{{"/Z1", "/Z1\n"}, {"REORDER /E2 BEFORE /E1", ""}, {"INCLUDE /VESSEL", ""}, {"SAVEWORK", ""}};
    const HostRun first = run_on_design(project, typed_lines(made));
    EXPECT_EQ(first.status, 0) << first.err;
    expect_answers(first, made);
    const Exchange read{
        {"/Z1", "/Z1\n"}, {"FIRST EQUI", "/E2\n"}, {"Q OWNER OF /VESSEL", "OWNER /Z1\n"}, {"Q OWNER OF /E1", "OWNER /Z1\n"}};
    const HostRun second = run_on_design(project, typed_lines(read));
    EXPECT_EQ(second.status, 0) << second.err;
    expect_answers(second, read);
}

}  // namespace
}  // namespace krv::testing
