/*
 * Checks path splitting, joining, searching and listing against a small real directory tree, and
 * the mapping of status codes to file error numbers. Results come back in blank-padded fields,
 * which the tests trim before comparing. A failing call returns false and leaves its reason in the
 * shared file status, whose first three letters are the code. The environment and a cached
 * separator setting also carry over between calls, so they are put back after each fixture test.
 */
#include "system/text/path_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "platform/os/environment.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_errors.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

std::string trimmed(std::span<const char> field) { return std::string(trim_right(view_of(field))); }
std::string code() { return std::string(file_status().substr(0, 3)); }

// Gives each test its own tree: two files and a directory at the top, and one file below. The
// listing and size tests depend on these names and contents.
class PathUtilities : public ::testing::Test {
protected:
    void SetUp() override {
        fh_configure();
        testing::write_whole_file(dir.path() / "a.txt", "hello");
        testing::write_whole_file(dir.path() / "b.dat", "");
        std::filesystem::create_directory(dir.path() / "sub");
        testing::write_whole_file(dir.path() / "sub" / "deep.txt", "x");
    }
    void TearDown() override {
        os::unset_environment("KRVSEARCH");
        os::unset_environment("MNSLASH");
        // Forgets the cached separator choice, so the next test reads MNSLASH again instead of
        // inheriting OFF from this one.
        path_utilities().separator_setting_read = false;
    }
    std::string root() const { return dir.path().string(); }
    testing::TempDir dir;
};

TEST_F(PathUtilities, LastEntryOfAPath) {
    std::array<char, 10> entry{};
    ASSERT_TRUE(FOENTR("/x/y/name.txt//  ", entry));
    EXPECT_EQ(trimmed(entry), "name.txt");
    ASSERT_TRUE(FOENTR("dir\\file", entry));
    EXPECT_EQ(trimmed(entry), "file");
    ASSERT_TRUE(FOENTR("plain", entry));
    EXPECT_EQ(trimmed(entry), "plain");
    // Trailing slashes are dropped before the entry is judged, so "x/../" comes down to ".." and
    // is refused, as are "." and a path with nothing left.
    for (std::string_view bad : {"", "   ", "/", "/x/.", "x/../", ".."}) {
        // Resets the shared status, so that the BFN below must come from this call and not from
        // the previous round.
        FHSETS("AOK");
        EXPECT_FALSE(FOENTR(bad, entry)) << bad;
        EXPECT_EQ(code(), "BFN") << bad;
    }
    std::array<char, 3> small{};
    EXPECT_FALSE(FOENTR("/x/long", small));
    EXPECT_EQ(code(), "BTS");
}

TEST_F(PathUtilities, BackslashIsNoSeparatorWhenSlashesAreOff) {
    ASSERT_TRUE(os::set_environment("MNSLASH", "OFF"));
    // SetUp or an earlier call may already have fixed the choice; clearing the flag makes the next
    // FOENTR read the variable just set.
    path_utilities().separator_setting_read = false;
    std::array<char, 12> entry{};
    ASSERT_TRUE(FOENTR("/top/dir\\file", entry));
    EXPECT_EQ(trimmed(entry), "dir\\file");
    // The setting is read once: a later change is not seen.
    ASSERT_TRUE(os::unset_environment("MNSLASH"));
    ASSERT_TRUE(FOENTR("dir\\file", entry));
    EXPECT_EQ(trimmed(entry), "dir\\file");
}

TEST_F(PathUtilities, FullNameInADirectory) {
    std::array<char, 300> full{};
    ASSERT_TRUE(FOFULL(root(), "a.txt", full));
    EXPECT_EQ(trimmed(full), root() + "/a.txt");
    // The joined name is reduced, not just glued together: "sub/../b.dat" comes back without its
    // "..".
    ASSERT_TRUE(FOFULL(root() + "/sub", "../b.dat", full));
    EXPECT_EQ(trimmed(full), root() + "/b.dat");
    std::array<char, 8> small{};
    EXPECT_FALSE(FOFULL(root(), "a.txt", small));
    EXPECT_EQ(code(), "BTS");
    EXPECT_FALSE(FOFULL(root() + "/missing", "a.txt", full));
    EXPECT_EQ(code(), "DNF");
}

TEST_F(PathUtilities, SplitIntoDirectoryAndFile) {
    std::array<char, 300> directory{};
    std::array<char, 40> file{};
    ASSERT_TRUE(SYSPLT(root() + "/sub/deep.txt", directory, file));
    EXPECT_EQ(trimmed(directory), root() + "/sub");
    EXPECT_EQ(trimmed(file), "deep.txt");
}

TEST_F(PathUtilities, SearchAlongAPath) {
    // The search path is a blank-separated list tried from left to right. The directory that
    // doesn't exist is passed over without ending the search, so a.txt is still found in the third
    // entry and deep.txt in the second.
    ASSERT_TRUE(os::set_environment("KRVSEARCH", root() + "/nowhere " + root() + "/sub " + root()));
    std::array<char, 300> found{};
    ASSERT_TRUE(FHSRCH("%KRVSEARCH%/a.txt", found));
    EXPECT_EQ(trimmed(found), root() + "/a.txt");
    ASSERT_TRUE(FHSRCH("%KRVSEARCH%/deep.txt", found));
    EXPECT_EQ(trimmed(found), root() + "/sub/deep.txt");
    EXPECT_FALSE(FHSRCH("%KRVSEARCH%/none.txt", found));
    EXPECT_EQ(code(), "FNF");
    // Without a search path the name itself is tested.
    ASSERT_TRUE(FHSRCH(root() + "/b.dat", found));
    EXPECT_EQ(trimmed(found), root() + "/b.dat");
    EXPECT_FALSE(FHSRCH(root() + "/none", found));
}

TEST_F(PathUtilities, FileInformationForTheFileObject) {
    std::array<char, 300> answer{};
    ASSERT_TRUE(FOINFO(root() + "/a.txt", "FULLNAME,SIZE,SORT,OWN", answer));
    EXPECT_EQ(trimmed(answer), root() + "/a.txt,5,FILE,uid:0");
    ASSERT_TRUE(FOINFO(root() + "/sub", "SORT", answer));
    EXPECT_EQ(trimmed(answer), "DIRECTORY");
    ASSERT_TRUE(FOINFO(root() + "/a.txt", "DTM", answer));
    // The time differs from run to run, so only the length of the pattern, 19 characters, is
    // compared.
    EXPECT_EQ(trimmed(answer).size(), std::string("hh:mm:ss dd/mm/yyyy").size());

    std::array<char, 6> small{};  // what fits, and true
    ASSERT_TRUE(FOINFO(root() + "/a.txt", "SIZE,SORT", small));
    EXPECT_EQ(view_of(small), "5,FILE");

    // One unknown keyword fails the whole request, even after a valid one.
    EXPECT_FALSE(FOINFO(root() + "/a.txt", "SIZE,COLOUR", answer));
    EXPECT_EQ(code(), "BFA");
    EXPECT_FALSE(FOINFO(root() + "/none.txt", "SIZE", answer));
    EXPECT_EQ(code(), "FNF");
}

TEST_F(PathUtilities, DirectoryListing) {
    auto list = [&](int32_t kind) {
        std::set<std::string> names;
        std::array<char, 40> entry{};
        // Mode 1 starts a listing and mode 2 takes the next entry until the call returns false.
        // The set makes the test independent of the order in which the system returns entries.
        for (int32_t mode = 1; FOLIST(mode, kind, root(), entry); mode = 2) names.insert(trimmed(entry));
        return names;
    };
    // Kind 0 takes everything, 1 directories and 2 files. The file inside "sub" is absent, so the
    // listing goes one level deep.
    EXPECT_EQ(list(0), (std::set<std::string>{"a.txt", "b.dat", "sub"}));
    EXPECT_EQ(list(1), (std::set<std::string>{"sub"}));
    EXPECT_EQ(list(2), (std::set<std::string>{"a.txt", "b.dat"}));
    std::array<char, 40> entry{};
    EXPECT_FALSE(FOLIST(3, 0, root(), entry));
    EXPECT_EQ(code(), "ANV");
    EXPECT_FALSE(FOLIST(1, 3, root(), entry));
    EXPECT_EQ(code(), "ANV");
}

TEST(FileErrors, StatusCodesMapToFileErrorNumbers) {
    const std::pair<const char*, int32_t> cases[] = {
        {"AOK", 0},   {"DNF", 34},  {"TNV", -12}, {"LNS", -100}, {"FNF", 7},   {"FTL", 6},
        {"FNS", 9},   {"FNU", -39}, {"SFU", -100}, {"XYZ", -100}, {"DIF", 11}, {"PNS", 36},
    };
    for (const auto& [status, number] : cases) {
        FHSETS(status);
        EXPECT_EQ(FLERRN("", 1, 2, 3), number) << status;
    }
    FHSETS("MCD:5 Input/output error");
    EXPECT_EQ(FLERRN("data.txt", 7, 8, 9), 35);
    // This is a reference to the shared record, so the FLERRN call further down shows through it
    // without fetching it again.
    const FileErrorRecord& record = file_error_record();
    EXPECT_EQ(record.values, (std::array<int32_t, 3>{7, 8, 9}));
    ASSERT_EQ(record.name_length, 8);
    std::array<char, 8> name{};
    INTTXT(std::span(record.name).first(8), name);
    EXPECT_EQ(view_of(name), "data.txt");
    FLERRN("", 0, 0, 0);
    EXPECT_EQ(record.name_length, 1);  // one blank when there is no name
    EXPECT_EQ(record.name[0], ' ');
}

}  // namespace
}  // namespace krv
