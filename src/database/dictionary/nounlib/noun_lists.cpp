/*
 * Filters lists of element types and gathers the owner or member types that the element
 * definitions allow. Gathering runs through one ListGatherer for each call: it reads the list of
 * each given type, moves to another database when the current one does not define the type, and
 * merges the answers without duplicates straight into the caller's array. With the transitive
 * option that same array then serves as the work queue. These steps share the kernel's error
 * state, so an error must be looked at and cleared before the next fetch. The owner test reuses
 * the gathering, while the fixed list comes from generated tables.
 */
#include "database/dictionary/nounlib/noun_lists.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/noun_key_tables.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kVisibleFlag = name_code("VISI");
constexpr int32_t kDatabaseTypes = name_code("DBTP");
constexpr int32_t kBranch = name_code("BRAN");
constexpr int32_t kHanger = name_code("HANG");
constexpr int32_t kSystemDatabaseType = 10;
constexpr int32_t kGlobalDatabaseType = 11;
constexpr int32_t kSystemDbno = 8191;
constexpr int32_t kGlobalDbno = 8188;
constexpr std::size_t kFetchRoom = 120;
constexpr std::size_t kMostDatabaseTypes = 10;
// The kernel's answers for a type that the current database does not define.
constexpr int32_t kNoSuchType = 3;
constexpr int32_t kNoDefinition = 6;
constexpr int32_t kNoSchemaEntry = 41;
constexpr int32_t kOwnerListRoom = 200;

using Fetched = std::vector<int32_t>;

// The database types that may hold the type; none when the dictionary
// cannot say.
std::optional<std::vector<int32_t>> database_types(int32_t type) {
    std::array<int32_t, kMostDatabaseTypes> values{};
    int32_t count = 0;
    int32_t status = 0;
    // ATNAIN counts all the values the dictionary has, not just those that fit: for 12 database
    // types it returns 12 and fills 10, so the count is cut to the array before it is used as a
    // length.
    ATNAIN(type, kDatabaseTypes, 1, static_cast<int32_t>(values.size()), values, count, status);
    if (status != 0) return std::nullopt;
    return std::vector<int32_t>(values.begin(),
                                values.begin() + std::clamp<int32_t>(count, 0, static_cast<int32_t>(values.size())));
}

// The type's list from the element definition in the current database; the
// kernel's error is left for the caller.
Fetched fetch(int32_t type, int32_t list_code) {
    std::array<int32_t, kFetchRoom> buffer{};
    int32_t count = static_cast<int32_t>(buffer.size());
    DGETRT(type, list_code, buffer, count);
    // An error and an empty list both give an empty result; the callers tell them apart by
    // db_last_error, which must still be untouched when they look.
    if (db_last_error() != 0 || count <= 0) return {};
    return {buffer.begin(), buffer.begin() + std::min<int32_t>(count, static_cast<int32_t>(buffer.size()))};
}

bool fetch_failed(std::initializer_list<int32_t> codes) {
    // Reads the pending kernel error, so it has to run before db_clear_error.
    const int32_t code = db_last_error();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Makes the current element one of a database of the given type; false, with
// no kernel error pending, when there is none.
bool go_to_database_of_type(int32_t database_type) {
    int32_t status = 0;
    // Types 10 and 11 are reached by a fixed database number, the others through GFWORL. On the
    // two DSWIT paths status stays 0 and the kernel error alone tells of failure.
    if (database_type == kSystemDatabaseType) DSWIT(kSystemDbno);
    else if (database_type == kGlobalDatabaseType) DSWIT(kGlobalDbno);
    else GFWORL(database_type, status);
    const bool there = db_last_error() == 0 && status == 0;
    // Cleared on failure too, since add_given goes straight on to the next database, whose fetch
    // is judged by the same error state.
    db_clear_error();
    return there;
}

// Moves to the first top-level element of a database of the type across the
// MDB, so that its definitions answer the next fetch.
void go_to_first_database(int32_t database_type) {
    GEWORL();
    // Neither step reports failure; whether the move helped shows in the fetch that follows.
    db_clear_error();
    MDFIND(kDbDirectionFromStart, database_type);
    db_clear_error();
}

class TypeList {
public:
    // One place of the capacity stays unused: 200 gives room for 199 types, 0 or 1 for none. The
    // capacity must not exceed the span's size, which GTHLIS ensures by clamping, because the list
    // is indexed without a check.
    TypeList(std::span<int32_t> list, int32_t capacity) : list_(list), room_(std::max(capacity - 1, 0)) {}

    // Appends the types not held yet; false when one would not fit.
    bool merge(const Fetched& fetched) {
        for (const int32_t type : fetched) {
            // The search for a duplicate comes before the room test, so a full list still accepts
            // types it holds and fails on a new one. Types merged before that stay in the list.
            if (std::find(list_.begin(), list_.begin() + size_, type) != list_.begin() + size_) continue;
            if (size_ >= room_) return false;
            list_[static_cast<std::size_t>(size_++)] = type;
        }
        return true;
    }
    int32_t size() const { return size_; }
    int32_t at(int32_t index) const { return list_[static_cast<std::size_t>(index)]; }

private:
    std::span<int32_t> list_;
    int32_t room_;
    int32_t size_ = 0;
};

class ListGatherer {
public:
    ListGatherer(int32_t list_code, std::span<int32_t> list, int32_t capacity)
        : list_code_(list_code), out_(list, capacity) {}

    // The lists of the given types; false when the out list is full.
    bool add_given(int32_t type) {
        if (list_code_ == kDbOwnerAttribute && type == kImpliedTubeType) return merge({kBranch, kHanger});
        const std::optional<std::vector<int32_t>> known = database_types(type);
        if (!known) return true;
        const std::vector<int32_t>& databases = *known;
        // The dictionary knows the type but names no database. Nothing is fetched, yet merge still
        // runs so that a branch or hanger gets its implied tube in a members list.
        if (databases.empty()) return merge({}, type);
        // Each database type may define its own list for the type, so all that can be reached are
        // visited and their lists united. One that cannot be reached or does not answer is
        // skipped.
        if (databases.size() > 1) {
            save();
            for (const int32_t database : databases) {
                if (!go_to_database_of_type(database)) continue;
                const Fetched fetched = fetch(type, list_code_);
                if (db_last_error() != 0) {
                    db_clear_error();
                    continue;
                }
                if (!out_.merge(fetched)) return false;
            }
            return true;
        }
        Fetched fetched = fetch(type, list_code_);
        // The current database is tried first, which needs no move. These three codes lead to a
        // second try in a database of the type's own kind; an error left after that makes the type
        // add nothing, without failing the gathering.
        if (fetch_failed({kNoSchemaEntry, kNoSuchType, kNoDefinition})) {
            db_clear_error();
            save();
            go_to_first_database(databases.front());
            fetched = fetch(type, list_code_);
        }
        if (db_last_error() != 0) {
            db_clear_error();
            return true;
        }
        return merge(std::move(fetched), type);
    }

    // The lists of the types found, and of theirs; false when the out list
    // is full.
    bool add_transitive() {
        // The size is asked again on each turn because merge appends to the list being walked. If
        // the given types yield A and B, and A yields C, then C is handled at index 2. No type
        // enters twice and the room is bounded, so the loop ends even where types can own each
        // other.
        for (int32_t i = 0; i < out_.size(); ++i) {
            const int32_t type = out_.at(i);
            Fetched fetched = fetch(type, list_code_);
            if (fetch_failed({kNoSuchType, kNoDefinition})) {
                db_clear_error();
                const std::optional<std::vector<int32_t>> databases = database_types(type);
                if (!databases || databases->empty()) continue;
                save();
                go_to_first_database(databases->front());
                fetched = fetch(type, list_code_);
            }
            if (db_last_error() != 0) {
                db_clear_error();
                continue;
            }
            if (!merge(std::move(fetched), type)) return false;
        }
        return true;
    }

    int32_t size() const { return out_.size(); }

private:
    // Branches and hangers hold implied tubes between their members.
    bool merge(Fetched fetched, int32_t type = 0) {
        if (list_code_ == kDbListMembers && (type == kBranch || type == kHanger)) fetched.push_back(kImpliedTubeType);
        return out_.merge(fetched);
    }

    void save() {
        // Must run before each move away from the current element. Later calls leave the first
        // guard in place, so that it holds the caller's position and not one reached during the
        // gathering.
        if (!guard_) guard_.emplace();
    }

    int32_t list_code_;
    TypeList out_;
    std::optional<DB_StackGuard> guard_;
};

}  // namespace

void NOUNVS(std::span<int32_t> types, int32_t& count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/NOUNVS");
    if (trace_flag<kNumberingValuesFlag>() != 0) return;
    const auto given = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(types.size())));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < given; ++i) {
        bool visible = false;
        int32_t status = 0;
        ATNLOG(types[i], kVisibleFlag, visible, status);
        // Packing in place works because kept never passes i: of three types with the second
        // invisible, the third moves to index 1 and count becomes 2. A type whose flag cannot be
        // read is dropped like an invisible one.
        if (status == 0 && visible) types[kept++] = types[i];
    }
    count = static_cast<int32_t>(kept);
}

void GTHLIS(int32_t list_code, std::span<const int32_t> types, int32_t n, bool transitive, std::span<int32_t> list,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/GTHLIS");
    status = 0;
    const int32_t capacity = std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
    ListGatherer gatherer(list_code, list, capacity);
    const auto given = static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(types.size())));
    bool room = true;
    for (std::size_t i = 0; i < given && room; ++i) room = gatherer.add_given(types[i]);
    if (room && transitive) room = gatherer.add_transitive();
    if (!room) status = 1;
    // Set also when the room ran out, so the caller gets the part gathered so far along with
    // status 1.
    count = gatherer.size();
}

bool MEMTES(int32_t a, int32_t b, bool transitive, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/MEMTES");
    std::array<int32_t, kOwnerListRoom> owners{};
    int32_t count = kOwnerListRoom;
    const std::array<int32_t, 1> given{b};
    // Works upwards from b, so a equal to b is true only where the definitions let the type own
    // itself. More than 199 owners give status 1 and the answer false, even if a was among those
    // found.
    GTHLIS(kDbOwnerAttribute, given, 1, transitive, owners, count, status);
    if (status != 0) return false;
    return std::find(owners.begin(), owners.begin() + count, a) != owners.begin() + count;
}

void PSNOUN(int32_t selector, std::span<int32_t> list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/PSNOUN");
    if (selector != name_code("PRTYPE")) {
        status = 1;
        return;
    }
    // The keys are counted before one is copied, so that too little room leaves list and count
    // untouched: room for 150 against 151 keys gives status 2.
    std::size_t total = 0;
    for (const NounKeyTable& table : noun_key_tables) {
        if (table.selector == selector) total += table.keys.size();
    }
    const auto room = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size())));
    if (room < total) {
        status = 2;
        return;
    }
    // The generated tables come sorted by selector and number.
    auto out = list.begin();
    for (const NounKeyTable& table : noun_key_tables) {
        if (table.selector == selector) out = std::copy(table.keys.begin(), table.keys.end(), out);
    }
    count = static_cast<int32_t>(total);
}

}  // namespace krv
