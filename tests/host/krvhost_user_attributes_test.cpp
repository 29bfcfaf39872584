// The sample's user-defined attributes through krvhost: queried with their
// defaults, refused where they are not defined or abbreviated too far, and
// set by two users of a multiwrite model at once, both values kept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kTagSessionGuard = 120s;

TEST_F(ExchangeOnTheSample, UserDefinedAttributesAnswerWithTheirDefinitionsDefaults) {
    expect_answers({
        {"/E2", "/E2\n"},
        {"Q :WEIGHT", ":WEIGHT 2.7\n"},
        {"Q :RATED", ":RATED -2\n"},
        {"Q :TAG", ":TAG unset\n"},
        {"Q :TA", "(99,532)  Unknown user-defined attribute, or its name is longer than 12 characters\n"
                  " In line 8 of Command/Form Input\nQ ^^:TA\n"},
        {"/B1", "/B1\n"},
        {"Q :TAG", "(2,204)   User-defined attribute :TAG is not defined for the element type of BRAN /B1\n"
                   " In line 10 of Command/Form Input\nQ :TAG\n"},
        {"/P1", "/P1\n"},
        {"Q :TAG", ":TAG unset\n"},
        {"Q DEF :WEIGHT", "User-defined attribute :WEIGHT of type REAL (2)\nFor element types  EQUI\nLength 1\n"
                          "Default 2.7\nOperating weight\nUnits kg\n"},
    });
}

// The sample with its model and isometric databases multiwrite with
// implicit claims, so that both sessions may write them at once; the
// dictionary database is read by both.
const std::vector<std::pair<std::string, std::string>> kBothWritable{
    {"1    /*TEAM/MODEL    1 update", "1    /*TEAM/MODEL    1 multiwrite"},
    {"3    /*TEAM/ISO      6 update", "3    /*TEAM/ISO      6 multiwrite"},
    {"ISTYP 1  CRCY 2  CLAI 1  DBACC 0", "ISTYP 1  CRCY 2  CLAI 2  DBACC 1"},
    {"ISTYP 6  CRCY 2  CLAI 1  DBACC 0", "ISTYP 6  CRCY 2  CLAI 2  DBACC 1"},
};

TEST(KrvhostUserAttributes, TwoUsersSetTagsAtOnceAndALaterReaderFindsBoth) {
    SampleProject project{SampleProject::password(), kBothWritable};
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
    ASSERT_TRUE(hosts[0]->type("/E1\n:TAG 'P-101'\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("/E2\n:TAG 'P-102'\nSAVEWORK\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(kTagSessionGuard), 0) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(99,")) << host->out();
    }
    const HostRun reader = project.run(login, "/E1\nQ :TAG\n/E2\nQ :TAG\nQ :WEIGHT\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, ":TAG P-101\n")) << reader.out;
    EXPECT_TRUE(has(reader.out, ":TAG P-102\n")) << reader.out;
    EXPECT_TRUE(has(reader.out, ":WEIGHT 2.7\n")) << reader.out;
}

}  // namespace
}  // namespace krv::testing
