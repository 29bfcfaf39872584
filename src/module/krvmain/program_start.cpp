// A module started as a program of its own: registered as any module is,
// its options and entry macro taken from the argument vector, and a failure
// of the forms layer fatal.
#include <cstdint>

#include "database/project/files/db_module_table.h"
#include "language/macro/command_engine.h"
#include "module/krvmain/module_registration.h"
#include "module/krvmain/registration_steps.h"
#include "module/krvmain/start_options.h"
#include "module/logical_words.h"
#include "module/module_register.h"
#include "module/module_switch.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/error_exit.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/interaction_manager.h"

namespace krv {
namespace {

// Run through ZEKDO1 on a first entry only; a switched-to module takes its state from the
// communications file instead.
constexpr std::string_view kSelectCurrentMdb = "MDBSELECT NOUP";

}  // namespace

// The start routine runs after the services are registered and after the entry branch, so it can
// rely on both. The interaction manager starts only after it, and the version plugs are stored
// last.
void PRGSTA(std::string_view name, int32_t length, int32_t module, int32_t manager_logical, CiSyntaxEntry syntax,
            CiActionEntry action, ModuleStartRoutine start) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/PRGSTA");
    register_module_services(name, length, module, manager_logical, syntax, action);
    bool first_entry = false;
    bool options_given = false;
    STAOPT(first_entry, options_given);
    if (first_entry) {
        // Without options, or with module code 0, a first entry selects no MDB here.
        if (options_given && current_module_code() != 0) {
            ZEKDO1(kSelectCurrentMdb, static_cast<int32_t>(kSelectCurrentMdb.size()));
        }
    } else {
        int32_t read_status = 0;
        // The read has to come first: MVOPEN returns at once while comms_file_read() is false.
        RDCOMF(read_status);
        MVOPEN();
    }
    start();
    const int32_t graphics = QRYDEV() == kGraphicsDeviceType ? 1 : 0;
    // The mode is set before the manager starts, which is given the same value.
    SETMOD(graphics);
    int32_t manager_status = 0;
    start_interaction_manager(graphics, manager_logical, logical_word(first_entry), manager_status);
    if (manager_status == kManagerFormsFailed) {
        SETMOD(0);
        MRSNCH(1, "VOSKSYS", -1);
        ERROR(kStartModule, kFormsLayerFailed, true);
        SYFATL("Probable Error in .Xdefaults file");
    } else if (manager_status != 0) {
        // Unlike a forms failure, this one lets the program carry on as a terminal. The device
        // type changes too, because start_arguments() tests it before handing --graphics to the
        // next module.
        SETMOD(0);
        SETDEV(kTerminalDeviceType);
        ERROR(kStartModule, kWorkstationFailed, true);
    }
    store_version_plugs();
}

}  // namespace krv
