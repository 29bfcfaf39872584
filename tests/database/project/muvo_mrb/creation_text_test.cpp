// The creation description of a new master database, packed into words.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/project/muvo_mrb/creation_text.h"
#include "platform/os/environment.h"
#include "support/fixed_clock.h"
#include "system/text/word_packing.h"

namespace {

// Makes room for four characters a word, then cuts the text to the count that UNPKTX reports.
std::string unpacked(std::span<const int32_t> words) {
    std::string text(words.size() * 4, ' ');
    const int32_t count = krv::UNPKTX(words, text);
    text.resize(static_cast<std::size_t>(count));
    return text;
}

TEST(CreationText, NamesWhoWhenWhereAndWithWhat) {
    // Time and user name are fixed so the start of the text can be compared exactly; for the rest
    // only the word with is looked for.
    const krv::testing::FixedClock clock({2026, 3, 5, 10, 30, 45});
    os::set_environment("USERNAME", "tester");
    std::array<int32_t, 256> words{};
    int32_t count = 0;
    krv::DBCRTX(words, static_cast<int32_t>(words.size()), count);
    const std::string text = unpacked(std::span<const int32_t>(words).first(static_cast<std::size_t>(count)));
    EXPECT_EQ(text.rfind("tester at 10:30:45 on Thu, 5  Mar 2026 using WINDOWS-NT ", 0), 0U) << text;
    EXPECT_NE(text.find(" with "), std::string::npos) << text;
    // Rounds up to whole words: 57 characters would take (57 + 3) / 4 = 15.
    EXPECT_EQ(count, static_cast<int32_t>((text.size() + 3) / 4));

    // The caller's capacity cuts the text at four characters a word.
    std::array<int32_t, 8> few{};
    // Three words hold the 12 characters of "tester at 10"; the fourth word staying 0 shows that
    // nothing is written past the capacity.
    krv::DBCRTX(few, 3, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(unpacked(std::span<const int32_t>(few).first(3)), "tester at 10");
    EXPECT_EQ(few[3], 0);
    krv::DBCRTX(few, 0, count);
    EXPECT_EQ(count, 0);
}

}  // namespace
