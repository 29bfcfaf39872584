#pragma once
// A small recursive lock owned by one thread at a time. Waiting is a
// sleep-and-retry loop; there is no fairness among waiting threads.
// Implemented in db_critical_section.cpp.
#include <atomic>
#include <cstdint>

class DB_CriticalSection {
public:
    DB_CriticalSection() = default;
    // Copies the state as it stands; only meaningful for a free section.
    DB_CriticalSection(const DB_CriticalSection& other);
    DB_CriticalSection& operator=(const DB_CriticalSection& other);

    // Blocks until the calling thread owns the section; the owner's re-entry
    // only counts.
    void Enter();
    // Undoes one Enter of the owner; from any other thread, nothing.
    void Leave();
    // Takes the section if it is free or the caller's, without waiting.
    bool Try();

    // The one section that guards the element pool.
    static DB_CriticalSection& elementPool();

private:
    // One attempt to take a free section.
    bool SetLock(int32_t id);

    // Written by the owner only.
    int32_t recursion_count_ = 0;
    // The owner's thread id, 0 when free; changed only atomically.
    std::atomic<int32_t> owner_{0};
};
