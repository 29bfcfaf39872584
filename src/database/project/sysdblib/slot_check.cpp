// Going to the session's slot, and ending a session whose slot an
// administrator has emptied: it can no longer write what it does anywhere,
// and the end must not give back a slot that may be another session's by
// now.
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_layout.h"
#include "module/finish_plug.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/error_exit.h"

namespace krv {

namespace {

// The slot is still this session's: readable, not unused, with a user.
bool slot_still_ours() {
    int32_t state = 0;
    DGETI(kSlotState, state);
    if (take_kernel_error() != 0) return false;
    ElementWords user{};
    DGETF(kSlotUser, user);
    if (take_kernel_error() != 0) return false;
    return state != kSlotUnused && !is_null_reference(user);
}

}  // namespace

void GOCOMM() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/GOCOMM");
    DGOTO(session_values().comms);
    if (db_last_error() != 0 || slot_still_ours()) return;
    OCTEXT("(43:22) User no longer defined in Comms Database");
    OCFLSH();
    OCTEXT("        Reenter MUVO or see System Administrator");
    OCFLSH();
    int32_t veto = 0;
    SCFINI(-1, veto);
    forget_lost_slot();
    SYFATL("User has been expunged");
}

void forget_lost_slot() {
    USERNO(0);
    COMCLR();
}

}  // namespace krv
