#include "system/text/text_helpers.h"

#include "support/child_process.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace {

TEST(TextHelpers, TxtequIgnoresCaseAndTrailingBlanks) {
    struct Case {
        std::string_view a, b;
        int32_t equal;
    };
    const Case cases[] = {
        {"Pipe", "PIPE  ", 1}, {"pipe", "PIPE", 1}, {"", "   ", 1},    {"PIPE", "PIPES", 0},
        {"a b", "A B", 1},     {"\xe9", "\xc9", 0}, {"[", "{", 0},     {"Z1", "z1 ", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::TXTEQU(c.a, c.b), c.equal) << c.a << "|" << c.b;
        EXPECT_EQ(krv::TXTEQU(c.b, c.a), c.equal) << c.b << "|" << c.a;
    }
}

// Every pair of texts of up to three characters from letters of both cases,
// their neighbours in the character set, a blank and a tab, against the
// comparison a character at a time with the shorter text blank-padded.
TEST(TextHelpers, TxtequAgreesWithAPaddedComparisonOnEveryShortPair) {
    const std::string alphabet = "aAzZ@[`{ \t";
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; from < texts.size() && texts.size() < 1500; ++from) {
        if (texts[from].size() == 3) continue;
        for (const char c : alphabet) texts.push_back(texts[from] + c);
    }
    const auto padded_equal = [](std::string_view a, std::string_view b) {
        const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (up(i < a.size() ? a[i] : ' ') != up(i < b.size() ? b[i] : ' ')) return 0;
        }
        return 1;
    };
    int32_t equal_pairs = 0;
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int32_t expected = padded_equal(a, b);
            ASSERT_EQ(krv::TXTEQU(a, b), expected) << "'" << a << "' '" << b << "'";
            equal_pairs += expected;
        }
    }
    EXPECT_GT(equal_pairs, static_cast<int32_t>(texts.size()));
}

TEST(TextHelpers, CopiesAndFills) {
    char target[6];
    krv::UPCCPY("ab-c\xe9", target);
    EXPECT_EQ(std::string(target, 6), "AB-C\xe9 ");
    krv::UPCCPY("abcdefgh", target);
    EXPECT_EQ(std::string(target, 6), "ABCDEF");

    EXPECT_EQ(krv::ICHAR0("A"), 65);
    EXPECT_EQ(krv::ICHAR0("\xff"), 255);

    char one[3] = {'x', 'y', 'z'};
    krv::CHRCPY(one, "Q!");
    EXPECT_EQ(std::string(one, 3), "Qyz");

    krv::BLKFIL(one);
    EXPECT_EQ(std::string(one, 3), "   ");

    const char terminated[] = {'a', 'b', '\0', 'c'};
    char field[5];
    krv::CSTRBP(terminated, field);
    EXPECT_EQ(std::string(field, 5), "ab   ");
    const char unterminated[] = {'a', 'b', 'c'};
    krv::CSTRBP(unterminated, field);
    EXPECT_EQ(std::string(field, 5), "abc  ");

    intptr_t cell = 0;
    int target_object = 0;
    krv::SETPTR(reinterpret_cast<intptr_t>(&target_object), cell);
    EXPECT_EQ(reinterpret_cast<int*>(cell), &target_object);
}

TEST(TextHelpers, SyconwWritesABlankLineThenTheText) {
    krv::testing::TempDir dir;
    std::string out = dir.file("out.txt");
    int status = krv::testing::run_in_child([&] {
        int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDOUT_FILENO);
        krv::SYCONW("Hello there");
        std::fflush(stdout);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(krv::testing::read_whole_file(out), " \nHello there\n");
}

}  // namespace
