// The start-up banner: its texts, the queries and the printed lines.
#include <array>
#include <string>
#include <vector>

#include "module/krvact/command_dispatch.h"
#include "runtime/output/streams_fixture.h"
#include "support/fixed_clock.h"
#include "system/process/banner.h"
#include "system/text/charset/character_set.h"
#include "system/text/fixed_text.h"
#include "tests/system/process/process_resets.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// KRVSTP gives one character code per word, so each word is narrowed to a char. Blanks at the end
// of the stamp are kept here; the size check below counts them among the 39 characters.
std::string build_text() {
    std::array<int32_t, kBuildStampLength> words{};
    int32_t count = 0;
    KRVSTP(words, count);
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return text;
}

// The banner keeps the stamp without its trailing blanks.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The buffer takes 120 characters, the full length the long-name test expects. For a number
// without a text UQBANR sets the length to 0 and the answer is an empty string.
std::string banner_text(int32_t number) {
    std::array<char, 120> text{};
    int32_t length = 0;
    UQBANR(number, text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

class Banner : public OutputTest {
protected:
    // The record is cleared first, so that no name or version of an earlier test shows up. The
    // stream has to exist before it is collected and added to BANNERTEST.
    void SetUp() override {
        OutputTest::SetUp();
        reset_banner_record();
        RIO_StreamRegistry::create("S_BANNER");
        OCOPEN("BANNERTEST");
        collect("S_BANNER", printed);
        OCADDS("BANNERTEST", "S_BANNER");
    }
    // Undone from the outside in: BANNERTEST goes before the stream that was added to it, and the
    // base class comes last.
    void TearDown() override {
        OCDELE("BANNERTEST");
        RIO_StreamRegistry::erase("S_BANNER");
        reset_banner_record();
        OutputTest::TearDown();
    }
    RegisteredCollector printed;
};

TEST_F(Banner, TextsAndQueries) {
    // The notice's years end in the year the module runs in.
    const FixedClock clock({.year = 2031, .month = 6, .day = 2, .hour = 8});
    UQBANI("DRAFT   ");
    EXPECT_EQ(banner_text(1), "SOLTIRA MUVO DRAFT Mk");
    // The leading blank stays in the banner, giving "Mk 12.1.SP4", but UQVERS answers the version
    // without it. Two blanks part the version from the stamp.
    UQBANV(" 12.1.SP4  ");
    EXPECT_EQ(build_text().size(), 39u);
    EXPECT_EQ(banner_text(1), "SOLTIRA MUVO DRAFT Mk 12.1.SP4  " + trimmed(build_text()));

    std::array<char, 30> text{};
    int32_t length = 0;
    UQPRNM(text, length);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "SOLTIRA MUVO DRAFT");
    // This reads all 30 characters, so the 12 behind the 18 of the name have to be ones that
    // trim_right takes off.
    EXPECT_EQ(std::string(trim_right(view_of(text))), "SOLTIRA MUVO DRAFT");
    UQVERS(length, text);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "12.1.SP4");

    std::array<char, 4> year{};
    UQBYR1(year);
    EXPECT_EQ(std::string(year.data(), 4), "1976");

    EXPECT_EQ(banner_text(2), "(c) Copyright 1976 to 2031 SOLTIRA Limited. All rights reserved.");
    for (int32_t number : {0, 3, 5, 6, -1}) {
        std::array<char, 4> untouched{'a', 'b', 'c', 'd'};
        // Starting from 9 shows that the call itself sets the length to 0. The length alone tells
        // the caller that there is no text, as the buffer is left as it was.
        length = 9;
        UQBANR(number, untouched, length);
        EXPECT_EQ(length, 0) << number;
        EXPECT_EQ(std::string(untouched.data(), 4), "abcd") << number;
    }

    // A second version replaces the first; the module part stays.
    UQBANV("13");
    // Without a leading blank the version follows "Mk" directly.
    EXPECT_EQ(banner_text(1), "SOLTIRA MUVO DRAFT Mk13  " + trimmed(build_text()));
    UQVERS(length, text);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "13");
}

TEST_F(Banner, VersionIsEmptyBeforeItIsGiven) {
    UQBANI("DRAFT");
    std::array<char, 8> text{'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    int32_t length = 5;
    UQVERS(length, text);
    EXPECT_EQ(length, 0);
}

TEST_F(Banner, EditionSuffixFollowsTheProductLine) {
    struct Case {
        bool (*set)(bool);
        std::string_view text;
    };
    const Case cases[] = {{USFMBJ, "SOLTIRA MUVO/J DRAFT Mk"},
                          {USFMBC, "SOLTIRA MUVO/C DRAFT Mk"},
                          {USFMBK, "SOLTIRA MUVO/K DRAFT Mk"},
                          {USFMBT, "SOLTIRA MUVO/T DRAFT Mk"}};
    for (const Case& c : cases) {
        c.set(true);
        UQBANI("DRAFT");
        EXPECT_EQ(banner_text(1), c.text);
        // Dropped before the next case, because with two editions set only one of them gets its
        // suffix, as the check after the loop shows.
        c.set(false);
    }
    USFMBT(true);
    USFMBK(true);  // asked before the traditional Chinese edition
    UQBANI("DRAFT");
    EXPECT_EQ(banner_text(1), "SOLTIRA MUVO/K DRAFT Mk");
    USFMBT(false);
    USFMBK(false);
}

TEST_F(Banner, PrintsTheTextsAndAnEmptyLine) {
    UQBANI("DRAFT");
    UQBANV("12.1");
    OCSEL("BANNERTEST");
    UQBANP();
    // No clock is fixed here, so the expected lines are asked from UQBANR; a notice spelled out
    // would go stale with the year.
    EXPECT_EQ(printed.lines, (Lines{banner_text(1), banner_text(2), ""}));
}

TEST_F(Banner, LongModuleNameAndVersionStayWithinTheText) {
    UQBANI(std::string(150, 'M'));
    EXPECT_EQ(banner_text(1).size(), 120u);
    UQBANV(std::string(150, 'V'));
    EXPECT_EQ(banner_text(1).size(), 120u);
    // With room for 200 characters, the length of 0 below comes from the full banner text and not
    // from a short buffer.
    std::array<char, 200> text{};
    int32_t length = 0;
    UQVERS(length, text);
    EXPECT_EQ(length, 0);  // nothing of the version found room
}

}  // namespace
}  // namespace krv::testing
