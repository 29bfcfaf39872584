// Positioned reads of a file read often come from a mapping of it: what they
// answer must stay what pread answers, whatever other handles and processes
// do to the file meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using krv::testing::TempDir;

constexpr std::size_t kBlock = 2048;
constexpr int kBlocks = 64;

struct Open {
    os::Handle handle;
    ~Open() {
        if (handle != os::invalid_handle) os::close_file(handle);
    }
};

std::vector<char> block_of(int number, char salt) {
    std::vector<char> bytes(kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) bytes[i] = static_cast<char>(salt + number * 7 + static_cast<int>(i % 13));
    return bytes;
}

void write_blocks(os::Handle handle, int first, int count, char salt) {
    for (int b = first; b < first + count; ++b) {
        const std::vector<char> bytes = block_of(b, salt);
        ASSERT_EQ(os::write_at(handle, bytes.data(), kBlock, static_cast<std::int64_t>(b) * kBlock),
                  static_cast<std::int64_t>(kBlock));
    }
}

// Reads every block of the file many times over (far past the reads after
// which the handle is mapped) and checks each against what was written.
void expect_blocks(os::Handle handle, int count, char salt) {
    std::vector<char> got(kBlock);
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < count; ++b) {
            ASSERT_EQ(os::read_at(handle, got.data(), kBlock, static_cast<std::int64_t>(b) * kBlock),
                      static_cast<std::int64_t>(kBlock))
                << "block " << b;
            ASSERT_EQ(got, block_of(b, salt)) << "block " << b << " round " << round;
        }
    }
}

TEST(MappedReads, ReadsSeeEveryWriteOfEveryHandleAndProcess) {
    TempDir dir;
    const std::string name = dir.file("m.dat");
    Open writer{os::open_file(name, os::Access::read_write, os::Existence::create_new)};
    ASSERT_NE(writer.handle, os::invalid_handle);
    write_blocks(writer.handle, 0, kBlocks, 'a');
    Open reader{os::open_file(name, os::Access::read, os::Existence::open_existing)};
    ASSERT_NE(reader.handle, os::invalid_handle);
    expect_blocks(reader.handle, kBlocks, 'a');

    // Changed in place through another handle, then by another process.
    write_blocks(writer.handle, 0, kBlocks, 'k');
    expect_blocks(reader.handle, kBlocks, 'k');
    EXPECT_EQ(krv::testing::run_in_child([&] {
                  const os::Handle own = os::open_file(name, os::Access::read_write, os::Existence::open_existing);
                  FAIL_CHILD_IF(own == os::invalid_handle, 2);
                  for (int b = 0; b < kBlocks; ++b) {
                      const std::vector<char> bytes = block_of(b, 'q');
                      FAIL_CHILD_IF(os::write_at(own, bytes.data(), kBlock, static_cast<std::int64_t>(b) * kBlock) !=
                                        static_cast<std::int64_t>(kBlock),
                                    3);
                  }
                  return os::close_file(own) ? 0 : 4;
              }),
              0);
    expect_blocks(reader.handle, kBlocks, 'q');

    // Grown through the other handle: the new blocks are read, the old ones
    // stay; a read across the end answers the bytes up to it.
    write_blocks(writer.handle, kBlocks, kBlocks, 'q');
    expect_blocks(reader.handle, 2 * kBlocks, 'q');
    std::vector<char> got(2 * kBlock);
    EXPECT_EQ(os::read_at(reader.handle, got.data(), got.size(), static_cast<std::int64_t>(2 * kBlocks - 1) * kBlock),
              static_cast<std::int64_t>(kBlock));
    EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, static_cast<std::int64_t>(2 * kBlocks) * kBlock), 0);

    // Several pieces in one read.
    std::array<char, kBlock> first{};
    std::array<char, kBlock> second{};
    const std::array<os::Piece, 2> pieces{{{first.data(), kBlock}, {second.data(), kBlock}}};
    EXPECT_EQ(os::read_pieces_at(reader.handle, pieces, 5 * kBlock), static_cast<std::int64_t>(2 * kBlock));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), block_of(5, 'q').begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), block_of(6, 'q').begin()));
}

// A file cut shorter under a mapped reader (another process switching it to
// writing does so) answers short reads as pread does, with no fault, the
// block across its new end first; once it grows again its new bytes are read.
TEST(MappedReads, AFileCutShorterAnswersWhatItHoldsAndNeverFaults) {
    TempDir dir;
    const std::string name = dir.file("cut.dat");
    Open writer{os::open_file(name, os::Access::read_write, os::Existence::create_new)};
    ASSERT_NE(writer.handle, os::invalid_handle);
    Open reader{os::open_file(name, os::Access::read, os::Existence::open_existing)};
    ASSERT_NE(reader.handle, os::invalid_handle);
    std::vector<char> got(kBlock);
    // Cut within a page of memory, at a block's end inside one, at a page's
    // end, and to nothing.
    for (const std::int64_t size : {std::int64_t{3 * kBlock + 100}, std::int64_t{3 * kBlock}, std::int64_t{4 * kBlock},
                                    std::int64_t{0}}) {
        SCOPED_TRACE(size);
        write_blocks(writer.handle, 0, kBlocks, 'a');
        expect_blocks(reader.handle, kBlocks, 'a');
        EXPECT_EQ(krv::testing::run_in_child([&] {
                      const os::Handle own = os::open_file(name, os::Access::read_write, os::Existence::open_existing);
                      FAIL_CHILD_IF(own == os::invalid_handle, 2);
                      FAIL_CHILD_IF(os::seek(own, size, os::Whence::start) != size, 3);
                      FAIL_CHILD_IF(!os::set_end(own), 4);
                      return os::close_file(own) ? 0 : 5;
                  }),
                  0);
        const auto across = static_cast<int>(size / static_cast<std::int64_t>(kBlock));
        const std::int64_t left = size % static_cast<std::int64_t>(kBlock);
        EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, static_cast<std::int64_t>(across) * kBlock), left);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + left, block_of(across, 'a').begin()));
        for (int b = across + 1; b < kBlocks; ++b) {
            EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, static_cast<std::int64_t>(b) * kBlock), 0) << b;
        }
        std::array<char, kBlock> first{};
        std::array<char, kBlock> second{};
        const std::array<os::Piece, 2> pieces{{{first.data(), kBlock}, {second.data(), kBlock}}};
        const std::int64_t from = std::max(0, across - 1) * static_cast<std::int64_t>(kBlock);
        EXPECT_EQ(os::read_pieces_at(reader.handle, pieces, from), size - from);
        expect_blocks(reader.handle, across, 'a');
    }

    // Cut to nothing by this process through the writer, then written anew.
    write_blocks(writer.handle, 0, kBlocks, 'a');
    expect_blocks(reader.handle, kBlocks, 'a');
    ASSERT_EQ(os::seek(writer.handle, 0, os::Whence::start), 0);
    ASSERT_TRUE(os::set_end(writer.handle));
    EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, 0), 0);
    write_blocks(writer.handle, 0, kBlocks / 2, 'z');
    expect_blocks(reader.handle, kBlocks / 2, 'z');
    EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, static_cast<std::int64_t>(kBlocks / 2) * kBlock), 0);
}

// A closed handle's mapping is kept for the next handle of its file: that
// handle reads what the file holds now, whatever was done to the file while
// no handle had it open, and a file of the same name that is another file
// is read for itself.
TEST(MappedReads, TheNextHandleOfAClosedFileReadsWhatTheFileHoldsNow) {
    struct Change {
        const char* what;
        int blocks;  // the file's blocks afterwards
        char salt;
        void (*make)(const std::string& name, const std::string& other);
    };
    const auto rewrite_in_child = [](const std::string& name, const std::string&) {
        EXPECT_EQ(krv::testing::run_in_child([&] {
                      const os::Handle own = os::open_file(name, os::Access::read_write, os::Existence::open_existing);
                      FAIL_CHILD_IF(own == os::invalid_handle, 2);
                      write_blocks(own, 0, kBlocks, 'r');
                      return os::close_file(own) ? 0 : 3;
                  }),
                  0);
    };
    const auto cut = [](const std::string& name, const std::string&) {
        Open own{os::open_file(name, os::Access::read_write, os::Existence::open_existing)};
        ASSERT_EQ(os::seek(own.handle, 5 * kBlock, os::Whence::start), static_cast<std::int64_t>(5 * kBlock));
        ASSERT_TRUE(os::set_end(own.handle));
    };
    const auto replace = [](const std::string& name, const std::string& other) {
        {
            Open own{os::open_file(other, os::Access::read_write, os::Existence::create_new)};
            write_blocks(own.handle, 0, kBlocks / 2, 'n');
        }
        ASSERT_EQ(::rename(other.c_str(), name.c_str()), 0);
    };
    const std::array<Change, 4> changes{{
        {"nothing", kBlocks, 'a', [](const std::string&, const std::string&) {}},
        {"rewritten by another process", kBlocks, 'r', rewrite_in_child},
        {"cut shorter", 5, 'a', cut},
        {"replaced by another file", kBlocks / 2, 'n', replace},
    }};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        TempDir dir;
        const std::string name = dir.file("kept.dat");
        {
            Open writer{os::open_file(name, os::Access::read_write, os::Existence::create_new)};
            ASSERT_NE(writer.handle, os::invalid_handle);
            write_blocks(writer.handle, 0, kBlocks, 'a');
            expect_blocks(writer.handle, kBlocks, 'a');
        }
        change.make(name, dir.file("other.dat"));
        Open reader{os::open_file(name, os::Access::read, os::Existence::open_existing)};
        ASSERT_NE(reader.handle, os::invalid_handle);
        expect_blocks(reader.handle, change.blocks, change.salt);
        std::vector<char> got(kBlock);
        EXPECT_EQ(os::read_at(reader.handle, got.data(), kBlock, static_cast<std::int64_t>(change.blocks) * kBlock), 0);
    }
}

}  // namespace
