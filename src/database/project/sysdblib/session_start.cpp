// The session values at module start, project open and module switch:
// SYSINE, SYSINI, STRUNF, PRJINI, USRNUM, USRMOD and COMCLR.
#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/interface/control_calls.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/files/db_module_table.h"
#include "database/project/session/db_system.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "platform/os/host.h"
#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"

namespace krv {
namespace {

constexpr int32_t kModuleList = name_code("RFWL");
constexpr int32_t kModuleNumber = name_code("SMNO");
constexpr int kSystemModule = 43;
constexpr int kModuleUnreachable = 472;

// Hands over the slot reference and number as they stand at the call, so it has to come after the
// values have been changed.
void tell_dead_user_recorder() {
    const SessionValues& values = session_values();
    SYDEAI(values.comms, values.slot);
}

}  // namespace

// The error is first that of going to the status world, then the result of the walk. A list that
// lacks the number has its kernel error taken inside the walk, so it neither ends the search nor
// reaches the caller.
ElementWords module_from_status_world(int32_t module_number, int32_t& error) {
    GOSTAT();
    error = take_kernel_error();
    if (error != 0) return {};
    ElementWords module{};
    error = walk_members([&] {
        if (current_type() != kModuleList) return true;
        DFINDI(kSlotFromStart, kModuleNumber, module_number, module_number);
        if (take_kernel_error() != 0) return true;
        module = current_element();
        DRETUR();
        // False ends the walk, so the first list holding the number decides.
        return false;
    });
    return module;
}

// Leaves the module, its number and the batch flag alone. The recorder is told last and so
// receives the null reference and slot 0.
void COMCLR() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/COMCLR");
    SessionValues& values = session_values();
    values.comms = {};
    values.user = {};
    values.slot = 0;
    tell_dead_user_recorder();
}

// Start without a slot: the module number comes from the running module and the user is set
// read-only. The module reference stays null, as STRUNF is not called here.
void SYSINE() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/SYSINE");
    SessionValues& values = session_values();
    values.module = {};
    values.comms = {};
    values.user = {};
    values.slot = 0;
    values.module_number = current_module_code();
    USRONL(true);
}

// Needs the slot number and module number stored beforehand, as USRNUM and USRMOD do. Slot 0 or a
// slot that cannot be reached leaves the user null and read-only.
void SYSINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/SYSINI");
    SessionValues& values = session_values();
    bool read_only = true;
    values.comms = {};
    values.user = {};
    {
        // The block ends the kept position before STRUNF starts its own search.
        const KeptPosition kept;
        if (values.slot != 0 && go_to_slot(values.slot)) {
            values.comms = current_element();
            values.user = read_reference(kSlotUser);
            read_only = current_logical(kSlotReadOnly);
        }
    }
    USRONL(read_only);
    tell_dead_user_recorder();
    STRUNF();
}

// Asks DB_System for the module first and searches the status world by module number only when
// that gives none.
void STRUNF() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/STRUNF");
    SessionValues& values = session_values();
    const DB_Element module = DB_System::instance()->getModule();
    if (module.isOK()) {
        module->mrbRefno(values.module);
        return;
    }
    int32_t error = 0;
    {
        const KeptPosition kept;
        values.module = module_from_status_world(values.module_number, error);
    }
    if (is_null_reference(values.module)) {
        // Every project's system database holds the element of each module:
        // its loss is damage, said with its number before the fatal end.
        MR_Message damaged(kSystemModule, kModuleUnreachable);
        damaged.Int(1, values.module_number);
        // A walk that ends without a match can leave error 0 with a null reference; the message
        // then carries the consistency error instead of 0.
        damaged.Int(2, error != 0 ? error : kDbConsistencyError);
        console_output_line("(" + std::to_string(kSystemModule) + "," + std::to_string(kModuleUnreachable) + ") " +
                            damaged.Format());
        SYFATL("KERROR " + std::to_string(error) + " while getting to module " + std::to_string(values.module_number));
    }
}

// The stored slot number goes to the kernel before the project is opened, so USRNUM has to have
// run by then.
void PRJINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/PRJINI");
    USERNO(session_values().slot);
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string code;
    // Each word carries one character in its low byte: 65, 66, 67 give "ABC".
    for (int32_t letter : project) code += static_cast<char>(letter & 0xFF);
    int32_t flag = 0;
    PRJOPN(code, flag);
}

// Stores the number only; the slot's reference stays as it was until SYSINI looks it up from this
// number.
void USRNUM(int32_t slot) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/USRNUM");
    session_values().slot = slot;
    DSTUSR(os::login_name(), slot);
}

// The module reference still names the earlier module until STRUNF runs.
void USRMOD(int32_t module) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/USRMOD");
    session_values().module_number = module;
}

}  // namespace krv
