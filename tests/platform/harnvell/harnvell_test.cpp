// Our Harnvell stand-in: the parameter reader and the hexadecimal conversions.
#include "platform/harnvell/harnvell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string next(const char* text, int limit, unsigned char* result = nullptr) {
    std::string field(static_cast<std::size_t>(limit) + 1 + 8, '#');
    const unsigned char r = CC_GetNextSearchParam(field.data(), limit, text);
    if (result != nullptr) *result = r;
    EXPECT_EQ(field.substr(static_cast<std::size_t>(limit) + 1), std::string(8, '#'));
    return r == 0 ? std::string(field.c_str()) : std::string("<none>");
}

TEST(ParameterReader, ReadsParametersInOrderAcrossSeparators) {
    // A run of mixed separators counts as one, so ";;" gives no empty parameter.
    const char* text = "  AB, CD;;EF\tGH\n\r,IJ  ";
    CC_SetSearchParam();
    EXPECT_EQ(next(text, 16), "AB");
    EXPECT_EQ(next(text, 16), "CD");
    EXPECT_EQ(next(text, 16), "EF");
    EXPECT_EQ(next(text, 16), "GH");
    EXPECT_EQ(next(text, 16), "IJ");
    unsigned char result = 0;
    EXPECT_EQ(next(text, 16, &result), "<none>");
    EXPECT_NE(result, 0);
    // Starting again gives the first parameter again.
    CC_SetSearchParam();
    EXPECT_EQ(next(text, 16), "AB");
}

TEST(ParameterReader, RefusesWhatDoesNotFitAndMovesOn) {
    CC_SetSearchParam();
    const char* text = "0123456789 AB";
    unsigned char result = 0;
    EXPECT_EQ(next(text, 4, &result), "<none>");
    EXPECT_NE(result, 0);
    // The ten digits were refused but still counted, so the reader is now at the second parameter.
    EXPECT_EQ(next(text, 4), "AB");
    CC_SetSearchParam();
    // The limit counts characters without the terminator, so ten digits just fit.
    EXPECT_EQ(next(text, 10), "0123456789");
    CC_SetSearchParam();
    EXPECT_EQ(next("", 4), "<none>");
    EXPECT_EQ(next(" ,; ", 4), "<none>");
    char field[4] = "xyz";
    EXPECT_NE(CC_GetNextSearchParam(field, 3, nullptr), 0);
    EXPECT_NE(CC_GetNextSearchParam(nullptr, 3, "AB"), 0);
    EXPECT_STREQ(field, "xyz");
}

// The reader keeps a count, not a place in a buffer: a shorter text on a later
// call is read safely.
TEST(ParameterReader, ALaterShorterTextIsReadSafely) {
    CC_SetSearchParam();
    EXPECT_EQ(next("AAAAAAAAAAAA BBBBBBBBBBBBBB CC", 16), "AAAAAAAAAAAA");
    EXPECT_EQ(next("AAAAAAAAAAAA BBBBBBBBBBBBBB CC", 16), "BBBBBBBBBBBBBB");
    // This call asks for the third parameter, and "X" has only one.
    EXPECT_EQ(next("X", 16), "<none>");
}

TEST(HexConversion, ConvertsUpToTheCountAndReportsWhatItConverted) {
    unsigned char bytes[8] = {0};
    unsigned int count = 4;
    // The count goes in as the most bytes to write and comes out as the number written. The text
    // has digits for six bytes, but only four are converted.
    TwoAsciiInOneByte(bytes, "0aFf7E10FFFF", &count);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x7E);
    EXPECT_EQ(bytes[3], 0x10);
    EXPECT_EQ(bytes[4], 0x00);  // never more than the count

    count = 8;
    // Conversion stops at the first pair that is not hexadecimal: 01 and 02 are taken, "z3" ends
    // it.
    TwoAsciiInOneByte(bytes, "0102z304", &count);
    EXPECT_EQ(count, 2u);
    count = 8;
    // The single digit left after "01" makes no byte.
    TwoAsciiInOneByte(bytes, "010", &count);  // the text ends first
    EXPECT_EQ(count, 1u);
    count = 3;
    TwoAsciiInOneByte(bytes, nullptr, &count);
    EXPECT_EQ(count, 0u);
}

TEST(HexConversion, WritesTwoUpperCaseDigitsAByteAndATerminator) {
    const unsigned char bytes[] = {0x00, 0x9A, 0xFF, 0x10};
    // Eight digits and the terminator take nine places, and the three # left over show that
    // nothing more is written.
    std::string text(12, '#');
    TwoBytesInOneAscii(text.data(), bytes, 4);
    EXPECT_EQ(text, std::string("009AFF10") + '\0' + "###");
    TwoBytesInOneAscii(text.data(), bytes, 0);
    EXPECT_EQ(text[0], '\0');
    // With no bytes only the terminator is written; this digit is left from the call before.
    EXPECT_EQ(text[1], '0');
}

}  // namespace
