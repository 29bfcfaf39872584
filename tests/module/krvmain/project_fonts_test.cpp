// The project's fonts: the built-in font table by family and style, and the
// kernel's font index built from the settings with the installation's font
// files.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/kernel/graphics_kernel.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "module/fatal_handler.h"
#include "module/font_index.h"
#include "module/font_setup.h"
#include "runtime/output/routing.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

// The result of one table lookup, copied out of the raw character fields. The type starts at -1 so
// that a value never filled in stands apart from type 0, which the table does give.
struct Looked {
    bool found = false;
    int32_t type = -1;
    std::vector<std::string> names;
    std::vector<std::string> attributes;
};

// Calls LGTFFD with room for four names of name_width characters and four attributes of 8. Both
// fields are filled with '#' beforehand, so a test can tell blanks written by the lookup from
// characters it never touched.
Looked look_up(int32_t family, int32_t style, int32_t name_width = 11) {
    std::vector<char> names(static_cast<std::size_t>(4 * name_width), '#');
    std::array<char, 32> attributes{};
    attributes.fill('#');
    Looked looked;
    looked.found = LGTFFD(family, style, looked.type, names, name_width, attributes, 8);
    for (std::size_t i = 0; i < 4; ++i) {
        // The names lie end to end with no terminator, so each is cut out by position and width:
        // at width 8 the second name starts at offset 8.
        looked.names.emplace_back(names.data() + i * static_cast<std::size_t>(name_width),
                                  static_cast<std::size_t>(name_width));
        looked.attributes.emplace_back(attributes.data() + i * 8, 8);
    }
    return looked;
}

TEST(FontTable, FindsAFamilyAndStyleByItsKey) {
    const Looked stroke = look_up(4, 1);
    ASSERT_TRUE(stroke.found);
    EXPECT_EQ(stroke.type, 0);
    // Unused files are named too: "NO FILE" is 7 characters and is padded with 4 blanks to the
    // width of 11.
    EXPECT_EQ(stroke.names, (std::vector<std::string>{"f0100400001", "NO FILE    ", "NO FILE    ", "NO FILE    "}));
    EXPECT_EQ(stroke.attributes[0], "        ");
    const Looked block = look_up(3, 2);
    ASSERT_TRUE(block.found);
    EXPECT_EQ(block.names[0], "f0100400002");
    EXPECT_EQ(block.attributes[0], ", FILL  ");
    EXPECT_EQ(look_up(6, 1).type, 2);
    // A narrower field takes the names cut, blank-padded where shorter.
    const Looked narrow = look_up(1, 1, 8);
    EXPECT_EQ(narrow.names[0], "f0100400");
    EXPECT_EQ(narrow.names[1], "NO FILE ");
}

TEST(FontTable, RefusesNoFontAndKeysItDoesNotHold) {
    // Only the first entry spells out std::pair; the others take their type from it. {1, 11} and
    // {1, -4} join a family the table holds with a style it does not.
    for (const auto& [family, style] : {std::pair{0, 1}, {1, 0}, {7, 1}, {1, 11}, {-1, 1}, {1, -4}, {1000000, 1}}) {
        const Looked looked = look_up(family, style);
        EXPECT_FALSE(looked.found) << family << "/" << style;
        // A refused lookup must leave the caller's name field as it was, still full of '#'.
        EXPECT_EQ(looked.names[0], std::string(11, '#')) << family << "/" << style;
    }
    const TempDir dir;
    const std::string out = dir.file("out");
    const int status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        RIOSET();
        RIOTTY();
        // The no-font family is looked up in a child because it is also expected to print a
        // message, which is caught in the file and searched for 95.
        const bool found = look_up(kNoFontFamily, 1).found;
        std::fflush(nullptr);
        return found ? 91 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(read_whole_file(out).find("95"), std::string::npos) << read_whole_file(out);
}

// The kernel's knowledge of font number: the last part of its file name, or
// "none".
std::string kernel_font(int32_t font) {
    std::array<char, 512> text{};
    int32_t length = 0;
    float value = 0;
    if (!GQUTXF(font, "FILENAME", length, value, text)) return "none";
    // A negative length would turn into a huge size when converted, so it is raised to 0 first.
    const std::string name(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    // When the name holds no '/', rfind gives npos, and adding 1 wraps it to 0, so the whole name
    // is returned.
    return name.substr(name.rfind('/') + 1);
}

TEST(FontIndex, DefinesTheFontsItFindsAndSaysWhichFailed) {
    const TempDir dir;
    const std::string out = dir.file("out");
    const int status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        fh_configure();
        FITINI();
        HINIT(nullptr);
        RIOSET();
        RIOTTY();
        GKINIT("", GKERRS);
        ProjectFontRecord& record = project_fonts();
        // The directory refers to the environment variable set at the top of the child, so that
        // has to be in place before the index is built.
        record.directory = "/%MUVOEXE%";
        // Slot i stands for font i + 1. Font 1 names no files and gets them from the table by
        // family and style, while font 2 has family 0 and brings its own file.
        record.fonts[0] = {1, 1, {}, kDefaultFontStyleWord};
        record.fonts[1] = {0, 0, {"f0100400002", ""}, kDefaultFontStyleWord};
        record.fonts[2] = {0, 0, {"nosuchfont", ""}, kDefaultFontStyleWord};
        record.fonts[3] = {7, 1, {}, kDefaultFontStyleWord};  // in no table, left out quietly
        record.fonts[5] = {1, 1, {}, kDefaultFontStyleWord};  // not of type 2: refused
        // The count spans slots 0 to 5, including slot 4, which is left at its defaults.
        record.count = 6;
        bool ok = true;
        FNTINX(ok);
        // The "#> " mark and the fixed layout let the parent find this line among whatever the
        // routines print themselves.
        std::printf("#> ok %s, open %zu; 1 %s, 2 %s, 3 %s, 4 %s, 6 %s\n", ok ? "true" : "false",
                    record.open_files.size(), kernel_font(1).c_str(), kernel_font(2).c_str(), kernel_font(3).c_str(),
                    kernel_font(4).c_str(), kernel_font(6).c_str());
        // Font 6 with files of its own is of type 2; the index replaces the
        // files of the last one.
        record.fonts = {};
        record.fonts[5] = {0, 0, {"f0100400001", "f0100400002"}, kDefaultFontStyleWord};
        // The flag still holds false from the first run, so the "ok true" expected below shows
        // that the index sets it both ways.
        FNTINX(ok);
        // Both defined (the extended font as the kernel's font -6).
        std::printf("#> ok %s, open %zu; 6 %s\n", ok ? "true" : "false", record.open_files.size(),
                    kernel_font(6).c_str());
        // Closing must also empty the record's list of open files, which goes from 2 to 0.
        CLFNTF();
        std::printf("#> closed: open %zu\n", record.open_files.size());
        std::fflush(nullptr);
        return 0;
    });
    ASSERT_EQ(status, 0);
    const std::string text = read_whole_file(out);
    // Two files stay open, one each for fonts 1 and 2; a failed font leaves none behind, and its
    // failure makes the whole result false without stopping the others.
    EXPECT_NE(text.find("#> ok false, open 2; 1 f0100400001.gfb, 2 f0100400002.gfb, 3 none, 4 none, 6 none\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#> ok true, open 2; 6 f0100400001.gfb\n#> closed: open 0\n"),
              std::string::npos)
        << text;
    // Font 3's failure and font 6's refusal were said, each once.
    EXPECT_NE(text.find("92"), std::string::npos) << text;
    EXPECT_NE(text.find("90"), std::string::npos) << text;
}

}  // namespace
}  // namespace krv::testing
