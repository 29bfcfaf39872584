// The routine layer's implicit claim of one element through its database
// object, the claim the database's claim mode gives when an element is
// changed. Only primary elements carry claims: an element that is not primary
// is claimed through its primary owner, whose claim covers it.
#include <span>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/control_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_utils.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"

namespace krv {

int32_t MDBICL(std::span<const int32_t, 2> element, int32_t with_members) {
    int32_t dbno = 0;
    DFTONO(element, dbno);
    const DB_DB* database = bridges::checked_file(dbno);
    if (database == nullptr) return 0;
    const DB_Element own = bridges::element_of(element);
    std::vector<DB_Element> list{own};
    if (with_members != 0) {
        // The hierarchy's elements the user does not hold yet, and the
        // element itself when its claim is its owner's.
        list.clear();
        DB_Utils::expandList({own}, *ATT_USNCLH, list);
        bool primary = false;
        if (!own->getAtt(*ATT_PRIMTY, primary) || !primary) list.push_back(own);
    }
    if (list.empty()) return -1;
    DB_Utils::replace(list, DB_PredicateAttEqual<bool>(ATT_PRIMTY, false), *ATT_PRMOWN);
    if (database->claim(list, true)) return -1;
    // The element's own reason, where the file's message only gathers them.
    MR_Message error = database->returnError();
    std::vector<MR_Message> reasons;
    error.RetrieveEmbeddedMessages(reasons);
    bridges::bridge_message() = error.MessageNumber() == 0 && !reasons.empty() ? reasons.front() : error;
    return 0;
}

}  // namespace krv
