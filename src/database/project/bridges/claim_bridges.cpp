// The routine layer's claim of one element through its database object, the
// claim the database's claim mode gives when an element is changed.
#include <span>
#include <vector>

#include "database/kernel/interface/control_calls.h"
#include "database/objects/db_element.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"

namespace krv {

int32_t MDBICL(std::span<const int32_t, 2> element, int32_t /*with_members*/) {
    int32_t dbno = 0;
    DFTONO(element, dbno);
    const DB_DB* database = bridges::checked_file(dbno);
    if (database == nullptr) return 0;
    // The kernel's claim of an element covers the members that share it.
    if (database->claim({DB_Element(DB_Ref(element[0], element[1]))}, true)) return -1;
    // The element's own reason, where the file's message only gathers them.
    MR_Message error = database->returnError();
    std::vector<MR_Message> reasons;
    error.RetrieveEmbeddedMessages(reasons);
    bridges::bridge_message() = error.MessageNumber() == 0 && !reasons.empty() ? reasons.front() : error;
    return 0;
}

}  // namespace krv
