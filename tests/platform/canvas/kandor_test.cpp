#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace {

using namespace kandor;

std::string temporary_path(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))).string();
}

TEST(Kandor, ColourEntriesAreBlackUntilSetAndOutsideTheTable) {
    CTRSET();
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    CT_get_actual_rgb(7, r, g, b);
    EXPECT_EQ(r + g + b, 0.0F);
    EXPECT_TRUE(CTCRGB(7, 1.0F, 0.5F, 2.0F));
    CT_get_actual_rgb(7, r, g, b);
    EXPECT_EQ(r, 1.0F);
    EXPECT_EQ(g, 0.5F);
    EXPECT_EQ(b, 1.0F);
    EXPECT_FALSE(CTCRGB(0, 1.0F, 1.0F, 1.0F));
    EXPECT_FALSE(CTCRGB(256, 1.0F, 1.0F, 1.0F));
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
    gdi::FillRect(dc, gdi::Rect{1, 1, 4, 3}, brush);
    gdi::DeleteObject(brush);
    gdi::ReleaseDC(window, dc);
    const std::string path = temporary_path("krv_canvas_png");
    ASSERT_TRUE(kandor_write_png(token, path));
    gdi::Raster read;
    ASSERT_TRUE(kandor_read_png(path, read));
    EXPECT_EQ(read, *gdi::window_raster(window));
    EXPECT_EQ(read.pixel(2, 2), 0x123456u);
    std::filesystem::remove(path);
    kandor_destroy_canvas(token);
    EXPECT_EQ(kandor_canvas_window(token), nullptr);
    EXPECT_FALSE(kandor_write_png(token, path));
}

TEST(Kandor, ReadingAFileThatIsNoPngFails) {
    const std::string path = temporary_path("krv_not_png");
    std::ofstream(path) << "not a picture";
    gdi::Raster read;
    EXPECT_FALSE(kandor_read_png(path, read));
    EXPECT_FALSE(kandor_read_png(path + ".missing", read));
    EXPECT_EQ(read.width, 0);
    std::filesystem::remove(path);
    int32_t token = 0;
    kandor_create_canvas(3, 3, token);
    EXPECT_FALSE(kandor_write_png(token, (std::filesystem::path(path) / "no" / "such.png").string()));
    kandor_destroy_canvas(token);
}

}  // namespace
