// The actions of the connect command's graphs and of the head offset.
#include <array>

#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/reconnection.h"
#include "model/modelling/position/positioning_state.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;


// An operand that needs the mark: the marking step has reported when there
// is none.
bool marked() { return mrkcom().valid; }

// A non-zero status is raised as a message here, so a caller that gets false only has to abort.
bool identified(ConnectRef& element, int32_t& type) {
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) return true;
    MOLMES(status);
    return false;
}

}  // namespace

// Steps 3 and 4 apply the record that CONNS has filled, so they must run after the operands. The
// start step clears force, which keeps a force step of an earlier command from reaching this one.
void CONNE(int32_t& step) {
    const Trace trace("connect/CONNE");
    bool failed = false;
    switch (step) {
        case 2: connection_record().force = true; return;
        case 3: CONGOR(failed); break;
        case 4: CONDOR(failed); break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: return reconnection_step(step);
        default: connection_record().force = false; return;
    }
    // Only steps 3 and 4 get here; the other steps have returned.
    if (failed) LABORT();
}

// Each case returns once its operand is accepted, so leaving the switch means a refusal and the
// command is aborted. The explicit targets 2 to 4 are tested against what the source step left in
// the source operands, so that step must come first.
void CONNS(int32_t& step) {
    const Trace trace("connect/CONNS");
    bool failed = false;
    ConnectRef element{};
    int32_t type = 0;
    switch (step) {
        case 2:
            if (!marked()) break;
            CONPP2(failed);
            if (!failed) return;
            break;
        case 3:
            if (!identified(element, type)) break;
            CONPID(element, type, failed);
            if (!failed) return;
            break;
        case 4:
            CONPCE(failed);
            if (!failed) return;
            break;
        case 5:
            if (!marked()) break;
            CONTOP(failed);
            if (!failed) return;
            break;
        case 6:
            if (!identified(element, type)) break;
            CONTOE(element, type, failed);
            if (!failed) return;
            break;
        case 7:
            CONECT(failed);
            if (!failed) return;
            break;
        default:
            if (!marked()) break;
            CONPP1(failed);
            if (!failed) return;
            break;
    }
    LABORT();
}

void HOFFS(int32_t& step) {
    const Trace trace("connect/HOFFS");
    if (step != 2) return;
    float offset = 0.0F;
    // Without a value from the expression the earlier offset stays in force.
    if (!EXGERU(name_code("DIST"), offset)) return;
    // Zero is refused as well as negative values: 0.5 is stored, while 0 raises (61, 175) and
    // leaves the old offset.
    if (offset > 0.0F) {
        head_offset() = offset;
        return;
    }
    refuse_command(kModelModule, kOffsetNotPositive);
}

}  // namespace krv
