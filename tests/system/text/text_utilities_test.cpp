#include "system/text/text_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/texts.h"
#include "system/files/block_swap.h"
#include "system/text/database_file_names.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "platform/os/environment.h"

namespace krv {
namespace {

using testing::text_of;

TEST(TextUtilities, TrimmedLength) {
    EXPECT_EQ(LENTRM("      "), 0);
    EXPECT_EQ(LENTRM(""), 0);
    EXPECT_EQ(LENTRM("AB    "), 2);
    EXPECT_EQ(LENTRM("A B  C "), 6);
    EXPECT_EQ(LENTRM("ABC"), 3);
}

TEST(TextUtilities, TextsOneCharacterPerWord) {
    std::array<int32_t, 3> words{};
    EXPECT_EQ(TXTINT("ABCDE", words), 3);
    EXPECT_EQ(text_of(words), "ABC");
    EXPECT_EQ(TXTINT("\xE9", words), 1);
    EXPECT_EQ(words[0], 0xE9);  // codes 0 to 255, never negative

    const std::array<int32_t, 2> source = {'x' | 0x4100, 'y'};  // only the low byte counts
    std::array<char, 4> text{};
    EXPECT_EQ(INTTXT(source, text), 2);
    EXPECT_EQ(view_of(text), "xy  ");
    std::array<char, 1> short_text{};
    EXPECT_EQ(INTTXT(source, short_text), 1);
}

TEST(TextUtilities, UnpackingPackedWords) {
    const std::array<int32_t, 3> packed = {0x41424344, 0x45460000, 0x47484950};
    std::array<int32_t, 10> words{};
    EXPECT_EQ(UNPKWD(packed, words), 6);  // stops at the zero byte
    EXPECT_EQ(text_of(std::span(words).first(6)), "ABCDEF");
    std::array<int32_t, 3> small{};
    EXPECT_EQ(UNPKWD(packed, small), 3);
    EXPECT_EQ(text_of(small), "ABC");
    const std::array<int32_t, 2> leading_zero = {0x00414243, 0x44454647};
    EXPECT_EQ(UNPKWD(leading_zero, words), 0);
    const std::array<int32_t, 1> negative = {static_cast<int32_t>(0xE9414243)};
    EXPECT_EQ(UNPKWD(negative, words), 4);
    EXPECT_EQ(words[0], 0xE9);
}

TEST(TextUtilities, UpperCaseCopy) {
    std::array<char, 8> destination{};
    std::span<char> answer = SYCPYN(destination, "abc-z\xe9");
    EXPECT_EQ(answer.data(), destination.data());
    EXPECT_EQ(view_of(destination), "ABC-Z\xe9  ");
}

TEST(TextUtilities, DatabaseFileNames) {
    std::array<int32_t, 20> name{};
    int32_t count = 0;
    DBFNAM(name, count, 0, 7, "ABC");
    EXPECT_EQ(count, 16);
    EXPECT_EQ(text_of(std::span(name).first(16)), "/%ABC000%/abc007");
    DBFNAM(name, count, 12, 1234, "ABC");
    EXPECT_EQ(count, 17);
    EXPECT_EQ(text_of(std::span(name).first(17)), "/%ABC012%/abc1234");
    const std::pair<int32_t, const char*> specials[] = {{8191, "sys"}, {8190, "com"}, {8189, "mis"}, {8188, "plz"}};
    for (const auto& [database, ending] : specials) {
        DBFNAM(name, count, 0, database, "XyZ");
        EXPECT_EQ(count, 16);
        EXPECT_EQ(text_of(std::span(name).first(16)), std::string("/%XyZ000%/xyz") + ending);
    }
}

TEST(TextUtilities, BlockByteOrderSwap) {
    std::vector<int32_t> block(kBufferedBlockWords);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<int32_t>(0x01020300u + i);
    block.back() = static_cast<int32_t>(0x80FF0001u);
    SYSWAP(std::span<int32_t, kBufferedBlockWords>(block.data(), kBufferedBlockWords));
    EXPECT_EQ(static_cast<uint32_t>(block[0]), 0x00030201u);
    EXPECT_EQ(static_cast<uint32_t>(block[5]), 0x05030201u);
    EXPECT_EQ(static_cast<uint32_t>(block.back()), 0x0100FF80u);
}

TEST(TextUtilities, EnvironmentVariablesByAnyCaseOfName) {
    ASSERT_TRUE(os::set_environment("KRVTEXTPROBE", "value one"));
    std::array<char, 12> value{};
    EXPECT_EQ(SYGENV("krvTextProbe   ", value), 1);
    EXPECT_EQ(view_of(value), "value one   ");
    std::array<char, 5> short_value{};
    EXPECT_EQ(SYGENV("KRVTEXTPROBE", short_value), 1);
    EXPECT_EQ(view_of(short_value), "value");
    ASSERT_TRUE(os::unset_environment("KRVTEXTPROBE"));
    EXPECT_EQ(SYGENV("krvtextprobe", value), 0);
}

}  // namespace
}  // namespace krv
