// Fonts, text attributes and text output through the interface.
#include <bit>
#include <cmath>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/interface/interface_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

class TextRoutines : public InterfaceTest {
protected:
    // Keeps all 68 characters, so a comparison has to account for the trailing blanks. The five
    // reals filled by the same GQUTXA call are dropped; the geometry test calls it directly to see
    // them.
    std::string attribute_text(int32_t picture) {
        std::array<char, 68> text{};
        std::array<float, 5> values{};
        GQUTXA(picture, text, values);
        return std::string(text.begin(), text.end());
    }
    // Brings an expected text to the length attribute_text returns, since string equality also
    // compares length. A text longer than 68 would be cut without notice.
    static std::string padded68(std::string text) {
        text.resize(68, ' ');
        return text;
    }
};

TEST_F(TextRoutines, FontsAreAddedAndTakenByPictures) {
    define(1, {0, 0, 32, 32});
    // A picture defined before any font is added holds -1 here; after add_font the same word must
    // read 1.
    EXPECT_EQ(attribute_word(picture_attributes(1), picture_word::kFonts), -1);
    struct Refused {
        const char* options;
        int32_t error;
    };
    // NAMFONT 64 and EXTFONT 0 share code 73, which GSTTXA also gives for FONT 0 and GQUTXF for
    // font 64.
    const Refused refused[] = {
        {"NAMFONT 1,HEXP 20", 70},  {"NAMFONT 1,SKEW 12", 71}, {"IDFONT 100400001", 72},
        {"NAMFONT 64", 73},         {"EXTFONT 0", 73},         {"NAMFONT 1,IDFONT -1", 80},
        {"NAMFONT 1,UWIDTH 11", 129}, {"NAMFONT 1,BOLD", 34},
    };
    for (const Refused& r : refused) {
        EXPECT_FALSE(GADTXF(font_token(), r.options)) << r.options;
        // Comparing with a one-element vector also catches a second code from the same call. It
        // relies on codes() forgetting what earlier rows reported.
        EXPECT_EQ(codes(), (std::vector<int32_t>{r.error})) << r.options;
    }
    EXPECT_EQ(HQLNIR(kernel_state().font_list), 0);
    // A font file of another number is the store's refusal.
    EXPECT_FALSE(GADTXF(font_token(), "NAMFONT 1,IDFONT 7"));
    // Only the presence of a code is tested, not which one. Reading it also clears the way for the
    // empty check after add_font.
    EXPECT_FALSE(codes().empty());
    ASSERT_TRUE(add_font());
    EXPECT_TRUE(codes().empty());
    // The stroke font has codes above 127: its extension is listed too.
    const std::span<const int32_t> list = HQIXIR(kernel_state().font_list);
    // The twelve words read as two entries of six: the same position in each, word 1 and word 7,
    // holds 1 for the font and -1 for its extension.
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list[7], -1);
    const int32_t record = picture_attributes(1);
    // Picture 1 is older than the font, so adding a font has to update the records of existing
    // pictures too.
    EXPECT_EQ(attribute_word(record, picture_word::kFonts), 1);
    EXPECT_EQ(attribute_word(record, picture_word::kEffectivePath), 1);
    EXPECT_EQ(attribute_word(record, picture_word::kEffectiveHorizontal), 1);
    // A picture defined later takes it at once.
    define(2);
    EXPECT_EQ(attribute_word(picture_attributes(2), picture_word::kFonts), 1);
}

TEST_F(TextRoutines, AttributesSetQueriedAndSetAgain) {
    ASSERT_TRUE(add_font());
    define(1, {0, 0, 32, 32});
    open(1);
    GSTTXA("FONT 2");
    EXPECT_EQ(codes(), (std::vector<int32_t>{65}));
    GSTTXA("FONT 1 1 1 1 1");
    EXPECT_EQ(codes(), (std::vector<int32_t>{69}));
    GSTTXA("FONT 0");
    EXPECT_EQ(codes(), (std::vector<int32_t>{73}));
    // RIGHT is accepted in the next good call, so SIDEWAYS beside it brings the 34. The whole
    // string must then be dropped, not just the bad word.
    GSTTXA("RIGHT,SIDEWAYS");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    // A refused text changes nothing.
    EXPECT_EQ(attribute_word(picture_attributes(1), picture_word::kPath), 0);

    GSTTXA("FONT 1,RIGHT,CENTRE");
    EXPECT_TRUE(codes().empty());
    const std::string text = attribute_text(1);
    // The columns are fixed: the font number is right-aligned and each keyword is filled to eight
    // characters. ANNOTATE appears although the call did not name it.
    EXPECT_EQ(text, padded68("FONT         1,RIGHT   ,CENTRE  ,ANNOTATE"));
    const int32_t record = picture_attributes(1);
    std::array<int32_t, 38> before{};
    // Reading starts at word 1, so word n lands at index n - 1; the picture_word constants below
    // are therefore used with - 1.
    HGETIA(record, 1, before, 38);
    GSTTXA("LEFT,BASE,MODELLED,ESCAPE 64");
    EXPECT_NE(attribute_text(1), text);
    GSTTXA(text);
    EXPECT_TRUE(codes().empty());
    std::array<int32_t, 38> after{};
    HGETIA(record, 1, after, 38);
    // The text has no column for ESCAPE, so setting it again leaves the 64 in place. Copying the
    // old value takes this word out of the comparison.
    after[picture_word::kEscape - 1] = before[picture_word::kEscape - 1];
    // Vertical alignment is missing from the text as well and stays as BASE left it. Writing 0
    // means the comparison still requires the word to have been 0 before.
    after[picture_word::kVertical - 1] = 0;
    after[picture_word::kEffectiveVertical - 1] = before[picture_word::kEffectiveVertical - 1];
    EXPECT_EQ(after, before);
}

TEST_F(TextRoutines, GeometryKeepsHeightAndDirection) {
    ASSERT_TRUE(add_font());
    define(1, {0, 0, 32, 64});
    open(1);
    const std::array<float, 2> values0{0.0f, 0.0f};
    GSTTXG("HEIGHT", values0);
    EXPECT_EQ(codes(), (std::vector<int32_t>{76}));
    const std::array<float, 3> up{1.0f, 0.0f, 0.5f};
    // Takes three values in keyword order: (1, 0) for UPVECTOR, then 0.5 for CSPACE.
    GSTTXG("UPVECTOR,CSPACE", up);
    EXPECT_TRUE(codes().empty());
    std::array<char, 68> text{};
    std::array<float, 5> geometry{};
    GQUTXA(1, text, geometry);
    // Reads as height 2, up vector (2, 0), CSPACE 0.5 and LSPACE 0. The vector was given with
    // length 1 and comes back scaled to the height; the refused HEIGHT of 0 left the 2 alone.
    EXPECT_EQ(geometry, (std::array<float, 5>{2, 2, 0, 0.5f, 0}));
    const std::array<float, 1> big{11.0f};
    GSTTXG("CSPACE", big);
    EXPECT_EQ(codes(), (std::vector<int32_t>{74}));
    GSTTXG("LSPACE", big);
    EXPECT_EQ(codes(), (std::vector<int32_t>{75}));
    // Two keywords but one value. HEIGHT could have taken the 11, yet the query below must still
    // show 2: nothing is applied from a refused call.
    GSTTXG("HEIGHT,LSPACE", big);
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GQUTXA(1, text, geometry);
    EXPECT_EQ(geometry, (std::array<float, 5>{2, 2, 0, 0.5f, 0}));
}

TEST_F(TextRoutines, TextOutputAndExtent) {
    define(1, {0, 0, 32, 32});
    open(1);
    GOPTXS({0, 0}, "HI");
    EXPECT_EQ(codes(), (std::vector<int32_t>{68}));
    ASSERT_TRUE(add_font());
    int32_t segment = 0;
    GDFSEG("DFIRST", segment);
    GDFPGP(1);
    GOPTXS({0, 0}, "");
    EXPECT_EQ(codes(), (std::vector<int32_t>{121}));
    GOPTXS({0, 0}, "HI");
    EXPECT_TRUE(codes().empty());
    const std::span<const int32_t> words = HQIXIR(segment);
    // Stops the test before the indexing below, which reaches word 6.
    ASSERT_GT(words.size(), 13u);
    EXPECT_EQ(record_class(words[2]), kTextClass);
    const std::array<float, 4> box{0.0f, -0.333333f, 0.916667f, 1.0f};
    // The box follows the record's first word as floats stored bit for bit in integer words, hence
    // the bit_cast. It runs from the low corner to the high one, and -0.333333 lies below the
    // text's start point.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(std::bit_cast<float>(words[3 + i]), box[i], 1e-5f) << i;

    std::array<float, 8> corners{};
    float start = 0, end = 0;
    std::array<float, 2> p1{}, p2{};
    GQUTXE({0, 0}, "HI", corners, start, end, p1, p2);
    EXPECT_TRUE(codes().empty());
    // Under a picture transform the extent comes back in picture
    // coordinates: annotation text keeps its size on the page, so it is
    // half as large in a picture drawn twice as large.
    GSTMTR("REPLACE", {2, 0, 0, 2, 10, 0});
    std::array<float, 8> mapped{};
    GQUTXE({0, 0}, "HI", mapped, start, end, p1, p2);
    // The transform also shifts by 10 in x, but the start point shifts with the text, so the
    // corners are only halved. A shift left in the result would move x by 5.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(mapped[i], corners[i] / 2.0f, 1e-4f) << i;
}

TEST_F(TextRoutines, FontPropertiesAnswered) {
    ASSERT_TRUE(add_font());
    int32_t length = 0;
    float value = 0;
    std::array<char, 32> text{};
    EXPECT_TRUE(GQUTXF(1, "IDFONT", length, value, text));
    // The answer's kind decides where it arrives: a whole number in length, a real in value.
    EXPECT_EQ(length, kStrokeFontNumber);
    EXPECT_TRUE(GQUTXF(1, "HEXP", length, value, text));
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(GQUTXF(1, "EXTFONT,BPCHAR", length, value, text));
    // The queries above must have reported nothing, or their codes would show up beside the 65.
    EXPECT_FALSE(GQUTXF(2, "BODH", length, value, text));
    EXPECT_EQ(codes(), (std::vector<int32_t>{65}));
    EXPECT_FALSE(GQUTXF(64, "BODH", length, value, text));
    EXPECT_EQ(codes(), (std::vector<int32_t>{73}));
    EXPECT_FALSE(GQUTXF(1, "WEIGHT", length, value, text));
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
}

}  // namespace
}  // namespace krv::testing
