// The system database's identified elements: a location's databases, the
// databases and sets of a database set, extract chains, trees and families,
// and the stamps of a database and the databases of a stamp.
#include <algorithm>
#include <vector>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/stamps.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace system_family;

// Answers requests whose result is a list of elements, added to a list the caller names by number.
// SYSPID looks the attribute up in three tables of routines, one for each call signature, and
// handles LOCDB on its own. Set routines fill a local buffer that is then appended, while the
// other routines are given the list itself. A served request ends by clearing the database error
// and calling pseudo_finish; an unknown attribute returns before that.
constexpr int32_t kLocationDatabases = name_code("LOCDBL");
constexpr int32_t kEntryWords = 3;
constexpr int32_t kMostSetEntries = 2000;

using SetList = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);
using FamilyList = void (*)(std::span<const int32_t, 2>, int32_t, int32_t, int32_t&, int32_t&);
using ExtractTree = void (*)(std::span<const int32_t, 2>, int32_t&, int32_t&, int32_t&);

// A template because the three kinds of routine take different arguments, so their pointers cannot
// share one table type.
template <typename List>
struct ListRow {
    int32_t attribute;
    List list;
};

constexpr ListRow<SetList> kSetLists[] = {
    {name_code("DBALL"), &GATDBS}, {name_code("DBSLIS"), &GATDLE}, {name_code("DBSHIE"), &GATDHI}};
constexpr ListRow<FamilyList> kFamilyLists[] = {{name_code("EXTALS"), &EXTALS},
                                                {name_code("EXTFAM"), &EXTFAM},
                                                {name_code("STPDBS"), &STPDBS},
                                                {name_code("DBSSTP"), &DBSSTP}};
constexpr ListRow<ExtractTree> kExtractTrees[] = {{name_code("EXTCHI"), &EXTCHL}, {name_code("EXTDES"), &EXTDSC}};

// The pointer returned refers to a constant table and stays valid; null means that the table does
// not serve the attribute.
template <typename List, std::size_t N>
const ListRow<List>* row_of(const ListRow<List> (&rows)[N], int32_t attribute) {
    const auto* row = std::find_if(std::begin(rows), std::end(rows), [attribute](const ListRow<List>& candidate) {
        return candidate.attribute == attribute;
    });
    return row == std::end(rows) ? nullptr : row;
}

// The set's entries, appended to the list.
int32_t set_entries(GetterElement element, int32_t type, SetList list_of, int32_t list, int32_t& count) {
    // Room for 2000 entries of 3 words, 6000 integers in all.
    std::vector<int32_t> entries(static_cast<std::size_t>(kMostSetEntries * kEntryWords));
    int32_t error = 0;
    list_of(element, type, entries, count, error);
    // The count is in entries and is limited before it is multiplied, so the append below cannot
    // read past the buffer. Four entries append 12 words, yet the caller's count stays 4.
    count = std::clamp(count, 0, kMostSetEntries);
    if (count > 0) HADDIA(list, 0, entries, count * kEntryWords);
    return error;
}

int32_t location_databases(int32_t type, int32_t list, int32_t& count) {
    // Only a location has this list; for another type the request fails with a status instead of
    // being not served.
    if (type != kLocation) return kWrongType;
    DFINDI(kDbDirectionFromStart, kTypeAttribute, kLocationDatabases, kLocationDatabases);
    // GATMEM and DRETUR run only if the LOCDBL member was found and made current. Without the
    // member, DRETUR would leave the location itself, and the answer is an empty list with status
    // 0.
    if (db_last_error() == 0) {
        GATMEM(kDbDirectionFromStart, kDb, list, count);
        DRETUR();
    }
    return 0;
}

}  // namespace

void SYSPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPID");
    found = true;
    status = 0;
    count = 0;
    // No attribute stands in two tables, so the order of these lookups does not affect the answer.
    if (const auto* row = row_of(kSetLists, attribute)) {
        status = set_entries(element, type, row->list, list, count);
    } else if (const auto* family = row_of(kFamilyLists, attribute)) {
        family->list(element, type, list, count, status);
    } else if (const auto* tree = row_of(kExtractTrees, attribute)) {
        // The tree routines take the list number by non-const reference, so they work on a copy
        // and the parameter keeps its value.
        int32_t into = list;
        tree->list(element, into, count, status);
    } else if (attribute == name_code("LOCDB")) {
        status = location_databases(type, list, count);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    // Errors left by a search that found nothing are dropped here, after the rows have turned what
    // matters into a status.
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
