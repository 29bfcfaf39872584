/*
 * Turns the processor and wall time since a timer's start into float seconds, the function forms
 * wrapping routines that answer through a reference.
 */
#include "system/process/process_timers.h"

#include "platform/os/process.h"

namespace krv {

double cpu_seconds_between(int64_t start, int64_t now) {
    auto low = [](int64_t count) { return static_cast<double>(static_cast<uint32_t>(count)); };
    // Only the high half carries the sign. When the low half has wrapped, its difference is
    // negative and the high term makes up for it.
    auto high = [](int64_t count) { return static_cast<double>(static_cast<int32_t>(static_cast<uint64_t>(count) >> 32)); };
    return (low(now) - low(start)) * 1e-7 + (high(now) - high(start)) * 429.4967295;
}

void SYCPUT(const TimerRecord& timer, float& seconds) {
    seconds = static_cast<float>(cpu_seconds_between(timer.user_cpu, os::process_cpu_times().user));
}

float SYCPUF(const TimerRecord& timer) {
    float seconds = 0.0f;
    SYCPUT(timer, seconds);
    return seconds;
}

float SYTIMF(const TimerRecord& timer) {
    float seconds = 0.0f;
    SYTIMD(timer, seconds);
    return seconds;
}

}  // namespace krv
