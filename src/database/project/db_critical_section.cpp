/*
 * Ownership rests on one atomic thread id, 0 meaning free, beside a plain recursion count that
 * only the owner touches. Enter and Try both count a re-entry first and otherwise go through
 * SetLock; Leave undoes one level and frees the section at the last.
 */
#include "database/project/db_critical_section.h"

#include "platform/os/clock.h"
#include "platform/os/threads.h"

namespace {

constexpr int kRetryMilliseconds = 50;

}  // namespace

DB_CriticalSection::DB_CriticalSection(const DB_CriticalSection& other)
    : recursion_count_(other.recursion_count_), owner_(other.owner_.load()) {}

DB_CriticalSection& DB_CriticalSection::operator=(const DB_CriticalSection& other) {
    if (this != &other) {
        recursion_count_ = other.recursion_count_;
        owner_.store(other.owner_.load());
    }
    return *this;
}

bool DB_CriticalSection::SetLock(int32_t id) {
    int32_t expected = 0;
    if (!owner_.compare_exchange_strong(expected, id, std::memory_order_acquire)) return false;
    recursion_count_ = 1;
    return true;
}

void DB_CriticalSection::Enter() {
    const int32_t id = os::current_thread_id();
    // A relaxed read is enough: only this thread ever stores its own id through SetLock, so a
    // match cannot be stale.
    if (owner_.load(std::memory_order_relaxed) == id) {
        ++recursion_count_;
        return;
    }
    while (!SetLock(id)) os::sleep_milliseconds(kRetryMilliseconds);
}

void DB_CriticalSection::Leave() {
    if (owner_.load(std::memory_order_relaxed) != os::current_thread_id()) return;
    if (recursion_count_ > 1) {
        --recursion_count_;
        return;
    }
    // The count is cleared before the release, since another thread may take the section and set
    // it to 1 right after.
    recursion_count_ = 0;
    owner_.exchange(0, std::memory_order_release);
}

bool DB_CriticalSection::Try() {
    const int32_t id = os::current_thread_id();
    if (owner_.load(std::memory_order_relaxed) == id) {
        ++recursion_count_;
        return true;
    }
    return SetLock(id);
}

DB_CriticalSection& DB_CriticalSection::elementPool() {
    // Nothing to tear down: handles may still go back to the pool while
    // the process ends.
    static DB_CriticalSection section;
    return section;
}
