// DBSELFTEST through krvhost: the object layer's self tests run on the
// self-test project CTB (made by mkproject from data/sample/SELFTEST) and
// nowhere else; the table and MDB series print what they find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

HostRun run_on(const SampleProject& project, const std::string& code, const std::string& mdb,
               const std::string& input) {
    return project.run({"--project", code, "--user", "SYSTEM", "--password-file",
                        project.file_with("password", SampleProject::password() + "\n"), "--mdb", mdb},
                       input);
}

// The lines of the text from the first that is the start up to the one
// before the first that is the end.
std::vector<std::string> section(const std::string& text, const std::string& start, const std::string& end) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines_of(text)) {
        if (line == start) in = true;
        if (in && line == end) break;
        if (in) out.push_back(line);
    }
    return out;
}

TEST(KrvhostSelfTests, AnotherProjectIsRefusedAndNothingIsRun) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on(project, "ABC", "/DESIGN", "DBSELFTEST TABLES\nDBSELFTEST\nFINISH\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "The self tests run on the self-test project CTB alone"), 2U) << run.out;
    EXPECT_FALSE(has(run.out, "Test DB_NameTable")) << run.out;
}

class KrvhostSelfTestProject : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project_.built()) << project_.build_errors(); }
    HostRun run(const std::string& input) { return run_on(project_, "CTB", "/SELFTEST", input + "FINISH\n"); }
    SampleProject project_{KRV_SELFTEST_DATA_DIR, "CTB", {}};
};

// The name table in name order, a find standing on the name or on the next
// one; the translation table's ten pairs, its find and subscript, and
// nothing after it is emptied: a second run prints the same.
TEST_F(KrvhostSelfTestProject, TheTableTestsWalkTheNamesAndLeaveTheTranslationTableEmpty) {
    const HostRun first = run("DBSELFTEST TABLES\nDBSELFTEST TABLES\n");
    EXPECT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> names = section(first.out, "DB_NameTable iteration", "DB_NameTable find()");
    std::vector<std::string> keys;
    for (const std::string& line : names) keys.push_back(line.substr(0, line.find(" = ")));
    const std::vector<std::string> in_order{"DB_NameTable iteration", "/*", "/**", "/ATEST", "/FILL1", "/FILL1/E",
                                            "/FILL1/Z", "/FILL2", "/FILL2/E", "/FILL2/Z", "/PIPE1", "/PIPE1-1",
                                            "/PIPE1-1/F1", "/PIPE1/ORIF-1", "/PIPE2", "/PIPE2-1", "/PIPE2-1/F1",
                                            "/PIPE3", "/PIPE3-1", "/PIPE3/TEE1", "/PUMP1", "/PUMP1/N1",
                                            "/SPECIAL1", "/VESS1", "/VESS1/CTOR1", "/VESS1/CYLI1", "/VESS1/CYLI2",
                                            "/VESS1/DISH1", "/VESS1/N2", "/VESS1/N3", "/VESS1/N4", "/VESS1/RTOR1",
                                            "/VESS1/RTOR2", "/VESS1/SUBE1", "/VESS1/TEXT1", "/VESS2", "/VESS2/N2",
                                            "/VESS2/N3", "/ZONE1.EQUIP", "/ZONE2"};
    EXPECT_EQ(keys, in_order) << first.out;
    const std::vector<std::string> finds =
        section(first.out, "DB_NameTable find()", "Test DB_RefTableIterator");
    ASSERT_EQ(finds.size(), 4U) << first.out;
    EXPECT_TRUE(finds[1].starts_with("/VESS2 = 15752,")) << finds[1];
    EXPECT_TRUE(finds[3].starts_with("/ZONE1.EQUIP = ")) << finds[3];

    std::vector<std::string> pairs{"DB_DTable iteration"};
    for (int i = 0; i < 10; ++i) {
        pairs.push_back("old ref = 0," + std::to_string(i));
        pairs.push_back("new ref = 1," + std::to_string(i + 10));
    }
    pairs.insert(pairs.end(), {"DB_DTable find()", "old ref = 0,3", "new ref = 1,13", "DB_DTable operator[]",
                               "old ref = 0,3", "new ref = 1,13", "DB_DTable initialise()"});
    EXPECT_EQ(section(first.out, "DB_DTable iteration", "* DBSELFTEST TABLES"), pairs) << first.out;
    const std::size_t second = first.out.rfind("* DBSELFTEST TABLES");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(section(first.out.substr(second), "DB_DTable iteration", "* FINISH"), pairs) << first.out;
}

// The reference table of CATR lists the nozzles under the catalogue
// components they name; the integer table of the spatial map, once built,
// is walked to its thirtieth entry and no further.
TEST_F(KrvhostSelfTestProject, TheReferenceAndIntegerTableWalksPrintTheirEntries) {
    const HostRun result = run("MAP BUILD\nDBSELFTEST TABLES\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> references =
        section(result.out, "Test DB_RefTableIterator", "DB_RefTableIterator with key");
    std::vector<std::string> pairs;
    for (const std::string& line : references) {
        if (line.starts_with("spre = ") || line.starts_with("ele = ")) pairs.push_back(line);
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"spre = /C-NOZZ-100", "ele = /VESS1/N2", "spre = /C-NOZZ-100",
                                               "ele = /VESS2/N2", "spre = /C-NOZZ-150", "ele = /VESS1/N3"}))
        << result.out;
    // From the last key on: the last component's entries again.
    const std::vector<std::string> keyed = section(result.out, "DB_RefTableIterator with key", "Test DB_IntTableIterator");
    EXPECT_EQ(keyed, (std::vector<std::string>{"DB_RefTableIterator with key", "spre = /C-NOZZ-150",
                                               "ele = /VESS1/N3"}))
        << result.out;
    const std::vector<std::string> entries =
        section(result.out, "Test DB_IntTableIterator", "DB_IntTableIterator with key");
    std::size_t keys = 0;
    std::size_t maps = 0;
    for (const std::string& line : entries) {
        keys += line.starts_with("key = ") ? 1 : 0;
        maps += line.starts_with("map = ") ? 1 : 0;
    }
    EXPECT_EQ(keys, 30U) << result.out;
    EXPECT_EQ(maps, 30U) << result.out;
    for (const std::string& line : section(result.out, "DB_IntTableIterator with key", "Test DB_DTable")) {
        if (line.starts_with("key = ")) {
            EXPECT_TRUE(line.starts_with("key = 100010100,")) << line;
        }
    }
}

// The MDB series: the self-test model found by number and by name, open
// for writing; an element that does not exist prints nothing of its own.
TEST_F(KrvhostSelfTestProject, TheMdbSeriesFindsTheTestDatabaseByNumberAndName) {
    const HostRun result = run("DBSELFTEST MDB\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string& out = result.out;
    EXPECT_EQ(section(out, "find DB given a Db number", "find a DB_Element given a name"),
              (std::vector<std::string>{"find DB given a Db number", "CTBATEST/KORV"}))
        << out;
    EXPECT_EQ(section(out, "find a DB_Element given a name", "find a DB_Element that does not exit"),
              (std::vector<std::string>{"find a DB_Element given a name", "/VESS1"}))
        << out;
    EXPECT_EQ(section(out, "find a DB_Element that does not exit", "get default type").size(), 1U) << out;
    // The model database's name, then its world's members, an empty line
    // after them (an empty line shows as one blank).
    EXPECT_EQ(section(out, "Iterate over world members in KORV DB's", "Get first default DB"),
              (std::vector<std::string>{"Iterate over world members in KORV DB's", "CTBATEST/KORV", "/FILL1",
                                        "/ATEST", "/FILL2", "/**", " ", " "}))
        << out;
    EXPECT_EQ(section(out, "Beginning DB_DB tests", "getwork for this DB"),
              (std::vector<std::string>{"Beginning DB_DB tests", "Read mode", "RW", "Is open", "yes"}))
        << out;
    // The lines of get work come before its label, which waits in the buffer
    // for the flush after save work.
    const std::vector<std::string> comment = section(out, "set session comment", "getwork for DB's");
    ASSERT_GE(comment.size(), 2U) << out;
    EXPECT_EQ(comment[1], "Test session comment");
}

}  // namespace
}  // namespace krv::testing
