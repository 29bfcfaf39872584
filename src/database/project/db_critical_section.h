#pragma once
// A small recursive lock owned by one thread at a time. Waiting is a
// sleep-and-retry loop; there is no fairness among waiting threads. Taking
// and leaving are inline: the element pool takes the lock at every
// allocation and release.
// Implemented in db_critical_section.cpp.
#include <atomic>
#include <cstdint>

#include "platform/os/threads.h"

class DB_CriticalSection {
public:
    constexpr DB_CriticalSection() = default;
    // Copies the state as it stands; only meaningful for a free section.
    DB_CriticalSection(const DB_CriticalSection& other);
    DB_CriticalSection& operator=(const DB_CriticalSection& other);

    // Blocks until the calling thread owns the section; the owner's re-entry
    // only counts.
    void Enter() {
        const int32_t id = os::current_thread_id();
        if (owner_.load(std::memory_order_relaxed) == id) {
            ++recursion_count_;
        } else if (!SetLock(id)) {
            Wait(id);
        }
    }
    // Undoes one Enter of the owner; from any other thread, nothing.
    void Leave() {
        if (owner_.load(std::memory_order_relaxed) != os::current_thread_id()) return;
        if (recursion_count_ > 1) {
            --recursion_count_;
            return;
        }
        recursion_count_ = 0;
        // Nothing reads the old owner back: a release store frees the
        // section as an exchange would.
        owner_.store(0, std::memory_order_release);
    }
    // Takes the section if it is free or the caller's, without waiting.
    bool Try() {
        const int32_t id = os::current_thread_id();
        if (owner_.load(std::memory_order_relaxed) == id) {
            ++recursion_count_;
            return true;
        }
        return SetLock(id);
    }

    // The one section that guards the element pool.
    static DB_CriticalSection& elementPool() { return element_pool_; }

private:
    // One attempt to take a free section.
    bool SetLock(int32_t id) {
        int32_t expected = 0;
        if (!owner_.compare_exchange_strong(expected, id, std::memory_order_acquire)) return false;
        recursion_count_ = 1;
        return true;
    }
    // Retries after a pause until the section is taken.
    void Wait(int32_t id);

    static DB_CriticalSection element_pool_;

    // Written by the owner only.
    int32_t recursion_count_ = 0;
    // The owner's thread id, 0 when free; changed only atomically.
    std::atomic<int32_t> owner_{0};
};
