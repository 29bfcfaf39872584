// The bridges over a second project's database beside the current
// project's: another project's system, multi-location or comms database, or
// another location's system database, and back.
#include <string>

#include "database/objects/db_element.h"
#include "database/project/bridges/project_bridge_support.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_project.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using bridges::project_flag;

// One character from the low byte of each word.
std::string code_of_words(std::span<const int32_t, 3> project) {
    std::string code;
    for (const int32_t word : project) code += static_cast<char>(word & 0xFF);
    return code;
}

}  // namespace

void PGSBEG(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PGSBEG");
    DB_Project* current = DB_Project::instance();
    const std::string code = code_of_words(project);
    project_flag(ISPLZP(project) ? current->openSecondPlurionDB(code) : current->openSecondSystemDB(code), flag);
}

void PBEGIN(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PBEGIN");
    project_flag(DB_Project::instance()->openSecondSystemDB(code_of_words(project)), flag);
}

void QBEGIN(std::span<const int32_t, 3> project, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/QBEGIN");
    project_flag(DB_Project::instance()->openSecondCommsDB(code_of_words(project)), flag);
}

void RSBEGN(std::span<const int32_t, 2> location, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/RSBEGN");
    const DB_Element element(DB_Ref(location[0], location[1]));
    project_flag(DB_Project::instance()->openTemporarySystemLocation(element), flag);
}

void PBEND() {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/PBEND");
    DB_Project* current = DB_Project::instance();
    if (!current->closeSecondProject()) current->returnError().OutputError();
}

}  // namespace krv
