// The text forms of catalogue values: four-word dimensions, argument words
// and axes as the user wrote them, and a p-point's connection type on ABC.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/axis_texts.h"
#include "model/catalogue/catalogue_queries.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Each word holds the code of one character. The length must not exceed the number of words; a
// length of zero or less gives an empty string, so an untouched -1 is harmless.
std::string shown(const std::vector<int32_t>& words, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return text;
}

// The size of the buffer is the room PARTXT has for its text. The result puts the status before
// the quoted text, so one comparison checks both.
std::string dimension_text(std::array<int32_t, 4> dimension, std::size_t room = 1000) {
    std::vector<int32_t> words(room);
    int32_t length = -1;
    int32_t status = -1;
    PARTXT(dimension, words, length, status);
    return std::to_string(status) + " \"" + shown(words, length) + "\"";
}

// The same form for a single argument word, except that DECTXT is told the room as a number, which
// must match the size of the buffer.
std::string word_text(int32_t word) {
    std::vector<int32_t> words(1000);
    int32_t length = -1;
    int32_t status = -1;
    DECTXT(word, words, 1000, length, status);
    return std::to_string(status) + " \"" + shown(words, length) + "\"";
}

TEST(CatalogueTexts, DimensionsReadAsWritten) {
    struct Case {
        std::array<int32_t, 4> dimension;
        std::string text;
    };
    // The first word is a multiplier in fortieths: 40 is 1 and is not shown, 20 reads as 0.5 and
    // 50 as 1.25. The second chooses the operation, the last two are its arguments. For a name
    // they are the two halves of its code, 534 and 417 making 534417. A multiplier of 0 reads as 0
    // whatever follows. Status 220 reports a bad argument and 223 a bad operation.
    const std::vector<Case> cases{
        {{40, 1, 3, 0}, "0 \"PARAM 3\""},
        {{80, 1, -2, 0}, "0 \"2\""},
        {{20, 4, 1, 52}, "0 \"0.5 TIMES SUM PARAM 1 DESIGN PARAM 2\""},
        {{40, 2, 3, -4}, "0 \"TANF PARAM 3 DDANGLE\""},
        {{40, 7, 534, 417}, "0 \"FBD\""},
        // The name whatever the multiplier; a code that names nothing is
        // blanks.
        {{-80, 7, 12, 345}, "0 \"" + std::string(1, ' ') + "\""},
        {{0, 3, 1, 2}, "0 \"0\""},
        {{40, 1, -2, 0}, "0 \"ONE\""},
        {{-80, 1, 3, 0}, "0 \"-2 TIMES PARAM 3\""},
        {{50, 9, 1, -125}, "0 \"1.25 TIMES DIV PARAM 1 12.5\""},
        {{40, 3, 450, 1}, "220 \"\""},
        {{40, 10, 1, 1}, "223 \"\""},
        {{40, 0, 1, 1}, "223 \"\""},
    };
    for (const Case& c : cases) {
        const std::string text = dimension_text(c.dimension);
        if (c.dimension[1] == 7 && c.dimension[2] == 12) {
            // 12345 is below the smallest name code.
            EXPECT_EQ(text, "0 \"      \"");
        } else {
            EXPECT_EQ(text, c.text) << c.dimension[0] << " " << c.dimension[1];
        }
    }
    // Cut at the caller's room.
    EXPECT_EQ(dimension_text({40, 2, 3, -4}, 6), "0 \"TANF P\"");
}

TEST(CatalogueTexts, ArgumentWordsAndAxes) {
    // Positive words are numbered within ranges: 50 is the last PARAM and 51 the first DESIGN
    // PARAM, 200 is IPARAM 100, and 400 is DESIGN OPARAM 50, after which 401 fails. Negative words
    // down to -5 include named values such as DDRADIUS; from -6 on they are literals in tenths, so
    // -125 reads as 12.5 and -120 as 12.
    const std::vector<std::pair<int32_t, std::string>> cases{
        {1503, "0 \"- TWICE PARAM 3\""}, {-125, "0 \"12.5\""},         {-120, "0 \"12\""},
        {450, "220 \"\""},               {0, "0 \"0\""},               {-1, "0 \"0\""},
        {-3, "0 \"DDRADIUS\""},          {-5, "0 \"DDHEIGHT\""},       {50, "0 \"PARAM 50\""},
        {51, "0 \"DESIGN PARAM 1\""},    {101, "0 \"IPARAM 1\""},      {200, "0 \"IPARAM 100\""},
        {203, "0 \"APARAM 3\""},         {260, "0 \"DESIGN APARAM 10\""}, {301, "0 \"OPARAM 1\""},
        {400, "0 \"DESIGN OPARAM 50\""}, {401, "220 \"\""},            {-6, "0 \"0.6\""},
    };
    for (const auto& [word, text] : cases) EXPECT_EQ(word_text(word), text) << word;
    // Digits 4 to 6 are the negative axes. A digit outside 1 to 6 gives one blank with length 1,
    // not an empty text, and there is no status to tell it apart.
    for (const auto& [digit, text] : std::vector<std::pair<int32_t, std::string>>{
             {1, "X"}, {2, "Y"}, {3, "Z"}, {4, "-X"}, {5, "-Y"}, {6, "-Z"}, {0, " "}, {7, " "}}) {
        std::vector<int32_t> words(4);
        int32_t length = -1;
        XYZTXT(digit, words, 0, length);
        EXPECT_EQ(shown(words, length), text) << digit;
        EXPECT_EQ(length, static_cast<int32_t>(text.size()));
    }
}

// Reports by printing lines and returning an exit status, not through test macros; the test below
// compares the printed lines.
int pcon_check() {
    check_output_line("--- checks");
    // CATTXT answers for the current element, so the queries depend on this move and the DFIND
    // after it.
    DGOTO(sample_element("/C-FLAN-PTS"));
    DFIND(kDbDirectionFromStart, 2);
    for (const int32_t attribute : {name_code("PCON"), name_code("PDIS"), name_code("PAXI"), name_code("NAME")}) {
        std::vector<int32_t> words(1000);
        int32_t length = -1;
        int32_t status = -1;
        CATTXT(attribute, words, length, status);
        check_output_line(std::to_string(status) + " \"" + shown(words, std::max(length, 0)) + "\"");
    }
    // Two of the four queries are refused with a status. That alone must not leave a database
    // error, or this returns 1 and the test stops at its first assertion.
    return db_last_error() == 0 ? 0 : 1;
}

// Gives the test that needs a project its own suite; the tests above work on bare words and need
// no fixture.
class CatalogueTextsOnAbc : public ProjectCommands {};

TEST_F(CatalogueTextsOnAbc, APpointsValuesAreTheirTexts) {
    const Outcome outcome = check_on_design(pcon_check);
    // The printed output is attached here because a failed run would otherwise only show a status.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The lines follow the order of the attributes in pcon_check, so a change to that list has to
    // be made here too.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "0 \"FBD\"\n"
              "0 \"PARAM 3\"\n"
              // An axis is two words; a name cannot be read as words.
              "223 \"\"\n"
              "201 \"\"\n");
}

}  // namespace
}  // namespace krv::testing
