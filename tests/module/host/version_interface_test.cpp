// The module's "about" listing: the component table by index, the fixed
// version texts, the plug-based ones before and after the start, and the
// banner texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/project/site_text.h"
#include "module/dll_version.h"
#include "module/krv_host.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// The buffer has one character more than the width passed on, for the closing zero. The text is
// returned as a C string, so this relies on the call ending it at or before text[width]; the '#'
// filling makes leftover characters visible.
std::string name_of(int index, int width, int* result = nullptr) {
    std::vector<char> text(static_cast<std::size_t>(width) + 1, '#');
    const int answer = DLL_Version::GetModuleName(index, text.data(), width);
    if (result != nullptr) *result = answer;
    return text.data();
}

// Works like name_of, but the version texts can come back padded with blanks up to the width, so
// the width chosen shapes the expected string.
std::string version_of(int index, int width, int* result = nullptr) {
    std::vector<char> text(static_cast<std::size_t>(width) + 1, '#');
    const int answer = DLL_Version::GetModuleVersion(index, text.data(), width);
    if (result != nullptr) *result = answer;
    return text.data();
}

TEST(VersionInterface, TheComponentTableByIndex) {
    struct Case {
        int index;
        int width;
        std::string name;
        int result;
    };
    // Indexes 0 to 13 name a component. Outside them the answer is -1, yet a text is still written
    // and cut to the width: "Unknown module type" in 7 gives "Unknown". Names are not padded, as
    // "Morbeck" in 20 shows.
    const std::vector<Case> cases = {
        {0, 20, "Morbeck", 0},
        {7, 30, "Expression library", 0},
        {13, 20, "Plurion", 0},
        {12, 9, "Attribute", 0},
        {14, 30, "Unknown module type", -1},
        {-1, 30, "Unknown module type", -1},
        {-1, 7, "Unknown", -1},
        {3, 0, "", 0},
    };
    for (const Case& c : cases) {
        int result = 99;
        EXPECT_EQ(name_of(c.index, c.width, &result), c.name) << c.index << "/" << c.width;
        EXPECT_EQ(result, c.result) << c.index;
    }
    int result = 99;
    EXPECT_EQ(version_of(14, 30, &result), "Unknown module type");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(DLL_Version::GetModuleName(1, nullptr, 5), -1);
    // A negative width is refused before anything is written, so the three letters must survive.
    std::array<char, 4> untouched{'k', 'k', 'k', '\0'};
    EXPECT_EQ(DLL_Version::GetModuleVersion(1, untouched.data(), -1), -1);
    EXPECT_STREQ(untouched.data(), "kkk");
}

TEST(VersionInterface, FixedTextsAreBlankPaddedAndPlugTextsEmptyBeforeTheStart) {
    // Components 3 to 7 have fixed texts, padded to the width: "6B3" in 5 gains two blanks, while
    // "ZIZ 1.2" fills its 7 exactly.
    EXPECT_EQ(version_of(5, 5), "6B3  ");
    EXPECT_EQ(version_of(4, 8), "MN3K6   ");
    EXPECT_EQ(version_of(3, 12), "KRVSP 3.2   ");
    EXPECT_EQ(version_of(6, 8), "3adev08 ");
    EXPECT_EQ(version_of(7, 7), "ZIZ 1.2");
    // These components take their text from a plug, and a missing one still counts as success. The
    // check needs a process in which korvalStart has not run, which is why the next test starts
    // the library in a child.
    for (const int plugged : {0, 1, 2, 8, 9, 10, 11, 12, 13}) {
        int result = 99;
        EXPECT_EQ(version_of(plugged, 10, &result), "") << plugged;
        EXPECT_EQ(result, 0) << plugged;
    }
    std::array<char, 8> text{};
    text.fill('#');
    DLL_Version::GetCompanyName(text.data(), 7);
    EXPECT_STREQ(text.data(), "");
    // The company name is read from the shared site text at the time of the call. In a width of 7
    // it is cut to "Plant W", with the zero in the eighth character.
    site_text().text = "Plant Works of ABC";
    DLL_Version::GetCompanyName(text.data(), 7);
    EXPECT_STREQ(text.data(), "Plant W");
    // The site text is shared by the whole process, so it must not stay set for later tests.
    site_text().text.clear();
}

TEST(VersionInterface, AfterTheStartThePlugsAndBannersAnswer) {
    const TempDir dir;
    const std::string out = dir.file("out");
    const std::string err = dir.file("err");
    const int status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(err.c_str(), "w", stderr) == nullptr, 91);
        ::setenv("MUVOWK", dir.path().c_str(), 1);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        ::unsetenv("MUVOLOG");
        FAIL_CHILD_IF(korvalStart() != 0, 92);
        // What the child learns is lost when it ends, so it writes its answers to a file that the
        // parent searches afterwards.
        std::FILE* notes = std::fopen(out.c_str(), "w");
        FAIL_CHILD_IF(notes == nullptr, 93);
        for (int index = 0; index < DLL_Version::kComponents; ++index) {
            std::fprintf(notes, "%s: '%s'\n", name_of(index, 30).c_str(), version_of(index, 12).c_str());
        }
        // 120 characters and the closing zero.
        std::array<char, 121> text{};
        DLL_Version::GetName(text.data(), 120);
        std::fprintf(notes, "name '%s'\n", text.data());
        DLL_Version::GetShortBanner(text.data(), 120);
        std::fprintf(notes, "banner '%s'\n", text.data());
        DLL_Version::GetShortBanner(text.data(), 6);
        std::fprintf(notes, "banner in 6 '%s'\n", text.data());
        // Closing writes out what is still buffered; without it the parent could read an
        // incomplete file.
        std::fclose(notes);
        return 0;
    });
    ASSERT_EQ(status, 0) << read_whole_file(err);
    const std::string notes = read_whole_file(out);
    // The registration's own plugs and the kernel's; the fixed texts as before.
    for (const std::string line : {"Forms library: '", "Interaction manager: '", "VIRLO: '", "Morbeck: '"}) {
        // The searched piece ends with the opening quote, so the two characters after it are the
        // start of the version. A closing quote and a line end there would mean an empty one.
        const std::size_t at = notes.find(line);
        ASSERT_NE(at, std::string::npos) << notes;
        EXPECT_NE(notes.substr(at + line.size(), 2), "'\n") << line << "\n" << notes;
    }
    // The version was asked for in a width of 12, so the three characters are followed by nine
    // blanks.
    EXPECT_NE(notes.find("KESTRO: '6B3         '\n"), std::string::npos) << notes;
    // A component whose plug is still missing after the start keeps its empty text.
    EXPECT_NE(notes.find("Plurion: ''\n"), std::string::npos) << notes;
    EXPECT_NE(notes.find("banner 'SOLTIRA MUVO KORVAL Mk"), std::string::npos) << notes;
    EXPECT_NE(notes.find("name 'SOLTIRA MUVO KORVAL'\n"), std::string::npos) << notes;
    EXPECT_NE(notes.find("banner in 6 'SOLTIR'\n"), std::string::npos) << notes;
}

}  // namespace
}  // namespace krv::testing
