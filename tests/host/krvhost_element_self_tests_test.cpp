// The element layer's built-in self tests through krvhost on the self-test
// project CTB: each series prints to the debug stream (krvhost's standard
// error) what every operation returned, and a line of its own, beginning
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

// The rules the rules test reads: a static rule on the first cylinder's
// diameter, and one on the dish's that follows the second cylinder.
constexpr const char* kRules =
    "=15752/206\nRULE SET DIAM STATIC (HEIG / 2)\n"
    "=15752/211\nRULE SET DIAM STATIC (DIAM OF /VESS1/CYLI2)\n";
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
        : project("CTB", KRV_SELFTEST_DATA_DIR, edits) {}

    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    HostRun run(const std::string& commands) {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return project.run({"--project", "CTB", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                            "/SELFTEST"},
                           commands + "FINISH\n");
    }

    SampleProject project;
};

TEST_F(KrvhostElementSelfTests, TheElementSeriesFindsNoDifferenceTwiceInOneWork) {
    // The second run finds the group world the first made and makes /VESS3
    // again, which the first deleted.
    const HostRun host = run(std::string(kRules) + kElementSeries + kElementSeries);
    ASSERT_EQ(host.status, 0) << host.out << host.err;
    EXPECT_EQ(differences(host.err), std::vector<std::string>{}) << host.err;
    EXPECT_EQ(count_of(host.err, "Test 1- DB element construction/destruction/copy\n"), 2U) << host.err;
    for (const char* line : {"Zero count = 0\n", "Start count (100) = 100\n", "New count (99) = 99\n",
                             "Released count (101) = 101\n", "First member = /ZONE2\n",
                             "Next member = /ZONE1.EQUIP\n", "Owner site = /ATEST\n", "First cylinder member = /VESS1/CYLI1\n",
                             "Next cylinder member = /VESS1/CYLI2\n", "First nozz/cyl = /VESS1/N2\n",
                             "above = 1\nabove()\nabove = 0\n", "exist =0\n", "exist =1\n", "isValid() =0\n",
                             "Finished testing DB_Element::putAtt()\n", "type after = OLET\n"}) {
        EXPECT_EQ(count_of(host.err, line), 2U) << line << host.err;
    }
    EXPECT_EQ(block_after(host.err, "Rtors only"), (std::vector<std::string>{"/VESS1/RTOR1", "/VESS1/RTOR2"}))
        << host.err;
    EXPECT_EQ(block_after(host.err, "Rtors only but excluding those below SUBEs"),
              std::vector<std::string>{"/VESS1/RTOR1"})
        << host.err;
    EXPECT_EQ(block_after(host.err, "empty scan"), std::vector<std::string>{}) << host.err;
    EXPECT_EQ(count_of(host.err, "empty = 1\n"), 4U) << host.err;
}

TEST_F(KrvhostElementSelfTests, TheClientSeriesCountsItsHandles) {
    const HostRun host = run(std::string(kRules) + kClientSeries);
    ASSERT_EQ(host.status, 0) << host.out << host.err;
    EXPECT_EQ(differences(host.err), std::vector<std::string>{}) << host.err;
    EXPECT_TRUE(has(host.err, "Number of DB_Elements (should be 3) =3\n"
                              "Number of DB_Elements (should be 4) =4\n"
                              "Number of DB_Elements (should be 3) =3\n"
                              "Increase in Number of DB_internals (should be 1) =1\n"
                              "Increase in Number of DB_internals (should be 0 - no caching) =0\n"
                              "Number of DB_Elements (should be 4) =4\n"))
        << host.err;
    EXPECT_FALSE(has(host.err, "Test 2- ")) << host.err;
    EXPECT_FALSE(has(host.err, "mrbPutAtt")) << host.err;
    EXPECT_TRUE(has(host.err, "Testing DB_ClientElePtr Other Methods")) << host.err;
}

// Without a rectangular torus below /VESS1 the walk of those tori is over
// before it starts, so starting it again leaves it equal to its copy.
class KrvhostBrokenFixture : public KrvhostElementSelfTests {
protected:
    KrvhostBrokenFixture() : KrvhostElementSelfTests({{"RTOR /VESS1/", "CTOR /VESS1/"}}) {}
};

TEST_F(KrvhostBrokenFixture, OneElementOfAnotherTypeGivesOneDifference) {
    const HostRun host = run(std::string(kRules) + kElementSeries);
    ASSERT_EQ(host.status, 0) << host.out << host.err;
    EXPECT_EQ(differences(host.err), std::vector<std::string>{"Error - iterators with different ce ARE equal"})
        << host.err;
}

}  // namespace
}  // namespace krv::testing
