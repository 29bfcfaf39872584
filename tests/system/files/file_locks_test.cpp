// The lock protocol between real processes.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/files.h"
#include "support/child_process.h"
#include "system/files/file_records.h"
#include "system/files/search_paths.h"

namespace krv {
namespace {

using testing::Child;
using testing::FileLayerTest;
using testing::run_in_child;
using testing::write_whole_file;

using Locks = FileLayerTest;

// What a child's FHFIND answers: 0 opened, 1 refused with FIU, 2 another failure.
int open_in_child(const std::string& name, std::string_view status_words, std::string_view type_words) {
    return run_in_child([&] {
        int32_t token = 0;
        if (FHFIND(name, status_words, type_words, token)) return 0;
        return file_status().substr(0, 3) == "FIU" ? 1 : 2;
    });
}

TEST_F(Locks, AnExplicitlyLockedFileBelongsToOneProcess) {
    write_whole_file(path("f"), "");
    int32_t holder = open(path("f"), "OLD,LOCKED,WRITE", "ST");
    ASSERT_NE(holder, 0) << status();
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED,READ", "ST"), 1);
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED,APPEND", "ST"), 1);
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED", "ST"), 0);  // CLOSED takes no lock
    // Without an explicit word an opener takes no part in the lock at all.
    EXPECT_EQ(open_in_child(path("f"), "OLD,READ", "ST"), 0);
    EXPECT_EQ(open_in_child(path("f"), "OLD,READ,LOCKED IFFAST", "ST"), 0);
    // And FHXIST still sees it.
    EXPECT_EQ(run_in_child([&] { return FHXIST(path("f")) ? 0 : 1; }), 0);

    ASSERT_TRUE(FHSWIT(holder, "READ"));
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED,READ", "ST"), 0);  // readers share
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED,WRITE", "ST"), 1);
    ASSERT_TRUE(FHSWIT(holder, "CLOSED"));
    EXPECT_EQ(open_in_child(path("f"), "OLD,LOCKED,WRITE", "ST"), 0);
}

TEST_F(Locks, LockedIfFastFilesOpenTogether) {
    write_whole_file(path("fast"), "");
    int32_t holder = open(path("fast"), "OLD,LOCKED IFFAST,WRITE", "ST");
    ASSERT_NE(holder, 0) << status();
    EXPECT_EQ(open_in_child(path("fast"), "OLD,LOCKED IFFAST,WRITE", "ST"), 0);
    EXPECT_EQ(open_in_child(path("fast"), "OLD,LOCKED IFFAST,READ", "ST"), 0);
}

TEST_F(Locks, ASharedDatabaseHasOneWriterAndManyReaders) {
    write_whole_file(path("db"), std::string(64, '\0'));
    int32_t writer = open(path("db"), "OLD,SHARED,MODIFY", "DB,BL 4");
    ASSERT_NE(writer, 0) << status();
    EXPECT_EQ(open_in_child(path("db"), "OLD,SHARED,READ", "DB,BL 4"), 0);
    EXPECT_EQ(open_in_child(path("db"), "OLD,SHARED,MODIFY", "DB,BL 4"), 1);
    ASSERT_TRUE(FHSWIT(writer, "READ"));
    EXPECT_EQ(open_in_child(path("db"), "OLD,SHARED,MODIFY", "DB,BL 4"), 0);
    // A FREE file takes no lock but the brief check.
    int32_t free_file = open(path("db"), "OLD,FREE,MODIFY", "DB,BL 4");
    ASSERT_NE(free_file, 0) << status();
    EXPECT_TRUE(FHSWIT(free_file, "READ"));
    EXPECT_TRUE(FHRFSH(free_file));
}

// QXMODIFY writers of a SHARED database share its mode lock and take turns at
// the queue lock; they and a MODIFY writer, who holds the file for a whole
// session, refuse each other at once.
TEST_F(Locks, QueuedWritersOfASharedDatabaseTakeTurnsAndRefuseAPlainWriterAtOnce) {
    write_whole_file(path("db"), std::string(64, '\0'));
    int32_t writer = open(path("db"), "OLD,SHARED,QXMODIFY", "DB,BL 4");
    ASSERT_NE(writer, 0) << status();
    EXPECT_EQ(open_in_child(path("db"), "OLD,SHARED,MODIFY", "DB,BL 4"), 1);
    Child next([&] {
        int32_t token = 0;
        if (!FHFIND(path("db"), "OLD,SHARED,QXMODIFY", "DB,BL 4", token)) return 2;
        return FHSWIT(token, "READ") ? 0 : 3;
    });
    EXPECT_TRUE(next.wait_until_blocked());
    ASSERT_TRUE(FHSWIT(writer, "READ"));
    EXPECT_EQ(next.wait(), 0);

    // Plain modification, whether opened so or reached from QXMODIFY, holds
    // the mode lock alone.
    using Steps = std::vector<std::string_view>;
    for (const Steps& steps : {Steps{"MODIFY"}, Steps{"QXMODIFY", "MODIFY"}}) {
        for (const std::string_view step : steps) ASSERT_TRUE(FHSWIT(writer, step)) << step;
        EXPECT_EQ(open_in_child(path("db"), "OLD,SHARED,QXMODIFY", "DB,BL 4"), 1) << steps.size();
        ASSERT_TRUE(FHSWIT(writer, "READ"));
    }
}

// The child signals through a pipe when it is about to switch, then reports
// through its exit status.
TEST_F(Locks, AQueuedWriterWaitsForTheReaderToSwitchBack) {
    write_whole_file(path("q"), std::string(64, '\0'));
    int32_t reader = open(path("q"), "OLD,QUEUED,QSREAD", "DB,BL 4");
    ASSERT_NE(reader, 0) << status();
    std::array<int32_t, 4> block{1, 2, 3, 4};

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    Child writer([&] {
        ::close(ready[0]);
        int32_t token = 0;
        if (!FHFIND(path("q"), "OLD,QUEUED,QSREAD", "DB,BL 4", token)) return 2;
        char go = 'g';
        if (::write(ready[1], &go, 1) != 1) return 3;
        if (!FHSWIT(token, "QXMO")) return 4;  // waits here
        if (!FHWREC(token, 1, block, 4)) return 5;
        return FHSWIT(token, "QSREAD") ? 0 : 6;
    });
    ::close(ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);

    // While this reader holds its share the writer cannot have written.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::array<int32_t, 4> seen{};
    ASSERT_TRUE(FHRREC(reader, 1, seen, 4));
    EXPECT_EQ(seen, (std::array<int32_t, 4>{}));
    ASSERT_TRUE(FHSWIT(reader, "CLOSED"));
    EXPECT_EQ(writer.wait(), 0);

    ASSERT_TRUE(FHSWIT(reader, "QSREAD"));
    ASSERT_TRUE(FHRREC(reader, 1, seen, 4));
    EXPECT_EQ(seen, block);
}

// A writer waiting for the queue holds the turnstile, so a reader that comes
// after it waits behind it instead of joining the readers already in.
TEST_F(Locks, ANewReaderDoesNotOvertakeAWaitingWriter) {
    write_whole_file(path("q"), std::string(64, '\0'));
    std::string order = path("order");
    auto log = [&](char who) {
        int fd = ::open(order.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        bool ok = fd >= 0 && ::write(fd, &who, 1) == 1;
        if (fd >= 0) ::close(fd);
        return ok;
    };
    int32_t first_reader = open(path("q"), "OLD,QUEUED,QSREAD", "DB,BL 4");
    ASSERT_NE(first_reader, 0) << status();

    Child writer([&] {
        int32_t token = 0;
        if (!FHFIND(path("q"), "OLD,QUEUED,QXMODIFY", "DB,BL 4", token)) return 2;
        if (!log('W')) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return FHSWIT(token, "CLOSED") ? 0 : 4;
    });
    // Wait until the writer holds the turnstile.
    os::Handle probe = os::open_file(path("q"), os::Access::read, os::Existence::open_existing);
    ASSERT_NE(probe, os::invalid_handle);
    while (os::lock_range(probe, 2147483632, 1, os::LockKind::shared, os::LockWait::fail_at_once)) {
        os::unlock_range(probe, 2147483632, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    os::close_file(probe);

    Child late_reader([&] {
        int32_t token = 0;
        if (!FHFIND(path("q"), "OLD,QUEUED,QSREAD", "DB,BL 4", token)) return 2;
        return log('R') ? 0 : 3;
    });
    // Time for a reader that wrongly overtook to get in before the writer.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(FHSWIT(first_reader, "CLOSED"));
    EXPECT_EQ(writer.wait(), 0);
    EXPECT_EQ(late_reader.wait(), 0);
    EXPECT_EQ(testing::read_whole_file(order), "WR");
}

TEST_F(Locks, QueueModesNeedQueuedOrSharedDatabases) {
    write_whole_file(path("q"), "");
    int32_t queued = open(path("q"), "OLD,QUEUED", "DB,BL 4");
    EXPECT_FALSE(FHSWIT(queued, "READ"));
    EXPECT_EQ(code(), "AMI");
    EXPECT_FALSE(FHSWIT(queued, "MODIFY"));
    EXPECT_EQ(code(), "AMI");
    EXPECT_TRUE(FHSWIT(queued, "QXMODIFY"));
    EXPECT_TRUE(FHSWIT(queued, "QSREAD"));
    EXPECT_TRUE(FHSWIT(queued, "QSREAD"));
    EXPECT_TRUE(FHSWIT(queued, "CLOSED"));
}

}  // namespace
}  // namespace krv
