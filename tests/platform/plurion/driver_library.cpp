/*
 * Opens the library, looks up its entry point and hands it a host table whose two timer functions
 * read the test's clock, so a test decides how much time the driver sees pass.
 */
#include "driver_library.h"

#include <chrono>
#include <cstring>

namespace plurion::testing {
namespace {

using Clock = std::chrono::steady_clock;

void start(void*, plz_timer* timer) {
    const auto now = Clock::now().time_since_epoch().count();
    // The timer is plain bytes to its holder, so the count goes in and out by memcpy, whatever
    // their alignment.
    std::memcpy(timer->bytes, &now, sizeof now);
}

float elapsed(void* context, const plz_timer* timer) {
    const TestClock& clock = *static_cast<const TestClock*>(context);
    if (!clock.real) return clock.seconds;
    Clock::rep began = 0;
    std::memcpy(&began, timer->bytes, sizeof began);
    return std::chrono::duration<float>(Clock::duration(Clock::now().time_since_epoch().count() - began)).count();
}

}  // namespace

DriverLibrary::DriverLibrary(const std::string& path) {
    if (!library_.open(path)) return;
    auto* entry = reinterpret_cast<plz_driver* (*)(const plz_host*)>(library_.find("plzdriFunctionality"));
    if (entry == nullptr) return;
    host_ = {&clock, start, elapsed};
    driver_ = entry(&host_);
}

}  // namespace plurion::testing
