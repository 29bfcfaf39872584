// Stored selections printed back as command words: compiled through the
// main grammar, printed, compiled again from the text to the same words;
// the refusals of corrupt or foreign words, and the room never passed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "query/selection_compile_fixture.h"
#include "query/element_selection.h"
#include "query/selection_text.h"
#include "query/stored_selection.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using SelectionText = SelectionCompileTest;

struct Printed {
    std::string text;
    int32_t status = 0;
};

Printed printed(void (*printer)(std::span<const int32_t>, std::span<char>, int32_t&, int32_t&), const Words& words,
                std::size_t room = 2000) {
    std::vector<char> field(room + 8, '?');
    int32_t length = -1;
    int32_t status = -1;
    printer(words, std::span<char>(field).first(room), length, status);
    EXPECT_EQ(std::string(field.begin() + static_cast<std::ptrdiff_t>(room), field.end()), "????????")
        << "written past the room";
    EXPECT_GE(length, 0);
    EXPECT_LE(static_cast<std::size_t>(length), room);
    EXPECT_EQ(std::string(field.begin() + length, field.begin() + static_cast<std::ptrdiff_t>(room)),
              std::string(room - static_cast<std::size_t>(length), ' '))
        << "the rest of the field is blank";
    return {std::string(field.begin(), field.begin() + length), status};
}

constexpr int32_t kBox = name_code("BOX");

// Each selection of the table, compiled, printed and compiled again from its
// text, gives the same words; the texts are the commands' words.
TEST_F(SelectionText, EachTextCompilesToTheSameWords) {
    start();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ALL", " ALL"},
        {"ALL BOX MEMBERS", " ALL BOX MEMBERS"},
        {"ALL EQUI ITEMS", " ALL EQUI ITEMS"},
        {"/E1 MEMBERS", " /E1  MEMBERS"},
        {"LAST EQUI OF /Z1 ITEMS", ""},
        {"ALL BOX FOR /Z1 EXCLUDE /E2", " ALL BOX FOR /Z1  EXCLUDE /E2 "},
        {"ALL BOX FOR /Z1 /E1 EXCLUDE /E2 /B4", ""},
        {"ALL ( ALL BOX FOR /E1 ) ( /E2 )", ""},
        {"ALL BOX CLAIMLIST", " ALL BOX CLAIMLIST"},
        {"ALL CLAIMLIST OTHER CLAIMLIST EXTRACT CLAIMLIST EXTRACT OTHER CLAIMLIST EXTRACT FREE", ""},
        {"ALL BOX DB 3 CLAIMLIST", " ALL BOX DB 3 CLAIMLIST"},
        {"CLAIMLIST HIERARCHY ALL BOX", " CLAIMLIST HIERARCHY ALL BOX"},
        {"ALL EXCLUSIVE WITHIN VOLUME /E1", " ALL EXCLUSIVE WITHIN VOLUME /E1 "},
    };
    for (const auto& [line, shown] : cases) {
        const Words words = compiled(line);
        ASSERT_GT(words.size(), 3u) << line;
        const Printed text = printed(ATTRTX, words);
        EXPECT_EQ(text.status, 0) << line << ": " << text.text;
        if (!shown.empty()) {
            EXPECT_EQ(text.text, shown) << line;
        }
        EXPECT_EQ(compiled(text.text), words) << line << " printed as [" << text.text << "]";
    }
}

// The WITH and clearance expressions and the corners' coordinates print as
// expressions and read back to the same words.
TEST_F(SelectionText, ExpressionsPrintAndReadBack) {
    start();
    for (const auto& [line, shown] : std::vector<std::pair<std::string, std::string>>{
             {"ALL BOX WITH TRUE", " ALL BOX WITH ( true )"},
             {"ALL WITHIN VOLUME /E1 (10)", " ALL WITHIN VOLUME /E1  ( 10 )"},
             {"ALL BOX WITHIN E 0 N 0 U 0 TO E 100 N 200 U 300",
              " ALL BOX WITHIN E ( 0 ) N ( 0 ) U ( 0 ) TO E ( 100 ) N ( 200 ) U ( 300 )"}}) {
        const Words words = compiled(line);
        const Printed text = printed(ATTRTX, words);
        EXPECT_EQ(text.status, 0) << line;
        EXPECT_EQ(text.text, shown) << line;
        EXPECT_EQ(compiled(text.text), words) << line;
    }
}

// What is not printable stops the text where it stands: FROM without a
// plug, another format, another marker.
TEST_F(SelectionText, RefusalsKeepTheTextSoFar) {
    start();
    const Words words = compiled("ALL BOX");
    Words other = words;
    other[2] = 2;
    const Printed version = printed(ATTRTX, other);
    EXPECT_EQ(version.status, 538);
    EXPECT_EQ(version.text, "");
    MOLMES(538);
    EXPECT_NE(reported_lines().find("format 1.1; the selection was stored in format 2"), std::string::npos);
    other = words;
    other[1] = 100017;
    EXPECT_EQ(printed(ATTRTX, other).status, 553);
    EXPECT_EQ(printed(ATTRTX, Words{3, 100016, 1}).status, 0) << "no criteria: an empty text";
    EXPECT_EQ(printed(ATTRTX, Words{3, 100016, 1}).text, "");
    const Words from{4, 100016, 1, 100020};
    const Printed special = printed(ATTRTX, from);
    EXPECT_EQ(special.status, 555);
    EXPECT_EQ(special.text, " FROM");
}

// Lengths and items that leave word 1 or the array are refused with 533
// (or the sub-array's own status); nothing is read outside.
TEST_F(SelectionText, CorruptWordsAreRefused) {
    const std::vector<std::pair<Words, int32_t>> cases{
        {{}, 533},
        {{2, 100016, 1}, 533},                                // below the header
        {{9, 100016, 1, 100009, 2, 100013}, 533},            // word 1 past the array
        {{6, 100016, 1, 100009, 9, 100013}, 533},            // sub-array past word 1
        {{6, 100016, 1, 100009, 0, 100013}, 533},            // sub-array of no words
        {{5, 100016, 1, 100018, 40}, 533},                   // variable record past the end
        {{6, 100016, 1, 100034, 3}, 533},                    // DB item cut short
        {{4, 100016, 1, 100023}, 533},                       // an item without a text
        {{6, 100016, 1, 100009, 2, 100008}, 534},            // a class of a modifier alone
        {{6, 100016, 1, 100009, 2, 100007}, 534},            // a type item without its type
        {{7, 100016, 1, 100009, 3, 100001, 5}, 534},         // an element code past its sub-array
        {{6, 100016, 1, 100003, 2, 100006}, 532},            // FOR without an element
        {{6, 100016, 1, 100010, 2, 100005}, 535},            // a volume with no extent
        {{7, 100016, 1, 100010, 3, 100029, 100005}, 535},    // the geometric test has no text
    };
    for (const auto& [words, status] : cases) {
        EXPECT_EQ(printed(ATTRTX, words).status, status) << ::testing::PrintToString(words);
    }
}

TEST_F(SelectionText, TheRoomIsNeverPassed) {
    start();
    const Words words = compiled("ALL BOX FOR /Z1 EXCLUDE /E2");
    for (std::size_t room : {0u, 1u, 5u, 9u, 14u, 20u}) {
        const Printed cut = printed(ATTRTX, words, room);
        EXPECT_NE(cut.status, 0) << room;
        EXPECT_EQ(cut.text, std::string(" ALL BOX FOR /Z1  EXCLUDE /E2 ").substr(0, cut.text.size())) << room;
    }
    EXPECT_EQ(printed(ATTRTX, words, 30).status, 0);
}

// A run of selections joined by the separator word prints one after the
// other; the banner names the format.
TEST_F(SelectionText, RunsAndTheBanner) {
    start();
    Words run = compiled("ALL BOX MEMBERS");
    const Words second = compiled("ALL EQUI");
    run.push_back(100019);
    run.insert(run.end(), second.begin(), second.end());
    run.push_back(0);  // the word after the last is no separator
    EXPECT_EQ(printed(ATTRT2, run).text, " ALL BOX MEMBERS ALL EQUI");
    std::array<char, 40> banner{};
    int32_t length = 0;
    SLBANN(banner, length);
    EXPECT_EQ(std::string(banner.data(), static_cast<std::size_t>(length)), "SELECT 1.1");
}

// The value formatter prints a stored selection (data type 38) by its text.
TEST_F(SelectionText, TheFormatterPrintsTheText) {
    start();
    const Words words = compiled("ALL BOX MEMBERS");
    ASSERT_EQ(words, (Words{8, 100016, 1, 100009, 4, 100007, kBox, 100008}));
    QUINI();
    int32_t status = 0;
    QFORMT(ValueBlock{38, {}, 0, words, {}, static_cast<int32_t>(words.size()), 0}, 1, status);
    std::array<int32_t, 200> codes{};
    int32_t n = static_cast<int32_t>(codes.size());
    QUXSTA(codes, n);
    QUFIN();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(codes.begin(), codes.begin() + n), " ALL BOX MEMBERS");
}

// The decoded counts kept aside around a nested test come back whole.
TEST_F(SelectionText, SavedCountsComeBack) {
    SelectionLibraryRecord& library = selection_library();
    library.decoded = DecodedSelectionCounts{true, true, 3, true, 4, 5, true, 6, 7, true, true, true};
    SELSAV();
    library.decoded = DecodedSelectionCounts{};
    library.decoded.types = 99;
    SELRES();
    EXPECT_EQ(library.decoded.types, 3);
    EXPECT_EQ(library.decoded.class_members, 4);
    EXPECT_EQ(library.decoded.explicit_entries, 5);
    EXPECT_EQ(library.decoded.roots, 6);
    EXPECT_EQ(library.decoded.exclusions, 7);
    EXPECT_TRUE(library.decoded.volume && library.decoded.expression && library.decoded.all &&
                library.decoded.explicit_list && library.decoded.implied_tube && library.decoded.geometric &&
                library.decoded.exclusive);
}

// Under trace flag 34 the printer first writes the banner and the words it
// was given.
TEST_F(SelectionText, TheTraceShowsTheBannerAndTheWords) {
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    MTRSFL(kSelectionAttributesFlag, 1);
    const Printed all = printed(ATTRTX, Words{6, 100016, 1, 100009, 2, 100013});
    MTRSFL(kSelectionAttributesFlag, 0);
    EXPECT_EQ(all.text, " ALL");
    ASSERT_GE(debug.lines.size(), 2u);
    EXPECT_EQ(debug.lines[0], "SELECT 1.1");
    EXPECT_EQ(debug.lines[1], "ATTRTX Stack is 6 100016 1 100009 2 100013 ");
}

}  // namespace
}  // namespace krv::testing
