// Part numbering of ABC's pipe /PNUM asked of krvhost as a user asks it: the
// two head tubes numbered on from PMAX 40, the larger bore first; the check
// and the removal; the messages of the last run read back; the elements the
// command refuses.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PartNumberingOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

// Needs the branch walk and the sort and number assignment, which land
// beside this command: enabled when they do.
TEST_F(PartNumberingOnTheSample, NumbersTheHeadTubesOnFromPmaxLargestBoreFirst) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"PARTNUMBER ALL /PNUM", ""},
        {"Q PTNH OF /PNUM/B2", "PTNH 41\n"},
        {"Q PTNH OF /PNUM/B1", "PTNH 42\n"},
        {"Q PMAX OF /PNUM", "PMAX 42\n"},
        // Numbered parts get no entry: nothing new, PMAX written back as it is.
        {"PARTNUMBER ALL /PNUM", ""},
        {"Q PTNH OF /PNUM/B2", "PTNH 41\n"},
        {"Q PMAX OF /PNUM", "PMAX 42\n"},
        {"PARTNUMBER CHECK ALL /PNUM", ""},
        {"Q PARTNUMBER", "0\n"},
        {"PARTNUMBER NUMBER /PNUM REMOVE", ""},
        {"Q PTNH OF /PNUM/B2", "PTNH 0\n"},
        {"Q PTNH OF /PNUM/B1", "PTNH 0\n"},
        {"Q PMAX OF /PNUM", "PMAX 0\n"},
        // The removal cleared PMAX too: numbering starts again from 1.
        {"PARTNUMBER ALL /PNUM", ""},
        {"Q PTNH OF /PNUM/B2", "PTNH 1\n"},
        {"Q PTNH OF /PNUM/B1", "PTNH 2\n"},
        {"Q PMAX OF /PNUM", "PMAX 2\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(PartNumberingOnTheSample, KeepsTheLastRunsMessagesAndRefusesOtherElements) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"Q PARTNUMBER", "0\n"},
        {"Q PARTNUMBER 1", "(61,287)  There is no numbering message 1\n In line 5 of Command/Form Input\n"
                           "Q PARTNUMBER 1\n"},
        // Numbering per spool on a pipe without SMAX: one stored warning.
        {"PARTNUMBER /PNUM", "Numbering per spool, but SMAX of PIPE /PNUM is below 1\n"},
        {"Q PARTNUMBER", "1\n"},
        {"Q PARTNUMBER 1", "Numbering per spool, but SMAX of PIPE /PNUM is below 1\n"},
        {"Q PARTNUMBER 2", "(61,287)  There is no numbering message 2\n In line 9 of Command/Form Input\n"
                           "Q PARTNUMBER 2\n"},
        // A removal starts a new store.
        {"PARTNUMBER NUMBER /PNUM REMOVE", ""},
        {"Q PARTNUMBER", "0\n"},
        {"PARTNUMBER ALL /ZDC", "(61,281)  ZONE /ZDC cannot be numbered: it is not a branch, pipe, list or spool drawing\n"
                                " In line 12 of Command/Form Input\nPARTNUMBER ALL /ZDC\n"},
        {"Q PMAX OF /PNUM", "PMAX 0\n"},
        // The spool engine does not let a spool drawing be numbered yet.
        {"PARTNUMBER ALL /P2-SD", "(83,6)    Spool drawing SPLDRG /P2-SD cannot be numbered: its spools are not complete\n"
                                  " In line 14 of Command/Form Input\nPARTNUMBER ALL /P2-SD\n"},
        {"Q PMAX OF /P2-SD", "PMAX 0\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

// /PDC holds no PMAX: the check reports it, with the largest number found,
// and writes nothing; the removal clears every number of the pipe.
TEST_F(PartNumberingOnTheSample, ChecksWithoutPmaxAndRemovesEveryNumber) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/PDC/B2", "/PDC/B2\n"},
        {"PTNH 7", ""},
        {"PMAX 9", ""},
        {"PTNB 3 4", ""},
        {"/PDC-F1", "/PDC-F1\n"},
        {"PTNO 5", ""},
        {"PTNT 6", ""},
        {"PTNX 8", ""},
        {"Q PTNX", "PTNX 8\n"},
        // The member-less /PDC/B1 is one head tube without a number; /PDC-F1
        // has no specification, so the walk cannot evaluate its p-points.
        {"PARTNUMBER CHECK ALL /PDC", "PMAX of PIPE /PDC has no number\n"
                                      "PTNH of BRAN /PDC/B1 has no number\n"
                                      "The highest number of PIPE /PDC cannot be used: the largest number found is 0\n"
                                      "(61,285)  P-point 1 of FLAN /PDC-F1 cannot be found\n"
                                      "(61,299)  Checking the numbers of PIPE /PDC found problems\n"
                                      " In line 13 of Command/Form Input\nPARTNUMBER CHECK ALL /PDC\n"},
        {"Q PARTNUMBER", "3\n"},
        {"Q PMAX OF /PDC", "PMAX 0\n"},
        {"Q PTNO", "PTNO 5\n"},
        // Removal in check or update mode changes nothing.
        {"PARTNUMBER CHECK /PDC REMOVE", ""},
        {"PARTNUMBER UPDATE /PDC REMOVE", ""},
        {"Q PTNO", "PTNO 5\n"},
        {"Q PTNH OF /PDC/B2", "PTNH 7\n"},
        {"PARTNUMBER NUMBER ALL /PDC REMOVE", ""},
        {"Q PTNO", "PTNO 0\n"},
        {"Q PTNT", "PTNT 0\n"},
        {"Q PTNX", "PTNX unset\n"},
        {"Q PTNH OF /PDC/B2", "PTNH 0\n"},
        {"Q PMAX OF /PDC/B2", "PMAX 0\n"},
        {"Q PTNB OF /PDC/B2", "PTNB unset\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

// A run that fails in the walk (a head connection that cannot be reached)
// gives its message, leaves the element the user was at current and no part
// entry behind: the next run numbers exactly the pipe's two head tubes.
TEST_F(PartNumberingOnTheSample, AFailedRunLeavesNoEntryForTheNext) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/E1", "/E1\n"},
        {"NEW BOX /PNUMGONE", "/PNUMGONE\n"},
        {"/PNUM/B1", "/PNUM/B1\n"},
        {"HREF /PNUMGONE", ""},
        {"/PNUMGONE", "/PNUMGONE\n"},
        {"DELETE BOX", "/E1\n"},
        {"/PNUM/B2", "/PNUM/B2\n"},
        {"PARTNUMBER ALL /PNUM",
         "(61,284)  The head connection of BRAN /PNUM/B1 cannot be reached\n"
         "(61,291)  No part of PIPE /PNUM is numbered: an earlier error or condition stops numbering\n"
         " In line 11 of Command/Form Input\nPARTNUMBER ALL /PNUM\n"},
        {"Q NAME", "NAME /PNUM/B2\n"},
        {"Q PMAX OF /PNUM", "PMAX 40\n"},
        {"/PNUM/B1", "/PNUM/B1\n"},
        {"HREF UNSET", ""},
        {"PARTNUMBER ALL /PNUM", ""},
        {"Q PTNH OF /PNUM/B2", "PTNH 41\n"},
        {"Q PTNH OF /PNUM/B1", "PTNH 42\n"},
        {"Q PMAX OF /PNUM", "PMAX 42\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
