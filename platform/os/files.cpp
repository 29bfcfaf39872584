/*
 * Wraps the Linux calls on files, directories and byte-range locks, and turns their errno values
 * into the layer's own error numbers. Paths are checked and copied by system_name before a call
 * sees them, and most failures of a path call go through fail_for_path. Reads, writes and syncs on
 * a handle, and close_file, ask the fault plan first; writes and syncs also report their
 * completion to it. Positioned reads try a mapping of the file before they ask the kernel, so the
 * calls that write at an offset, set the end or close a handle also tell the mapping code.
 */
#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/faults.h"
#include "platform/os/mapped_reads.h"

static_assert(sizeof(off_t) == 8, "lock offsets near 2^31 need a 64-bit off_t");

namespace os {
namespace {

// A name as the system takes it: zero-terminated, so it may hold no zero byte.
std::optional<std::string> system_name(std::string_view path) {
    // Without the check, c_str() would end at the zero byte and the call would act on a different,
    // shorter name.
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        set_last_error(error_invalid_name);
        return std::nullopt;
    }
    return std::string(path);
}

// Works on the text alone: "a.txt" gives ".", "/a.txt" gives "/", and "x/y/a.txt" gives "x/y".
std::string parent_of(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows symbolic links, so a link to a directory counts as one. Any failure of stat answers
// false and leaves its own errno behind.
bool is_directory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Linux answers ENOENT both for a missing file and for a missing directory on
// the way to it; the layers above report the two differently.
void fail_for_path(const std::string& path) {
    // Must be read before anything else runs, as the stat inside is_directory can overwrite errno.
    // Example: opening "a/b.txt" gives ENOENT; if "a" is a directory the code stays ENOENT,
    // otherwise it becomes error_path_not_found. ENOTDIR means that a part of the way is not a
    // directory, so it needs no second look.
    int code = errno;
    if ((code == ENOENT && !is_directory(parent_of(path))) || code == ENOTDIR) code = error_path_not_found;
    set_last_error(code);
}

// Repeats a call that a signal interrupted before it did any work. Any other result is handed on
// with errno as the call left it, so callers must read errno before making another call.
template <typename Call>
auto retry_interrupted(Call call) {
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// Judges by the mode bits, not by what this process may do: read_only looks at the owner's write
// bit alone, and "others" covers the group as well. Mode 0640 gives read_only false,
// others_may_read true and others_may_write false.
std::optional<FileInfo> info_of(const struct stat& st) {
    FileInfo info;
    info.directory = S_ISDIR(st.st_mode);
    info.read_only = (st.st_mode & S_IWUSR) == 0;
    info.others_may_read = (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
    info.others_may_write = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    info.size = st.st_size;
    info.modified = st.st_mtime;
    info.owner = st.st_uid;
    return info;
}

// The iovec array of the pieces, less the bytes already moved.
template <class Pieces>
std::size_t remaining_vectors(const Pieces& pieces, std::size_t done, std::array<iovec, max_pieces>& vectors) {
    std::size_t count = 0;
    for (const auto& piece : pieces) {
        // Pieces moved in full are skipped, and so are empty ones, since done >= 0 holds for them.
        // With pieces of 4, 0 and 6 bytes and done = 5, the first leaves done = 1, the second
        // changes nothing, and the third becomes one vector that starts at its byte 1 with 5 bytes
        // left.
        if (done >= piece.count) {
            done -= piece.count;
            continue;
        }
        // The const is cast away because iovec has a single pointer type for both directions;
        // pwritev only reads through it.
        vectors[count++] = iovec{const_cast<char*>(static_cast<const char*>(piece.bytes)) + done, piece.count - done};
        done = 0;
    }
    return count;
}

template <class Pieces>
std::size_t total_bytes(const Pieces& pieces) {
    std::size_t total = 0;
    for (const auto& piece : pieces) total += piece.count;
    return total;
}

// Moves the pieces by calls of transfer (preadv or pwritev) until every byte
// is moved, or a read meets the end of the file: the bytes moved, or -1.
template <class Pieces, class Transfer>
std::int64_t move_pieces(const Pieces& pieces, std::int64_t offset, Transfer transfer) {
    // The piece limit guards the fixed array of vectors, which remaining_vectors fills without a
    // bounds check of its own.
    if (offset < 0 || pieces.size() > max_pieces) {
        set_last_error(offset < 0 ? error_negative_seek : EINVAL);
        return -1;
    }
    const std::size_t total = total_bytes(pieces);
    std::array<iovec, max_pieces> vectors{};
    std::size_t done = 0;
    while (done < total) {
        // Rebuilt on each round, because the kernel may stop in the middle of a piece. The offset
        // advances by the same done, so memory and file stay in step.
        const std::size_t count = remaining_vectors(pieces, done, vectors);
        const ssize_t n = retry_interrupted(
            [&] { return transfer(vectors.data(), static_cast<int>(count), offset + static_cast<std::int64_t>(done)); });
        if (n < 0) {
            set_last_error_from_errno();
            return -1;
        }
        // For a read this is the end of the file, and the count so far is a valid short answer.
        // Leaving the loop also keeps a transfer that moves nothing from repeating forever.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace

Handle open_file(std::string_view path, Access access, Existence existence) {
    auto name = system_name(path);
    if (!name) return invalid_handle;
    // Close-on-exec is set in the open itself, so a fork and exec on another thread cannot inherit
    // the handle in between.
    int flags = O_CLOEXEC;
    switch (access) {
        case Access::read: flags |= O_RDONLY; break;
        case Access::write: flags |= O_WRONLY; break;
        case Access::read_write: flags |= O_RDWR; break;
    }
    // O_EXCL makes the check and the creation one step: of two callers creating the same name, one
    // gets EEXIST. open_existing adds no flag, so a missing file fails.
    if (existence == Existence::create_new) flags |= O_CREAT | O_EXCL;
    if (existence == Existence::open_always) flags |= O_CREAT;
    // The process's umask takes bits away from 0666; with umask 022 a new file gets mode 0644.
    int fd = retry_interrupted([&] { return ::open(name->c_str(), flags, 0666); });
    if (fd < 0) {
        fail_for_path(*name);
        return invalid_handle;
    }
    // Linux lets a directory be opened for reading; a file handle must be a file.
    struct stat st {};
    // Asked of the open descriptor rather than the path, so the answer is about the object that
    // was opened, even if the name has changed since.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        set_last_error(EISDIR);
        return invalid_handle;
    }
    return fd;
}

bool close_file(Handle handle) {
    // The planned failure is only remembered here, because the handle has to be released in either
    // case. last_error() already holds the planned code when the function answers false at its
    // end.
    const bool faulted = fault_due(FaultedCall::close);
    // Done while the number still names this file; once it is closed, another open may get the
    // same number.
    park_mapping(handle);
    // Linux has released the descriptor even when close reports EINTR. A second close could hit a
    // file that another thread has just opened under that number, so the interruption counts as
    // success.
    if (::close(handle) != 0 && errno != EINTR) {
        set_last_error_from_errno();
        return false;
    }
    return !faulted;
}

// Makes one successful read at most, so the answer may be less than count before the end of the
// file; 0 with a nonzero count means the end. The handle's position moves on by the bytes read.
std::int64_t read_file(Handle handle, void* bytes, std::size_t count) {
    if (fault_due(FaultedCall::read)) return -1;
    ssize_t n = retry_interrupted([&] { return ::read(handle, bytes, count); });
    if (n < 0) set_last_error_from_errno();
    return n;
}

// Answers count or -1, with no short result in between. After -1 some of the bytes may already be
// in the file, and the position has moved past them.
std::int64_t write_file(Handle handle, const void* bytes, std::size_t count) {
    if (fault_due(FaultedCall::write)) return -1;
    const char* next = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = retry_interrupted([&] { return ::write(handle, next + done, count - done); });
        if (n < 0) {
            set_last_error_from_errno();
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    // Reported once for the whole request, however many system calls it took, and not for a failed
    // one. A planned kill therefore strikes after all the bytes were handed over.
    call_done(FaultedCall::write);
    return static_cast<std::int64_t>(done);
}

// Leaves the handle's position alone. The fault plan is asked before the offset is checked, so a
// call with a negative offset still uses up one step of a planned countdown.
std::int64_t read_at(Handle handle, void* bytes, std::size_t count, std::int64_t offset) {
    if (fault_due(FaultedCall::read)) return -1;
    if (offset < 0) {
        set_last_error(error_negative_seek);
        return -1;
    }
    // A mapping answers the whole range or nothing: success counts as all of count. Reads it does
    // not serve go to pread, which may answer fewer bytes.
    if (read_from_mapping(handle, bytes, count, offset)) return static_cast<std::int64_t>(count);
    ssize_t n = retry_interrupted([&] { return ::pread(handle, bytes, count, offset); });
    if (n < 0) set_last_error_from_errno();
    note_file_holds(handle, offset, n);
    return n;
}

// Like write_file, but at a given offset and without moving the handle's position. A short pwrite
// continues behind the bytes already written: after 3 of 10 bytes at offset 100, the next call
// writes 7 bytes at 103.
std::int64_t write_at(Handle handle, const void* bytes, std::size_t count, std::int64_t offset) {
    if (fault_due(FaultedCall::write)) return -1;
    if (offset < 0) {
        set_last_error(error_negative_seek);
        return -1;
    }
    const char* next = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = retry_interrupted([&] {
            return ::pwrite(handle, next + done, count - done, offset + static_cast<std::int64_t>(done));
        });
        if (n < 0) {
            set_last_error_from_errno();
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    // Reached only when the whole request was written, so done equals count here.
    note_file_holds(handle, offset, static_cast<std::int64_t>(done));
    call_done(FaultedCall::write);
    return static_cast<std::int64_t>(done);
}

// Fills the pieces in order from one contiguous range of the file. A result below their total
// means that the file ended there; the pieces beyond that point are left unfilled.
std::int64_t read_pieces_at(Handle handle, std::span<const Piece> pieces, std::int64_t offset) {
    if (fault_due(FaultedCall::read)) return -1;
    // Too many pieces skip the mapping, so that move_pieces refuses them with EINVAL whether or
    // not a mapping could have served them.
    if (pieces.size() <= max_pieces && read_pieces_from_mapping(handle, pieces, offset)) {
        return static_cast<std::int64_t>(total_bytes(pieces));
    }
    const std::int64_t done = move_pieces(pieces, offset, [handle](const iovec* vectors, int count, std::int64_t at) {
        return ::preadv(handle, vectors, count, at);
    });
    note_file_holds(handle, offset, done);
    return done;
}

// Writes the pieces one after another as one contiguous range. The answer is the full total or -1,
// and as with write_at, a failure may leave part of the range written.
std::int64_t write_pieces_at(Handle handle, std::span<const ConstPiece> pieces, std::int64_t offset) {
    if (fault_due(FaultedCall::write)) return -1;
    const std::int64_t done = move_pieces(pieces, offset, [handle](const iovec* vectors, int count, std::int64_t at) {
        return ::pwritev(handle, vectors, count, at);
    });
    if (done < 0) return -1;
    // A write that moves nothing is no progress; it ends as a failure.
    if (static_cast<std::size_t>(done) < total_bytes(pieces)) {
        set_last_error(EIO);
        return -1;
    }
    note_file_holds(handle, offset, done);
    call_done(FaultedCall::write);
    return done;
}

std::int64_t seek(Handle handle, std::int64_t offset, Whence whence) {
    // The handle's position set here is the one read_file, write_file and set_end use; the calls
    // that take an offset ignore it.
    int from = whence == Whence::start ? SEEK_SET : whence == Whence::current ? SEEK_CUR : SEEK_END;
    off_t position = ::lseek(handle, offset, from);
    if (position < 0) {
        // lseek answers EINVAL for a position that would be negative, for example -10 from the
        // start. A position past the end is accepted and does not change the file's size.
        set_last_error(errno == EINVAL ? error_negative_seek : errno);
        return -1;
    }
    return position;
}

// Waits until the kernel reports the file's data and metadata as written to the device; a
// successful write alone may still sit in the page cache.
bool flush_file(Handle handle) {
    if (fault_due(FaultedCall::sync)) return false;
    if (::fsync(handle) != 0) {
        set_last_error_from_errno();
        return false;
    }
    call_done(FaultedCall::sync);
    return true;
}

// Creating, renaming or deleting a file changes its directory, and fsync on the file does not
// promise that its name survives a crash. This syncs the directory that holds path: "data/a.db"
// syncs "data". It goes through flush_file, so it counts as a sync in the fault plan.
bool flush_directory_of(std::string_view path) {
    auto name = system_name(path);
    if (!name) return false;
    const std::string::size_type slash = name->find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string(".")
                                  : slash == 0                 ? std::string("/")
                                                               : name->substr(0, slash);
    const int handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        fail_for_path(directory);
        return false;
    }
    const bool flushed = flush_file(handle);
    ::close(handle);
    return flushed;
}

// Makes the file end at the handle's current position, so callers seek first. A position past the
// old end extends the file with zero bytes.
bool set_end(Handle handle) {
    off_t position = ::lseek(handle, 0, SEEK_CUR);
    // Comes before the size changes: touching mapped pages that lie wholly past a file's new end
    // raises SIGBUS.
    forget_mapping(handle);
    // A file that already ends there is left alone: some file systems take a
    // cut to nothing for a file about to be replaced and write all of the
    // next contents out at its close, while the writer waits.
    struct stat st {};
    if (position >= 0 && ::fstat(handle, &st) == 0 && st.st_size == position) return true;
    if (position < 0 || retry_interrupted([&] { return ::ftruncate(handle, position); }) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

std::int64_t file_size(Handle handle) {
    struct stat st {};
    if (::fstat(handle, &st) != 0) {
        set_last_error_from_errno();
        return -1;
    }
    return st.st_size;
}

// The lock belongs to the open file description: two opens of one file conflict even within this
// process, while duplicates of one handle share the lock. A length of 0 reaches to the end of the
// file, however far it grows.
bool lock_range(Handle handle, std::int64_t offset, std::int64_t length, LockKind kind, LockWait wait) {
    // Open-file-description locks: classic record locks would all belong to the
    // process, never conflict between two handles of it, and vanish when any
    // handle of the file is closed.
    struct flock request {};
    // The braces above also zero l_pid, which the kernel requires for this kind of lock.
    request.l_type = kind == LockKind::shared ? F_RDLCK : F_WRLCK;
    request.l_whence = SEEK_SET;
    request.l_start = offset;
    request.l_len = length;
    // The waiting command sleeps until the range is free, and a signal merely restarts the wait.
    // The other one fails at once, and that conflict is reported as error_lock_violation.
    int command = wait == LockWait::wait ? F_OFD_SETLKW : F_OFD_SETLK;
    if (retry_interrupted([&] { return ::fcntl(handle, command, &request); }) == 0) return true;
    set_last_error(errno == EAGAIN || errno == EACCES ? error_lock_violation : errno);
    return false;
}

// Unlocking part of a locked range leaves the rest locked, and unlocking a range that holds no
// lock succeeds.
bool unlock_range(Handle handle, std::int64_t offset, std::int64_t length) {
    struct flock request {};
    request.l_type = F_UNLCK;
    request.l_whence = SEEK_SET;
    request.l_start = offset;
    request.l_len = length;
    if (::fcntl(handle, F_OFD_SETLK, &request) == 0) return true;
    set_last_error_from_errno();
    return false;
}

// Follows symbolic links: a link is described by its target, and a link whose target is gone is
// reported as missing.
std::optional<FileInfo> file_info(std::string_view path) {
    auto name = system_name(path);
    if (!name) return std::nullopt;
    struct stat st {};
    if (::stat(name->c_str(), &st) != 0) {
        fail_for_path(*name);
        return std::nullopt;
    }
    return info_of(st);
}

std::optional<FileInfo> file_info(Handle handle) {
    struct stat st {};
    if (::fstat(handle, &st) != 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    return info_of(st);
}

// False covers every failure of the lookup, a directory that may not be searched included;
// last_error() tells a missing file from the others.
bool exists(std::string_view path) { return file_info(path).has_value(); }

// Compares device and inode, so two hard links, or a link and its target, are the same file
// despite different names. False may also mean that one of them could not be looked up.
bool same_file(std::string_view first, std::string_view second) {
    auto first_name = system_name(first);
    auto second_name = system_name(second);
    struct stat first_st {};
    struct stat second_st {};
    return first_name && second_name && ::stat(first_name->c_str(), &first_st) == 0 &&
           ::stat(second_name->c_str(), &second_st) == 0 && first_st.st_dev == second_st.st_dev &&
           first_st.st_ino == second_st.st_ino;
}

bool set_read_only(std::string_view path, bool read_only) {
    auto name = system_name(path);
    if (!name) return false;
    struct stat st {};
    if (::stat(name->c_str(), &st) != 0) {
        fail_for_path(*name);
        return false;
    }
    mode_t mode = st.st_mode & 07777;
    // Setting takes the write bits from everyone, while clearing gives one back to the owner
    // alone: 0664 becomes 0444, and from there 0644. The mask above keeps the set-user-ID,
    // set-group-ID and sticky bits.
    mode = read_only ? mode & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH} : mode | S_IWUSR;
    if (::chmod(name->c_str(), mode) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

// Sets mode 0600 through the handle, so a rename of the file in the meantime does not matter.
// fchmod ignores the umask.
bool keep_to_owner(Handle handle) {
    if (retry_interrupted([&] { return ::fchmod(handle, S_IRUSR | S_IWUSR); }) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

bool share_permissions_of(Handle handle, Handle model) {
    struct stat st {};
    if (::fstat(model, &st) != 0) {
        set_last_error_from_errno();
        return false;
    }
    // Takes the nine permission bits of the model without its special bits, and adds read and
    // write for the owner: a model of 0440 gives 0640.
    const mode_t mode = (st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) | S_IRUSR | S_IWUSR;
    if (retry_interrupted([&] { return ::fchmod(handle, mode); }) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

bool set_modified_time(std::string_view path, std::time_t modified) {
    auto name = system_name(path);
    if (!name) return false;
    // The first entry is the access time, which UTIME_OMIT leaves as it is; the second sets the
    // modification time in whole seconds.
    struct timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
    if (::utimensat(AT_FDCWD, name->c_str(), times, 0) != 0) {
        fail_for_path(*name);
        return false;
    }
    return true;
}

// Copies the contents only: a new target gets default permissions, and an existing one keeps its
// own. A copy that fails midway leaves the partly written target in place.
bool copy_file(std::string_view from, std::string_view to, bool replace) {
    Handle source = open_file(from, Access::read, Existence::open_existing);
    if (source == invalid_handle) return false;
    auto target_name = system_name(to);
    struct stat source_st {};
    struct stat target_st {};
    // Has to come before the target is opened, since O_TRUNC empties the file during the open.
    // Comparing device and inode also catches links to the source.
    if (target_name && ::fstat(source, &source_st) == 0 && ::stat(target_name->c_str(), &target_st) == 0 &&
        source_st.st_dev == target_st.st_dev && source_st.st_ino == target_st.st_ino) {
        // Copying a file onto itself would first empty it.
        ::close(source);
        set_last_error(EBUSY);
        return false;
    }
    int target = -1;
    if (target_name) {
        // Without replace, O_EXCL refuses an existing target with EEXIST.
        int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
        target = retry_interrupted([&] { return ::open(target_name->c_str(), flags, 0666); });
        if (target < 0) fail_for_path(*target_name);
    }
    bool ok = target >= 0;
    std::vector<char> buffer(ok ? 65536 : 0);
    while (ok) {
        std::int64_t n = read_file(source, buffer.data(), buffer.size());
        if (n == 0) break;
        // Both a failed read and a failed write end the loop with ok false. A 70000-byte file
        // typically takes a round of 65536 bytes and one of 4464, and then a read of 0 ends it.
        ok = n > 0 && write_file(target, buffer.data(), static_cast<std::size_t>(n)) == n;
    }
    int saved = last_error();
    ::close(source);
    if (target >= 0) ::close(target);
    set_last_error(saved);
    return ok;
}

// Within one file system the rename is a single step: others see the old target or the new one,
// not a mixture.
bool move_file(std::string_view from, std::string_view to, bool replace) {
    auto source = system_name(from);
    auto target = system_name(to);
    if (!source || !target) return false;
    // RENAME_NOREPLACE lets the kernel refuse an existing target in the same step, with no gap
    // between a check and the move.
    unsigned flags = replace ? 0 : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), flags) == 0) return true;
    // The source is deleted only after a complete copy. If that deletion fails the answer is
    // false, although both files then exist.
    if (errno == EXDEV) {
        // Another file system: a move there is a copy and a delete.
        return copy_file(from, to, replace) && delete_file(from);
    }
    // Kept because the lookups in fail_for_path and exists may change errno, and the second
    // fail_for_path needs the rename's own code. Moving "a.txt" to "gone/b.txt" gives ENOENT; as
    // "a.txt" exists, the target is examined, and its missing parent "gone" makes the answer
    // error_path_not_found.
    int code = errno;
    fail_for_path(*source);
    if (code == ENOENT && exists(from)) {
        // The source is there, so what is missing lies on the target's side.
        errno = code;
        fail_for_path(*target);
    }
    return false;
}

// Removes the name, and a symbolic link itself rather than its target. Handles still open on the
// file keep working until they are closed.
bool delete_file(std::string_view path) {
    auto name = system_name(path);
    if (!name) return false;
    if (::unlink(name->c_str()) != 0) {
        fail_for_path(*name);
        return false;
    }
    return true;
}

bool create_directory(std::string_view path) {
    auto name = system_name(path);
    if (!name) return false;
    if (::mkdir(name->c_str(), 0777) != 0) {
        fail_for_path(*name);
        return false;
    }
    return true;
}

// The kernel refuses a directory that still has entries, so nothing is deleted along with it.
bool remove_directory(std::string_view path) {
    auto name = system_name(path);
    if (!name) return false;
    if (::rmdir(name->c_str()) != 0) {
        fail_for_path(*name);
        return false;
    }
    return true;
}

std::string temporary_directory() {
    const char* configured = std::getenv("TMPDIR");
    // An unset, empty or stale TMPDIR falls back to the fixed directory instead of failing.
    if (configured && *configured && is_directory(configured)) return configured;
    return "/tmp";
}

// Creates an empty file that stays behind after the call; the caller gets its name and has to
// delete it.
std::optional<std::string> create_temporary_file(std::string_view directory, std::string_view prefix) {
    std::string pattern(directory);
    if (pattern.empty()) {
        set_last_error(error_invalid_name);
        return std::nullopt;
    }
    if (pattern.back() != '/') pattern += '/';
    pattern.append(prefix).append("XXXXXX");
    // Checked on the joined text, which covers the directory and the prefix at once.
    if (pattern.find('\0') != std::string::npos) {
        set_last_error(error_invalid_name);
        return std::nullopt;
    }
    // Replaces the six X in place with characters that make an unused name, and creates the file
    // exclusively with mode 0600.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        fail_for_path(pattern);
        return std::nullopt;
    }
    ::close(fd);
    return pattern;
}

// Resolves the name as text, without asking the disk, so it need not exist and symbolic links stay
// as they are. With the current directory "/home/u", "../x/./y" becomes "/home/x/y".
std::optional<std::string> full_path(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        set_last_error(error_invalid_name);
        return std::nullopt;
    }
    std::string whole;
    if (name.front() != '/') {
        auto current = current_directory();
        if (!current) return std::nullopt;
        whole = *current + "/";
    }
    whole.append(name);
    // The parts are views into whole, which must stay unchanged until the result is built.
    std::vector<std::string_view> parts;
    std::string_view rest(whole);
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to drop, so "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string result;
    for (std::string_view part : parts) result.append("/").append(part);
    return result.empty() ? "/" : result;
}

std::optional<std::string> current_directory() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.data());
        if (errno != ERANGE) {
            set_last_error_from_errno();
            return std::nullopt;
        }
        // ERANGE means that the path did not fit, so the buffer doubles, from 4096 to 8192 and on,
        // until it does.
        buffer.resize(buffer.size() * 2);
    }
}

bool set_current_directory(std::string_view path) {
    auto name = system_name(path);
    if (!name) return false;
    if (::chdir(name->c_str()) != 0) {
        fail_for_path(*name);
        // fail_for_path keeps ENOENT when the parent exists, but here the missing name is itself a
        // directory.
        if (last_error() == ENOENT) set_last_error(error_path_not_found);
        return false;
    }
    return true;
}

// The state of one running search. It has no destructor that closes the stream, so an open one
// must be ended through FileFinder::close.
struct FileFinder::Search {
    DIR* stream = nullptr;
    std::string directory;
    std::string pattern;
};

FileFinder::FileFinder() = default;

FileFinder::~FileFinder() { close(); }

bool FileFinder::active() const { return search_ != nullptr; }

void FileFinder::close() {
    if (search_ && search_->stream) ::closedir(search_->stream);
    search_.reset();
}

bool FileFinder::first(std::string_view pattern, FoundFile& found) {
    close();
    auto whole = system_name(pattern);
    if (!whole) return false;
    auto search = std::make_unique<Search>();
    std::size_t slash = whole->find_last_of('/');
    search->directory = slash == std::string::npos ? "." : slash == 0 ? "/" : whole->substr(0, slash);
    search->pattern = slash == std::string::npos ? *whole : whole->substr(slash + 1);
    search->stream = ::opendir(search->directory.c_str());
    if (!search->stream) {
        set_last_error(errno == ENOENT || errno == ENOTDIR ? error_path_not_found : errno);
        return false;
    }
    // Stored only once the directory is open, so a failed opendir leaves the finder inactive.
    search_ = std::move(search);
    if (next(found)) return true;
    // No match at all is reported as a missing file; running out of entries after a first match
    // stays error_no_more_files.
    if (last_error() == error_no_more_files) set_last_error(ENOENT);
    return false;
}

bool FileFinder::next(FoundFile& found) {
    if (!search_) {
        set_last_error(error_no_more_files);
        return false;
    }
    for (;;) {
        // readdir answers null both at the end and on an error, and only an errno changed from
        // zero tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(search_->stream);
        if (!entry) {
            // Saved first, because closing the stream may change errno. The search is over either
            // way, so further calls answer error_no_more_files.
            int code = errno;
            close();
            set_last_error(code == 0 ? error_no_more_files : code);
            return false;
        }
        // Without flags the match is case-sensitive and "*" also takes names with a leading dot,
        // "." and ".." included.
        if (::fnmatch(search_->pattern.c_str(), entry->d_name, 0) != 0) continue;
        found.name = entry->d_name;
        found.link = entry->d_type == DT_LNK;
        // Some file systems do not fill in the entry's type. lstat then looks at the entry itself,
        // where stat would follow a link.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat own {};
            const std::string path = search_->directory + "/" + found.name;
            found.link = ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
        }
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // Follows links, so a link to a directory sets both link and directory; a dangling
            // link sets link alone.
            found.directory = is_directory(search_->directory + "/" + found.name);
        } else {
            found.directory = entry->d_type == DT_DIR;
        }
        return true;
    }
}

}  // namespace os
