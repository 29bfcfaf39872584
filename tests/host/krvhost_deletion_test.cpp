// DELETE through krvhost on the sample: an element with everything it owns,
// the references that named a deleted tee nulled, a range of members given
// in either order, and the refusals of the world and of another type, which
// leave the model and the current element as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST_F(ExchangeOnTheSample, DeleteRemovesTheElementAndWhatItOwnsAndNullsReferencesToIt) {
    expect_answers({
        {"/E2", "/E2\n"},
        {"DELETE EQUI", "/Z1\n"},
        {"Q MEMB", "MEMB \n 1 EQUI 1  /E1\n 2 EQUI 2  =8193/6\n \n"},
        {"/E2", "(2,109)   /E2 cannot be found\n In line 7 of Command/Form Input\n/E2\n"},
        {"/P2-T1", "/P2-T1\n"},
        {"DELETE TEE", "/P2/B1\n"},
        {"/P2/B2", "/P2/B2\n"},
        {"Q HREF", "HREF Nulref\n"},
        {"/S1", "/S1\n"},
        {"DELETE SITE", "/*\n"},
        {"/VS1", "(2,109)   /VS1 cannot be found\n In line 14 of Command/Form Input\n/VS1\n"},
    });
}

TEST_F(ExchangeOnTheSample, DeleteMembersTakesTheRangeInEitherOrder) {
    expect_answers({
        {"/B1", "/B1\n"},
        {"DELETE BRAN MEMBERS 5 TO 2", ""},
        {"Q MEMB", "MEMB \n 1 ELBO 1  /EL1\n 2 VALV 1  /V1\n 3 REDU 1  /R1\n \n"},
        {"/P2/B2", "/P2/B2\n"},
        {"DELETE BRAN MEMBERS 2", ""},
        {"Q MEMB", "MEMB \n 1 ELBO 1  /P2-E3\n \n"},
    });
}

TEST_F(ExchangeOnTheSample, RefusedDeletionsLeaveTheModelAndTheCurrentElement) {
    expect_answers({
        {"/*", ""},  // the world is current at the start
        {"DELETE WORL", "(41,80)   The world cannot be deleted\n In line 5 of Command/Form Input\nDELETE WORL\n"},
        {"/E1", "/E1\n"},
        {"DELETE ZONE", "(41,229)  EQUI /E1 is not ZONE\n In line 7 of Command/Form Input\nDELETE ZONE\n"},
        {"Q NAME", "NAME /E1\n"},
        {"Q MEMB", "MEMB \n 1 VSEC 1  /VS1\n \n"},
    });
}

// The sample with its model and isometric databases multiwrite with
// implicit claims, so that two sessions may delete in the model at once.
const std::vector<std::pair<std::string, std::string>> kDeletingTogether{
    {"1    /*TEAM/MODEL    1 update", "1    /*TEAM/MODEL    1 multiwrite"},
    {"3    /*TEAM/ISO      6 update", "3    /*TEAM/ISO      6 multiwrite"},
    {"ISTYP 1  CRCY 2  CLAI 1  DBACC 0", "ISTYP 1  CRCY 2  CLAI 2  DBACC 1"},
    {"ISTYP 6  CRCY 2  CLAI 1  DBACC 0", "ISTYP 6  CRCY 2  CLAI 2  DBACC 1"},
};

TEST(KrvhostDeletion, TwoUsersDeleteAtOnceAndALaterReaderFindsNeither) {
    using namespace std::chrono_literals;
    SampleProject project{SampleProject::password(), kDeletingTogether};
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const std::vector<std::string> login{"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file,
                                         "--mdb", "/DESIGN"};
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("/E2\nDELETE EQUI\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("/VESSEL\nDELETE EQUI\nSAVEWORK\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(120s), 0) << host->out();
        EXPECT_FALSE(has(host->out(), "(41,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
    }
    const HostRun reader = project.run(login, "/E2\n/VESSEL\n/SHELL\n/E1\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    for (const char* gone : {"/E2", "/VESSEL", "/SHELL"}) {
        EXPECT_TRUE(has(reader.out, std::string("(2,109)   ") + gone + " cannot be found")) << reader.out;
    }
    EXPECT_FALSE(has(reader.out, "/E1 cannot be found")) << reader.out;
}

}  // namespace
}  // namespace krv::testing
