// Opening a token's file and switching its access mode.
#include "system/files/token_modes.h"

#include <array>
#include <cerrno>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "system/files/file_locks.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// The steps of a switch, run in this order when their bit is in the action.
namespace step {
// An action is the sum of its steps: 7 is unlock_queue, close and open; 67 is close, open and
// truncate; 0 changes nothing on the handle. The values do not give the order, as 4 runs before 1.
constexpr int unlock_queue = 4;
constexpr int close = 1;
constexpr int open = 2;
constexpr int queue_lock = 8;
constexpr int rewind = 16;
constexpr int seek_end = 32;
constexpr int truncate = 64;
}  // namespace step

using ActionTable = std::array<std::array<int, 7>, 7>;  // [new mode][old mode]

// Rows and columns: CLOSED, READ, WRITE, MODIFY, APPEND, QSREAD, QXMODIFY.
constexpr ActionTable kLockedOrShared = {{
    {0, 1, 1, 1, 1, 5, 5},
    {2, 16, 3, 3, 3, 4, 7},
    {66, 67, 80, 0, 80, 0, 0},
    {2, 3, 0, 0, 0, 7, 4},
    {2, 3, 0, 0, 0, 0, 0},
    {10, 8, 0, 11, 0, 12, 15},
    {10, 11, 0, 8, 0, 15, 12},
}};

// On a FREE file READ and MODIFY change into each other with action 0, keeping the handle. This
// relies on access_for opening such a file for both reading and writing.
constexpr ActionTable kFreeOrQueued = {{
    {0, 1, 1, 1, 1, 5, 5},
    {2, 16, 3, 0, 3, 4, 4},
    {66, 67, 80, 0, 80, 0, 0},
    {2, 0, 0, 0, 0, 4, 4},
    {2, 3, 0, 0, 0, 0, 0},
    {10, 8, 0, 8, 0, 12, 12},
    {10, 8, 0, 8, 0, 12, 12},
}};

// Modes count from 1, so the tables' rows and columns must stay in the order of AccessMode.
std::size_t index_of(AccessMode mode) { return static_cast<std::size_t>(mode) - 1; }

// A SHARED file going from READ to MODIFY finds 3 and is closed and reopened; a FREE one finds 0.
int action_for(const FileTokenEntry& entry, AccessMode new_mode, AccessMode old_mode) {
    bool locked_or_shared = entry.concurrency == Concurrency::locked || entry.concurrency == Concurrency::shared;
    const ActionTable& table = locked_or_shared ? kLockedOrShared : kFreeOrQueued;
    return table[index_of(new_mode)][index_of(old_mode)];
}

bool text_or_words(const FileTokenEntry& entry) { return entry.type == FileType::st || entry.type == FileType::sb; }

os::Access access_for(const FileTokenEntry& entry, AccessMode mode) {
    // The mark comes before the mode: a read-only token is opened for reading even when a writing
    // mode is asked for.
    if (entry.marked(mark::read_only)) return os::Access::read;
    switch (mode) {
        case AccessMode::read:
            // A FREE file stays open for writing too, so that READ and MODIFY need no reopening.
            return entry.concurrency == Concurrency::free ? os::Access::read_write : os::Access::read;
        case AccessMode::qsread:
            // A SHARED file in QSREAD cannot be written through its handle, which is why its table
            // reopens it for QXMODIFY (15) where the other one only changes the queue lock (12).
            return entry.concurrency == Concurrency::shared ? os::Access::read : os::Access::read_write;
        case AccessMode::write:
        case AccessMode::append: return os::Access::write;
        default: return os::Access::read_write;
    }
}

bool open_step(int32_t token, AccessMode mode) {
    FileTokenEntry& entry = token_entry(token);
    // The file must exist by now: FHOPEN creates a new one before the first switch.
    os::Handle handle = os::open_file(token_name(token), access_for(entry, mode), os::Existence::open_existing);
    if (handle == os::invalid_handle) {
        FHSYSE();
        return false;
    }
    // Stored before the seek and the lock, so that when either fails FHMODE finds the handle and
    // closes it.
    entry.handle = handle;
    if (mode == AccessMode::append && os::seek(handle, 0, os::Whence::end) < 0) {
        FHSYSE();
        return false;
    }
    return !mode_lock_rule(entry, mode) || take_mode_lock(token, mode);
}

// False when the system reports a failed close: the handle is gone all the
// same, but data written before it may not have reached the disk.
bool close_handle(int32_t token) {
    FileTokenEntry& entry = token_entry(token);
    // A token without a handle counts as closed. A second call is therefore harmless, as when
    // close_step has failed and FHMODE cleans up after it.
    const bool closed = entry.handle < 0 || os::close_file(entry.handle);
    entry.handle = -1;
    return closed;
}

bool close_step(int32_t token, AccessMode old_mode) {
    FileTokenEntry& entry = token_entry(token);
    // The mode lock is released while the handle is still open. If that fails the handle is closed
    // all the same, and the close's own result is ignored.
    if (mode_lock_rule(entry, old_mode) && !release_mode_lock(token, old_mode)) {
        close_handle(token);
        return false;
    }
    if (close_handle(token)) return true;
    FHSYSE();
    return false;
}

bool positioned(int32_t token, int64_t offset, os::Whence whence) {
    if (os::seek(token_entry(token).handle, offset, whence) >= 0) return true;
    FHSYSE();
    return false;
}

// Runs the steps of one action and stops at the first that fails, leaving the clean-up to FHMODE.
// Locks of the old mode are given up on the old handle, and those of the new mode are taken on the
// handle that stays.
bool run_steps(int32_t token, int action, AccessMode new_mode, AccessMode old_mode) {
    FileTokenEntry& entry = token_entry(token);
    bool pipe = token_extras(token).pipe;
    if ((action & step::unlock_queue) && !release_queue_lock(token, old_mode)) return false;
    if ((action & step::close) && !close_step(token, old_mode)) return false;
    if ((action & step::open) && !open_step(token, new_mode)) return false;
    if ((action & step::queue_lock) && !take_queue_lock(token, new_mode)) return false;
    // A QXMODIFY writer shares the mode lock with others; in MODIFY it must
    // hold it alone, as a MODIFY writer that opened the file does.
    if (!(action & step::open) && old_mode == AccessMode::qxmodify && new_mode == AccessMode::modify &&
        mode_lock_rule(entry, new_mode) && !take_mode_lock(token, new_mode)) {
        return false;
    }
    // READ to READ is action 16, so asking for the same mode again takes a file back to its start,
    // except for DB files and pipes.
    if ((action & step::rewind) && entry.type != FileType::db && !pipe &&
        !positioned(token, 0, os::Whence::start)) {
        return false;
    }
    if ((action & step::seek_end) && !pipe && !positioned(token, 0, os::Whence::end)) return false;
    // Marked before the cut is tried, so the next flush decision counts it. WRITE to WRITE is 80:
    // the rewind above comes first, then the cut.
    if (action & step::truncate) token_extras(token).unflushed = true;
    if ((action & step::truncate) && !pipe && !os::set_end(entry.handle)) {
        FHSYSE();
        return false;
    }
    bool brief_check = (entry.concurrency == Concurrency::free &&
                        (new_mode == AccessMode::read || new_mode == AccessMode::modify)) ||
                       (entry.concurrency == Concurrency::shared && new_mode == AccessMode::read);
    // A mode entered on a handle already open is checked here even when the action is 0, as for a
    // FREE file going from MODIFY to READ. When the file is reopened this check is left out.
    if (!(action & step::open) && brief_check && !brief_lock_check(token)) return false;
    return true;
}

void fresh_buffer(int32_t token) {
    TransferBuffer& buffer = token_extras(token).buffer;
    // The old bytes stay in data; a fill of 0 is what marks the buffer empty.
    buffer.fill = 0;
    buffer.position = 0;
    buffer.present = true;
}

// Leaving a pipe's mode closes it; there is no other switch for a pipe.
bool switch_pipe(int32_t token, AccessMode mode) {
    FileTokenEntry& entry = token_entry(token);
    if (mode != AccessMode::closed) {
        FHSETS("MCD: PIPEs may not be FHSWITed under NT");
        return false;
    }
    // What is buffered must go out before the pipe end closes. A failed write still closes the
    // pipe and shows only in the result.
    bool ok = entry.mode == AccessMode::closed || write_out_buffer(token);
    token_extras(token).buffer = TransferBuffer{};
    token_extras(token).pipe_end.close();
    // The pipe end owns the handle and has closed it; the entry held just the number, so
    // close_handle is not used here.
    entry.handle = -1;
    entry.mode = AccessMode::closed;
    return ok;
}

}  // namespace

// Decides by the mode still set in the entry, so it must run before a switch changes that mode.
// With nothing to write it answers true.
bool write_out_buffer(int32_t token) {
    FileTokenEntry& entry = token_entry(token);
    TransferBuffer& buffer = token_extras(token).buffer;
    bool writing = entry.mode == AccessMode::write || entry.mode == AccessMode::append;
    if (!buffer.present || !writing || !text_or_words(entry) || buffer.fill <= 0) return true;
    int32_t count = buffer.fill;
    // Emptied before the write, so bytes of a failed write are not sent again by a later call. A
    // write shorter than count is a failure.
    buffer.fill = 0;
    auto bytes = std::as_bytes(std::span<const char>(buffer.data.data(), static_cast<std::size_t>(count)));
    return FHWRAW(token, bytes, count) == count;
}

namespace {
// One setting for all tokens, read at each switch.
bool flush_only_written = true;
}  // namespace

void set_flush_only_what_was_written(bool on) { flush_only_written = on; }
bool flush_only_what_was_written() { return flush_only_written; }

// Settles what the old mode left behind (buffered text or an unflushed DB file), runs the table's
// steps, and only then records the new mode. The old mode is needed until the end, for the buffer,
// the table and the locks.
bool FHMODE(int32_t token, AccessMode mode) {
    if (token_extras(token).pipe) return switch_pipe(token, mode);
    FileTokenEntry& entry = token_entry(token);
    FileTokenExtras& extras = token_extras(token);
    AccessMode old_mode = entry.mode;

    bool ok = true;
    if (text_or_words(entry)) {
        ok = write_out_buffer(token);
        // Dropped for reading too: text read ahead but not yet used is lost at each switch.
        extras.buffer = TransferBuffer{};
    } else if (entry.type == FileType::db && (old_mode == AccessMode::modify || old_mode == AccessMode::qxmodify) &&
               entry.handle >= 0 && (extras.unflushed || !flush_only_what_was_written()) &&
               !os::flush_file(entry.handle)) {
        FHSYSE();
        ok = false;
    } else if (entry.type == FileType::db && (old_mode == AccessMode::modify || old_mode == AccessMode::qxmodify)) {
        // Reached when the flush succeeded or was not needed. A DB file that was only read in
        // MODIFY has unflushed false, and with the setting on it leaves without a flush.
        extras.unflushed = false;
    }
    // A held record does not outlast a switch, not even one to the same mode.
    extras.held_record = 0;

    // No step runs when the old mode's data could not be written or flushed; the file is closed
    // instead.
    ok = ok && run_steps(token, action_for(entry, mode, old_mode), mode, old_mode);
    if (!ok) {
        close_handle(token);
        extras.buffer = TransferBuffer{};
        entry.mode = AccessMode::closed;
        return false;
    }
    if (mode != AccessMode::closed && text_or_words(entry)) fresh_buffer(token);
    entry.mode = mode;
    return true;
}

bool FHOPEN(int32_t token, Existence existence, AccessMode mode) {
    FileTokenEntry& entry = token_entry(token);
    FileTokenExtras& extras = token_extras(token);
    // Sets the table's column: from CLOSED, READ is action 2 (open), WRITE 66 (open and truncate)
    // and QSREAD 10 (open and queue lock).
    entry.mode = AccessMode::closed;
    if (extras.pipe) {
        if (mode != AccessMode::read && mode != AccessMode::write) {
            FHSETS("MCD: PIPE must be READ or WRITE under NT");
            return false;
        }
        if (entry.type == FileType::db) {
            FHSETS("MCD: PIPE must not be DB type under NT");
            return false;
        }
        if (existence == Existence::unknown) {
            FHSETS("MCD: PIPE must not be UNKNOWN under NT");
            return false;
        }
        std::string_view name = token_name(token).substr(kPipePrefix.size());
        auto direction = mode == AccessMode::read ? os::PipeDirection::inbound : os::PipeDirection::outbound;
        // A new pipe is created under the name; an old one must already be there to connect to.
        auto end = existence == Existence::new_file ? os::PipeEnd::create(name, direction)
                                                    : os::PipeEnd::connect(name, direction);
        if (!end) {
            FHSYSE();
            return false;
        }
        extras.pipe_end = std::move(*end);
        // A copy for the transfer calls; extras.pipe_end remains the owner and closes it.
        entry.handle = extras.pipe_end.handle();
        entry.mode = mode;
        fresh_buffer(token);
        return true;
    }

    std::string_view name = token_name(token);
    bool created = false;
    if (entry.permanence == Permanence::noname) {
        created = true;  // made by the system when the name was prepared
    } else {
        auto info = os::file_info(name);
        if (info && info->directory) {
            FHSETS("FWT");
            return false;
        }
        if (existence == Existence::old_file && !info) {
            FHSYSE();
            return false;
        }
        if (existence == Existence::new_file || (existence == Existence::unknown && !info)) {
            os::Handle handle = os::open_file(name, os::Access::write, os::Existence::create_new);
            if (handle != os::invalid_handle) {
                // Creating only makes the file exist. The handle is closed at once, and FHMODE
                // reopens the file with the access and locks of its mode.
                os::close_file(handle);
                // With unknown existence, EEXIST means that another process made the file after
                // the look above. It is then opened as an old one, and created stays false so that
                // it is not deleted below.
                created = true;
            } else if (existence == Existence::new_file || os::last_error() != EEXIST) {
                FHSYSE();
                return false;
            }
        }
    }
    // A file made here is flushed when it leaves MODIFY, written or not.
    extras.unflushed = created;
    if (FHMODE(token, mode)) return true;
    // FHMODE has already closed the handle. Only a file made for this token is removed; one that
    // existed before is left in place.
    if (created) os::delete_file(name);
    return false;
}

}  // namespace krv
