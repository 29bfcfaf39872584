/*
 * Supplies wall time, local time and sleeps. A moment from test_clock replaces the system clock
 * for wall_clock and local_time, but sleep_milliseconds still waits in real time.
 */
#include "platform/os/clock.h"

#include <cerrno>
#include <ctime>

#include "platform/os/test_clock.h"

namespace os {

WallClock wall_clock() {
    if (const TestClock* fixed = test_clock()) return fixed->moment;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return {static_cast<int64_t>(now.tv_sec), static_cast<int32_t>(now.tv_nsec / 1'000'000)};
}

LocalTime local_time_of(const WallClock& moment) {
    std::time_t seconds = static_cast<std::time_t>(moment.seconds);
    std::tm parts{};
    ::localtime_r(&seconds, &parts);
    // tm counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec,  moment.milliseconds};
}

LocalTime local_time() { return local_time_of(wall_clock()); }

void sleep_milliseconds(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    timespec left{static_cast<std::time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1'000'000};
    // An interrupted nanosleep stores the remainder in left, so the next round sleeps only that.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace os
