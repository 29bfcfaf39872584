// The kernel's creation with its supply of reference numbers: a database
// whose bucket of numbers is used up takes a free bucket from the database
// that supplies them, unless its numbers belong to another location.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kBucketUsedUp = 601;
constexpr int32_t kNoFreeBucket = 504;
// The database element's extract number and its reference to the database
// whose buckets it takes.
constexpr int32_t kExtractAttribute = name_code("EXTNO");
constexpr int32_t kBucketSupplier = name_code("BKTRF");
constexpr int32_t kExtractOwner = name_code("EXTOWN");
// A longer chain of extract owners comes back to itself.
constexpr int kMostExtractOwners = 64;

constexpr int32_t kSupplyRefused = 166;
constexpr int32_t kNumbersElsewhere = 624;
constexpr int32_t kNoNumbersLeft = 861;
// Adjustments of the bucket that still leave the kernel without numbers:
// the supply is broken, and trying again would never end.
constexpr int32_t kMostAdjustments = 8;

bool same_location(const ElementWords& a, const ElementWords& b) { return a[0] == b[0] && a[1] == b[1]; }

// The database at the top of the extract tree the current element's
// database belongs to: its master, which numbers the family's buckets.
bool go_to_extract_master() {
    for (int owners = 0; owners < kMostExtractOwners; ++owners) {
        std::array<int32_t, 2> owner{};
        if (!read_reference(kExtractOwner, owner)) return false;
        if (is_null_reference(owner)) return true;
        if (!go_to_reference(owner)) return false;
    }
    return false;
}

// The database element at the top of the database's extract tree, whose
// location owns the family's reference numbers; false when it cannot be read.
bool extract_master_of(const std::array<int32_t, 2>& database_element, std::array<int32_t, 2>& master) {
    const DB_StackGuard guard;
    if (!go_to_reference(database_element) || !go_to_extract_master()) return false;
    master = current_reference();
    return true;
}

// Whether another location owns the database's reference numbers; the
// remote daemon is asked for a bucket then. An extract worked here takes its
// numbers from its master's location, wherever the extract is primary.
bool numbers_elsewhere(const std::array<int32_t, 2>& database_element) {
    if (!ISPLZN()) return false;
    std::array<int32_t, 2> master = database_element;
    if (!extract_master_of(database_element, master)) db_clear_error();
    ElementWords owner{};
    PRDLOC(master, owner);
    std::array<char, 3> identifier{};
    if (owner[0] == 0 && owner[1] == 0) ADMLOC(identifier, owner);
    ElementWords here{};
    CURLOC(identifier, here);
    if (same_location(here, owner)) return false;
    // The request reports its own failure; the creation is refused either
    // way, and a bucket granted serves the next one.
    int32_t status = 0;
    GGTBKT(database_element, 1, status);
    MRSREF(1, database_element);
    MRSREF(2, owner);
    return true;
}

// The extract numbers of the database and of its supplier of buckets (the
// family's master when its element names none: an extract cannot number
// buckets itself); status 0 or the read's.
int32_t supply_extracts(const std::array<int32_t, 2>& database_element, int32_t& extract, int32_t& supplier_extract) {
    const DB_StackGuard guard;
    std::array<int32_t, 2> supplier{};
    const bool read = go_to_reference(database_element) && read_integer(kExtractAttribute, extract) &&
                      read_reference(kBucketSupplier, supplier);
    if (!read) return kSupplyRefused;
    const bool found = is_null_reference(supplier) ? go_to_extract_master() : go_to_reference(supplier);
    return found && read_integer(kExtractAttribute, supplier_extract) ? 0 : kSupplyRefused;
}

}  // namespace

void BCREAT(int32_t position, int32_t type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BCREAT");
    status = 0;
    for (int32_t adjustments = 0;; ++adjustments) {
        DCREAT(position, type);
        if (db_last_error() != kBucketUsedUp) return;
        db_clear_error();
        if (adjustments == kMostAdjustments) {
            status = kNoNumbersLeft;
            return;
        }
        int32_t dbno = 0;
        DGETNO(dbno);
        std::array<int32_t, 2> database_element{};
        MDBELE(dbno, database_element);
        db_clear_error();
        if (numbers_elsewhere(database_element)) {
            status = kNumbersElsewhere;
            // The kernel's refusal stands for the caller.
            DCREAT(position, type);
            return;
        }
        int32_t extract = 0;
        int32_t supplier_extract = 0;
        status = supply_extracts(database_element, extract, supplier_extract);
        if (status != 0) {
            DCREAT(position, type);
            return;
        }
        std::array<int32_t, 2> bucket{};
        DFNDUB(dbno, supplier_extract, bucket);
        if (db_last_error() == 0) DADJBE(dbno, extract, bucket);
        const int32_t code = db_last_error();
        if (code != 0) {
            db_clear_error();
            MRSINT(1, code);
            status = code == kNoFreeBucket ? kNoNumbersLeft : kSupplyRefused;
            return;
        }
    }
}

}  // namespace krv
