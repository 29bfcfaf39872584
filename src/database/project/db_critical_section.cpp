#include "database/project/db_critical_section.h"

#include "platform/os/clock.h"

namespace {

constexpr int kRetryMilliseconds = 50;

}  // namespace

// Constant-initialised, with nothing to tear down: handles may still go back
// to the pool while the process ends.
constinit DB_CriticalSection DB_CriticalSection::element_pool_;

DB_CriticalSection::DB_CriticalSection(const DB_CriticalSection& other)
    : recursion_count_(other.recursion_count_), owner_(other.owner_.load()) {}

DB_CriticalSection& DB_CriticalSection::operator=(const DB_CriticalSection& other) {
    if (this != &other) {
        recursion_count_ = other.recursion_count_;
        owner_.store(other.owner_.load());
    }
    return *this;
}

void DB_CriticalSection::Wait(int32_t id) {
    do {
        os::sleep_milliseconds(kRetryMilliseconds);
    } while (!SetLock(id));
}
