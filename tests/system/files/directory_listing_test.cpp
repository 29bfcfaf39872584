#include "system/files/directory_listing.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/environment.h"
#include "support/latin1_locale.h"
#include "support/temp_dir.h"

namespace krv {
namespace {

using testing::write_whole_file;

class DirectoryListing : public testing::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        // List files go to a temporary directory of the test's own, so that
        // what a listing leaves behind can be seen.
        std::filesystem::create_directories(path("tmp"));
        saved_tmpdir_ = os::get_environment("TMPDIR");
        os::set_environment("TMPDIR", path("tmp"));
        std::filesystem::create_directories(path("list"));
    }
    void TearDown() override {
        if (saved_tmpdir_) {
            os::set_environment("TMPDIR", *saved_tmpdir_);
        } else {
            os::unset_environment("TMPDIR");
        }
        FileLayerTest::TearDown();
    }

    std::size_t list_files_left() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path("tmp"))) ++n;
        return n;
    }

    // Every entry of a listing of the kind, through operations 2 and 3, and
    // the final status.
    std::vector<std::string> entries(std::string_view directory, int32_t kind, int32_t& final_status) {
        std::vector<std::string> names;
        std::array<char, 64> entry{};
        int32_t length = 0;
        int32_t status = 0;
        MEMLST(10 * kind + 2, directory, entry, length, status);
        while (status == listing_status::done && names.size() < 100) {
            names.emplace_back(entry.data(), static_cast<std::size_t>(length));
            MEMLST(10 * kind + 3, directory, entry, length, status);
        }
        final_status = status;
        return names;
    }

    int32_t count(std::string_view directory, int32_t kind, int32_t& status) {
        std::array<char, 64> entry{};
        int32_t counted = -1;
        MEMLST(10 * kind + 1, directory, entry, counted, status);
        return counted;
    }

private:
    std::optional<std::string> saved_tmpdir_;
};

TEST_F(DirectoryListing, EntriesSortedByNameOfTheKindAsked) {
    for (const char* file : {"beta.txt", "Alpha.txt", "gamma", ".hidden"}) write_whole_file(path("list") + "/" + file, "x");
    for (const char* dir : {"Delta", "charlie"}) std::filesystem::create_directory(path("list") + "/" + dir);

    int32_t status = -1;
    EXPECT_EQ(entries(path("list"), 0, status),
              (std::vector<std::string>{".hidden", "Alpha.txt", "beta.txt", "charlie", "Delta", "gamma"}));
    EXPECT_EQ(status, listing_status::no_more);
    EXPECT_EQ(entries(path("list"), 1, status), (std::vector<std::string>{"charlie", "Delta"}));
    EXPECT_EQ(entries(path("list"), 2, status),
              (std::vector<std::string>{".hidden", "Alpha.txt", "beta.txt", "gamma"}));

    EXPECT_EQ(count(path("list"), 0, status), 6);
    EXPECT_EQ(status, listing_status::done);
    EXPECT_EQ(count(path("list"), 1, status), 2);
    EXPECT_EQ(count(path("list") + "/", 2, status), 4);
    EXPECT_EQ(list_files_left(), 0U);
}

// Names sort with only A to Z folded, whatever locale the host has chosen:
// a capital beyond them sorts by its byte.
TEST_F(DirectoryListing, SortingFoldsOnlyAToZWhateverTheLocale) {
    const testing::Latin1Locale latin1;
    if (!latin1.active()) GTEST_SKIP() << "no ISO 8859-1 locale can be built here";
    for (const char* file : {"\xE4" "a", "\xC4" "b", "B", "a"}) write_whole_file(path("list") + "/" + file, "x");
    int32_t status = -1;
    EXPECT_EQ(entries(path("list"), 2, status), (std::vector<std::string>{"a", "B", "\xC4" "b", "\xE4" "a"}));
}

TEST_F(DirectoryListing, AnEmptyDirectoryLeavesNothingBehind) {
    int32_t status = -1;
    EXPECT_TRUE(entries(path("list"), 0, status).empty());
    EXPECT_EQ(status, listing_status::no_more);
    EXPECT_EQ(count(path("list"), 0, status), 0);
    EXPECT_EQ(status, listing_status::done);
    EXPECT_EQ(list_files_left(), 0U);
}

TEST_F(DirectoryListing, ADirectoryNameRunsNoCommand) {
    // Names that a shell would take as commands are only names here. The name
    // holds three names of files: relative to the test's folder it stays
    // within the name field wherever the folder lies.
    const testing::WorkingFolder here(dir.path());
    const std::string crafted = "list/x\" & touch pwned & \"$(touch pwned2)";
    std::filesystem::create_directories(crafted);
    write_whole_file(crafted + "/inside.txt", "x");
    int32_t status = -1;
    EXPECT_EQ(entries(crafted, 0, status), (std::vector<std::string>{"inside.txt"}));
    EXPECT_EQ(status, listing_status::no_more);
    EXPECT_FALSE(std::filesystem::exists(path("pwned")));
    EXPECT_FALSE(std::filesystem::exists(path("pwned2")));
}

TEST_F(DirectoryListing, RefusalsAndFailures) {
    int32_t status = -1;
    EXPECT_TRUE(entries(path("missing"), 0, status).empty());
    EXPECT_EQ(status, listing_status::refused);

    os::set_environment("KRVLISTPATH", path("list") + " " + path("tmp"));
    EXPECT_EQ(count("%KRVLISTPATH%/", 0, status), -1);
    EXPECT_EQ(status, listing_status::refused);  // a search path is not a directory
    os::unset_environment("KRVLISTPATH");

    write_whole_file(path("plain.txt"), "x");
    count(path("plain.txt"), 0, status);
    EXPECT_EQ(status, listing_status::refused);

    std::array<char, 64> entry{};
    int32_t length = 0;
    MEMLST(3, path("list"), entry, length, status);  // no listing was started
    EXPECT_EQ(status, listing_status::read_failed);
    MEMLST(4, path("list"), entry, length, status);
    EXPECT_EQ(status, listing_status::refused);
    MEMLST(32, path("list"), entry, length, status);
    EXPECT_EQ(status, listing_status::refused);
    EXPECT_EQ(list_files_left(), 0U);
}

TEST_F(DirectoryListing, ANewListingReplacesOneGivenUpHalfWay) {
    for (const char* file : {"a", "b", "c"}) write_whole_file(path("list") + "/" + file, "x");
    std::array<char, 64> entry{};
    int32_t length = 0;
    int32_t status = -1;
    MEMLST(2, path("list"), entry, length, status);
    ASSERT_EQ(status, listing_status::done);
    EXPECT_EQ(std::string(entry.data(), static_cast<std::size_t>(length)), "a");
    // Started again before the end: the old list file goes, the new listing works.
    int32_t again = -1;
    EXPECT_EQ(entries(path("list"), 0, again), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(again, listing_status::no_more);
    EXPECT_EQ(list_files_left(), 0U);
    EXPECT_EQ(directory_list().token, 0);
}

}  // namespace
}  // namespace krv
