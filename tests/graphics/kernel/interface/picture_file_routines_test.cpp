// Picture files through the interface: saved, listed and read back.
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/interface_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

class PictureFileRoutines : public InterfaceTest {
protected:
    void TearDown() override {
        if (file_ != 0) FHLOSE(file_, "KEEP");
        InterfaceTest::TearDown();
    }
    int32_t open_file(std::string_view status) {
        if (file_ != 0) FHLOSE(file_, "KEEP");
        EXPECT_TRUE(FHFIND(directory_.file("pictures.dat"), status, "DB,BL 32", file_)) << FLSTXT();
        return file_;
    }
    TempDir directory_;
    int32_t file_ = 0;
};

TEST_F(PictureFileRoutines, SavedListedAndRetrieved) {
    ASSERT_TRUE(add_font());
    open_with_group(4, {0, 0, 64, 32});
    GSTTXA("FONT 1,UP");
    const std::array<float, 4> line{0, 0, 10, 10};
    GOPPLN(1, line);
    define(9);
    const std::array<int32_t, 3> pictures{4, 9, 7};
    EXPECT_FALSE(GSVPI0(open_file("NEW,MODIFY"), "TITLE", 3, pictures));
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
    EXPECT_FALSE(GSVPI0(file_, "TITLE", 4, pictures));
    EXPECT_EQ(codes(), (std::vector<int32_t>{79}));
    ASSERT_TRUE(GSVPI0(file_, "A TITLE", 2, pictures));
    GDLPIC(0);

    open_file("OLD,RE");
    std::array<int32_t, 4> numbers{};
    int32_t total = 0;
    ASSERT_TRUE(GRTPC0(file_, 1, 0, numbers, total));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(numbers, (std::array<int32_t, 4>{4, 9, 0, 0}));
    EXPECT_TRUE(GRTPC0(file_, 2, 1, numbers, total));
    EXPECT_EQ(numbers[0], 9);
    EXPECT_EQ(total, 2);
    EXPECT_FALSE(GRTPC0(file_, 1, 5, numbers, total));
    EXPECT_EQ(codes(), (std::vector<int32_t>{83}));

    std::array<char, 7> title{};
    ASSERT_TRUE(GRTPH0(file_, 1, 0, title, total));
    EXPECT_EQ(total, 7);
    EXPECT_EQ(std::string(title.begin(), title.end()), "A TITLE");
    std::array<char, 3> part{};
    ASSERT_TRUE(GRTPH0(file_, 3, 3, part, total));
    EXPECT_EQ(std::string(part.begin(), part.end()), "TIT");
    EXPECT_FALSE(GRTPH0(file_, 1, 4, part, total));
    EXPECT_EQ(codes(), (std::vector<int32_t>{87}));
    EXPECT_FALSE(GRTPH0(file_, 0, 1, part, total));
    EXPECT_EQ(codes(), (std::vector<int32_t>{82}));

    std::array<char, 5> version{};
    ASSERT_TRUE(GRTPV0(file_, version));
    EXPECT_EQ(std::string(version.begin(), version.end()), "PC 05");
    std::array<char, 4> tiny{};
    EXPECT_FALSE(GRTPV0(file_, tiny));
    EXPECT_EQ(codes(), (std::vector<int32_t>{131}));

    std::array<char, 2 * kFontLineLength> lines{};
    ASSERT_TRUE(GRTPF0(file_, 1, 2, lines, total));
    EXPECT_EQ(total, 2);
    const std::string first(lines.begin(), lines.begin() + kFontLineLength);
    std::string expected = "NAMFONT  1,IDFONT  100400001,HEXP   1.00,SKEW  0.00";
    expected.resize(kFontLineLength, ' ');
    EXPECT_EQ(first, expected);
    EXPECT_EQ(std::string(lines.begin() + kFontLineLength, lines.begin() + kFontLineLength + 10), "EXTFONT  1");
    EXPECT_FALSE(GRTPF0(file_, 1, 3, lines, total));
    EXPECT_EQ(codes(), (std::vector<int32_t>{88}));
    // Each line is an option text the kernel takes again.
    EXPECT_TRUE(GADTXF(font_token(), first));
    EXPECT_TRUE(codes().empty());

    define(4);
    EXPECT_FALSE(GRTPI0(file_, 4, 4));
    EXPECT_EQ(codes(), (std::vector<int32_t>{14}));
    EXPECT_FALSE(GRTPI0(file_, 0, 5));
    EXPECT_EQ(codes(), (std::vector<int32_t>{44}));
    ASSERT_TRUE(GRTPI0(file_, 4, 5));
    EXPECT_TRUE(codes().empty());
    std::array<float, 4> bounds{};
    GQUPIB(5, bounds);
    EXPECT_EQ(bounds, (std::array<float, 4>{0, 0, 64, 32}));
    const int32_t record = picture_attributes(5);
    EXPECT_EQ(attribute_word(record, picture_word::kFonts), 1);
    EXPECT_EQ(attribute_real(record, picture_word::kUp + 1), 1.0f);
    int32_t top = 0;
    GQUREL("PICTURE", 5, "DFIRST", top);
    std::vector<float> got(4);
    GQUPLN({top, 1, 1}, 1, 1, got);
    EXPECT_EQ(got, (std::vector<float>{0, 0, 10, 10}));
    EXPECT_TRUE(codes().empty());
}

}  // namespace
}  // namespace krv::testing
