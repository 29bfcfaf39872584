/*
 * Runs the os file calls on real files under a TempDir: opening, transfers, locks, searches,
 * copying, attributes, paths and injected faults. A failure is checked in two steps, the call's
 * own answer and then os::last_error(), read before another os call is made. Handles that live as
 * long as a test sit in Closing objects declared after the TempDir, so they are closed before the
 * directory object goes. The lock tests set several handles, and then a second process, against
 * one file; the fault test arms a fault first and then makes the calls it should hit.
 */
#include "platform/os/files.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/faults.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using krv::testing::TempDir;

// Closes a handle at the end of a scope.
struct Closing {
    os::Handle handle;
    ~Closing() {
        // A test that closes the handle early must set it to invalid_handle, or it would be closed
        // a second time here.
        if (handle != os::invalid_handle) os::close_file(handle);
    }
};

TEST(Files, ExistenceRulesAndTheirErrors) {
    TempDir dir;
    std::string name = dir.file("a.dat");

    // Nothing has been created yet. A missing file and a missing directory on the way to it answer
    // different errors, so a caller can tell which part of the path is absent.
    EXPECT_EQ(os::open_file(name, os::Access::read, os::Existence::open_existing), os::invalid_handle);
    EXPECT_EQ(os::last_error(), ENOENT);
    EXPECT_EQ(os::open_file(dir.file("missing/a.dat"), os::Access::read, os::Existence::open_existing),
              os::invalid_handle);
    EXPECT_EQ(os::last_error(), os::error_path_not_found);
    // A plain POSIX open for reading accepts a directory, so EISDIR here pins a check that the os
    // layer makes beyond that call.
    EXPECT_EQ(os::open_file(dir.path().string(), os::Access::read, os::Existence::open_existing),
              os::invalid_handle);
    EXPECT_EQ(os::last_error(), EISDIR);
    EXPECT_EQ(os::open_file("", os::Access::read, os::Existence::open_existing), os::invalid_handle);
    EXPECT_EQ(os::last_error(), os::error_invalid_name);

    Closing created{os::open_file(name, os::Access::write, os::Existence::create_new)};
    ASSERT_NE(created.handle, os::invalid_handle);
    // create_new insists on making the file itself, so it refuses even one that this same process
    // made and still has open.
    EXPECT_EQ(os::open_file(name, os::Access::write, os::Existence::create_new), os::invalid_handle);
    EXPECT_EQ(os::last_error(), EEXIST);
    // The file exists by now, so open_always takes its opening branch here.
    Closing again{os::open_file(name, os::Access::read, os::Existence::open_always)};
    EXPECT_NE(again.handle, os::invalid_handle);
}

TEST(Files, TransfersPositionsAndEnd) {
    TempDir dir;
    Closing file{os::open_file(dir.file("t.dat"), os::Access::read_write, os::Existence::create_new)};
    ASSERT_NE(file.handle, os::invalid_handle);
    EXPECT_EQ(os::write_file(file.handle, "hello world", 11), 11);
    // Overwrites bytes 0 to 4 by position; the handle's own position stays at 11, where write_file
    // left it.
    EXPECT_EQ(os::write_at(file.handle, "HELLO", 5, 0), 5);
    EXPECT_EQ(os::seek(file.handle, 0, os::Whence::current), 11);  // positioned writes leave it
    EXPECT_EQ(os::file_size(file.handle), 11);

    char bytes[16] = {};
    // Sixteen bytes are asked for at offset 6 of an 11-byte file, so 11 - 6 = 5 come back: a short
    // count, not an error.
    EXPECT_EQ(os::read_at(file.handle, bytes, sizeof bytes, 6), 5);
    EXPECT_EQ(std::string(bytes, 5), "world");
    EXPECT_EQ(os::read_file(file.handle, bytes, sizeof bytes), 0);  // at the end

    // set_end takes the handle's current position as the new size, so each call to it depends on
    // the seek before it. Here 11 bytes become 5, leaving "HELLO".
    EXPECT_EQ(os::seek(file.handle, 5, os::Whence::start), 5);
    EXPECT_TRUE(os::set_end(file.handle));
    EXPECT_EQ(os::file_size(file.handle), 5);
    // Ending a file where it ends already changes nothing; past its end, it grows.
    EXPECT_TRUE(os::set_end(file.handle));
    EXPECT_EQ(os::file_size(file.handle), 5);
    EXPECT_EQ(os::seek(file.handle, 7, os::Whence::start), 7);
    EXPECT_TRUE(os::set_end(file.handle));
    EXPECT_EQ(os::file_size(file.handle), 7);
    // Cuts the two bytes just added, so the content check at the end sees exactly "HELLO".
    EXPECT_EQ(os::seek(file.handle, 5, os::Whence::start), 5);
    EXPECT_TRUE(os::set_end(file.handle));
    // A seek answers the new position, which cannot be negative, so -1 is free to mean failure.
    EXPECT_EQ(os::seek(file.handle, -1, os::Whence::start), -1);
    EXPECT_EQ(os::last_error(), os::error_negative_seek);
    EXPECT_TRUE(os::flush_file(file.handle));
    EXPECT_EQ(krv::testing::read_whole_file(dir.file("t.dat")), "HELLO");
}

// Two handles in one process must conflict with each other, and closing one must not release
// another's lock. Classic POSIX record locks do neither: they belong to the process, and closing
// any descriptor of the file drops them all.
TEST(Files, LocksBelongToTheOpenFileNotTheProcess) {
    TempDir dir;
    std::string name = dir.file("l.dat");
    Closing first{os::open_file(name, os::Access::read_write, os::Existence::create_new)};
    Closing second{os::open_file(name, os::Access::read_write, os::Existence::open_existing)};
    Closing third{os::open_file(name, os::Access::read, os::Existence::open_existing)};

    // Offsets at and beyond 2^31 work like any other.
    for (std::int64_t offset : {std::int64_t{2147483636}, std::int64_t{2147483648}, std::int64_t{1} << 33}) {
        SCOPED_TRACE(offset);
        ASSERT_TRUE(os::lock_range(first.handle, offset, 1, os::LockKind::exclusive, os::LockWait::fail_at_once));
        // Even a shared request fails against an exclusive lock, and the error names the conflict.
        // The next byte is free, because the lock covers exactly one byte.
        EXPECT_FALSE(os::lock_range(second.handle, offset, 1, os::LockKind::shared, os::LockWait::fail_at_once));
        EXPECT_EQ(os::last_error(), os::error_lock_violation);
        EXPECT_TRUE(os::lock_range(second.handle, offset + 1, 1, os::LockKind::exclusive, os::LockWait::fail_at_once));
        ASSERT_TRUE(os::unlock_range(first.handle, offset, 1));
        EXPECT_TRUE(os::unlock_range(second.handle, offset + 1, 1));
    }

    // Readers share; closing another handle of the file keeps a lock.
    ASSERT_TRUE(os::lock_range(first.handle, 100, 1, os::LockKind::shared, os::LockWait::fail_at_once));
    // This handle was opened for reading only, which is enough for a shared lock.
    EXPECT_TRUE(os::lock_range(third.handle, 100, 1, os::LockKind::shared, os::LockWait::fail_at_once));
    os::close_file(third.handle);
    // Already closed by hand, so the destructor must find nothing left to close.
    third.handle = os::invalid_handle;
    // The refusal proves that the first handle's shared lock outlived the close of the third.
    EXPECT_FALSE(os::lock_range(second.handle, 100, 1, os::LockKind::exclusive, os::LockWait::fail_at_once));
}

// The order carries the proof: the parent locks, the child fails once without waiting and signals,
// the child then waits, and only when it is seen blocked does the parent unlock.
TEST(Files, WaitingLockIsGrantedWhenAnotherProcessReleases) {
    TempDir dir;
    std::string name = dir.file("w.dat");
    Closing holder{os::open_file(name, os::Access::read_write, os::Existence::create_new)};
    ASSERT_TRUE(os::lock_range(holder.handle, 2147483634, 1, os::LockKind::exclusive, os::LockWait::fail_at_once));

    krv::testing::Handshake tried;
    krv::testing::Child child([&] {
        // The child opens the file itself, since a handle inherited from the parent would name the
        // same open file and so share its lock. Each failing step returns its own code: 2 for the
        // open, 3 for a lock granted too early, 5 for the signal, 4 for the wait.
        os::Handle own = os::open_file(name, os::Access::read_write, os::Existence::open_existing);
        if (own == os::invalid_handle) return 2;
        if (os::lock_range(own, 2147483634, 1, os::LockKind::shared, os::LockWait::fail_at_once)) return 3;
        if (!tried.signal()) return 5;
        return os::lock_range(own, 2147483634, 1, os::LockKind::shared, os::LockWait::wait) ? 0 : 4;
    });
    ASSERT_TRUE(tried.wait());
    // The child waits for the lock instead of taking or refusing it.
    EXPECT_TRUE(child.wait_until_blocked());
    // Unlocking before the child is blocked would let it take the lock at once, and the waiting
    // path would go untested.
    ASSERT_TRUE(os::unlock_range(holder.handle, 2147483634, 1));
    EXPECT_EQ(child.wait(), 0);
}

TEST(Files, FindsEntriesByPattern) {
    TempDir dir;
    krv::testing::write_whole_file(dir.path() / "a.txt", "a");
    krv::testing::write_whole_file(dir.path() / "b.txt", "b");
    krv::testing::write_whole_file(dir.path() / "c.dat", "c");
    // A directory whose name fits the pattern shows that the search returns directories too,
    // marked by found.directory.
    ASSERT_TRUE(os::create_directory(dir.file("sub.txt")));

    os::FileFinder finder;
    os::FoundFile found;
    std::set<std::string> names;
    std::set<std::string> directories;
    // first fills found with the first match and next refills the same object, so each name is
    // copied out before the search moves on.
    for (bool have = finder.first(dir.file("*.txt"), found); have; have = finder.next(found)) {
        names.insert(found.name);
        if (found.directory) directories.insert(found.name);
    }
    // Running out of matches after some were found has its own error, and the finder is then no
    // longer active. A pattern that matches nothing from the start answers ENOENT instead, as
    // checked below.
    EXPECT_EQ(os::last_error(), os::error_no_more_files);
    EXPECT_FALSE(finder.active());
    EXPECT_EQ(names, (std::set<std::string>{"a.txt", "b.txt", "sub.txt"}));
    EXPECT_EQ(directories, (std::set<std::string>{"sub.txt"}));

    ASSERT_TRUE(finder.first(dir.file("*"), found));
    // The first match is already in found and must be kept before the loop, where next overwrites
    // it.
    std::set<std::string> all{found.name};
    while (finder.next(found)) all.insert(found.name);
    EXPECT_TRUE(all.count(".") && all.count("..") && all.count("c.dat"));

    EXPECT_FALSE(finder.first(dir.file("*.none"), found));
    EXPECT_EQ(os::last_error(), ENOENT);
    EXPECT_FALSE(finder.first(dir.file("missing/*"), found));
    EXPECT_EQ(os::last_error(), os::error_path_not_found);
}

TEST(Files, CopyMoveAndDelete) {
    TempDir dir;
    std::string a = dir.file("a"), b = dir.file("b"), c = dir.file("c");
    krv::testing::write_whole_file(a, "first");
    krv::testing::write_whole_file(b, "second");

    // The last argument says whether an existing target may be replaced. With false the call fails
    // with EEXIST, and b is still there for the next copy to replace.
    EXPECT_FALSE(os::copy_file(a, b, false));
    EXPECT_EQ(os::last_error(), EEXIST);
    ASSERT_TRUE(os::copy_file(a, b, true));
    EXPECT_EQ(krv::testing::read_whole_file(b), "first");
    // A copy onto itself is refused and leaves the content.
    EXPECT_FALSE(os::copy_file(a, a, true));
    EXPECT_EQ(krv::testing::read_whole_file(a), "first");

    // A bare POSIX rename would silently replace b, so this refusal has to come from the os layer.
    EXPECT_FALSE(os::move_file(a, b, false));
    EXPECT_EQ(os::last_error(), EEXIST);
    ASSERT_TRUE(os::move_file(a, c, false));
    EXPECT_FALSE(os::exists(a));
    EXPECT_EQ(krv::testing::read_whole_file(c), "first");
    // The source exists; it is the target's directory that is missing, and the error says so. The
    // file c stays where it was, and the delete below relies on that.
    EXPECT_FALSE(os::move_file(c, dir.file("missing/c"), false));
    EXPECT_EQ(os::last_error(), os::error_path_not_found);

    EXPECT_TRUE(os::delete_file(c));
    // The second delete finds the directory but no file, hence ENOENT; a missing directory gives
    // the path error instead.
    EXPECT_FALSE(os::delete_file(c));
    EXPECT_EQ(os::last_error(), ENOENT);
    EXPECT_FALSE(os::delete_file(dir.file("missing/c")));
    EXPECT_EQ(os::last_error(), os::error_path_not_found);
}

TEST(Files, AttributesTimesAndTemporaryFiles) {
    TempDir dir;
    auto made = os::create_temporary_file(dir.path().string(), "krv");
    ASSERT_TRUE(made);
    // rfind with position 0 can match only at the very start, so this checks that the name begins
    // with the directory followed by the prefix.
    EXPECT_EQ(made->rfind(dir.file("krv"), 0), 0u);
    // A slash at the end of the directory is accepted, and the same prefix gives a second,
    // different name.
    auto other = os::create_temporary_file(dir.path().string() + "/", "krv");
    ASSERT_TRUE(other);
    EXPECT_NE(*made, *other);
    EXPECT_FALSE(os::create_temporary_file(dir.file("missing"), "krv"));

    ASSERT_TRUE(os::set_read_only(*made, true));
    EXPECT_TRUE(os::file_info(*made)->read_only);
    ASSERT_TRUE(os::set_read_only(*made, false));
    EXPECT_FALSE(os::file_info(*made)->read_only);
    ASSERT_TRUE(os::set_modified_time(*made, 1000000000));
    EXPECT_EQ(os::file_info(*made)->modified, 1000000000);
    EXPECT_TRUE(os::file_info(dir.path().string())->directory);
}

TEST(Files, FullPathsAndTheCurrentDirectory) {
    // "." and the empty part between the slashes drop out, ".." takes "c" with it, and the last
    // slash goes, which leaves /a/b/d.
    EXPECT_EQ(os::full_path("/a/./b//c/../d/"), "/a/b/d");
    // There is nothing above the root, so ".." stays there.
    EXPECT_EQ(os::full_path("/.."), "/");
    auto here = os::current_directory();
    ASSERT_TRUE(here);
    EXPECT_EQ(os::full_path("x/../y"), *here + "/y");

    TempDir dir;
    // The current directory belongs to the whole process, so the test returns to the old one at
    // its end; otherwise later tests would run inside a temporary directory.
    ASSERT_TRUE(os::set_current_directory(dir.path().string()));
    EXPECT_EQ(os::current_directory(), os::full_path(dir.path().string()));
    EXPECT_FALSE(os::set_current_directory(dir.file("missing")));
    EXPECT_EQ(os::last_error(), os::error_path_not_found);
    ASSERT_TRUE(os::set_current_directory(*here));
}

TEST(Faults, ChosenCallsFailWithTheChosenError) {
    TempDir dir;
    Closing file{os::open_file(dir.file("f.dat"), os::Access::read_write, os::Existence::create_new)};
    ASSERT_NE(file.handle, os::invalid_handle);

    // The number counts calls from here on: with 2, the first write passes and the second fails
    // with ENOSPC.
    os::inject_fault(os::FaultedCall::write, 2, ENOSPC);
    EXPECT_EQ(os::write_file(file.handle, "ab", 2), 2);
    EXPECT_EQ(os::write_file(file.handle, "cd", 2), -1);
    EXPECT_EQ(os::last_error(), ENOSPC);
    // The one-time fault is spent, so this write succeeds. The file now holds "abef", and the
    // handle's position is still 2, after "ab".
    EXPECT_EQ(os::write_at(file.handle, "ef", 2, 2), 2);  // only the one call

    // With true the fault stays on for the calls that follow, until clear_faults. It hits
    // write_file and write_at alike, since both count as FaultedCall::write.
    os::inject_fault(os::FaultedCall::write, 1, EDQUOT, true);
    EXPECT_EQ(os::write_file(file.handle, "gh", 2), -1);
    EXPECT_EQ(os::write_at(file.handle, "gh", 2, 0), -1);
    EXPECT_EQ(os::last_error(), EDQUOT);
    os::clear_faults();
    // The failed writes moved nothing, so this one starts at position 2 and replaces "ef".
    EXPECT_EQ(os::write_file(file.handle, "gh", 2), 2);

    os::inject_fault(os::FaultedCall::read, 1, EIO);
    char bytes[8];
    EXPECT_EQ(os::read_at(file.handle, bytes, 8, 0), -1);
    EXPECT_EQ(os::last_error(), EIO);
    // "ef" went to offset 2 by position; "gh" then followed "ab" at the current position.
    EXPECT_EQ(os::read_at(file.handle, bytes, 8, 0), 4);
    EXPECT_EQ(std::string(bytes, 4), "abgh");

    // flush_file is the call counted as sync; it fails once and then works again.
    os::inject_fault(os::FaultedCall::sync, 1, EIO);
    EXPECT_FALSE(os::flush_file(file.handle));
    EXPECT_TRUE(os::flush_file(file.handle));
    // One function gives the text for the system's errno values and for the os layer's own codes.
    EXPECT_EQ(os::error_text(ENOSPC), "No space left on device");
    EXPECT_EQ(os::error_text(os::error_path_not_found), "The system cannot find the path specified");
}

}  // namespace
