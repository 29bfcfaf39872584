#include "database/project/sysdblib/stamps.h"

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/name_table.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/sysdblib/system_codes.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"

namespace krv {
namespace {

constexpr int32_t kStampType = name_code("STAMP");
constexpr int32_t kEntryDatabase = name_code("STLSF");
constexpr int32_t kEntrySession = name_code("STSESS");

// Calls visit with each entry's database reference and session, the entry
// current; visit answers false to stop.
template <class Visit>
void for_each_entry(Visit&& visit) {
    walk_members([&] {
        const ElementWords database = read_reference(kEntryDatabase);
        return visit(database, current_integer(kEntrySession));
    });
}

// Reaches the stamp and checks its type; the status when it does not pass.
int32_t reach_stamp(std::span<const int32_t, 2> stamp) {
    if (!reach(stamp)) return kStampUnreachable;
    return current_type() == kStampType ? kStampFound : kNotAStamp;
}

// The database number and extract number (0 read as 1) of a DB element;
// false when it cannot be reached.
bool numbers_of(const ElementWords& database, int32_t& number, int32_t& extract) {
    const KeptPosition kept;
    if (!reach(database)) return false;
    number = current_integer(kDatabaseNumber);
    extract = current_integer(kExtractNumber);
    if (extract == 0) extract = 1;
    return true;
}

// Each stamp of the stamp world, current in turn.
template <class Visit>
void for_each_stamp(Visit&& visit) {
    GOSTWL();
    if (take_kernel_error() != 0) return;
    walk_members([&] {
        if (current_type() != kStampType) return true;
        visit();
        return true;
    });
}

}  // namespace

void STMPRF(std::string_view name, ElementWords& stamp, int32_t& status) {
    const SysdblibTrace trace("sysdblib/STMPRF");
    const KeptPosition kept;
    stamp = {};
    GOSTWL();
    if (take_kernel_error() != 0) {
        status = kStampUnknown;
        return;
    }
    DNTGTS(0, kNameTable, name, static_cast<int32_t>(name.size()), stamp);
    if (take_kernel_error() != 0) {
        stamp = {};
        status = kStampUnknown;
        return;
    }
    status = reach_stamp(stamp) == kStampFound ? kStampFound : kNotAStamp;
}

void STMPDE(std::span<const int32_t, 2> stamp, int32_t number, int32_t extract, int32_t& session, int32_t& status) {
    const SysdblibTrace trace("sysdblib/STMPDE");
    const KeptPosition kept;
    session = 0;
    status = reach_stamp(stamp);
    if (status != kStampFound) return;
    const int32_t wanted = extract == 0 ? 1 : extract;
    for_each_entry([&](const ElementWords& database, int32_t recorded) {
        int32_t found_number = 0;
        int32_t found_extract = 0;
        if (!numbers_of(database, found_number, found_extract)) return true;
        if (found_number != number || found_extract != wanted) return true;
        session = recorded;
        return false;
    });
}

void STMPDB(std::span<const int32_t, 2> stamp, int32_t number, int32_t& session, int32_t& extract, int32_t& status) {
    const SysdblibTrace trace("sysdblib/STMPDB");
    const KeptPosition kept;
    session = 0;
    extract = 0;
    if (is_null_reference(stamp)) {
        status = kStampUnknown;
        return;
    }
    status = reach_stamp(stamp) == kStampFound ? kStampFound : kNotAStamp;
    if (status != kStampFound) return;
    for_each_entry([&](const ElementWords& database, int32_t recorded) {
        int32_t found_number = 0;
        int32_t found_extract = 0;
        if (!numbers_of(database, found_number, found_extract) || found_number != number) return true;
        session = recorded;
        extract = found_extract;
        return false;
    });
}

void STPSES(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error) {
    const SysdblibTrace trace("sysdblib/STPSES");
    if (!start_result_list(type, kDatabaseType, list, count, error)) return;
    const KeptPosition kept;
    const ElementWords wanted{database[0], database[1]};
    for_each_stamp([&] {
        for_each_entry([&](const ElementWords& recorded, int32_t session) {
            if (recorded != wanted) return true;
            int32_t position = 0;
            if (!HCHPI1(list, session, position)) {
                HADDI1(list, position, session);
                ++count;
            }
            return false;
        });
    });
}

void STPDBS(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error) {
    const SysdblibTrace trace("sysdblib/STPDBS");
    if (!start_result_list(type, kDatabaseType, list, count, error)) return;
    const KeptPosition kept;
    const ElementWords wanted{database[0], database[1]};
    for_each_stamp([&] {
        const ElementWords stamp = read_reference(name_code("REF"));
        for_each_entry([&](const ElementWords& recorded, int32_t /*session*/) {
            if (recorded != wanted) return true;
            REFAD3(list, count, stamp, kStampType);
            return false;
        });
    });
}

void DBSSTP(std::span<const int32_t, 2> stamp, int32_t type, int32_t list, int32_t& count, int32_t& error) {
    const SysdblibTrace trace("sysdblib/DBSSTP");
    if (!start_result_list(type, kStampType, list, count, error)) return;
    const KeptPosition kept;
    if (reach_stamp(stamp) != kStampFound) {
        error = kNotADatabaseError;
        return;
    }
    for_each_entry([&](const ElementWords& database, int32_t /*session*/) {
        if (!is_null_reference(database)) REFAD3(list, count, database, kDatabaseType);
        return true;
    });
}

}  // namespace krv
