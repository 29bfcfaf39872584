// Leaving the module: its end (MVTERM, MVFIN), the finish plugs, the switch
// to the next module (MUVO, FIRES) and the reopening after it (MVOPEN,
// MODMAC).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/files/db_module_table.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/mdblib/mdb_open.h"
#include "database/project/session/db_mdb.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/mdbact/project_commands.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "module/finish_plug.h"
#include "module/krvmain/module_registration.h"
#include "module/dll_finish.h"
#include "module/font_index.h"
#include "module/font_setup.h"
#include "module/module_end.h"
#include "module/module_switch.h"
#include "module/scmechanism/plug_table.h"
#include "platform/os/files.h"
#include "platform/os/pipes.h"
#include "platform/os/process.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"
#include "system/process/process_exit.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kModuleReference = name_code("MODF");
constexpr int32_t kSwitchFlag = name_code("MODSW");
constexpr int32_t kStartFile = name_code("RFILE");
constexpr int32_t kFileName = name_code("FILNM");
constexpr int32_t kFileKind = name_code("FILKND");
constexpr int32_t kStartMacroKind = 20;

constexpr int32_t kAccessLevel = name_code("ACCLEV");

// The access level of a module or user element; false (the error cleared)
// when the element or its level cannot be read.
bool access_level(const ElementWords& element, int32_t& level) {
    if (is_null_reference(element) || !reach(element)) return false;
    level = 0;
    DGETI(kAccessLevel, level);
    return take_kernel_error() == 0;
}

bool no_module(int32_t code) { return code == 0 || code == 1 || code == 36; }

std::map<int32_t, std::string>& module_programs() {
    static std::map<int32_t, std::string> programs;
    return programs;
}

// The arguments of the next module's program: the communications file, the
// descriptor it reports on, and graphics mode as this module runs it.
std::vector<std::string> start_arguments(std::string_view executable, int32_t target, int handed) {
    std::vector<std::string> arguments{std::string(executable), "--switch", written_comms_file(), "--switch-signal",
                                       std::to_string(handed), "--module", std::to_string(target)};
    if (QRYDEV() == kGraphicsDeviceType) arguments.emplace_back("--graphics");
    return arguments;
}

// Waits for the started program's line on the pipe; false when the pipe
// ends first (the program failed to start or stopped before reading).
bool heard_started(int read_end) {
    std::string heard;
    std::array<char, 16> bytes{};
    for (;;) {
        const std::int64_t count = os::read_file(read_end, bytes.data(), bytes.size());
        if (count <= 0) return false;
        heard.append(bytes.data(), static_cast<std::size_t>(count));
        if (heard.find('\n') != std::string::npos) return heard == kSwitchStarted;
    }
}

// Step 11 of the switch: what this process leaves behind closes, but the
// session's slot stays the next module's.
void leave_for_next_module() {
    PRJCLS();
    MRCLOS();
}

}  // namespace

void register_module_program(int32_t code, std::string_view program) { module_programs()[code] = program; }

void register_own_program(std::string_view program) { register_module_program(kModuleCode, program); }

std::string module_program(int32_t code) {
    const auto found = module_programs().find(code);
    return found == module_programs().end() ? std::string() : found->second;
}

void SCFINI(int32_t not_save, int32_t& veto) {
    veto = 0;
    bool found = false;
    PlugValue value{};
    GTPLUG(kFinishPlug, found, value);
    if (!found) return;
    if (FinishPlugRoutine routine = plug_routine<void(int32_t, int32_t&)>(value)) routine(not_save, veto);
}

void SCFINF(int32_t not_save) {
    bool found = false;
    PlugValue value{};
    GTPLUG(kForcedFinishPlug, found, value);
    if (!found) return;
    if (ForcedFinishPlugRoutine routine = plug_routine<void(int32_t)>(value)) routine(not_save);
}

void MVTERM(int32_t finish, int32_t save, int32_t forced, int32_t module) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/MVTERM");
    const bool ending = (finish & 1) != 0;
    const bool saving = (save & 1) != 0;
    const bool forcing = (forced & 1) != 0;
    const int32_t current = current_module_code();
    if (no_module(current) && !saving && !forcing) {
        PRMESS(1, 300);
        return;
    }
    const int32_t target = module < 0 ? -module : module;
    const int32_t flag = module < 0 ? -1 : 0;
    if (!ending && !no_module(target) && !no_module(current)) {
        int32_t count = 0;
        DCOUNT(count);
        if (count <= 0) {
            PRMESS(42, 77);
            return;
        }
    }
    DLL_Finish::invokeFinish();
    if (saving) {
        if (SAVDB(0) == 0) {
            MDBERR();
            if (QUITDB(0) == 0) MDBERR();
        }
    } else if (QUITDB(0) == 0) {
        MDBERR();
    }
    DB_MDB* mdb = DB_MDB::instance();
    if (!mdb->closeMDB()) mdb->returnError().OutputError();
    int32_t veto = 0;
    if (forcing) {
        SCFINF(saving ? 0 : -1);
    } else {
        SCFINI(saving ? 0 : -1, veto);
    }
    if ((QRYMOD() & kGraphicsMode) != 0) FWSEND();
    if (veto != 0) return;
    if (ending) return MVFIN();
    MUVO(target, flag);
    // The switch did not start the module: the module table's code 0, as the
    // family's modules do after a failed switch.
    if (target != 0) MUVO(0, 0);
}

void MUVO(int32_t target, int32_t flag) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/MUVO");
    int32_t error = 0;
    ElementWords module{};
    int32_t module_level = 0;
    bool defined = true;
    {
        const KeptPosition kept;
        module = module_from_status_world(target, error);
        if (error == 0 && !is_null_reference(module)) defined = access_level(module, module_level);
    }
    if (error != 0 || is_null_reference(module)) {
        PRMESS(43, 3);
        return;
    }
    // The program is the one the host registered for the code; a module
    // element whose level cannot be read is the badly defined module.
    if (!defined) {
        OCTEXT("(43:23) Module is incorrectly defined in OSTREL");
        OCFLSH();
        return;
    }
    const std::string executable = module_program(target);
    if (executable.empty() || !os::exists(executable)) {
        const std::string name = executable.empty() ? DB_ModuleTable::instance().find(target)->name() : executable;
        OCTEXT("(43:24) Module executable " + name);
        OCFLSH();
        OCTEXT("        does not exist. Check OSTREL entry");
        OCFLSH();
        return;
    }
    int32_t user_level = 0;
    bool user_read = false;
    {
        const KeptPosition kept;
        user_read = access_level(session_values().user, user_level);
    }
    if (!user_read) {
        OCTEXT("(43:22) User no longer defined in System Database");
        OCFLSH();
        OCTEXT("        Reenter MUVO or see System Administrator");
        OCFLSH();
        SYFATL("User has been deleted");
        return;
    }
    if (user_level < module_level) {
        PRMESS(43, 8);
        return;
    }
    {
        const KeptPosition kept;
        // The slot keeps the module it moves to and the switch flag.
        if (DBMODE(kCommsDatabase, "SHARE", "MUVO - changing module") && go_to_slot(session_values().slot)) {
            DPUTF(kModuleReference, module);
            take_kernel_error();
            DPUTL(kSwitchFlag, flag);
            take_kernel_error();
        }
        DBMODE(kCommsDatabase, "READ", "MUVO - changing module");
    }
    OCPUSH();
    OCSEL("DEBUG");
    RDMAIL();
    OCPOP();
    OCSEL("MESSAGE");
    WRCOMF(target);
    int32_t done = 0;
    FIRES(executable, target, done);
    if (done == 0) SYFATL("Illegal return from Module Switch");
}

void FIRES(std::string_view executable, int32_t target, int32_t& done) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/FIRES");
    done = 1;
    if (SYLOGQ("MODSW")) SYLOGW("Switching to " + std::string(executable));
    const std::optional<os::AnonymousPipe> pipe = os::create_anonymous_pipe();
    // What the console read ahead of the standard input is the next module's,
    // and so is a terminal, in its own settings.
    console_give_back_input();
    CONECH();
    os::flush_streams();
    constexpr int kHanded = 3;
    const int pid = pipe ? os::spawn_handing(start_arguments(executable, target, kHanded), {pipe->write_end, kHanded})
                         : -1;
    if (pipe) os::close_file(pipe->write_end);
    const bool started = pid > 0 && heard_started(pipe->read_end);
    if (pipe) os::close_file(pipe->read_end);
    if (!started) {
        if (pid > 0) os::wait_process(pid);
        os::delete_file(written_comms_file());
        OCTEXT("(43:24) Module executable " + std::string(executable));
        OCFLSH();
        OCTEXT("        could not be started");
        OCFLSH();
        return;
    }
    if (!os::raise_priority()) OCTEXT("Couldn't boost priority");
    // The shell waits for this process, and takes its terminal back when this
    // one ends: it ends once the next module has.
    if (os::standard_input_is_terminal()) sy_wait_for_successor(pid);
    leave_for_next_module();
    done = 0;
    MVFIN();
}

void MVFIN() {
    if (UQSETP()) {
        OCPUSH();
        OCSEL("DEBUG");
        RDMAIL();
        OCPOP();
        if (UQBATC()) FREMDB();
    }
    // The fatal exit finishes the project, which gives the slot back.
    SYFATL("OK");
}

void MODMAC() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/MODMAC");
    std::string macro;
    {
        const KeptPosition kept;
        if (reach(session_values().module)) {
            walk_members([&] {
                if (current_type() != kStartFile || current_integer(kFileKind) != kStartMacroKind) return true;
                macro = current_long_text(kFileName);
                return false;
            });
        }
        take_kernel_error();
    }
    if (!macro.empty()) {
        const std::string command = "$M " + macro;
        ZEKDO1(command, static_cast<int32_t>(command.size()));
    }
}

void MVOPEN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/MVOPEN");
    if (!comms_file_read()) return;
    // A module left without a project hands none on.
    if (!UQSETP()) return;
    PRJINI();
    if (!take_over_slot()) {
        PRMESS(43, 22);
        return;
    }
    FONINI();
    bool fonts_defined = true;
    FNTINX(fonts_defined);
    MODMAC();
    int32_t status = 0;
    MDOPEN(status);
    if (status != 0) {
        PRMESS(41, status);
        return MVTERM(0, 0, 0, 0);
    }
    IDCINI();
}

}  // namespace krv
