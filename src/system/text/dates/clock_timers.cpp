// The local time and interval timers.
#include "system/text/dates/clock_timers.h"

#include "platform/os/clock.h"
#include "platform/os/process.h"

namespace krv {

void SYTIME(TimeRecord& time) {
    os::LocalTime now = os::local_time();
    time = TimeRecord{now.year - 1900, now.month,  now.day,    now.weekday,
                      now.hour,        now.minute, now.second, now.millisecond};
}

void SYTIM0(TimerRecord& timer) {
    os::WallClock now = os::wall_clock();
    timer.seconds = now.seconds;
    timer.milliseconds = now.milliseconds;
    timer.user_cpu = os::process_cpu_times().user;
}

void SYTIMD(const TimerRecord& timer, float& seconds) {
    os::WallClock now = os::wall_clock();
    double elapsed = static_cast<double>(now.seconds - timer.seconds) +
                     static_cast<double>(now.milliseconds - timer.milliseconds) / 1000.0;
    seconds = static_cast<float>(elapsed);
}

}  // namespace krv
