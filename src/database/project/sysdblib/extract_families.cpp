/*
 * Follows the owner references of extracts both ways: upwards by moving the current element from
 * owner to owner, downwards by scanning the team databases and user extracts once per generation.
 * The list routines first go through start_result_list, then hold a KeptPosition while they move
 * about. Upward climbs stop after kLongestExtractChain elements, so a ring of owners ends in error
 * 201 and not in an endless loop.
 */
#include "database/project/sysdblib/extract_families.h"

#include <array>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/database_scans.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/sysdblib/system_codes.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kForeign = name_code("PROJ");

// Climbs from the current DB element to its master, which is left current;
// false when an owner cannot be reached or the chain does not end.
bool climb_to_master(ElementWords& master) {
    for (int32_t step = 0; step < kLongestExtractChain; ++step) {
        const ElementWords owner = read_reference(kExtractOwner);
        // read_reference also gives null for an owner that cannot be read, so such an element
        // counts as a master.
        if (is_null_reference(owner)) {
            master = current_element();
            return !is_null_reference(master);
        }
        if (!reach(owner)) return false;
    }
    return false;
}

// Callers compare count before and after: an unchanged count means the reference was already
// listed.
void add(int32_t list, int32_t& count, const ElementWords& reference) {
    REFAD2(list, count, reference, kDatabaseType);
}

}  // namespace

// The list and count are reset before the type is tested, so a caller that stops on false still
// hands back an empty result.
bool start_result_list(int32_t type, int32_t wanted, int32_t list, int32_t& count, int32_t& error) {
    count = 0;
    HLENIR(list, 0);
    error = type == wanted ? 0 : kNotADatabaseError;
    return error == 0;
}

bool is_foreign_current() {
    std::array<int32_t, 3> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(kForeign, words, count);
    return take_kernel_error() == 0 && count == 3;
}

bool is_extract_current() { return !is_null_reference(read_reference(kExtractOwner)); }

bool ISDBFR(std::span<const int32_t, 2> database) {
    const SysdblibTrace trace("sysdblib/ISDBFR");
    const KeptPosition kept;
    return reach(database) && is_foreign_current();
}

// No KeptPosition here, because the master has to stay current. When the climb fails, the current
// element is the last one it reached.
void EXTMAS(int32_t type, ElementWords& master, int32_t& error) {
    const SysdblibTrace trace("sysdblib/EXTMAS");
    error = 0;
    master = {};
    if (type != kDatabaseType || !climb_to_master(master)) {
        master = {};
        error = kNotADatabaseError;
    }
}

void EXTALS(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error) {
    const SysdblibTrace trace("sysdblib/EXTALS");
    if (!start_result_list(type, kDatabaseType, list, count, error)) return;
    const KeptPosition kept;
    if (!reach(database)) {
        error = kNotADatabaseError;
        return;
    }
    // The list runs from the database up to its master: for A owned by B owned by master M it is
    // A, B, M. In a ring where A and B own each other, the third step adds nothing and ends in
    // error 201, with A and B still listed.
    for (int32_t step = 0; step < kLongestExtractChain; ++step) {
        const int32_t before = count;
        add(list, count, current_element());
        const ElementWords owner = read_reference(kExtractOwner);
        if (is_null_reference(owner)) return;
        // An owner met again is a chain that never ends at a master.
        if (count == before || !reach(owner)) break;
    }
    error = kNotADatabaseError;
}

void EXTFAM(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error) {
    const SysdblibTrace trace("sysdblib/EXTFAM");
    if (!start_result_list(type, kDatabaseType, list, count, error)) return;
    const KeptPosition kept;
    ElementWords master{};
    if (!reach(database) || !climb_to_master(master)) {
        error = kNotADatabaseError;
        return;
    }
    add(list, count, master);
    // Holds the generation whose extracts are sought next. With B and C owned by master M, and D
    // by B, the first pass adds B and C, the second D, and the third finds nothing, which ends the
    // loop.
    std::vector<ElementWords> previous{master};
    while (!previous.empty()) {
        std::vector<ElementWords> added;
        const auto collect = [&] {
            const ElementWords owner = read_reference(kExtractOwner);
            if (is_null_reference(owner)) return true;
            for (const ElementWords& parent : previous) {
                if (parent != owner) continue;
                const int32_t before = count;
                add(list, count, current_element());
                // Only a newly listed element joins the next generation, so one met twice is not
                // followed twice.
                if (count != before) added.push_back(current_element());
                break;
            }
            return true;
        };
        if (!for_each_team_database(collect) || !for_each_user_extract(collect)) return;
        previous = std::move(added);
    }
}

}  // namespace krv
