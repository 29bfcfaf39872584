/*
 * Checks the widget table: widgets made under parents, properties read and set by code, the text
 * dump of the tree, and windows drawn to PNG files. Creation calls return a number that the later
 * calls take, and 0 means that no widget was made. The drawing checks write a window to a file and
 * read it back, so they depend on the PNG reader and writer as well. The fixture resets kandor
 * around each test, since the widgets are state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"

namespace {

using namespace kandor;

// The reset on both sides lets a test expect exact lists, such as a single top-level window,
// whatever ran before it.
class WidgetTable : public ::testing::Test {
protected:
    void SetUp() override { kandor_reset(); }
    void TearDown() override { kandor_reset(); }

    std::string seed(const char* name) const { return std::string(KRV_PIXMAP_SEEDS) + "/" + name; }
    std::string scratch(const char* name) const {
        return (std::filesystem::temp_directory_path() /
                (std::string(name) + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png"))
            .string();
    }
    // Gives the picture as it comes back from the file. The checks inside do not stop the test, so
    // after a failed write or read the caller goes on with whatever raster is left. The file is
    // removed each time, so the one name can serve repeated calls.
    gdi::Raster drawn(int32_t window) const {
        const std::string path = scratch("krv_widgets");
        gdi::Raster picture;
        EXPECT_TRUE(kandor_write_png(window, path));
        EXPECT_TRUE(kandor_read_png(path, picture));
        std::filesystem::remove(path);
        return picture;
    }
};

TEST_F(WidgetTable, WidgetsLiveInsideTheirParents) {
    const int32_t panel = UICRPN(11, "!!F", 10, 20, 200, 100, "Form F", 1);
    ASSERT_NE(panel, 0);
    const int32_t frame = UIAFRM(panel, 12, "!!F.FR", 4, 4, 120, 60, "Frame", 0);
    const int32_t label = UIALBL(frame, "!!F.FR.L", 8, 8, "Name");
    EXPECT_EQ(UI_get_parent(label), frame);
    EXPECT_EQ(UI_get_client_data(frame), 12);
    // Parent 0 stands for the top level, so its children are the windows.
    EXPECT_EQ(UI_get_children(0), std::vector<int32_t>{panel});
    EXPECT_EQ(UIGTIN(label, property::kWidth), 32) << "a label is 8 a character";
    EXPECT_EQ(UIGTIN(label, property::kHeight), 16);
    EXPECT_EQ(UIGTIN(panel, property::kMapped), 0) << "windows start unmapped";
    EXPECT_EQ(UIGTIN(label, property::kMapped), 1);
    EXPECT_EQ(UIALBL(987654, "x", 0, 0, "x"), 0) << "no such parent";
    EXPECT_EQ(kandor_canvas_window(panel), nullptr) << "a widget is no canvas";

    UIDEST(frame);
    EXPECT_FALSE(UI_widget_exists(label)) << "the frame takes what is inside it";
    EXPECT_TRUE(UI_get_children(panel).empty());
    UIDEST(frame);  // a second time does nothing
    EXPECT_TRUE(UI_widget_exists(panel));
}

TEST_F(WidgetTable, PropertiesByCode) {
    const int32_t panel = UICRPN(0, "P", 0, 0, 50, 40, "", 0);
    UIST2I(panel, property::kPosition, 7, 9);
    UIST2I(panel, property::kSize, 70, 90);
    int32_t a = 0;
    int32_t b = 0;
    UIGT2I(panel, property::kPosition, a, b);
    EXPECT_EQ(a + b, 16);
    EXPECT_EQ(UI_get_rect(panel).width, 70);
    // Height alone and the size pair are two ways to the same rectangle: this replaces the 90 set
    // above.
    UISTIN(panel, property::kHeight, 33);
    EXPECT_EQ(UI_get_rect(panel).height, 33);
    UISTIN(panel, property::kSensitive, 0);
    EXPECT_EQ(UIGTIN(panel, property::kSensitive), 0);
    // An unset code reads 0, as does a widget that does not exist at the end of this block, so 0
    // alone does not tell the two apart.
    EXPECT_EQ(UIGTIN(panel, 'q'), 0) << "0 until set";
    UISTIN(panel, 'q', 5);
    EXPECT_EQ(UIGTIN(panel, 'q'), 5);
    UISTRL(panel, 10, 0.25F);
    EXPECT_EQ(UIGTRL(panel, 10), 0.25F);
    EXPECT_EQ(UISTCH(panel, property::kLabel, "Title"), 1);
    std::array<char, 8> text{};
    int32_t length = 0;
    // The text field is filled up with blanks and has no terminator: "Title" takes 5 of the 8
    // places and three blanks follow. The length counts the text without the blanks.
    UIGTCH(panel, property::kLabel, text, length);
    EXPECT_EQ(std::string(text.data(), text.size()), "Title   ");
    EXPECT_EQ(length, 5);
    // Only "a longer" fits, the first 8 of 14 characters.
    UISTCH(panel, 10, "a longer value");
    UIGTCH(panel, 10, text, length);
    EXPECT_EQ(length, 8) << "cut to the field";
    EXPECT_EQ(UIGTIN(987654, 'q'), 0);

    int32_t w = 0;
    int32_t h = 0;
    UIGG2I('+', w, h);
    // Both numbers are checked in one: 1280 and 1024 give 12801024, and swapped they would give
    // 10241280.
    EXPECT_EQ(w * 10000 + h, 1280 * 10000 + 1024);
    kandor_set_screen(1600, 1200);
    UIGG2I('+', w, h);
    EXPECT_EQ(w * 10000 + h, 1600 * 10000 + 1200);
    // 816 means 8 wide and 16 high, the same cell that sizes the labels.
    UIGG2I(',', w, h);
    EXPECT_EQ(w * 100 + h, 816);
    EXPECT_EQ(UIGTGI('$'), 16);
}

TEST_F(WidgetTable, TheMainWindowHoldsItsBars) {
    const int32_t main = UICRMP(5, "APPWIN", 0, 0, 400, 300, "App", 0);
    const int32_t status = UIASTB(main, 2, "STATUSBAR");
    const int32_t menu = UIAMNB(main, 5, "MAINMENUBAR", 0, 0);
    const int32_t dialog = UIADBA(main, 1, "DialogBar", 1, 1);
    // The status bar is 24 high and sits at the bottom, 300 - 24 = 276. The dialog bar starts
    // below the 24 of the menu bar and fills the 252 up to the status bar.
    EXPECT_EQ(UI_get_rect(status).y, 276);
    EXPECT_EQ(UI_get_rect(menu).width, 400);
    EXPECT_EQ(UI_get_rect(dialog).y, 24);
    EXPECT_EQ(UI_get_rect(dialog).height, 252);
    int32_t cw = 0;
    int32_t ch = 0;
    UIGT2I(main, property::kClientSize, cw, ch);
    EXPECT_EQ(cw, 400);
    // The client height leaves out the menu and status bars, 300 - 24 - 24, but not the dialog
    // bar.
    EXPECT_EQ(ch, 252);
}

TEST_F(WidgetTable, TheDumpIsATreeInCreationOrder) {
    const int32_t panel = UICRPN(3, "!!F", 580, 470, 112, 56, "F", 0);
    const int32_t frame = UIAFRM(panel, 4, "!!F.A", 4, 4, 32, 24, "OK", 0);
    UIALBL(frame, "!!F.A.L", 1, 2, "x");
    UIAFRM(panel, 6, "!!F.B", 44, 4, 64, 24, "Cancel", 0);
    UISTIN(frame, property::kSensitive, 0);
    // Each level is indented by two blanks, and a widget's children come before its next sibling.
    // A frame's tag is 8 wide a character and 16 high, and its box takes the rest: "Cancel" gives
    // 6 * 8 = 48, and the box starts at 4 + 16 = 20 with 24 - 16 = 8 left.
    EXPECT_EQ(kandor_dump(),
              "Panel \"!!F\" client=3 x=580 y=470 w=112 h=56 mapped=0 sensitive=1 text=\"F\"\n"
              "  Frame \"!!F.A\" client=4 x=4 y=4 w=32 h=24 mapped=1 sensitive=0 text=\"OK\" tag=4,4,16,16 "
              "box=4,20,32,8\n"
              "    Label \"!!F.A.L\" client=0 x=1 y=2 w=8 h=16 mapped=1 sensitive=1 text=\"x\"\n"
              "  Frame \"!!F.B\" client=6 x=44 y=4 w=64 h=24 mapped=1 sensitive=1 text=\"Cancel\" tag=44,4,48,16 "
              "box=44,20,64,8\n");
    // A dump from one widget starts at that widget without indentation.
    EXPECT_EQ(kandor_dump(frame).substr(0, 5), "Frame");
}

TEST_F(WidgetTable, PixmapsOfEveryColourTypeAreReadAndBadOnesRefused) {
    struct Case {
        const char* file;
        int32_t width;  // 0: refused
        int32_t height;
    };
    for (const Case& c : {Case{"rgb_24x24.png", 24, 24}, Case{"palette_8x8.png", 8, 8}, Case{"grey_alpha_6x4.png", 6, 4},
                          Case{"cut_after_header.png", 0, 0}, Case{"huge_header.png", 0, 0}}) {
        gdi::Raster picture;
        // A refused file must also leave the fresh raster at 0 by 0, which the next two checks
        // cover with the same zeros.
        EXPECT_EQ(kandor_read_png(seed(c.file), picture), c.width != 0) << c.file;
        EXPECT_EQ(picture.width, c.width) << c.file;
        EXPECT_EQ(picture.height, c.height) << c.file;
    }
    gdi::Raster palette;
    ASSERT_TRUE(kandor_read_png(seed("palette_8x8.png"), palette));
    // Red is the low byte of a raster pixel.
    EXPECT_EQ(palette.pixel(1, 0), 0x0000FFU) << "index 1 is red";
    gdi::Raster grey;
    ASSERT_TRUE(kandor_read_png(seed("grey_alpha_6x4.png"), grey));
    EXPECT_EQ(grey.pixel(0, 0), 0xFFFFFFU) << "transparent shows white";
    EXPECT_EQ(grey.pixel(1, 1), 0x282828U);

    // One pixel over the largest side.
    const int32_t wide = UICRPN(0, "W", 0, 0, kLargestPixmapSide + 1, 1, "", 0);
    const std::string path = scratch("krv_too_wide");
    // The limit on the side holds for reading: the writer accepts this width, and the reader then
    // refuses the file.
    ASSERT_TRUE(kandor_write_png(wide, path));
    gdi::Raster read;
    EXPECT_FALSE(kandor_read_png(path, read));

    const int32_t button = UI_create_widget(WidgetKind::pixmap_button, wide, 0, "B", {}, kandor_sample_size(WidgetKind::pixmap_button, 0, 0));
    // The wide picture must still be on disk here, or this would only repeat the missing file
    // below.
    EXPECT_EQ(UISTCH(button, property::kPixmap, path), 0);
    EXPECT_EQ(UISTCH(button, property::kPixmap, seed("cut_after_header.png")), 0);
    EXPECT_EQ(UISTCH(button, property::kPixmap, seed("missing.png")), 0);
    EXPECT_EQ(UI_get_rect(button).width, 4) << "a refused picture changes nothing";
    EXPECT_EQ(UISTCH(button, property::kPixmap, seed("rgb_24x24.png")), 1);
    EXPECT_EQ(UI_get_rect(button).width, 32) << "the picture and 8";
    EXPECT_EQ(UI_get_rect(button).height, 32);
    std::filesystem::remove(path);
}

TEST_F(WidgetTable, WindowsAreDrawnByFixedRules) {
    CTRSET();
    // The name fills entry 205, and the panel takes the entry's number as its colour. Turquoise is
    // 0x40E0D0, which reads 0xD0E040 with red in the low byte.
    ASSERT_TRUE(CTCNAM(205, "turquoise"));
    const int32_t panel = UICRPN(0, "!!F", 0, 0, 100, 60, "F", 0);
    UISTIN(panel, property::kColour, 205);
    UIAFRM(panel, 0, "!!F.A", 4, 4, 40, 24, "I", 0);
    const int32_t off = UIAFRM(panel, 0, "!!F.B", 50, 4, 40, 24, "I", 0);
    const int32_t hidden = UIAFRM(panel, 0, "!!F.C", 4, 32, 40, 24, "I", 0);
    UISTIN(off, property::kSensitive, 0);
    UISTIN(hidden, property::kMapped, 0);
    const gdi::Raster picture = drawn(panel);
    ASSERT_EQ(picture.width, 100);
    EXPECT_EQ(picture.pixel(2, 2), 0xD0E040U) << "the panel's colour";
    // A frame's tag stands in a row above its box.
    EXPECT_EQ(picture.pixel(4, 4 + 16), 0U) << "outline corners";
    // Frame A's box spans columns 4 to 43 and rows 20 to 27, so this is its bottom right corner
    // and the next check lies on its bottom edge.
    EXPECT_EQ(picture.pixel(43, 27), 0U);
    EXPECT_EQ(picture.pixel(20, 27), 0U);
    EXPECT_EQ(picture.pixel(4, 4), 0xD0E040U) << "no outline round the tag";
    EXPECT_EQ(picture.pixel(5, 21), 0xD0E040U) << "a frame is not filled";
    // "I" is a bar in the middle of its cell: black when sensitive, grey when not.
    EXPECT_EQ(picture.pixel(4 + 3, 4 + 6), 0U);
    EXPECT_EQ(picture.pixel(50 + 3, 4 + 6), 0x808080U);
    EXPECT_EQ(picture.pixel(4, 32 + 16), 0xD0E040U) << "an unmapped widget is not drawn";
    // The frame's own flag stays 1; its letter turns grey because the window round it is
    // insensitive.
    UISTIN(panel, property::kSensitive, 0);
    EXPECT_EQ(drawn(panel).pixel(4 + 3, 4 + 6), 0x808080U) << "inside an insensitive window";
    // Windows without an inside, or absurdly large, are not written.
    const std::string path = scratch("krv_not_drawn");
    // The table accepts both rectangles and the writer refuses them. The second would need
    // 10,000,000,000 pixels, more than 32 bits can count.
    for (const WidgetRect& r : {WidgetRect{0, 0, 0, 10}, WidgetRect{0, 0, 100000, 100000}}) {
        UI_set_rect(panel, r);
        EXPECT_FALSE(kandor_write_png(panel, path)) << r.width;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    CTRSET();
}

}  // namespace
