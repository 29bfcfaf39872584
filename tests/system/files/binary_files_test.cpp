// Buffered binary files written and read back through real work files.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "system/files/binary_files.h"
#include "system/files/file_utilities.h"
#include "system/files/work_files.h"
#include "work_file_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kBlockBytes = 1760;

class BinaryFiles : public WorkFileTest {
protected:
    void SetUp() override {
        WorkFileTest::SetUp();
        BINIT(-1);
    }
    void TearDown() override {
        BINIT(-1);
        WorkFileTest::TearDown();
    }

    // A new work file of layout SB open for writing.
    int32_t open_work(int32_t id) {
        int32_t token = 0;
        int32_t status = -1;
        FWOPEN(2, id, token, 22, status);
        EXPECT_EQ(status, 0);
        return token;
    }
    // The written file switched over for reading (its buffer goes to disk).
    static void switch_to_read(int32_t token) {
        int32_t status = -1;
        FISWIT(token, 1, status);
        ASSERT_EQ(status, 0);
    }
    std::string file_of(int32_t id) const { return work_path("macwrk" + std::to_string(id)); }
};

TEST_F(BinaryFiles, ValuesComeBackInOrderAcrossBlocks) {
    const int32_t token = open_work(1);
    std::vector<int32_t> integers(1000);
    for (std::size_t i = 0; i < integers.size(); ++i) integers[i] = static_cast<int32_t>(i * 7) - 300;
    const std::array<float, 3> reals{1.5f, -2.25f, 3.0e10f};

    BWINIT(token);
    BWINT(static_cast<int32_t>(integers.size()), token);
    BWIA(integers, static_cast<int32_t>(integers.size()), token);
    BWRA(reals, 3, token);
    BWREAL(-0.5f, token);
    BWLOG(true, token);
    BWLOG(false, token);
    BWINT(-1, token);
    BWEND(token);
    EXPECT_EQ(BRWERR(), 0);
    switch_to_read(token);
    // 1 + 1000 + 3 + 1 + 2 + 1 words: three blocks, the last padded with zeros.
    EXPECT_EQ(std::filesystem::file_size(file_of(1)), 3u * kBlockBytes);

    BRINIT(token);
    int32_t count = 0;
    BRINT(count, token);
    ASSERT_EQ(count, 1000);
    std::vector<int32_t> back(1000);
    BRIA(back, count, token);
    EXPECT_EQ(back, integers);
    std::array<float, 3> reals_back{};
    BRRA(reals_back, 3, token);
    EXPECT_EQ(reals_back, reals);
    float real = 0;
    BRREAL(real, token);
    EXPECT_EQ(real, -0.5f);
    bool yes = false;
    bool no = true;
    BRLOG(yes, token);
    BRLOG(no, token);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    int32_t last = 0;
    BRINT(last, token);
    EXPECT_EQ(last, -1);
    BRINT(last, token);
    EXPECT_EQ(last, 0);  // padding
    EXPECT_EQ(BRWERR(), 0);
    BREND(token);

    int32_t status = -1;
    FWDEL(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(file_of(1)));
}

TEST_F(BinaryFiles, FileLengthAndPadding) {
    struct Case {
        int32_t values;
        uintmax_t bytes;
    };
    // A full block is written when it fills; the end always writes one more.
    const Case cases[] = {{0, kBlockBytes}, {3, kBlockBytes}, {439, kBlockBytes}, {440, 2 * kBlockBytes},
                          {441, 2 * kBlockBytes}, {880, 3 * kBlockBytes}};
    int32_t id = 10;
    for (const Case& c : cases) {
        const int32_t token = open_work(++id);
        BWINIT(token);
        for (int32_t i = 1; i <= c.values; ++i) BWINT(i, token);
        BWEND(token);
        switch_to_read(token);
        const std::string bytes = read_whole_file(file_of(id));
        ASSERT_EQ(bytes.size(), c.bytes) << c.values;
        std::vector<int32_t> words(bytes.size() / 4);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const int32_t expected = static_cast<int32_t>(i) < c.values ? static_cast<int32_t>(i) + 1 : 0;
            ASSERT_EQ(words[i], expected) << c.values << " word " << i;
        }
        int32_t status = -1;
        FWDEL(token, status);
    }
}

TEST_F(BinaryFiles, SwappedWordsAreStoredMostSignificantByteFirst) {
    const int32_t token = open_work(2);
    BWINIT(token);
    BWSWAP(token);
    BWINT(1, token);
    BWLOG(true, token);
    BWEND(token);
    switch_to_read(token);
    const std::string bytes = read_whole_file(file_of(2));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kBlockBytes));
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x00\x00\x01\x3f\x80\x00\x00", 8));

    // A reader that switches too gets the values back; one that does not sees
    // the reversed words.
    BRINIT(token);
    int32_t value = 0;
    BRINT(value, token);
    EXPECT_EQ(value, 0x01000000);
    BREND(token);
}

TEST_F(BinaryFiles, AnyNonZeroRealReadsAsTrue) {
    const int32_t token = open_work(3);
    BWINIT(token);
    BWREAL(-3.5f, token);
    BWINT(1, token);  // a denormal as a real: not 0.0
    BWREAL(-0.0f, token);
    BWEND(token);
    switch_to_read(token);
    BRINIT(token);
    bool value = false;
    BRLOG(value, token);
    EXPECT_TRUE(value);
    BRLOG(value, token);
    EXPECT_TRUE(value);
    BRLOG(value, token);
    EXPECT_FALSE(value);
    BREND(token);
}

TEST_F(BinaryFiles, ReadingPastTheEndGivesZerosAndTheError) {
    const int32_t token = open_work(4);
    BWINIT(token);
    BWINT(42, token);
    BWEND(token);
    switch_to_read(token);
    BRINIT(token);
    std::vector<int32_t> values(441, -7);
    BRIA(values, 441, token);
    EXPECT_EQ(values[0], 42);
    EXPECT_EQ(values[439], 0);
    EXPECT_EQ(values[440], 0);
    EXPECT_EQ(BRWERR(), 26);  // end of file
    BINIT(1);
    EXPECT_EQ(BRWERR(), 0);
    BREND(token);

    // A file with no block at all: the attachment already fails.
    const int32_t empty = open_work(5);
    switch_to_read(empty);
    BRINIT(empty);
    EXPECT_NE(BRWERR(), 0);
    int32_t value = -1;
    BRINT(value, empty);
    EXPECT_EQ(value, 0);
    BREND(empty);
}

TEST_F(BinaryFiles, SecondAttachmentRestartsTheSlotAndEndsWithoutSlotDoNothing) {
    const int32_t token = open_work(6);
    BWINIT(token);
    BWINT(1, token);
    BWINT(2, token);
    BWINIT(token);  // the same slot, back at its first word
    BWINT(3, token);
    BWEND(token);
    BWEND(token);  // no slot any more: nothing
    BREND(token);
    switch_to_read(token);
    const std::string bytes = read_whole_file(file_of(6));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kBlockBytes));
    int32_t first = 0;
    std::memcpy(&first, bytes.data(), 4);
    EXPECT_EQ(first, 3);
}

TEST_F(BinaryFiles, ValueForTokenWithoutSlotIsFatal) {
    const std::string log = path("muvo.log");
    const int status = run_in_child([&] {
        ::setenv("MUVOLOG", log.c_str(), 1);
        BWINT(5, 77);
        return 0;
    });
    EXPECT_EQ(status, 1000 + SIGABRT);  // the exit is marked as an abort
    EXPECT_NE(read_whole_file(log).find("Exiting : Fatal BRW error in BWINT writing to token77"), std::string::npos)
        << read_whole_file(log);
}

TEST_F(BinaryFiles, NinthAttachmentIsFatal) {
    const std::string log = path("muvo.log");
    const int status = run_in_child([&] {
        ::setenv("MUVOLOG", log.c_str(), 1);
        for (int32_t token = 1; token <= 8; ++token) BWINIT(token + 100);
        BWINIT(101);  // already holds a slot: reused
        BRINIT(109);
        return 0;
    });
    EXPECT_EQ(status, 1000 + SIGABRT);
    EXPECT_NE(read_whole_file(log).find("Exiting : All BRW buffers in use in BRINIT"), std::string::npos)
        << read_whole_file(log);
}

}  // namespace
}  // namespace krv::testing
