// MDB: choosing the MDB (and a stamp), setting it up on the session's slot
// and opening it; closing it after saving or quitting its work; QUIT.
#include <array>
#include <string>

#include "database/kernel/interface/error_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_open.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/mdbact/project_commands.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/stamps.h"
#include "module/current_element.h"
#include "module/module_end.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kAdministrationModule = 1;
constexpr std::size_t kLocationLength = 3;

bool project_open() {
    if (UQSETP()) return true;
    refuse_command(43, 251);
    return false;
}

// Under the administration module of a multi-location project, the MDB is
// changed only at the administering location.
bool at_administering_location() {
    if (UQRMOD() != kAdministrationModule || !ISPLZN()) return true;
    std::array<char, kLocationLength> current{};
    std::array<char, kLocationLength> administering{};
    ElementWords ignored{};
    CURLOC(current, ignored);
    ADMLOC(administering, ignored);
    if (current == administering) return true;
    MRSNCH(1, view_of(current), -1);
    refuse_command(1, 494);
    return false;
}

// The system database's world, then the world common to the MDB.
void to_mdb_world() {
    int32_t status = 0;
    GFWORL(kSystemDbType, status);
    GEWORL();
}

void close_mdb() {
    if (MDCLOS() == 0) MDBERR();
    to_mdb_world();
    IDCINI();
}

void save_and_close() {
    if (!project_open() || !at_administering_location()) return;
    if (!UQBATC() && SAVDB(0) == 0) {
        MDBERR();
        return LABORT();
    }
    close_mdb();
}

void quit_and_close() {
    if (!project_open()) return;
    if (UQRMOD() == kAdministrationModule) return refuse_command(1, 300);
    if (QUITDB(0) == 0) MDBERR();
    GEWORL();
    close_mdb();
}

// A new MDB command starts from nothing chosen.
void start_choice() { mdb_command_state() = MdbCommandRecord{}; }

void choose_mdb() {
    MdbCommandRecord& record = mdb_command_state();
    GOUSER();
    if (db_last_error() != 0) {
        db_clear_error();
        ERROR(43, 259, true);
        return CISKIP();
    }
    record.stamp = {};
    if (!CHMDB(record.mdb)) {
        record.mdb = {};
        LABORT();
    }
}

void choose_stamp() {
    const NameToken name;
    int32_t status = 0;
    STMPRF(name.text(), mdb_command_state().stamp, status);
    if (status == kStampFound) return;
    mdb_command_state().stamp = {};
    MRSNNM(1, name.words(), name.length());
    refuse_command(43, 64);
}

// Set-up and opening run on the line that ends the command (EXIT): nothing
// follows on it, and abandoning there would take the command line back to
// where that line began, inside the MDB command. A failure is reported and
// the command simply ends.
void set_up() {
    const MdbCommandRecord& record = mdb_command_state();
    if (is_null_reference(record.mdb)) return;
    SETMDB(record.mdb, record.stamp, record.read_only ? -1 : 0);
    to_mdb_world();
}

void open_mdb() {
    int32_t status = 0;
    SWMDB(status);
    switch (status) {
        case 0: IDCINI(); return;
        case 1: return ERROR(43, 251, true);
        case 2: ERROR(43, 42, false); return ERROR(43, 43, true);
        case 3: ERROR(41, 56, false); return ERROR(43, 43, true);
        case 4: return ERROR(43, 259, true);
        default: return;
    }
}

}  // namespace

MdbCommandRecord& mdb_command_state() {
    static MdbCommandRecord record;
    return record;
}

void SMDB(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("mdbact/SMDB");
    switch (step) {
        case 2: return save_and_close();
        case 3: mdb_command_state().read_only = true; return;
        case 4: return start_choice();
        case 5: return choose_mdb();
        case 6: return open_mdb();
        case 7: return MVTERM(-1, 0, 0, 0);
        case 8: return choose_stamp();
        case 9: return set_up();
        default: return quit_and_close();
    }
}

}  // namespace krv
