// This module's two ways in: a first start behind the host's Initialise and
// a start after a module switch behind InitialiseViaCommsFile.
#include <algorithm>
#include <array>
#include <string>

#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/sysdblib/session_values.h"
#include "module/krvact/command_dispatch.h"
#include "module/krvmain/module_registration.h"
#include "module/krvmain/module_startup.h"
#include "module/krvmain/start_mode.h"
#include "module/logical_words.h"
#include "module/module_switch.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/banner.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/interaction_manager.h"

namespace krv {
namespace {

// Cuts the text to a length reported separately, held within the text's own size: "abc" with 10
// stays "abc", and with -1 it becomes empty. The result is a view, so the characters must outlive
// its use.
std::string_view first(std::string_view text, int32_t length) {
    return text.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
}

}  // namespace

// Batch, mode, console log and first-entry flag are all set before MODREG, which reads the flag to
// choose its steps. A failed registration returns before KRVCMP and KRVSTA, leaving the caller
// with the status.
void KRVINI(int32_t graphics, int32_t batch, int32_t no_console, std::string_view console_log,
            int32_t console_log_length, StatusPair& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVINI");
    if ((batch & 1) != 0) USBATC(true);
    // Masking turns the logical -1 into a plain 1.
    SETMOD(graphics & 1);
    if (console_log_length > 0) CONLOG(first(console_log, console_log_length));
    if ((no_console & 1) != 0) CONNOC();
    USFENT(true);
    MODREG(kModuleName, static_cast<int32_t>(kModuleName.size()), kModuleCode, kRoutineTrue, KRVSYN, KRVACT, graphics,
           status);
    if (!status.ok()) return;
    KRVCMP();
    KRVSTA();
}

void KRVINS(int32_t graphics, int32_t module, std::string_view name, int32_t name_length, StatusPair& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVINS");
    // With the flag false, MODREG leaves out the entry log, the message of the day and the
    // graphics start of the manager.
    USFENT(false);
    SETMOD(graphics & 1);
    MODREG(name, name_length, module, kRoutineTrue, KRVSYN, KRVACT, graphics, status);
    if (!status.ok()) return;
    COMINI(kRoutineTrue, status);
    if (!status.ok()) return;
    KRVCMP();
    KRVSTA();
}

void MODCFR(int32_t manager_logical, StatusPair& status) { COMINI(manager_logical, status); }

// Starts the manager after RDCOMF, since the mode asked of QRYMOD may have been restored from that
// file and differ from the one KRVINS set.
void COMINI(int32_t manager_logical, StatusPair& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/COMINI");
    status = {};
    int32_t read_status = 0;
    RDCOMF(read_status);
    std::array<char, kProductNameLength> product{};
    int32_t length = 0;
    UQPRNM(product, length);
    int32_t manager_status = 0;
    UNINIT(first(std::string_view(product.data(), product.size()), length), QRYMOD() & 1, manager_logical, 0,
           "%MUVOEXE%", manager_status);
    if (manager_status == kManagerFormsFailed) {
        // Both failure branches put the mode back to 0 before MVOPEN, so what follows no longer
        // takes the session for a graphics one.
        SETMOD(0);
        MRSNCH(1, "VOSKSYS", -1);
        status = {kStartModule, kFormsLayerFailed};
    } else if (manager_status != 0) {
        SETMOD(0);
        SETDEV(kTerminalDeviceType);
        status = {kStartModule, kWorkstationFailed};
    }
    // Reached after a failed manager start too; the failure stays in status, and KRVINS then stops
    // before the start-up proper.
    MVOPEN();
}

}  // namespace krv
