// The bridges over a second project's database beside the current
// project's: another project's system, multi-location or comms database, or
// another location's system database, and back.
#include <string>

#include "database/objects/db_element.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_project.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// One character from the low byte of each word.
std::string code_of(std::span<const int32_t, 3> project) {
    std::string code;
    for (const int32_t word : project) code += static_cast<char>(word & 0xFF);
    return code;
}

void flag_of(bool done, int32_t& flag) {
    flag = done ? 0 : 1;
    if (!done) DB_Project::instance()->returnError().OutputError();
}

}  // namespace

void PGSBEG(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PGSBEG");
    DB_Project* current = DB_Project::instance();
    const std::string code = code_of(project);
    flag_of(ISPLZP(project) ? current->openSecondPlurionDB(code) : current->openSecondSystemDB(code), flag);
}

void PBEGIN(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PBEGIN");
    flag_of(DB_Project::instance()->openSecondSystemDB(code_of(project)), flag);
}

void QBEGIN(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/QBEGIN");
    flag_of(DB_Project::instance()->openSecondCommsDB(code_of(project)), flag);
}

void RSBEGN(std::span<const int32_t, 2> location, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/RSBEGN");
    flag_of(DB_Project::instance()->openTemporarySystemLocation(DB_Element(DB_Ref(location[0], location[1]))), flag);
}

void PBEND() {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PBEND");
    DB_Project* current = DB_Project::instance();
    if (!current->closeSecondProject()) current->returnError().OutputError();
}

}  // namespace krv
