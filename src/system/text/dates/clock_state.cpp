// The CLOCK command's state: timers restarted by CLKSET and read by CLKRED,
// carried across a module switch as nine words.
#include <cstdint>

#include "runtime/trace/routine_trace.h"
#include "system/process/process_timers.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

// This platform offers no count of file-system operations to the process, so
// the count stands still at 0.
int32_t current_io_count() { return 0; }

// A timer as four words: wall-clock seconds (unsigned, good to 2106),
// milliseconds and the processor time's low and high halves.
void timer_to_words(const TimerRecord& timer, std::span<int32_t, 4> words) {
    words[0] = static_cast<int32_t>(static_cast<uint32_t>(timer.seconds));
    words[1] = timer.milliseconds;
    words[2] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(timer.user_cpu)));
    words[3] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(timer.user_cpu) >> 32));
}

TimerRecord timer_from_words(std::span<const int32_t, 4> words) {
    TimerRecord timer{};
    timer.seconds = static_cast<int64_t>(static_cast<uint32_t>(words[0]));
    timer.milliseconds = words[1];
    timer.user_cpu = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(words[3])) << 32) |
                                          static_cast<uint32_t>(words[2]));
    return timer;
}

}  // namespace

ClockRecord& clock_state() {
    static ClockRecord record;
    return record;
}

void CLKSET(int32_t elapsed_flag, int32_t cpu_flag, int32_t count_flag) {
    const RoutineTrace<kLibrariesFlag> trace("clock/CLKSET");
    ClockRecord& clock = clock_state();
    if (elapsed_flag == 0) SYTIM0(clock.elapsed);
    if (cpu_flag == 0) SYTIM0(clock.cpu);
    if (count_flag == 0) clock.io_count = current_io_count();
}

void CLKRED(float& elapsed, float& cpu, float& count) {
    const RoutineTrace<kLibrariesFlag> trace("clock/CLKRED");
    const ClockRecord& clock = clock_state();
    elapsed = SYTIMF(clock.elapsed);
    SYCPUT(clock.cpu, cpu);
    count = static_cast<float>(current_io_count() - clock.io_count);
}

void CLKGET(std::span<int32_t, kClockWords> words) {
    const RoutineTrace<kLibrariesFlag> trace("clock/CLKGET");
    const ClockRecord& clock = clock_state();
    timer_to_words(clock.elapsed, words.subspan<0, 4>());
    timer_to_words(clock.cpu, words.subspan<4, 4>());
    words[8] = clock.io_count;
}

void CLKPUT(std::span<const int32_t, kClockWords> words) {
    const RoutineTrace<kLibrariesFlag> trace("clock/CLKPUT");
    ClockRecord& clock = clock_state();
    clock.elapsed = timer_from_words(words.subspan<0, 4>());
    clock.cpu = timer_from_words(words.subspan<4, 4>());
    clock.io_count = words[8];
}

}  // namespace krv
