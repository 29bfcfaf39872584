// Stand-ins for the parts of the project layer not built yet.
// ---- Releases of element lists ---------------------------------------------------------
// Until the database object releases down the extract tree: the kernel's
// user release of the list, a refusal's reasons embedded in the file's
// message.
#include <vector>

#include "database/kernel/interface/claim_calls.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

bool DB_DB::release(const std::vector<DB_Element>& elements) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::release");
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    return claimTableStep([&] {
        return elements.empty() ? 1 : krv::db_release_element(number_, pairs, static_cast<int32_t>(elements.size()));
    });
}

// ---- Reference numbers from the remote daemon ----------------------------------------
// No remote daemon serves this platform: nothing is asked, and the creation
// that needed the numbers stays refused.
#include "database/project/plzdblib/multi_location.h"

namespace krv {

void GGTBKT() {}

}  // namespace krv
