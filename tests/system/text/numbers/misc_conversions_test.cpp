// System parameters and the small conversions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "system/text/charset/character_set.h"
#include "system/memory/kestro_output_fixture.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/memory/system_parameters.h"
#include "system/text/charset/char_modes.h"

namespace krv::testing {
namespace {

class SystemParameterTest : public KestroOutputTest {
protected:
    // A member of the fixture, so it lasts for the whole test body while the stream delivers lines
    // to it.
    RegisteredCollector debug;
};

TEST_F(SystemParameterTest, KnownCodesGiveTheirValues) {
    struct Case {
        int32_t code;
        int32_t value;
    };
    for (const Case& c : {Case{647392, 38}, Case{726124, 2147483647},
                          Case{system_parameter::kPageSize, 512},
                          Case{system_parameter::kSmallestBuffer, 32000},
                          Case{system_parameter::kLargestBuffer, 51200000}}) {
        // Starts at a value that no case expects, so an IPARAM that writes nothing fails the
        // check.
        int32_t value = -1;
        IPARAM(c.code, value);
        EXPECT_EQ(value, c.value) << c.code;
    }
    for (int32_t code : system_parameter::kSwitches) {
        int32_t value = -1;
        IPARAM(code, value);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(SystemParameterTest, UnknownCodeIsReportedWithItsKeyword) {
    collect(kDebugStream, debug);
    // The selection of DEBUG sits between OCPUSH and OCPOP, and both failing calls have to come
    // before the pop for their lines to be collected.
    OCPUSH();
    OCSEL("DEBUG");
    int32_t value = -1;
    IPARAM(name_code("WIDTH"), value);
    EXPECT_EQ(value, 0);
    // A code of 0 holds no characters, so its line ends right after the "%".
    IPARAM(0, value);
    OCPOP();
    EXPECT_EQ(debug.lines, (std::vector<std::string>{"Error in routine IPARAM, trying to access %WIDTH",
                                                     "Error in routine IPARAM, trying to access %"}));
}

TEST(MiscConversions, GreatestCommonDivisor) {
    struct Case {
        int32_t a, b, gcd;
    };
    // The sign follows from Euclid's steps with a truncating remainder: for 4 and -6 they run 4,
    // -6, 4, -2, 0, which gives -2. The last pair needs care because the smallest int32_t divided
    // by -1 overflows, and a plain % on it is undefined in C++.
    for (const Case& c : {Case{12, 18, 6}, Case{4, -6, -2}, Case{-4, 6, 2}, Case{7, 0, 7},
                          Case{0, 5, 5}, Case{0, 0, 0}, Case{std::numeric_limits<int32_t>::min(), -1, -1}}) {
        int32_t result = 99;
        IGCD(c.a, c.b, result);
        EXPECT_EQ(result, c.gcd) << c.a << " " << c.b;
    }
}

TEST(MiscConversions, PackedRealsAndNearestIntegers) {
    float result = 0;
    // The first number counts in units of 1/32768, the second in units of 1/2^30, and the last is
    // a power of two: 16384/32768 = 0.5, times 2, gives 1.
    MKREAL(result, 16384, 0, 1);
    EXPECT_EQ(result, 1.0F);
    MKREAL(result, -16384, 536870912, 3);  // (-0.5 + 0.5) x 8
    EXPECT_EQ(result, 0.0F);
    // The second number alone: 1073741824 / 2^30 = 1, times 2^-2, gives 0.25.
    MKREAL(result, 0, 1073741824, -2);
    EXPECT_EQ(result, 0.25F);

    struct Case {
        float value;
        int32_t nearest;
    };
    // Halves round away from zero. Values too large for an int32_t, infinity included, stop at
    // plus or minus 2000000000, and a NaN gives 0.
    for (const Case& c : {Case{2.5F, 3}, Case{-2.5F, -3}, Case{2.49F, 2}, Case{0.0F, 0},
                          Case{3e9F, 2000000000}, Case{-3e9F, -2000000000},
                          Case{INFINITY, 2000000000}, Case{NAN, 0}}) {
        EXPECT_EQ(NINTCL(c.value), c.nearest) << c.value;
    }
}

// A counted token: the count with the "/", then the characters.
std::vector<int32_t> token(std::string_view text) {
    std::vector<int32_t> words = {static_cast<int32_t>(text.size())};
    // Going through unsigned char keeps bytes above 127 from becoming negative words.
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

TEST(MiscConversions, ElementNameTokenToBytes) {
    std::array<char, 8> text{};
    // The filler shows that the rest of the field is blanked, also when the name is empty.
    text.fill('x');
    int32_t length = -1;
    TXTLOC(token("/PIPE1"), text, length);
    EXPECT_EQ(std::string(text.data(), text.size()), "PIPE1   ");
    EXPECT_EQ(length, 5);
    TXTLOC(token("/"), text, length);
    EXPECT_EQ(std::string(text.data(), text.size()), "        ");
    EXPECT_EQ(length, 0);
    // A count beyond the words given, or a field too short, takes what there is.
    std::vector<int32_t> short_token = token("/AB");
    // The count claims 40 characters where three follow; the "/" is not part of the name, so two
    // remain.
    short_token[0] = 40;
    TXTLOC(short_token, text, length);
    EXPECT_EQ(length, 2);
    std::array<char, 3> small{};
    TXTLOC(token("/ABCDEF"), small, length);
    EXPECT_EQ(std::string(small.data(), 3), "ABC");
    EXPECT_EQ(length, 3);
    // Here even the count word is absent, and the length must still be set.
    TXTLOC({}, text, length);
    EXPECT_EQ(length, 0);
}

TEST(MiscConversions, ElementNameTokenInAMultibyteEdition) {
    // USMBYT returns the setting it replaces. It is put back at the end so that later tests do not
    // run in this mode, and since EXPECT does not leave the test on a mismatch, that line is
    // reached.
    const int32_t previous = USMBYT(2);
    std::array<char, 16> text{};
    int32_t length = 0;
    const std::vector<int32_t> name = token("/AB-1");
    TXTLOC(name, text, length);
    EXPECT_EQ(std::string(text.data(), 4), "AB-1");
    EXPECT_EQ(length, 4);
    USMBYT(previous);
}

TEST(MiscConversions, ElementNameTokenInASingleByteCodePage) {
    const int32_t previous = USSBYT(1);
    std::array<char, 16> text{};
    int32_t length = 0;
    const std::vector<int32_t> name = token("/VALVE");
    // The copy is compared at the end to show that the conversion leaves its input token as it
    // was.
    const std::vector<int32_t> kept = name;
    TXTLOC(name, text, length);
    EXPECT_EQ(std::string(text.data(), 5), "VALVE");
    EXPECT_EQ(length, 5);
    EXPECT_EQ(name, kept);
    USSBYT(previous);
}

TEST(MiscConversions, TextToTheLocalCodePageStopsAtItsLimit) {
    const int32_t previous = USSBYT(1);
    std::array<char, 301> local{};
    // A file name with its trailing blanks left out by the limit.
    EXPECT_EQ(TXTLCP("plan.txt    ", 8, local), 8);
    EXPECT_EQ(std::string(local.data(), 8), "plan.txt");
    // A limit past the text takes the text; one of 0 or below takes nothing.
    EXPECT_EQ(TXTLCP("ab", 50, local), 2);
    EXPECT_EQ(TXTLCP("ab", -3, local), 0);
    // The middle form holds 1024 characters, however far the limit reaches.
    const std::string long_name(1500, 'x');
    // As large as the name, so the result of 1024 cannot come from a lack of room in the
    // destination.
    std::vector<char> wide(1500);
    EXPECT_EQ(TXTLCP(long_name, 1500, wide), 1024);
    USSBYT(previous);
}

}  // namespace
}  // namespace krv::testing
