/*
 * Checks the kandor canvas layer: the colour table, canvases that are found by token and saved and
 * read back as PNG, and the bulk copy of colour arrays into gdi windows. The colour table is
 * shared state, so the test that sets an entry resets the table before and after. The PNG tests
 * compare a picture read back with the window's own raster. The copy test runs two ways of copying
 * on twin windows and requires equal rasters after each round.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace {

using namespace kandor;

// The gtest seed is all that is added to the name, so tests in one run need different base names
// or they would share a file.
std::string temporary_path(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))).string();
}

TEST(Kandor, ColourEntriesAreBlackUntilSetAndOutsideTheTable) {
    CTRSET();
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    // The three floats start at 1, so the zeros must have been written by this call.
    CT_get_actual_rgb(7, r, g, b);
    EXPECT_EQ(r + g + b, 0.0F);
    // The blue of 2.0 is clamped: it reads back as 1.0 below.
    EXPECT_TRUE(CTCRGB(7, 1.0F, 0.5F, 2.0F));
    CT_get_actual_rgb(7, r, g, b);
    EXPECT_EQ(r, 1.0F);
    EXPECT_EQ(g, 0.5F);
    EXPECT_EQ(b, 1.0F);
    EXPECT_FALSE(CTCRGB(0, 1.0F, 1.0F, 1.0F));
    EXPECT_FALSE(CTCRGB(256, 1.0F, 1.0F, 1.0F));
    // Reading an entry outside the table still writes black, over the 1, 0.5 and 1 left from entry
    // 7.
    CT_get_actual_rgb(256, r, g, b);
    EXPECT_EQ(r + g + b, 0.0F);
    CTRSET();
}

TEST(Kandor, CanvasWindowsAreRegisteredInTableZeroAndWrittenAsPng) {
    int32_t token = 0;
    kandor_create_canvas(7, 5, token);
    ASSERT_GT(token, 0);
    gdi::HWND window = kandor_canvas_window(token);
    ASSERT_NE(window, nullptr);
    gdi::HDC dc = gdi::GetDC(window);
    gdi::HGDIOBJ brush = gdi::CreateSolidBrush(0x123456);
    // Columns 1 to 3 and rows 1 to 2 are filled, so the 7 by 5 picture holds both fill and
    // background.
    gdi::FillRect(dc, gdi::Rect{1, 1, 4, 3}, brush);
    gdi::DeleteObject(brush);
    gdi::ReleaseDC(window, dc);
    const std::string path = temporary_path("krv_canvas_png");
    ASSERT_TRUE(kandor_write_png(token, path));
    gdi::Raster read;
    ASSERT_TRUE(kandor_read_png(path, read));
    EXPECT_EQ(read, *gdi::window_raster(window));
    // The comparison above would also hold if nothing had been drawn; this pixel shows that the
    // fill arrived.
    EXPECT_EQ(read.pixel(2, 2), 0x123456u);
    std::filesystem::remove(path);
    kandor_destroy_canvas(token);
    EXPECT_EQ(kandor_canvas_window(token), nullptr);
    EXPECT_FALSE(kandor_write_png(token, path));
}

TEST(Kandor, ReadingAFileThatIsNoPngFails) {
    const std::string path = temporary_path("krv_not_png");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the read.
    std::ofstream(path) << "not a picture";
    gdi::Raster read;
    EXPECT_FALSE(kandor_read_png(path, read));
    EXPECT_FALSE(kandor_read_png(path + ".missing", read));
    EXPECT_EQ(read.width, 0);
    std::filesystem::remove(path);
    int32_t token = 0;
    kandor_create_canvas(3, 3, token);
    // The token is live here, so the failure comes from the folder that does not exist.
    EXPECT_FALSE(kandor_write_png(token, (std::filesystem::path(path) / "no" / "such.png").string()));
    kandor_destroy_canvas(token);
}

}  // namespace

// The canvas copy writes four pixels' bytes three words at a time: the same
// copies made byte by byte give the same rasters, the bytes round each copied
// part untouched, for every width of part and place in the row.
TEST(Kandor, ColourCopiesByWordsGiveTheRastersOfCopiesByBytes) {
    // 23 is 5 * 4 + 3, so a full row leaves three pixels after the last group of four.
    constexpr int32_t kWidth = 23, kHeight = 4;
    std::vector<uint32_t> colours(static_cast<std::size_t>(kWidth * kHeight));
    uint32_t seed = 20270103u;
    for (uint32_t& colour : colours) {
        seed = seed * 1664525u + 1013904223u;
        colour = seed;  // the top byte set too: it shows nowhere
    }
    gdi::HWND words = gdi::create_window(kWidth, kHeight);
    gdi::HWND bytes = gdi::create_window(kWidth, kHeight);
    for (int32_t left = 0; left < kWidth; ++left) {
        // Starts with the empty part and ends one column beyond the row, which the copy must
        // accept and cut off.
        for (int32_t right = left; right <= kWidth + 1; ++right) {
            // Each copy over a raster of another colour, so that a byte
            // written beyond the part shows.
            for (gdi::HWND window : {words, bytes}) {
                gdi::HDC dc = gdi::GetDC(window);
                gdi::HGDIOBJ brush = gdi::CreateSolidBrush(0x5A5A5A + static_cast<uint32_t>(right));
                gdi::FillRect(dc, gdi::Rect{0, 0, kWidth, kHeight}, brush);
                gdi::DeleteObject(brush);
                gdi::ReleaseDC(window, dc);
            }
            const gdi::Rect part{left, 1, right, 3};
            // The switch belongs to no window: it is set before each call to choose how that copy
            // is made.
            gdi::set_bytewise_colour_copies(true);
            ASSERT_TRUE(gdi::copy_colours_into_window(bytes, colours, kWidth, kHeight, part));
            gdi::set_bytewise_colour_copies(false);
            ASSERT_TRUE(gdi::copy_colours_into_window(words, colours, kWidth, kHeight, part));
            ASSERT_TRUE(*gdi::window_raster(words) == *gdi::window_raster(bytes)) << left << " to " << right;
            // An empty part has no last pixel, and with right at 24 the column 23 would lie
            // outside the raster.
            if (right > left && right <= kWidth) {
                // The raster's pixel is blue, green, red from the top byte down.
                const uint32_t colour = colours[static_cast<std::size_t>(2 * kWidth + right - 1)];
                // Equal rasters could both be wrong, so the last copied pixel is worked out here
                // too: 0x112233 becomes 0x332211.
                EXPECT_EQ(gdi::window_raster(words)->pixel(right - 1, 2),
                          ((colour >> 16) & 0xFFU) | (colour & 0xFF00U) | ((colour & 0xFFU) << 16));
            }
        }
    }
    gdi::destroy_window(words);
    gdi::destroy_window(bytes);
}
