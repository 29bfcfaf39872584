/*
 * Answers which administration elements are related to a given one, as lists of references in a
 * caller's array. Each routine first checks the element's type, then walks members and adds a
 * reference per hit; a refused add ends the walk. Where the relation is stored on the other side,
 * list_world goes through a whole world and tests every member. Because such tests run inside a
 * walk, they must leave the tested member current.
 */
#include "database/project/sysdblib/relation_lists.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/reference_list.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kCurrentDatabases = name_code("CURD");
constexpr int32_t kAccessReference = name_code("ACCREF");
// The bounds act together with the array's size. An array of 2000 words has room for 1000
// references: at this bound the next entry sets error 243, while at the bound of 1000 below the
// list ends without an error.
constexpr int32_t kLongList = 1001;   // DBLS, TEAMLS: they stop once past 1000
constexpr int32_t kShortList = 1000;  // MDBLS, MDBCLS, USERLS
constexpr int32_t kAccessEntries = 500;

// Sets count and error before the test, so a caller with the wrong type sees an empty list and the
// given error code.
bool right_type(int32_t type, int32_t wanted, int32_t wrong, int32_t& count, int32_t& error) {
    count = 0;
    error = 0;
    if (type == wanted) return true;
    error = wrong;
    return false;
}

std::span<const int32_t, 2> as_reference(const ElementWords& words) { return words; }

// Whether a member of the current element has that own reference.
bool has_member(const ElementWords& sought) {
    // This walk may run inside the one of list_world; it ends with the owner current again, as the
    // outer walk needs.
    bool found = false;
    walk_members([&] {
        found = read_reference(kDbSettingReference) == sought;
        return !found;
    });
    return found;
}

// Whether the current element's CURD holds the reference.
bool current_holds(const ElementWords& sought) {
    std::array<int32_t, 2 * kMaxCurrentDatabases> words{};
    // Goes in as the room in entries and comes back as the number read.
    int32_t count = kMaxCurrentDatabases;
    DGETFA(kCurrentDatabases, words, count);
    // A CURD that cannot be read counts as not holding the database, and its error is taken here
    // so that it does not end the outer walk.
    if (take_kernel_error() != 0) return false;
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        if (words[at] == sought[0] && words[at + 1] == sought[1]) return true;
    }
    return false;
}

// Whether the current user element's team list names the team.
bool in_team(const ElementWords& team) {
    // A user without a team list is in no team.
    if (!down_to_first(kUserTeamList)) return false;
    bool found = false;
    walk_members([&] {
        found = read_reference(kTeamReference) == team;
        return !found;
    });
    // Goes back up from the team list to the user element, which the outer walk expects to be
    // current.
    DRETUR();
    // An error left here would be picked up by the outer walk and end it early.
    take_kernel_error();
    return found;
}

// Lists the members of the world's elements that pass the test, in order.
template <class Test>
void list_world(std::string_view world, ReferenceList& list, Test&& passes) {
    const KeptPosition kept;
    if (!reach_named(kSystemDbno, world)) return;
    walk_members([&] {
        // A member that fails the test answers true, which means go on; a false from add stops the
        // walk.
        if (!passes()) return true;
        return list.add(as_reference(read_reference(kDbSettingReference)));
    });
}

// A GAT walk's ending error: any but the end of the list, unless one is set.
void end_of_gat_walk(int32_t code, int32_t& error) {
    // Code 6 is the normal end and 0 means that the visit stopped the walk, so neither is
    // reported. An error 243 already set by the list is kept.
    if (code != 0 && code != kNoMoreMembers && error == 0) error = code;
}

}  // namespace

// Lists the own references of the members of an MDB. An element that cannot be reached gives an
// empty list without an error, and the code that ended the walk is dropped.
void DBLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error) {
    const Trace trace("sysdblib/DBLS");
    if (!right_type(type, name_code("MDB"), kWrongListType, count, error)) return;
    ReferenceList list(references, count, error, 2, kLongList);
    const KeptPosition kept;
    if (!reach(element)) return;
    walk_members([&] { return list.add(as_reference(read_reference(kDbSettingReference))); });
}

void MDBLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
           int32_t& error) {
    const Trace trace("sysdblib/MDBLS");
    if (!right_type(type, name_code("DB"), kWrongListType, count, error)) return;
    ReferenceList list(references, count, error, 2, kShortList);
    const ElementWords database{element[0], element[1]};
    list_world("/*M", list, [&] { return has_member(database); });
}

// Differs from MDBLS in the test alone: the database must stand in the MDB's CURD, not among its
// members.
void MDBCLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/MDBCLS");
    if (!right_type(type, name_code("DB"), kWrongListType, count, error)) return;
    ReferenceList list(references, count, error, 2, kShortList);
    const ElementWords database{element[0], element[1]};
    list_world("/*M", list, [&] { return current_holds(database); });
}

void TEAMLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/TEAMLS");
    if (!right_type(type, name_code("USER"), kWrongListType, count, error)) return;
    ReferenceList list(references, count, error, 2, kLongList);
    const KeptPosition kept;
    // The teams hang below the user's team list, one level down. A user without that list gives an
    // empty result.
    if (!reach(element) || !down_to_first(kUserTeamList)) return;
    // The list's members are entries that point to teams, so the team reference is read, not the
    // entry's own.
    walk_members([&] { return list.add(as_reference(read_reference(kTeamReference))); });
}

void USERLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/USERLS");
    if (!right_type(type, name_code("TEAM"), kWrongListType, count, error)) return;
    ReferenceList list(references, count, error, 2, kShortList);
    const ElementWords team{element[0], element[1]};
    list_world("/*U", list, [&] { return in_team(team); });
}

void GATACS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/GATACS");
    if (!right_type(type, name_code("ACCLS"), kWrongGatType, count, error)) return;
    // Cuts the array to 1000 words, that is 500 references. As this limits the room and not the
    // bound, a 501st entry sets error 243 even when the caller's array is larger.
    ReferenceList list(references.first(std::min<std::size_t>(references.size(), 2 * kAccessEntries)), count, error);
    // Unlike the lists above, the GAT routines keep no position: the given element is current
    // after the walk. They also pass on the error when it cannot be reached.
    DGOTO(element);
    if (const int32_t code = take_kernel_error(); code != 0) {
        error = code;
        return;
    }
    end_of_gat_walk(walk_members([&] { return list.add(as_reference(read_reference(kAccessReference))); }), error);
}

void GATDLE(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/GATDLE");
    if (!right_type(type, name_code("DBSET"), kWrongGatType, count, error)) return;
    // Three words per entry, the third telling a database from a set; an array of 9 words holds 3
    // entries.
    ReferenceList list(entries, count, error, 3);
    DGOTO(element);
    if (const int32_t code = take_kernel_error(); code != 0) {
        error = code;
        return;
    }
    end_of_gat_walk(walk_members([&] {
                        // The member's type decides which attribute holds the target and which
                        // type code goes with it. Members of other types are skipped without
                        // ending the walk. A nested set is listed as an entry and not opened.
                        const int32_t kind = current_type();
                        if (kind == kDatabaseEntry) {
                            return list.add(as_reference(read_reference(kDatabaseOfEntry)), name_code("DB"));
                        }
                        if (kind == kSetEntry) {
                            return list.add(as_reference(read_reference(kSetOfEntry)), name_code("DBSET"));
                        }
                        return true;
                    }),
                    error);
}

}  // namespace krv
