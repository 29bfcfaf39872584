// Actions on and off, and the old error words of the command line, which now
// only warn and hand their meaning on to the macro language's ONERROR.
#include <string_view>

#include "database/project/backbone/core_actions.h"
#include "language/macro/command_engine.h"
#include "module/krvact/action_gate.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kWarningModule = 41;
constexpr int32_t kActionsOff = 1;      // bit 0
constexpr int32_t kTopLevelMark = 2;    // bit 1
constexpr int32_t kWithNewLine = 1;

void warn_once(bool& warned, int32_t number) {
    if (warned) return;
    warned = true;
    PRMESN(kWarningModule, number);
}

// The line goes in front of the pending input, so the macro language's own
// handling acts on it next.
void hand_on(std::string_view line) { CIQUEU(line, kWithNewLine); }

}  // namespace

ActionModeRecord& action_mode_state() {
    static ActionModeRecord record;
    return record;
}

void ACTSET(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/ACTSET");
    ActionModeRecord& record = action_mode_state();
    switch (step) {
        case 1: {
            int32_t word = QACTFL() & ~kActionsOff;
            if (ZEKTOP()) word &= ~kTopLevelMark;
            if (trace_flag<kMacroEngineFlag>() != 0) word = 0;
            SACTFL(word);
            break;
        }
        case 2:
            SACTFL(QACTFL() | kActionsOff);
            break;
        case 3:
            warn_once(record.ignore_warned, 142);
            break;
        case 4:
            warn_once(record.continue_warned, 143);
            hand_on("ONERROR CONTINUE");
            break;
        case 6:
            warn_once(record.pause_warned, 144);
            hand_on("ONERROR PAUSE");
            break;
        case 7:
            warn_once(record.return_warned, 145);
            hand_on("ONERROR RETURN");
            break;
        default:
            break;
    }
}

}  // namespace krv
