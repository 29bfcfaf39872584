// The clock commands: restart or show the elapsed, processor and third
// clocks, print the date and time, and wait.
#include <array>

#include "database/project/backbone/core_actions.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/system_queries.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

constexpr int32_t kClockModule = 41;
constexpr int32_t kFirstClockMessage = 108;  // 108 to 110, one per clock
constexpr int32_t kClockCount = 3;

// Restarts the one clock (1 to 3) whose flag is 0.
void restart(int32_t clock) { CLKSET(clock == 1 ? 0 : 1, clock == 2 ? 0 : 1, clock == 3 ? 0 : 1); }

void show(const ClockActionRecord& record, int32_t clock) {
    const std::array<float, kClockCount> values = {record.elapsed, record.cpu, record.third};
    MRSREL(1, values[static_cast<std::size_t>(clock - 1)]);
    PRMESN(kClockModule, kFirstClockMessage + clock - 1);
}

void clock_step(const ClockActionRecord& record, int32_t clock) {
    if (record.mode == kClockModeReset) restart(clock);
    else if (record.mode == kClockModeShow) show(record, clock);
}

}  // namespace

ClockActionRecord& clock_action_state() {
    static ClockActionRecord record;
    return record;
}

void KLOK(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/KLOK");
    ClockActionRecord& record = clock_action_state();
    switch (step) {
        case 2:
            record.mode = kClockModeShow;
            CLKRED(record.elapsed, record.cpu, record.third);
            break;
        case 3:
        case 4:
        case 5:
            clock_step(record, step - 2);
            break;
        case 6:
            for (int32_t clock = 1; clock <= kClockCount; ++clock) clock_step(record, clock);
            break;
        case 7:
            DTMPRT();
            break;
        case 8:
            SYWAIT(TKVALR());
            break;
        default:
            record.mode = kClockModeReset;
            break;
    }
}

}  // namespace krv
