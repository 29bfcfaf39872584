// Stand-ins for the parts of the project layer not built yet.
// ---- Claims through the database objects -------------------------------------------
// Until the database object claims by itself: the kernel claims the element
// alone, and a refusal becomes the bridge message of the claim's reason.
#include <algorithm>
#include <array>

#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/value_errors.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_kernel_code_messages.h"
#include "database/project/sysdblib/session_slots.h"

namespace krv {
namespace {

constexpr int32_t kRefusedElements = 576;
constexpr int32_t kClaimedElsewhere = 558;

}  // namespace

int32_t MDBICL(std::span<const int32_t, 2> element, int32_t /*with_members*/) {
    int32_t dbno = 0;
    DFTONO(element, dbno);
    const DB_DB* database = bridges::checked_file(dbno);
    if (database == nullptr) return 0;
    DCLMEL(dbno, element, 1);
    int32_t code = db_last_error();
    if (code == 0) return -1;
    db_clear_error();
    int32_t holder = 0;
    if (code == kRefusedElements) {
        std::array<int32_t, 2> refused{};
        if (db_get_next_claim_error(refused, code, holder) == 0) code = kRefusedElements;
        db_clear_error();
    }
    MR_Message message = db_kernel_code_message(DB_KernelCodeTable::claim, code);
    message.Refno(1, element.data());
    if (code == kClaimedElsewhere) {
        std::array<char, 50> user{};
        int32_t length = 0;
        bool dead = false;
        WHOISC(holder, kWhoName, user, length, dead);
        message.Name(1, user.data(), std::clamp<int32_t>(length, 0, 50));
        message.Name(2, database->printName());
    } else {
        message.Name(1, database->printName());
    }
    bridges::bridge_message() = message;
    return 0;
}

}  // namespace krv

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
