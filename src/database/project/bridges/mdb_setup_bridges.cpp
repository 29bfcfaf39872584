// The session's MDB and current databases, recorded on its slot.
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/session/db_mdb_setup.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// 0, or the number of the set-up's refusal (never 0 for a refusal).
int32_t refusal(bool succeeded) {
    if (succeeded) return 0;
    const int32_t number = DB_MDBSetUp::instance()->returnError().MessageNumber();
    return number == 0 ? -1 : number;
}

void output_failure(bool succeeded) {
    if (!succeeded) DB_MDBSetUp::instance()->returnError().OutputError();
}

}  // namespace

void DEFEDB(std::span<const int32_t, 2> database, int32_t& number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DEFEDB");
    number = refusal(DB_MDBSetUp::instance()->deferDB(bridges::element_of(database)));
}

void CURRDB(std::span<const int32_t, 2> database, int32_t position, int32_t& number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CURRDB");
    number = refusal(DB_MDBSetUp::instance()->currentDB(bridges::element_of(database), position));
}

void SETMDB(std::span<const int32_t, 2> mdb, std::span<const int32_t, 2> stamp, int32_t force_read_only) {
    const MTR_Entry trace(kDatabaseAccessFlag, "SETMDB");
    output_failure(DB_MDBSetUp::instance()->set(bridges::element_of(mdb), bridges::element_of(stamp),
                                                (force_read_only & 1) != 0));
}

void UNSMDB() {
    const MTR_Entry trace(kDatabaseAccessFlag, "UNSMDB");
    output_failure(DB_MDBSetUp::instance()->unsetMDB());
}

void UPDMDB() {
    const MTR_Entry trace(kDatabaseAccessFlag, "UPDMDB");
    output_failure(DB_MDBSetUp::instance()->update());
}

}  // namespace krv
