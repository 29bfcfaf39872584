// The login bridges: the routine layer's user name and password handed to
// the user object, and the slot number of a session taken up again.
#include <string>

#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_user.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/passwords.h"

namespace krv {

int32_t USERGO(std::string_view name, int32_t name_length, std::string_view password, int32_t password_length,
               int32_t require_free) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/USERGO");
    const std::string user_name = bridges::text_of(name, name_length);
    std::string given = bridges::text_of(password, password_length);
    DB_User& user = *DB_User::instance();
    const bool logged_in = user.setUser(user_name, given, (require_free & 1) != 0);
    wipe_secret(given);
    if (!logged_in) system_bridge_message() = user.returnError();
    return logged_in ? -1 : 0;
}

bool system_bridge_refused_name() { return DB_User::isRefusedName(system_bridge_message()); }

void USERNO(int32_t slot) { DB_User::instance()->setUser(slot); }

}  // namespace krv
