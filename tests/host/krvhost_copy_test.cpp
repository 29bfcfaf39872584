// COPY through krvhost on the sample: a whole pipe onto a new one with its
// references redirected into the copy and its names renamed, a run of
// members, the attributes alone, and the refusals, which leave the model and
// the current element as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

// RENAME swaps the front of each copied name, so /P2/B2 becomes /P4/B2 and /P2-T1 becomes /P4-T1.
// The HREF of /P4/B2 must follow the tee into the copy, and the new tee's CREF must point back,
// while PSPE and HSTU name elements outside the pipe and stay as they were. The last two lines
// show that the source branch still refers to its own tee.
TEST_F(ExchangeOnTheSample, CopyAllMakesTheHierarchyWithReferencesIntoTheCopy) {
    expect_answers({
        {"/PZ", "/PZ\n"},
        {"NEW PIPE /P4", "/P4\n"},
        {"COPY ALL /P2 RENAME /P2 /P4", ""},
        {"Q MEMB", "MEMB \n 1 BRAN 1  /P4/B1\n 2 BRAN 2  /P4/B2\n \n"},
        {"Q PSPE", "PSPE /A1\n"},
        {"/P4/B2", "/P4/B2\n"},
        {"Q HREF", "HREF /P4-T1\n"},
        {"Q HSTU", "HSTU /A1-TUBE-50\n"},
        {"Q MEMB", "MEMB \n 1 ELBO 1  /P4-E3\n 2 VALV 1  /P4-V2\n 3 ELBO 2  /P4-E4\n \n"},
        {"/P4-T1", "/P4-T1\n"},
        {"Q CREF", "CREF /P4/B2\n"},
        {"/P2/B2", "/P2/B2\n"},
        {"Q HREF", "HREF /P2-T1\n"},
    });
}

// /P2/B2 holds E3, V2 and E4, so the run 3 TO 2 takes V2 and E4; though given backwards, they
// arrive in list order. Member 9 lies past the end of the three: that copy prints nothing and adds
// nothing.
TEST_F(ExchangeOnTheSample, CopyRenamesByAFrontAndCopiesARunOfMembers) {
    expect_answers({
        {"/P2/B2", "/P2/B2\n"},
        {"NEW BRAN /XB", "/XB\n"},
        {"COPY MEMBERS 3 TO 2 /P2/B2 RENAME /P2 /X", ""},
        {"Q MEMB", "MEMB \n 1 VALV 1  /X-V2\n 2 ELBO 1  /X-E4\n \n"},
        {"COPY MEMBERS 9 /P2/B2", ""},
        {"Q MEMB", "MEMB \n 1 VALV 1  /X-V2\n 2 ELBO 1  /X-E4\n \n"},
        {"/X-V2", "/X-V2\n"},
        {"Q SPRE", "SPRE /A1-VALV-50\n"},
    });
}

// The current element is the source branch itself. The copy of its one valve goes in directly
// after that valve, as member 3, which pushes /P2-E4 from 3 to 4.
TEST_F(ExchangeOnTheSample, CopyAdjacentPutsEachSelectedElementNextToItself) {
    expect_answers({
        {"/P2/B2", "/P2/B2\n"},
        {"COPY ADJACENT ALL VALV FOR /P2/B2 RENAME /P2 /Q2", ""},
        {"Q MEMB", "MEMB \n 1 ELBO 1  /P2-E3\n 2 VALV 1  /P2-V2\n 3 VALV 2  /Q2-V2\n 4 ELBO 2  /P2-E4\n \n"},
        {"/Q2-V2", "/Q2-V2\n"},
        {"Q SPRE", "SPRE /A1-VALV-50\n"},
    });
}

TEST_F(ExchangeOnTheSample, RefusedCopiesLeaveTheModelAndTheCurrentElement) {
    expect_answers({
        {"/P2", "/P2\n"},
        {"COPY ALL /P2",
         "(41,237)  An element cannot be copied onto itself\n In line 5 of Command/Form Input\nCOPY ALL /P2\n"},
        {"/P1", "/P1\n"},
        {"COPY ALL /P2",
         "(41,31)   The element to copy onto already has members\n In line 7 of Command/Form Input\nCOPY ALL /P2\n"},
        {"Q MEMB", "MEMB \n 1 BRAN 1  /B1\n \n"},
        {"/E1", "/E1\n"},
        {"COPY ALL /P2",
         "(41,217)  A PIPE cannot be copied onto a EQUI\n In line 10 of Command/Form Input\nCOPY ALL /P2\n"},
        {"Q NAME", "NAME /E1\n"},
    });
}

// A template takes boxes and cylinders but no cone: the copy of four
// members stops at the fourth, and the three made before it go again.
TEST_F(ExchangeOnTheSample, ACopyFailingPartWayLeavesNoPartialCopy) {
    // Each new element goes in front, so making cone, box, cylinder, box lists them in reverse and
    // puts the cone fourth, after the three a template accepts. The reference numbers fall from
    // 241 to 238 for the same reason, and they change if anything is created earlier in the
    // exchange. The refused REDO shows that the withdrawn copy is not kept as a step that could be
    // brought back.
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"NEW TMPL /TX", "/TX\n"},
        {"/Z1", "/Z1\n"},
        {"NEW EQUI /EX", "/EX\n"},
        {"NEW CONE", "CONE 1 of EQUI /EX\n"},  // each new one goes first
        {"/EX", "/EX\n"},
        {"NEW BOX", "BOX 1 of EQUI /EX\n"},
        {"/EX", "/EX\n"},
        {"NEW CYLI", "CYLI 1 of EQUI /EX\n"},
        {"/EX", "/EX\n"},
        {"NEW BOX", "BOX 1 of EQUI /EX\n"},
        {"/EX", "/EX\n"},
        {"Q MEMB", "MEMB \n 1 BOX 1  =8193/241\n 2 CYLI 1  =8193/240\n 3 BOX 2  =8193/239\n 4 CONE 1  =8193/238\n \n"},
        {"/TX", "/TX\n"},
        {"COPY MEMBERS 1 TO 4 /EX", "(41,8)    No element at or above the current one can own CONE\n"
                                    " In line 18 of Command/Form Input\nCOPY MEMBERS 1 TO 4 /EX\n"},
        {"Q MEMB", "MEMB unset\n"},
        {"Q NAME", "NAME /TX\n"},
        {"REDO", "(43,28) Nothing to redo\n In line 21 of Command/Form Input\nREDO\n"},
        {"Q MEMB", "MEMB unset\n"},
    });
}

// The current element receives the values and the named one gives them, so /P2-E2 reads the angle
// 45 yet still answers to its own name.
TEST_F(ExchangeOnTheSample, CopyAttributesTakesTheValuesButNotTheName) {
    expect_answers({
        {"/P2-E2", "/P2-E2\n"},
        {"COPY ATTRIBUTES /EL2", ""},
        {"Q ANGL", "ANGL 45\n"},
        {"Q NAME", "NAME /P2-E2\n"},
    });
}

// The sample with its model and isometric databases multiwrite with
// implicit claims, so that two sessions may copy in the model at once.
const std::vector<std::pair<std::string, std::string>> kCopyingTogether{
    {"1    /*TEAM/MODEL    1 update", "1    /*TEAM/MODEL    1 multiwrite"},
    {"3    /*TEAM/ISO      6 update", "3    /*TEAM/ISO      6 multiwrite"},
    {"ISTYP 1  CRCY 2  CLAI 1  DBACC 0", "ISTYP 1  CRCY 2  CLAI 2  DBACC 1"},
    {"ISTYP 6  CRCY 2  CLAI 1  DBACC 0", "ISTYP 6  CRCY 2  CLAI 2  DBACC 1"},
};

TEST(KrvhostCopy, TwoUsersCopyAtOnceAndALaterReaderFindsBothCopies) {
    using namespace std::chrono_literals;
    SampleProject project{SampleProject::password(), kCopyingTogether};
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const std::vector<std::string> login{"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file,
                                         "--mdb", "/DESIGN"};
    // Held by pointer, so a running host stays at its address when the vector grows.
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        // Set before the host of this pass is constructed, so that the two sessions start with
        // different values.
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login));
        ASSERT_TRUE(hosts.back()->started());
    }
    // Both sessions are already open and both get their whole input before either is waited for,
    // so the copies can overlap. They work under different owners, /PZ and /Z1, and each saves
    // before it finishes.
    ASSERT_TRUE(hosts[0]->type("/PZ\nNEW PIPE /P4\nCOPY ALL /P2 RENAME /P2 /P4\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("/Z1\nNEW EQUI /E9\nCOPY ALL /E1 RENAME /E1 /E9\nSAVEWORK\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(120s), 0) << host->out();
        // A session can exit with 0 after a refused command, so the output is also searched for
        // the message numbers of modules 41 and 2.
        EXPECT_FALSE(has(host->out(), "(41,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
    }
    // Run only after both hosts have ended, so it sees what they saved: the redirected reference
    // in the copy, the untouched one in the source, and the equipment with its member.
    const HostRun reader = project.run(login, "/P4/B2\nQ HREF\n/E9\nQ OWNER\nQ MEMB\n/P2/B2\nQ HREF\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, "HREF /P4-T1")) << reader.out;
    EXPECT_TRUE(has(reader.out, "HREF /P2-T1")) << reader.out;
    EXPECT_TRUE(has(reader.out, "OWNER /Z1")) << reader.out;
    EXPECT_TRUE(has(reader.out, " 1 VSEC 1  ")) << reader.out;
    EXPECT_FALSE(has(reader.out, "cannot be found")) << reader.out;
}

}  // namespace
}  // namespace krv::testing
