// The waits of the PICK command: the prompt shown, the toolkit's event loop
// run nested until the cursor handler ends it after a pick or the user
// cancels the prompt, and the pick read back from the cursor records.
#include <array>
#include <functional>

#include "graphics/drawlist/pick/pick_command.h"
#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "platform/kandor/event_queue.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {
namespace {

using WaitTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kWaitModule = 61;
constexpr int32_t kPlinePrompt = 513;
constexpr int32_t kPpointPrompt = 524;
constexpr int32_t kElementPrompt = 510;
constexpr int32_t kNoCursorValue = 528;
constexpr int32_t kPickFailed = 100;
constexpr int32_t kPickStatusTaken = 14;
constexpr int32_t kPlineTypeCode = name_code("PLIN");

void copy_pick_line(std::array<float, 3>& position, std::array<float, 3>& direction) {
    const PickStateRecord& state = pick_state_record();
    position = state.position;
    direction = state.direction;
}

}  // namespace

bool waited_for_pick(int32_t prompt) {
    FUPALL();
    FGREYG(false);
    CPRMPT(kWaitModule, prompt);
    bool ran_out = false;
    // A command run while this wait goes on may wait for a pick of its own:
    // the hook of this wait comes back after it.
    std::function<void()> outer = kandor::kandor_wait_failure_hook();
    kandor::kandor_set_wait_failure_hook([&ran_out] { ran_out = true; });
    kandor::UISTRT();
    kandor::kandor_set_wait_failure_hook(std::move(outer));
    if (ran_out) {
        // Nobody is left to answer an error box either: the wait just ends.
        FHDCPR();
        return false;
    }
    if (FQUCPR()) return true;
    ERROR(kWaitModule, kNoCursorValue, true);
    return false;
}

void PKPLN(std::array<int32_t, 2>& element, std::array<int32_t, 2>& pline, std::array<float, 3>& position,
           std::array<float, 3>& direction, int32_t& status) {
    const WaitTrace trace("krv_pick/PKPLN");
    MRSHSH(1, kPlineTypeCode);
    if (!waited_for_pick(kPlinePrompt)) {
        status = kPickFailed;
        return;
    }
    FHDCPR();
    const CursorPickRecord& picked = cursor_pick_record();
    if (picked.element[0] == 0) {
        FWSBEL();
        status = kPickFailed;
        return;
    }
    if (status == kPickStatusTaken) status = 0;
    else if (status == 0) {
        pline = picked.pick_key;
        element = picked.element;
        copy_pick_line(position, direction);
    }
}

void PKPPT(std::array<int32_t, 2>& element, int32_t& number, std::array<float, 3>& position,
           std::array<float, 3>& direction, int32_t& status) {
    const WaitTrace trace("krv_pick/PKPPT");
    if (!waited_for_pick(kPpointPrompt)) {
        status = kPickFailed;
        return;
    }
    FHDCPR();
    const CursorPickRecord& picked = cursor_pick_record();
    GETNOP(number);
    if (picked.element[0] == 0 && number >= 0) {
        element = {};
    } else if (picked.element[0] > 0) {
        element = picked.element;
    } else {
        ERROR(kWaitModule, kNoCursorValue, true);
        status = kPickFailed;
        return;
    }
    copy_pick_line(position, direction);
}

void PKANY(std::array<int32_t, 2>& element, std::array<float, 3>& position, std::array<float, 3>& direction,
           int32_t& status) {
    const WaitTrace trace("krv_pick/PKANY");
    for (;;) {
        if (!waited_for_pick(kElementPrompt)) {
            status = kPickFailed;
            break;
        }
        const CursorPickRecord& picked = cursor_pick_record();
        if (picked.element[0] == 0) {
            FWSBEL();
            status = kPickFailed;
            break;
        }
        // A tube piece is no element to answer: the user picks again.
        if (picked.element[0] < 0) {
            FWSBEL();
            continue;
        }
        if (status == kPickStatusTaken) {
            status = 0;
        } else if (status == 0) {
            element = picked.element;
            copy_pick_line(position, direction);
        }
        break;
    }
    FHDCPR();
}

}  // namespace krv
