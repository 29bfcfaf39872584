/*
 * Builds the reference lists that relate databases and locations, and searches a location's own
 * database list. DBLC, DBPR and LOCPR share one course: applies settles the refusals and resets
 * count and error, the candidates are collected into a vector, and each one that passes its test
 * goes to a ReferenceList over the caller's array. The candidates are collected first because the
 * tests (XFFIND, PRDLOC, PRMLOC) move the current element themselves.
 */
#include "database/project/plzdblib/location_lists.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/reference_list.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kDatabaseType = name_code("DB");
constexpr int32_t kLocationType = name_code("LOC");
constexpr int32_t kLocationList = name_code("LOCLST");
constexpr int32_t kDatabaseList = name_code("LOCDBL");
constexpr int32_t kLocationReference = name_code("LOCREF");
constexpr int32_t kDatabaseReference = name_code("LDBREF");
constexpr int32_t kWrongType = 201;
// Must stay even, so that a block never ends between the two words of a reference.
constexpr int32_t kSearchBlock = 200;  // words, a hundred references

// The references that the members of the current element hold in the attribute.
std::vector<ElementWords> member_references(int32_t attribute) {
    // Entries keep the member order, and duplicates are not removed. The caller must already stand
    // on the list element.
    std::vector<ElementWords> references;
    walk_members([&] {
        references.push_back(read_reference(attribute));
        return true;
    });
    return references;
}

// The entries of the list of that type under the element, when the element is
// of the expected type.
std::vector<ElementWords> list_entries(std::span<const int32_t, 2> element, int32_t expected_type, int32_t list_type,
                                       int32_t attribute) {
    const KeptPosition kept;
    // The steps depend on each other: the type is that of the element just reached, and the list
    // is sought under it. A failure at any step gives the same empty result as a list without
    // entries.
    if (!reach(element) || current_type() != expected_type || !down_to_first(list_type)) return {};
    return member_references(attribute);
}

// The locations of the location list in "/*GL".
std::vector<ElementWords> locations() {
    const KeptPosition kept;
    // Goes from the world to its first LOCLST, whose members each point to a location through
    // LOCREF.
    if (!reach_named(kMultiLocationDbno, "/*GL") || !down_to_first(kLocationList)) return {};
    return member_references(kLocationReference);
}

// The refusals common to the three lists; false when the list cannot be made.
bool applies(int32_t type, int32_t wanted, int32_t& count, int32_t& error) {
    count = 0;
    error = 0;
    // The type is tested before the project, so a wrong type is refused silently, while a
    // single-location project also puts out the message.
    if (type != wanted) {
        error = kWrongType;
        return false;
    }
    if (!ISPLZN()) {
        MSSAGE(1, 411, true);
        error = kWrongType;
        return false;
    }
    return true;
}

// Null when the database has no primary, which then matches no real location in DBPR.
ElementWords primary_of_database(const ElementWords& database) {
    ElementWords primary{};
    PRDLOC(database, primary);
    return primary;
}

}  // namespace

void DBLC(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error) {
    const Trace trace("plzdblib/DBLC");
    if (!applies(type, kDatabaseType, count, error)) return;
    ReferenceList list(references, count, error);
    for (const ElementWords& location : locations()) {
        int32_t position = 0;
        // The search runs from each location to the database, so the result follows the order of
        // the location list. The position serves only as a yes or no.
        XFFIND(location, kLocationType, kDatabaseList, element, position);
        if (position > 0 && !list.add(location)) return;
    }
}

void DBPR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error) {
    const Trace trace("plzdblib/DBPR");
    if (!applies(type, kLocationType, count, error)) return;
    ReferenceList list(references, count, error);
    const ElementWords location{element[0], element[1]};
    // Holds the whole list, including databases whose primary is elsewhere, because the second
    // pass needs to know which ones have been judged already.
    const std::vector<ElementWords> held = list_entries(element, kLocationType, kDatabaseList, kDatabaseReference);
    for (const ElementWords& database : held) {
        if (primary_of_database(database) == location && !list.add(database)) return;
    }
    std::vector<ElementWords> transaction;
    {
        // The inner block ends the life of the kept position before the primary lookups below
        // begin.
        const KeptPosition kept;
        if (reach_named(kMultiLocationDbno, "/*TRANSACTION") && down_to_first(kDatabaseList)) {
            transaction = member_references(kDatabaseReference);
        }
    }
    for (const ElementWords& database : transaction) {
        // Compared with the location's full list and not with the results so far: with A and B
        // held and B and C in the transaction list, only C is looked up here.
        if (std::find(held.begin(), held.end(), database) != held.end()) continue;
        if (primary_of_database(database) == location && !list.add(database)) return;
    }
}

void LOCPR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
           int32_t& error) {
    const Trace trace("plzdblib/LOCPR");
    if (!applies(type, kLocationType, count, error)) return;
    ReferenceList list(references, count, error);
    const ElementWords location{element[0], element[1]};
    for (const ElementWords& candidate : locations()) {
        ElementWords primary{};
        // PRMLOC answers a location without primary and second references with itself, so such a
        // location appears in its own list.
        PRMLOC(candidate, primary);
        if (primary == location && !list.add(candidate)) return;
    }
}

void XFFIND(std::span<const int32_t, 2> location, int32_t expected_type, int32_t list_type,
            std::span<const int32_t, 2> database, int32_t& position) {
    const Trace trace("plzdblib/XFFIND");
    position = 0;
    const KeptPosition kept;
    if (!reach(location) || current_type() != expected_type || !down_to_first(list_type)) return;
    // Looks among the list's members for the one whose LDBREF is the database. A miss shows up as
    // a kernel error, which is taken here so that the caller just sees position 0.
    DFINDF(kDbDirectionFromStart, kDatabaseReference, database);
    if (take_kernel_error() != 0) return;
    DRETUR();
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    // Positions count from 1, so 0 remains free to mean not found; the number is passed on only
    // when the call left no error and state 0.
    if (take_kernel_error() == 0 && state == 0 && number > 0) position = number;
}

void XFSGET(std::span<const int32_t, 2> location, int32_t expected_type, int32_t list_type, int32_t element) {
    const Trace trace("plzdblib/XFSGET");
    // Emptied before the list is read, so a location that cannot be reached leaves an empty
    // element and not the words of an earlier call.
    HLENIR(element, 0);
    for (const ElementWords& reference : list_entries(location, expected_type, list_type, kDatabaseReference)) {
        // Two words are added for each reference, so three entries make six words; XFSFND relies
        // on this pairing.
        HADDIA(element, 0, reference, 2);
    }
}

void XFSFND(int32_t element, std::span<const int32_t, 2> reference, int32_t& found) {
    const Trace trace("plzdblib/XFSFND");
    found = 0;
    const int32_t words = HQLNIR(element);
    std::array<int32_t, kSearchBlock> block{};
    // Word positions count from 1. With 250 words the blocks start at 1 (200 words) and 201 (50
    // words), and 401 ends the loop. Clearing the lowest bit of n drops an odd word at the end, so
    // five words are searched as two references.
    for (int32_t first = 1; first + 1 <= words; first += kSearchBlock) {
        const int32_t n = std::min(kSearchBlock, words - first + 1) & ~1;
        HGETIA(element, first, block, n);
        // Steps by whole references, so the second word of one and the first of the next are never
        // taken for a match.
        for (int32_t i = 0; i + 1 < n; i += 2) {
            if (block[static_cast<std::size_t>(i)] == reference[0] &&
                block[static_cast<std::size_t>(i) + 1] == reference[1]) {
                found = 1;
                return;
            }
        }
    }
}

}  // namespace krv
