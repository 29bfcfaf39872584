/*
 * Checks formatted printing and counted reads and writes on one file, including the refusals,
 * which return -1 or 0 items.
 */
#include "runtime/console/stream_files.h"

#include "support/temp_dir.h"

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(StreamFiles, FormattedPrintAndCountedItems) {
    krv::testing::TempDir dir;
    std::string path = dir.file("banner.txt");
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(krv::FILPRF(file, "%s %d\n", "Version", 12), 11);
    EXPECT_EQ(krv::FILPRF(nullptr, "%d", 1), -1);

    std::array<std::byte, 8> out{std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4},
                                 std::byte{5}, std::byte{6}, std::byte{7}, std::byte{8}};
    EXPECT_EQ(krv::stream_write_items(file, out, 4, 2), 2u);
    // 3 items of 4 bytes need 12 and the buffer has 8, so nothing is written, not even the two
    // that would fit.
    EXPECT_EQ(krv::stream_write_items(file, out, 4, 3), 0u);  // more than the buffer holds
    EXPECT_EQ(krv::stream_write_items(nullptr, out, 4, 1), 0u);
    std::fflush(file);
    // Skips the 11 bytes of "Version 12\n". A stream open for update also needs a flush or seek
    // between writing and reading.
    std::fseek(file, 11, SEEK_SET);
    std::array<std::byte, 8> in{};
    EXPECT_EQ(krv::stream_read_items(file, in, 4, 2), 2u);
    EXPECT_EQ(in, out);
    EXPECT_EQ(krv::stream_read_items(file, in, 4, 1), 0u);  // at the end
    EXPECT_EQ(krv::stream_read_items(file, in, 0, 1), 0u);
    std::fclose(file);
    EXPECT_EQ(krv::testing::read_whole_file(path).substr(0, 11), "Version 12\n");
}

}  // namespace
