// The element layer's built-in self tests through krvhost on the self-test
// project CTB: each series prints to the debug stream (which krvhost shows on
// its standard output) what every operation returned, and a line of its own, beginning
// "Error - " or "error - ", wherever a result is not the expected one. On the
// project as built no such line appears; one element of another type in the
// fixture gives exactly one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

constexpr const char* kElementSeries = "DBSELFTEST ELEMENTS\n";
constexpr const char* kClientSeries = "DBSELFTEST CLIENT\n";

std::vector<std::string> differences(const std::string& debug) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(debug)) {
        if (line.starts_with("Error - ") || line.starts_with("error - ")) found.push_back(line);
    }
    return found;
}

// The lines of the debug output from the one that is the title up to the
// next empty one (an iteration's block).
std::vector<std::string> block_after(const std::string& debug, const std::string& title) {
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& line : lines_of(debug)) {
        if (in && (line.empty() || line == " ")) break;
        if (in) block.push_back(line);
        if (line == title) in = true;
    }
    return block;
}

class KrvhostElementSelfTests : public ::testing::Test {
protected:
    explicit KrvhostElementSelfTests(const std::vector<std::pair<std::string, std::string>>& edits = {})
        : project(KRV_SELFTEST_DATA_DIR, "CTB", edits) {}

    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    HostRun run(const std::string& commands) {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return project.run({"--project", "CTB", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                            "/SELFTEST"},
                           commands + "FINISH\n");
    }

    SampleProject project;
};

// Each run quits the work it changed: the second starts from the model as
// built, and after it nothing the series did is left.
TEST_F(KrvhostElementSelfTests, TheElementSeriesFindsNoDifferenceAndLeavesNothingInTheWork) {
    const HostRun host = run(std::string(kElementSeries) + kElementSeries +
                             "/VESS1\nQ OWNER\n=15752/360\nQ TYPE\n/VESS3\n/GPWL1\n/ZONE1.EQUIP\nQ MEMB\n");
    ASSERT_EQ(host.status, 0) << host.out;
    EXPECT_EQ(differences(host.out), std::vector<std::string>{}) << host.out;
    EXPECT_EQ(count_of(host.out, "Test 1- DB element construction/destruction/copy\n"), 2U) << host.out;
    // How often each line comes in the two runs: the navigation lines of
    // tests 2 and 3 agree.
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"Zero count = 0\n", 2},
        {"Start count (100) = 100\n", 2},
        {"New count (99) = 99\n", 2},
        {"Released count (101) = 101\n", 2},
        {"First member = /ZONE2\nNext member = /ZONE1.EQUIP\nPrev member = /ZONE2\n", 4},
        {"Owner site = /ATEST\n", 2},
        {"First cylinder member = /VESS1/CYLI1\nNext cylinder member = /VESS1/CYLI2\n", 2},
        {"First nozz/cyl = /VESS1/N2\n", 2},
        {"above()\nabove = 1\nabove()\nabove = 0\n", 2},
        {"getRule() - rule =static rule ( ATTRIB HEIG / 4 )\n", 2},
        {"exist =0\n", 2},
        {"exist =1\n", 2},
        {"changed DIAM =1000\nverifyRule()\nverify =1\n", 2},
        {"executeRule()\nchanged DIAM =500\nshould now be the same\nverify =0\n", 2},
        {"isValid() =0\n", 2},
        {"Finished testing DB_Element::putAtt()\n", 2},
        {"type before = TEE\ntype after = OLET\n", 2},
    };
    for (const auto& [line, count] : expected) EXPECT_EQ(count_of(host.out, line), count) << line << host.out;
    EXPECT_EQ(block_after(host.out, "Rtors only"), (std::vector<std::string>{"/VESS1/RTOR1", "/VESS1/RTOR2"}))
        << host.out;
    EXPECT_EQ(block_after(host.out, "Rtors only but excluding those below SUBEs"),
              std::vector<std::string>{"/VESS1/RTOR1"})
        << host.out;
    EXPECT_EQ(block_after(host.out, "empty scan"), std::vector<std::string>{}) << host.out;
    EXPECT_EQ(count_of(host.out, "empty = 1\n"), 4U) << host.out;
    EXPECT_TRUE(has(host.out, "OWNER /ZONE1.EQUIP\n")) << host.out;
    EXPECT_TRUE(has(host.out, "TYPE TEE\n")) << host.out;
    EXPECT_TRUE(has(host.out, "MEMB \n 1 EQUI 1  /VESS1\n 2 EQUI 2  /VESS2\n 3 EQUI 3  /PUMP1\n")) << host.out;
    EXPECT_EQ(count_of(host.out, "(2,"), 2U) << "neither /VESS3 nor /GPWL1 is left" << host.out;
}

// The dictionary database defines :SPECIAL for equipment: the series
// writes it on /SPECIAL1 and puts it back at its default.
TEST_F(KrvhostElementSelfTests, TheUserDefinedAttributeIsWrittenAndPutBackAtItsDefault) {
    const HostRun host = run(std::string(kElementSeries) + "=15752/296\nQ :SPECIAL\n");
    ASSERT_EQ(host.status, 0) << host.out;
    EXPECT_TRUE(has(host.out, "UDA putAtt()\nspecial = Test UDA\ndefault = 0\n")) << host.out;
    EXPECT_TRUE(has(host.out, "UDA putAttDefault()\nspecial = \ndefault = 1\n")) << host.out;
    // The series quits its work.
    EXPECT_TRUE(has(host.out, ":SPECIAL unset\n")) << host.out;
}

TEST_F(KrvhostElementSelfTests, TheClientSeriesCountsItsHandles) {
    const HostRun host = run(kClientSeries);
    ASSERT_EQ(host.status, 0) << host.out;
    EXPECT_EQ(differences(host.out), std::vector<std::string>{}) << host.out;
    EXPECT_TRUE(has(host.out, "Number of DB_Elements (should be 3) =3\n"
                              "Number of DB_Elements (should be 4) =4\n"
                              "Number of DB_Elements (should be 3) =3\n"
                              "Increase in Number of DB_internals (should be 1) =1\n"
                              "Increase in Number of DB_internals (should be 0 - no caching) =0\n"
                              "Number of DB_Elements (should be 4) =4\n"))
        << host.out;
    EXPECT_FALSE(has(host.out, "Test 2- ")) << host.out;
    EXPECT_FALSE(has(host.out, "mrbPutAtt")) << host.out;
    EXPECT_TRUE(has(host.out, "Testing DB_ClientElePtr Other Methods")) << host.out;
}

// Without a rectangular torus below /VESS1 the walk of those tori is over
// before it starts, so starting it again leaves it equal to its copy.
class KrvhostBrokenFixture : public KrvhostElementSelfTests {
protected:
    KrvhostBrokenFixture() : KrvhostElementSelfTests({{"RTOR /VESS1/", "CTOR /VESS1/"}}) {}
};

TEST_F(KrvhostBrokenFixture, OneElementOfAnotherTypeGivesOneDifference) {
    const HostRun host = run(kElementSeries);
    ASSERT_EQ(host.status, 0) << host.out;
    EXPECT_EQ(differences(host.out), std::vector<std::string>{"Error - iterators with different ce ARE equal"})
        << host.out;
}

}  // namespace
}  // namespace krv::testing
