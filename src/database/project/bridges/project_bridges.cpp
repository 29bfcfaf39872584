// The project bridges: the project opened, created, closed and finished, the
// multi-location database created, every database expunged and the schema
// files opened.
#include "database/project/bridges/project_bridges.h"

#include <string>

#include "database/objects/db_schema_manager.h"
#include "database/project/bridges/project_bridge_support.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_project.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kPlurionNotCreated = 494;

// The project code of a routine-layer field, without the blanks that pad it;
// a longer code is refused whole rather than cut to its first three.
std::string_view code_of_field(std::string_view project) { return trim_right(project); }

}  // namespace

void bridges::project_flag(bool done, int32_t& flag) {
    flag = done ? 0 : 1;
    if (!done) DB_Project::instance()->returnError().OutputError();
}

void PRJOPN(std::string_view project, int32_t& flag) {
    DB_Project* current = DB_Project::instance();
    bridges::project_flag(current->setName(code_of_field(project)) && current->open(), flag);
}

void PRJCRE(std::string_view project, int32_t& flag) {
    DB_Project* current = DB_Project::instance();
    bridges::project_flag(current->setName(code_of_field(project)) && current->create(), flag);
}

void PRJCLS() {
    DB_Project* current = DB_Project::instance();
    if (!current->close(true)) current->returnError().OutputError();
}

void PRJFIN() {
    DB_Project* current = DB_Project::instance();
    if (!current->finish()) current->returnError().OutputError();
}

void PLZCRE(int32_t& flag) {
    flag = DB_Project::instance()->createPlurionDB() ? 0 : kPlurionNotCreated;
}

int32_t XPGALL() {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/XPGALL");
    DB_Project* current = DB_Project::instance();
    if (current->expungeAllDbs()) return -1;
    system_bridge_message() = current->returnError();
    return 0;
}

void SCHOPN() {
    DB_DBSchemaMngr& schemas = DB_DBSchemaMngr::instance();
    if (!schemas.openAllSchemas()) schemas.returnError().OutputError();
}

}  // namespace krv
