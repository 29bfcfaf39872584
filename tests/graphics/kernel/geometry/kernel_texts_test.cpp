// The kernel's internal text: markup read and written back, packed
// attributes, multi-byte codes and the up vector under a transform.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

// Fixture for the internal text. convert() parses markup into one element, and words(), bytes()
// and markup() read that element back, so they describe the last conversion that succeeded.
class KernelTexts : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        HCRTEL(kernel_state().area, 0, 0, element_);
        // Starting state for the cases: path 1 with fonts in the first two slots. A test that
        // changes the path must set it back before relying on it again.
        attributes_.path = 1;
        attributes_.fonts = {1, 2, 0, 0};
    }

    bool convert(std::string_view text, const TextSlotTable& slots = {}) {
        return GKTXPR(text, slots, attributes_, element_);
    }
    std::vector<int32_t> words() const {
        // The span looks into the element, so it is copied before another conversion can change
        // what it shows.
        const std::span<const int32_t> w = HQIXIR(element_);
        return {w.begin(), w.end()};
    }
    std::vector<int32_t> bytes() const {
        std::vector<int32_t> codes;
        // Control codes lie above 127; without the unsigned step they could come out negative.
        for (const char c : text_bytes(words())) codes.push_back(static_cast<unsigned char>(c));
        return codes;
    }
    // 38 is the character code of &, the escape used in these tests.
    std::string markup() const { return text_markup(words(), 38, {}); }

    int32_t element_ = 0;
    TextAttributes attributes_;
};

TEST_F(KernelTexts, PlainStringsPackFourBytesToAWord) {
    ASSERT_TRUE(convert("ABCDE"));
    const std::vector<int32_t> w = words();
    ASSERT_EQ(w.size(), 4u);
    // Word 1 counts bytes, not words. The characters start at word 2, high byte first, and the
    // last word is filled with zeros.
    EXPECT_EQ(w[1], 5);
    EXPECT_EQ(w[2], 0x41424344);
    EXPECT_EQ(w[3], 0x45000000);
    EXPECT_EQ(markup(), "ABCDE");
}

TEST_F(KernelTexts, MarkupBecomesControlCodesAndComesBack) {
    // A doubled escape becomes one plain &, and the other pairs shrink to one control code, so
    // text that contains codes is shorter than its markup.
    const struct {
        const char* markup;
        std::vector<int32_t> bytes;
    } cases[] = {
        {"&&", {'&'}},
        {"a&&b", {'a', '&', 'b'}},
        {"&1ab", {129, 'a', 'b'}},
        {"&1&1ab", {129, 129, 'a', 'b'}},
        {"x&>2&=y", {'x', 140, '2', 152, 'y'}},
        {"H&/I", {'H', 133, 'I'}},
        {"a&Hb", {'a', 8, 'b'}},
        {"&Na&Ob", {14, 'a', 15, 'b'}},
        {"&!deco&! &:m&;&.", {130, 'd', 'e', 'c', 'o', 130, ' ', 154, 'm', 153, 134}},
        {"x&<1&*y", {'x', 139, '1', 151, 'y'}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(convert(c.markup)) << c.markup;
        EXPECT_EQ(bytes(), c.bytes) << c.markup;
        EXPECT_EQ(markup(), c.markup);
        int32_t length = 0;
        std::array<char, 8> part{};
        // Asks for the markup from its second character on, eight characters at most, while length
        // still reports the whole of it.
        GKTXCN(element_, 1, static_cast<int32_t>(words().size()), 38, 2, length, part);
        EXPECT_EQ(length, static_cast<int32_t>(std::string(c.markup).size()));
        // Both sides are trimmed: a short part may be filled out, and a cut can itself end in a
        // blank, as "!deco&! " does.
        EXPECT_EQ(trim_right(view_of(part)), trim_right(std::string_view(c.markup).substr(1, 8)));
    }
    EXPECT_TRUE(queued_errors().empty());
    // Lower-case letters after the escape work too; the markup comes back upper case.
    ASSERT_TRUE(convert("a&hb"));
    EXPECT_EQ(markup(), "a&Hb");
}

TEST_F(KernelTexts, MalformedMarkupAndBadCharactersAreRefusedLeavingTheElement) {
    ASSERT_TRUE(convert("KEPT"));
    const std::vector<int32_t> kept = words();
    // Code 67 stands for markup that is out of place, incomplete or unknown, 121 for a character
    // that cannot be used. The path matters: &: is refused here with path 3 but accepted with path
    // 1 in the test above.
    const struct {
        std::string markup;
        int32_t path;
        int32_t code;
    } cases[] = {
        {"a&<&/b", 1, 67}, {"&>x", 3, 67},    {"&>x", 4, 67},
        {"a&*b", 1, 67},   {"a&=b", 1, 67},   {"&Hb", 1, 67},
        {"a&H&Hb", 1, 67}, {"a&/&Hb", 1, 67}, {"a&>", 1, 67},
        {"a&H", 1, 67},    {"a&H&>b", 1, 67}, {"&2x", 1, 67},
        {"&Zx", 1, 67},    {"&@x", 1, 67},    {"x&", 1, 67},
        {"a&>&>b", 1, 67}, {"a&:b", 3, 67},   {"a&>b&>c&>d&>e&>f", 1, 67},
        {"a\x07", 1, 121}, {"\x95", 1, 121},
    };
    for (const auto& c : cases) {
        attributes_.path = c.path;
        EXPECT_FALSE(convert(c.markup)) << c.markup;
        EXPECT_EQ(queued_errors(), (Errors{{c.code, 2}})) << c.markup;
        EXPECT_EQ(queued_text(1), "FE");
        // The element still holds KEPT, so a failed conversion must not write part of its result.
        EXPECT_EQ(words(), kept) << c.markup;
    }
    attributes_.path = 1;
    EXPECT_TRUE(convert("a&>b&*c"));  // up, then back to base
    // &= and &* are refused when no shift came before them; after &> or &< they are accepted.
    EXPECT_TRUE(convert("a&>b&=c&<d&*e"));
}

TEST_F(KernelTexts, MultiByteSlotsCombineTheirBytes) {
    TextSlotTable slots;
    slots.bytes_per_character = {2, 1, 1, 1};
    ASSERT_TRUE(convert("ABCD", slots));
    // Two characters of two bytes count as 4, since the length is in bytes.
    EXPECT_EQ(words()[1], 4);
    EXPECT_FALSE(convert("A BC", slots));  // a blank inside a character
    EXPECT_EQ(queued_errors(), (Errors{{121, 2}}));
    EXPECT_FALSE(convert("ABC", slots));  // incomplete at the end
    EXPECT_EQ(queued_errors(), (Errors{{121, 2}}));
    // In a slot of encoding 1 the codes 128 to 159 print, and markup keeps
    // its escape as code 27 before the control code.
    slots = {};
    slots.encoding = {1, 0, 0, 0};
    // 0x95 is refused in the default slots. The & also ends the hexadecimal escape in the literal;
    // a letter from a to f there would be read as part of it.
    ASSERT_TRUE(convert("\x95&/x", slots));
    // The 27 is what tells the control code 133 from a printing character of the same value.
    EXPECT_EQ(bytes(), (std::vector<int32_t>{0x95, 27, 133, 'x'}));
    EXPECT_EQ(text_markup(words(), 38, slots), "\x95&/x");
}

TEST(KernelTextCodes, PackedAttributesAndTheirDigits) {
    TextAttributes a;
    a.path = 1;
    // The word is a number of mixed places: path counts 36 and, with the two alignments, stays
    // below 180; the fonts count 180 times 1, 64, 64 x 64 and 64 x 64 x 64, the last being
    // 47185920. Taking 32 of those away centres the range, so four fonts up to 63 fit a signed
    // 32-bit word.
    EXPECT_EQ(pack_text_attributes(a), -1509949404);
    EXPECT_EQ(pack_text_attributes(a), -32 * 47185920 + 36);
    const TextAttributes back = unpack_text_attributes(-1509949404);
    EXPECT_EQ(back.fonts, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(back.path, 1);
    a.fonts = {1, 0, 0, 0};
    EXPECT_EQ(pack_text_attributes(a), -1509949404 + 180);
    // 63 is the highest digit a font place can hold; in the first and last places it would show a
    // carry into a neighbour.
    const TextAttributes full{4, 5, 3, {63, 17, 9, 63}};
    const TextAttributes round = unpack_text_attributes(pack_text_attributes(full));
    EXPECT_EQ(round.fonts, full.fonts);
    EXPECT_EQ(round.path, 4);
    EXPECT_EQ(round.horizontal, 5);
    EXPECT_EQ(round.vertical, 3);
    a.fonts = {0, 0, 0, 1};
    EXPECT_EQ(pack_text_attributes(a), -1509949404 + 47185920);
}

TEST(KernelTextCodes, MultiByteCodesSplit) {
    int32_t k = 0, first = 0, second = 0;
    GKTXCD(2000129, k, first, second);
    EXPECT_EQ(first, 128);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(k, 129);
    // Below 2000000 the pair is decimal, offset by 32: 99 is 0 x 100 + 99, giving 32 and 131. In
    // reverse, 33 and 40 give 1 x 100 + 8 below.
    GKTXCD(1000099, k, first, second);
    EXPECT_EQ(first, 32);
    EXPECT_EQ(second, 131);
    GKTXCD(65, k, first, second);
    EXPECT_EQ(k, 65);
    EXPECT_EQ(first, 65);
    // -1 marks a code of a single byte.
    EXPECT_EQ(second, -1);
    const std::array<int32_t, 2> wide{128, 1};
    // The encoding chooses the base: 1 adds 2000000, 0 adds 1000000.
    EXPECT_EQ(text_combined_code(wide, 1), 2000129);
    const std::array<int32_t, 2> decimal{33, 40};
    EXPECT_EQ(text_combined_code(decimal, 0), 1000108);
}

TEST(KernelTextCodes, UpVectorsStaySquareToTheBaseLine) {
    KernelPoint up{};
    // The shift (7, 7) must not affect a direction. The base line stays (1, 0), so the up vector
    // square to it is (0, 1), although the matrix takes (0, 1) itself to (0.5, 1).
    GKTXUP({1, 0, 0.5f, 1, 7, 7}, {0, 1}, 1, up);  // a shear keeps horizontal text upright
    EXPECT_FLOAT_EQ(up[0], 0);
    EXPECT_FLOAT_EQ(up[1], 1);
    GKTXUP({1, 0, 0.5f, 1, 7, 7}, {0, 1}, 3, up);  // vertical text follows it
    EXPECT_FLOAT_EQ(up[0], 0.5f);
    EXPECT_FLOAT_EQ(up[1], 1);
    // A quarter turn that doubles: (0, 1) becomes (-2, 0), already square to the base line (0, 2).
    // The length of 2 is kept, not reduced to 1.
    GKTXUP({0, 2, -2, 0, 0, 0}, {0, 1}, 2, up);
    EXPECT_FLOAT_EQ(up[0], -2);
    EXPECT_FLOAT_EQ(up[1], 0);
}

}  // namespace
}  // namespace krv::testing
