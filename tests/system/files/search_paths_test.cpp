#include "system/files/search_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

using testing::FileLayerTest;
using testing::write_whole_file;
namespace fs = std::filesystem;

using SearchPaths = FileLayerTest;
using FileQueries = FileLayerTest;

// The expansion and every search candidate of a name.
struct Expansion {
    bool search = false;
    std::string expanded;
    std::vector<std::string> candidates;
};

Expansion expand(std::string_view name, bool search = true) {
    std::array<char, kExpansionBufferLength> buffer{};
    buffer.fill('?');
    int32_t start = 0;
    int32_t end = 0;
    Expansion result;
    result.search = FHITER(search, name, buffer, start, end);
    result.expanded.assign(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1));
    int32_t first = 0;
    while (result.search && FHNPTH(buffer, first)) {
        result.candidates.emplace_back(buffer.data() + first - 1, static_cast<std::size_t>(end - first + 1));
    }
    return result;
}

class Variables {
public:
    Variables(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (auto [name, value] : values) {
            os::set_environment(name, value);
            names_.push_back(name);
        }
    }
    ~Variables() {
        for (const char* name : names_) os::unset_environment(name);
    }

private:
    std::vector<const char*> names_;
};

TEST_F(SearchPaths, AVariableOfDirectoriesGivesOneCandidateEach) {
    Variables set{{"KRVDIRS", "/first/dir  /second/"}, {"KRVONE", "/only"}};
    Expansion e = expand("%KRVDIRS%/name.mac");
    EXPECT_TRUE(e.search);
    EXPECT_EQ(e.expanded, "/name.mac");
    EXPECT_EQ(e.candidates, (std::vector<std::string>{"/first/dir/name.mac", "/second/name.mac"}));

    // The other platform's separator at the front of the rest reads as ours.
    EXPECT_EQ(expand("%KRVDIRS%\\x").candidates, (std::vector<std::string>{"/first/dir/x", "/second/x"}));

    Expansion single = expand("%KRVONE%/name.mac");
    EXPECT_FALSE(single.search);
    EXPECT_EQ(single.expanded, "/only/name.mac");
    EXPECT_FALSE(expand("%KRVDIRS%/name.mac", false).search);
}

TEST_F(SearchPaths, ExpansionOfVariablesAndPercentSigns) {
    Variables set{{"KRVPART", "part"}, {"KRVBLANK", "   "}};
    struct Case {
        const char* name;
        const char* expanded;
    };
    for (Case c : {Case{"a%%b", "a%b"}, Case{"x%KRVNOTSET%y", "xy"}, Case{"%KRVPART%/%KRVPART%.txt", "part/part.txt"},
                   Case{"x%KRVBLANK%y", "xy"}, Case{"50%off", "50%off"}, Case{"plain   ", "plain"},
                   Case{"", " "}}) {
        EXPECT_EQ(expand(c.name).expanded, c.expanded) << c.name;
    }
    std::array<char, 100> small{};
    int32_t start = 0, end = 0;
    EXPECT_FALSE(FHITER(true, "name", small, start, end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(FHNPTH(small, start));
    EXPECT_EQ(start, 1);
}

TEST_F(FileQueries, Existence) {
    write_whole_file(path("here"), "x");
    EXPECT_TRUE(FHXIST(path("here") + "  "));
    EXPECT_FALSE(FHXIST(path("absent")));
    EXPECT_EQ(code(), "FNF");
    EXPECT_FALSE(FHXIST(path("nodir/absent")));
    EXPECT_EQ(code(), "DNF");
    EXPECT_FALSE(FHXIST(std::string(kLongestFileName + 1, 'x')));
    EXPECT_EQ(code(), "FTL");
}

TEST_F(FileQueries, FullNamesSplitIntoDirectoryAndName) {
    fs::create_directories(dir.path() / "sub");
    std::string base = os::full_path(dir.path().string()).value();
    std::array<char, 300> folder{};
    std::array<char, 64> name{};
    int32_t folder_length = 0, name_length = 0;

    ASSERT_TRUE(FHFULL("sub/file.txt", base, folder, folder_length, name, name_length));
    EXPECT_EQ(trim_right(view_of(folder)), base + "/sub");
    EXPECT_EQ(folder_length, static_cast<int32_t>(base.size() + 4));
    EXPECT_EQ(trim_right(view_of(name)), "file.txt");
    EXPECT_EQ(name_length, 8);

    ASSERT_TRUE(FHFULL(base + "/sub/", "", folder, folder_length, name, name_length));
    EXPECT_EQ(trim_right(view_of(folder)), base);
    EXPECT_EQ(trim_right(view_of(name)), "sub");

    ASSERT_TRUE(FHFULL("/", "", folder, folder_length, name, name_length));
    EXPECT_EQ(trim_right(view_of(folder)), "/");
    EXPECT_EQ(name_length, 0);

    std::array<char, 4> tiny{};
    EXPECT_FALSE(FHFULL("sub/file.txt", base, tiny, folder_length, name, name_length));
    EXPECT_EQ(code(), "BTS");
    EXPECT_FALSE(FHFULL("file", base + "/missing", folder, folder_length, name, name_length));
    EXPECT_EQ(code(), "DNF");
    EXPECT_FALSE(FHFULL(std::string(kLongestFileName, 'n'), "", folder, folder_length, name, name_length));
    EXPECT_EQ(code(), "FTL");
}

TEST_F(FileQueries, InformationByNameAndByToken) {
    write_whole_file(path("info"), "123456");
    ASSERT_TRUE(os::set_modified_time(path("info"), 1700000000));
    std::array<char, 40> answer{};
    auto text = [&] { return std::string(trim_right(view_of(answer))); };

    ASSERT_TRUE(FHINFO(0, path("info"), 1, answer));
    EXPECT_EQ(text(), "6");
    ASSERT_TRUE(FHINFO(0, path("info"), 2, answer));
    EXPECT_EQ(text(), "uid:0");
    ASSERT_TRUE(FHINFO(0, path("info"), 3, answer));
    std::time_t when = 1700000000;
    std::tm local{};
    ::localtime_r(&when, &local);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.2d:%.2d:%.2d %.2d/%.2d/%d", local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    EXPECT_EQ(text(), expected);
    ASSERT_TRUE(FHINFO(0, path("info"), 4, answer));
    EXPECT_EQ(text(), "FILE");
    ASSERT_TRUE(FHINFO(0, dir.path().string(), 4, answer));
    EXPECT_EQ(text(), "DIRECTORY");

    EXPECT_FALSE(FHINFO(0, dir.path().string(), 1, answer));
    EXPECT_EQ(code(), "FWT");
    EXPECT_FALSE(FHINFO(0, path("absent"), 1, answer));
    EXPECT_EQ(code(), "FNF");
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(FHINFO(0, path("info"), 5, answer));

    int32_t token = open(path("info"), "OLD,APPEND", "ST");
    ASSERT_TRUE(FHWLIN(token, "more"));
    ASSERT_TRUE(FHSWIT(token, "READ"));
    ASSERT_TRUE(FHINFO(token, "ignored", 1, answer));
    EXPECT_EQ(text(), "12");
    EXPECT_FALSE(FHINFO(444, "", 1, answer));
    EXPECT_EQ(code(), "TNV");
}

TEST_F(FileQueries, DirectoryListing) {
    write_whole_file(path("file-a"), "");
    write_whole_file(path("a-much-longer-file-name"), "");
    fs::create_directories(dir.path() / "folder");

    auto list = [&](int32_t exclude) {
        std::set<std::string> names;
        std::array<char, 12> entry{};
        int32_t length = 0;
        for (int32_t step = 1; FHDIRL(step, exclude, dir.path().string(), entry, length); step = 2) {
            std::size_t shown = std::min<std::size_t>(static_cast<std::size_t>(length), entry.size());
            names.insert(std::string(entry.data(), shown) + "/" + std::to_string(length));
            if (static_cast<std::size_t>(length) < entry.size()) {
                EXPECT_EQ(entry[static_cast<std::size_t>(length)], '\0');
            }
        }
        EXPECT_EQ(code(), "EOL");
        return names;
    };
    EXPECT_EQ(list(0), (std::set<std::string>{"file-a/6", "a-much-longe/23", "folder/6"}));
    EXPECT_EQ(list(1), (std::set<std::string>{"folder/6"}));
    EXPECT_EQ(list(2), (std::set<std::string>{"file-a/6", "a-much-longe/23"}));

    std::array<char, 12> entry{};
    int32_t length = 0;
    EXPECT_FALSE(FHDIRL(2, 0, "", entry, length));
    EXPECT_EQ(code(), "LNS");
    EXPECT_FALSE(FHDIRL(1, 0, path("missing"), entry, length));
    EXPECT_EQ(code(), "DNF");
}

}  // namespace
}  // namespace krv
