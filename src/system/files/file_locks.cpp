// The lock protocol between processes: one-byte locks at fixed offsets beyond
// any file data. The mode lock keeps a LOCKED file to one process (readers
// share it) and a SHARED database to one MODIFY writer, who holds it for a
// whole session: a request that meets it fails at once, since waiting could
// last as long. QXMODIFY writers of a SHARED database hold the mode lock
// shared, so they and a MODIFY writer refuse each other while QXMODIFY
// writers meet at the queue lock. The queue lock, entered through the
// turnstile, gives QSREAD readers shared and a QXMODIFY writer exclusive use
// in fair order: requests wait there, and a waiting writer holds the
// turnstile, so new readers queue behind it instead of overtaking.
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/os/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "system/files/file_locks.h"
#include "system/files/file_tokens.h"
#include "system/files/file_trace.h"

namespace krv {
namespace {

void trace_lock_step(std::string_view step, os::LockKind kind, int32_t token, int64_t offset) {
    bool active = file_tracing("FHLOCK") || file_tracing("FHUNLK");
    if (!active) return;
    FileTraceLine(true)
        .text(step)
        .text(", ")
        .text(kind == os::LockKind::exclusive ? "Write, " : "Read, ")
        .text("token ")
        .number(token)
        .text(", Start ")
        .number(offset)
        .text(", Length ")
        .number(1);
}

bool take(int32_t token, std::string_view step, int64_t offset, os::LockKind kind, os::LockWait wait) {
    trace_lock_step(step, kind, token, offset);
    if (os::lock_range(token_entry(token).handle, offset, 1, kind, wait)) return true;
    FHSYSE();
    return false;
}

bool release(int32_t token, std::string_view step, int64_t offset, os::LockKind kind) {
    trace_lock_step(step, kind, token, offset);
    if (os::unlock_range(token_entry(token).handle, offset, 1)) return true;
    FHSYSE();
    return false;
}

// A waiting request should only come back once granted; should the system
// still answer with a conflict, ask again after a pause that doubles from
// 500 ms to 4 s and stays there.
bool take_waiting(int32_t token, std::string_view step, int64_t offset, os::LockKind kind) {
    int64_t pause = 500;
    for (;;) {
        trace_lock_step(step, kind, token, offset);
        if (os::lock_range(token_entry(token).handle, offset, 1, kind, os::LockWait::wait)) return true;
        if (os::last_error() != os::error_lock_violation && os::last_error() != EDEADLK) {
            FHSYSE();
            return false;
        }
        os::sleep_milliseconds(pause);
        pause = std::min<int64_t>(pause * 2, 4000);
    }
}

os::LockKind mode_lock_kind(AccessMode mode) {
    return mode == AccessMode::read || mode == AccessMode::qxmodify ? os::LockKind::shared : os::LockKind::exclusive;
}

os::LockKind queue_lock_kind(AccessMode mode) {
    return mode == AccessMode::qsread ? os::LockKind::shared : os::LockKind::exclusive;
}

}  // namespace

bool mode_lock_rule(const FileTokenEntry& entry, AccessMode mode) {
    if (mode == AccessMode::closed) return false;
    if (entry.concurrency == Concurrency::locked) return entry.marked(mark::explicit_concurrency);
    return entry.concurrency == Concurrency::shared &&
           (mode == AccessMode::modify || mode == AccessMode::qxmodify);
}

bool take_mode_lock(int32_t token, AccessMode mode) {
    return take(token, "FHLOCK (LOCK R/W, SHAR W)", kModeByte, mode_lock_kind(mode), os::LockWait::fail_at_once);
}

bool release_mode_lock(int32_t token, AccessMode mode) {
    return release(token, "FHUNLK (LOCK R/W, SHAR W)", kModeByte, mode_lock_kind(mode));
}

bool take_queue_lock(int32_t token, AccessMode mode) {
    os::LockKind kind = queue_lock_kind(mode);
    return take_waiting(token, "FHLOCK (Blocking) First", kTurnstileByte, kind) &&
           take_waiting(token, "FHLOCK (Blocking) Second", kQueueByte, kind) &&
           release(token, "FHUNLK First", kTurnstileByte, kind);
}

bool release_queue_lock(int32_t token, AccessMode mode) {
    return release(token, "FHUNLK (QXMO or QSRE)", kQueueByte, queue_lock_kind(mode));
}

bool brief_lock_check(int32_t token) {
    return take(token, "FHLOCK (BRIEF)", kBriefByte, os::LockKind::shared, os::LockWait::fail_at_once) &&
           release(token, "FHUNLK (BRIEF)", kBriefByte, os::LockKind::shared);
}

}  // namespace krv
