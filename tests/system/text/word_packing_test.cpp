#include "system/text/word_packing.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(WordPacking, PacksFourCharactersFirstMostSignificant) {
    std::array<int32_t, 2> words{-1, -1};
    EXPECT_EQ(krv::PACKTX("abc", words), 1);
    EXPECT_EQ(words[0], 0x61626300);
    EXPECT_EQ(words[1], -1);

    EXPECT_EQ(krv::PACKTX("ABCDEFGHIJ", words), 2);  // at most the words given
    EXPECT_EQ(words[0], 0x41424344);
    EXPECT_EQ(words[1], 0x45464748);

    std::array<int32_t, 3> three{};
    EXPECT_EQ(krv::PACKTX("\xFF\x80xyz", three), 2);
    EXPECT_EQ(static_cast<uint32_t>(three[0]), 0xFF807879u);
    EXPECT_EQ(three[1], 0x7A000000);
    EXPECT_EQ(krv::PACKTX("", three), 0);

    std::array<int32_t, 5> characters{'a', 'b', 0x163, 'd', 'e'};  // only the low byte counts
    EXPECT_EQ(krv::PACKWD(characters, three), 2);
    EXPECT_EQ(three[0], 0x61626364);
    EXPECT_EQ(three[1], 0x65000000);
}

TEST(WordPacking, UnpacksUntilAZeroByteOrAnEnd) {
    std::array<int32_t, 1> abc{0x61626300};
    char text[6];
    EXPECT_EQ(krv::UNPKTX(abc, text), 3);
    EXPECT_EQ(std::string(text, 6), "abc   ");

    std::array<int32_t, 2> full{0x41424344, 0x45464748};
    bool complete = true;
    char short_text[5];
    EXPECT_EQ(krv::UNPKTV(full, short_text, complete), 5);
    EXPECT_EQ(std::string(short_text, 5), "ABCDE");
    EXPECT_FALSE(complete);
    char exact[8];
    EXPECT_EQ(krv::UNPKTV(full, exact, complete), 8);
    EXPECT_TRUE(complete);

    std::array<int32_t, 4> characters{};
    EXPECT_EQ(krv::UNPKWA(abc, characters, complete), 3);
    EXPECT_TRUE(complete);
    EXPECT_EQ(characters, (std::array<int32_t, 4>{'a', 'b', 'c', 0}));
    EXPECT_EQ(krv::UNPKWA(full, characters, complete), 4);
    EXPECT_FALSE(complete);

    std::array<int32_t, 1> high{static_cast<int32_t>(0xE9FF0000u)};
    EXPECT_EQ(krv::UNPKWA(high, characters, complete), 2);
    EXPECT_EQ(characters[0], 0xE9);
    EXPECT_EQ(characters[1], 0xFF);
}

TEST(WordPacking, RoundTrip) {
    const std::string text = "PIPE /SITE-1/ZONE.A";
    std::array<int32_t, 8> words{};
    int32_t used = krv::PACKTX(text, words);
    EXPECT_EQ(used, 5);
    char back[24];
    EXPECT_EQ(krv::UNPKTX(std::span<const int32_t>(words.data(), static_cast<std::size_t>(used)), back), 19);
    EXPECT_EQ(std::string(back, 19), text);
    EXPECT_EQ(std::string(back + 19, 5), "     ");
}

TEST(WordPacking, SwapsTheBytesOfEachWord) {
    std::array<int32_t, 2> source{0x01020304, static_cast<int32_t>(0xA0B0C0D0u)};
    std::array<int32_t, 3> target{7, 7, 7};
    krv::SWPWRD(source, target);
    EXPECT_EQ(target[0], 0x04030201);
    EXPECT_EQ(static_cast<uint32_t>(target[1]), 0xD0C0B0A0u);
    EXPECT_EQ(target[2], 7);
    krv::SWPWRD(source, source);  // in place
    EXPECT_EQ(source[0], 0x04030201);
}

}  // namespace
