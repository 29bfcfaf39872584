// The engine's fatal report and its text helpers.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/diagnostics/text_forms.h"

namespace krv {
namespace {

TEST(TextForms, IntegersInDecimal) {
    EXPECT_EQ(zek_format_int(-25), "-25");
    EXPECT_EQ(zek_format_int(0), "0");
    // The smallest int32_t has no positive counterpart in its type, so it can't be formatted by
    // plain negation.
    EXPECT_EQ(zek_format_int(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(zek_format_int(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(zek_power_of_ten(3), 1000.0);
    // A negative exponent gives 1.0, not a fraction such as 0.01.
    EXPECT_EQ(zek_power_of_ten(-2), 1.0);
}

TEST(TextForms, TheMarksOfAVariableNameAreCounted) {
    std::string name;
    // The answer is the number of marks less one: two give 1, one gives 0, none gives -1.
    EXPECT_EQ(zek_strip_bangs("!!ABC", name), 1);
    EXPECT_EQ(name, "ABC");
    EXPECT_EQ(zek_strip_bangs("!ABC", name), 0);
    EXPECT_EQ(name, "ABC");
    EXPECT_EQ(zek_strip_bangs("ABC", name), -1);
}

TEST(TextForms, WordTextsAndBackWithinTheirRoom) {
    std::array<int32_t, 4> counted{};
    // The first word is the count, so four words hold three of the ten characters, and the count
    // is 3, not 10.
    zek_counted_words_from_chars("abcdefghij", counted);
    EXPECT_EQ(counted, (std::array<int32_t, 4>{3, 'a', 'b', 'c'}));

    std::array<int32_t, 3> words{};
    // The hex escape ends before the x, so the text has four characters, of which three fit.
    EXPECT_EQ(zek_words_from_chars("\xe9xyz", words), 3);
    EXPECT_EQ(words[0], 0xe9) << "bytes are taken unsigned";

    // 'a' + 256 is 353, whose low byte is 97, 'a' again.
    const std::array<int32_t, 4> source = {'a' + 256, 'b', 'c', 'd'};
    std::array<char, 3> out{};
    zek_chars_from_words(source, out);
    EXPECT_EQ(std::string(out.data()), "ab") << "the low bytes, cut to leave room for the NUL";

    // The third word is the length and the name starts at the fourth.
    const std::vector<int32_t> descriptor = {1, 0, 3, '!', 'A', 'B'};
    EXPECT_EQ(zek_name_from_descriptor(descriptor), "!AB");
    const std::vector<int32_t> overlong = {1, 0, 80, 'X'};
    EXPECT_EQ(zek_name_from_descriptor(overlong), "X") << "no more than the descriptor holds";
    const std::vector<int32_t> negative = {1, 0, -4, 'X'};
    EXPECT_EQ(zek_name_from_descriptor(negative), "");
}

TEST(FatalReportDeathTest, TheReportNamesTheCheckAndTheTokenWhenThereIsOne) {
    zek_set_reported_token(-1);
    // The exit happens in the death test's child process, which sees the token set just before;
    // the test process itself goes on.
    EXPECT_EXIT(zek_fatal_error("SOMETHING BROKE", 5, "varstore"), ::testing::ExitedWithCode(3),
                "ZEK Detected FATAL ERROR\n-{35}\nSOMETHING BROKE at line 5 of file varstore\n\nZOVAN console message");
    zek_set_reported_token(42);
    EXPECT_EXIT(zek_fatal_error("SOMETHING BROKE", 5, "varstore"), ::testing::ExitedWithCode(3),
                "varstore\n\nTOKEN Causing the Error            : 42\n\nZOVAN");
    // The token outlasts the call that set it, so it is put back to none for later tests.
    zek_set_reported_token(-1);
}

}  // namespace
}  // namespace krv
