// The walk through a database set and the sets nested in it, shared by the
// list of its databases and the list of its sets.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/reference_list.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kSetType = name_code("DBSET");

// One open set on the walk's stack. Keeping the position beside the set lets the walk resume after
// a nested set has been finished.
struct Level {
    ElementWords set;
    int32_t position = 0;  // the member last taken
};

// A database already listed, with its number kept so that later entries can be compared without
// reading it again.
struct Collected {
    ElementWords database;
    int32_t dbno = 0;
};

// Takes a database entry's database into the list, telling of one met before.
bool take_database(const ElementWords& database, std::vector<Collected>& collected, ReferenceList& list) {
    int32_t type = 0;
    int32_t dbno = 0;
    std::array<char, 120> name{};
    int32_t characters = 0;
    {
        // The inner block ends the kept position early, so the walk stands on the entry again
        // before anything is reported. A database that cannot be reached is still listed, with
        // type 0.
        const KeptPosition kept;
        if (reach(database)) {
            type = current_type();
            DGETI(kDatabaseNumber, dbno);
            take_kernel_error();
            DGTNTS(name_code("NAME"), name, characters);
            if (take_kernel_error() != 0) characters = 0;
        }
    }
    // Both comparisons run before the push, or each database would match itself.
    const bool again = std::any_of(collected.begin(), collected.end(),
                                   [&](const Collected& c) { return c.database == database; });
    const bool same_number =
        std::any_of(collected.begin(), collected.end(), [&](const Collected& c) { return c.dbno == dbno; });
    // Neither message stops the walk or drops the entry: a repeated database goes into the list
    // again.
    if (again) ERROR(1, 322, true);
    if (same_number) {
        MRSNCH(1, std::string_view(name.data(), static_cast<std::size_t>(std::max(characters, 0))), -1);
        MSSAGE(1, 327, true);
    }
    collected.push_back({database, dbno});
    // A false answer from the list ends the whole walk in walk_set.
    return list.add(database, type);
}

// Walks the set depth first; databases true lists the database entries, false
// the nested sets. The current element is left where the walk ended.
void walk_set(std::span<const int32_t, 2> start, bool databases, ReferenceList& list, int32_t& error) {
    // An explicit stack takes the place of recursion. For a set holding db1, a nested set with
    // db2, and then db3, the order is db1, db2, db3: the outer level waits at position 2 and goes
    // on with member 3.
    std::vector<Level> stack{{{start[0], start[1]}, 0}};
    std::vector<Collected> collected;
    while (!stack.empty()) {
        // Each round goes back to the set on top, because the last DFIND moved to one of its
        // members and a finished nested set leaves the position elsewhere.
        DGOTO(stack.back().set);
        if (const int32_t code = take_kernel_error(); code != 0) {
            error = code;
            return;
        }
        DFIND(kDbDirectionFromStart, stack.back().position + 1);
        const int32_t code = take_kernel_error();
        // Running out of members is the normal end of a set and goes no further than this; any
        // other code is passed to the caller.
        if (code == kNoMoreMembers) {
            stack.pop_back();
            continue;
        }
        if (code != 0) {
            error = code;
            return;
        }
        // Counted up before a nested set is pushed, since back() then means the new level;
        // otherwise the outer set would take the same member again.
        ++stack.back().position;
        const int32_t kind = current_type();
        if (kind == kSetEntry) {
            const ElementWords set = read_reference(kSetOfEntry);
            // Only the sets still open are compared, so a set met in two separate branches is
            // walked twice, while one that contains itself, directly or through others, ends with
            // kSetCycle.
            if (std::any_of(stack.begin(), stack.end(), [&](const Level& level) { return level.set == set; })) {
                error = kSetCycle;
                return;
            }
            // A nested set is listed before its own contents, and the set the walk started from is
            // not listed.
            if (!databases && !list.add(set, kSetType)) return;
            stack.push_back({set, 0});
        } else if (kind == kDatabaseEntry && databases) {
            if (!take_database(read_reference(kDatabaseOfEntry), collected, list)) return;
        }
    }
}

// The refusal of a wrong type and the walk, common to both lists.
void list_set(std::span<const int32_t, 2> element, int32_t type, bool databases, std::span<int32_t> entries,
              int32_t& count, int32_t& error) {
    // Both results are reset before the type check, so a refused call answers count 0 instead of
    // an old value.
    count = 0;
    error = 0;
    if (type != kSetType) {
        error = kWrongGatType;
        return;
    }
    ReferenceList list(entries, count, error, 3);
    walk_set(element, databases, list, error);
}

}  // namespace

void GATDBS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/GATDBS");
    // Differs from GATDHI only in the flag: true collects databases, false the nested sets.
    list_set(element, type, true, entries, count, error);
}

void GATDHI(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error) {
    const Trace trace("sysdblib/GATDHI");
    list_set(element, type, false, entries, count, error);
}

}  // namespace krv
