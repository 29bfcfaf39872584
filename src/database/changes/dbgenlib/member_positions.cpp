#include "database/changes/member_positions.h"

#include <algorithm>
#include <compare>
#include <map>
#include <utility>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/world_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

constexpr int32_t kTreeError = 100;

bool to_owner() {
    int32_t status = 0;
    return !BRETUR(status);
}

bool current_is_world() { return current_element_type() == kWorldType; }

bool same_reference(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

bool found() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

uint64_t element_key(std::span<const int32_t, 2> reference) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(reference[0])) << 32) | static_cast<uint32_t>(reference[1]);
}

// The members of the current element that one count visits: those of the
// type word, or all for 0, from the first (from the last backwards). Each is
// handed to visit with its place, the member current, until visit answers
// false or the members end; the owner is current again after each.
template <typename Visit>
void count_members(int32_t type_word, bool backwards, Visit visit) {
    const auto find = [&](int32_t direction) {
        if (type_word == 0) DFIND(direction, 1);
        else DFINDI(direction, kTypeWordAttribute, type_word, type_word);
        return found();
    };
    int32_t count = 0;
    for (int32_t direction = backwards ? kDbDirectionFromEnd : kDbDirectionFromStart; find(direction);
         direction = backwards ? kDbDirectionBackward : kDbDirectionForward) {
        if (!visit(current_reference(), ++count) || !return_up()) return;
    }
}

// The places of an owner's members in one count, kept while the databases
// show no change: a report or a query that names many members of one owner
// asks for each one's place in turn, and counting afresh for each would read
// the owner's members once a member.
struct CountedMembers {
    ElementRef owner{};
    int32_t type_word = 0;
    bool backwards = false;
    auto operator<=>(const CountedMembers&) const = default;
};

struct MemberPlaceMemo {
    bool on = true;
    uint64_t changes = 0;
    std::size_t kept = 0;
    // Each member's key and place, by key; the first place of a member
    // listed twice (a damaged list) is the one a count meets first.
    std::map<CountedMembers, std::vector<std::pair<uint64_t, int32_t>>> places;
};

// Past this many kept places the memo starts again, so that it stays small
// beside the databases whatever is named.
constexpr std::size_t kMostKeptPlaces = std::size_t{1} << 22;

MemberPlaceMemo& member_place_memo() {
    static MemberPlaceMemo memo;
    return memo;
}

// The memo when it may be read, emptied first when the databases moved since
// it was filled; null while a trace shows every step.
MemberPlaceMemo* usable_member_place_memo() {
    MemberPlaceMemo& memo = member_place_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    if (const uint64_t changes = db_change_total(); changes != memo.changes || memo.kept > kMostKeptPlaces) {
        memo.places.clear();
        memo.kept = 0;
        memo.changes = changes;
    }
    return &memo;
}

const std::vector<std::pair<uint64_t, int32_t>>& counted_places(MemberPlaceMemo& memo, int32_t type_word,
                                                                 bool backwards) {
    const CountedMembers counted{current_reference(), type_word, backwards};
    auto kept = memo.places.find(counted);
    if (kept != memo.places.end()) return kept->second;
    std::vector<std::pair<uint64_t, int32_t>> places;
    count_members(type_word, backwards, [&places](std::span<const int32_t, 2> member, int32_t place) {
        places.emplace_back(element_key(member), place);
        return true;
    });
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    places.erase(std::unique(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                 places.end());
    memo.kept += places.size();
    return memo.places.emplace(counted, std::move(places)).first->second;
}

// The place (from 1) of the element among the members of the current
// element that the count visits: those of the type word, or all for 0; 0
// when it is not among them. At a world the members are the top-level
// elements of its type's databases across the MDB.
int32_t place_among_members(std::span<const int32_t, 2> reference, int32_t type_word, bool backwards) {
    int32_t count = 0;
    int32_t place = 0;
    if (current_is_world()) {
        each_across_mdb(backwards, type_word, [&](std::span<const int32_t, 2> member, int32_t) {
            ++count;
            if (place == 0 && same_reference(member, reference)) place = count;
        });
        return place;
    }
    if (MemberPlaceMemo* memo = usable_member_place_memo()) {
        const auto& places = counted_places(*memo, type_word, backwards);
        const uint64_t key = element_key(reference);
        const auto at = std::lower_bound(places.begin(), places.end(), key,
                                         [](const auto& entry, uint64_t k) { return entry.first < k; });
        return at != places.end() && at->first == key ? at->second : 0;
    }
    count_members(type_word, backwards, [&](std::span<const int32_t, 2> member, int32_t counted) {
        if (same_reference(member, reference)) place = counted;
        return place == 0;
    });
    return place;
}

}  // namespace

void set_member_place_memos(bool on) {
    member_place_memo().on = on;
    member_place_memo().places.clear();
    member_place_memo().kept = 0;
}

int32_t ITYPOS(std::span<const int32_t, 2> reference, int32_t type_word) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ITYPOS");
    const DB_StackGuard guard;
    if (!to_owner()) return 0;
    bool forwards = true;
    CQFORW(forwards);
    return place_among_members(reference, type_word, !forwards);
}

void NTHCMP(std::span<const int32_t, 2> reference, int32_t type_word, int32_t& position) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/NTHCMP");
    const DB_StackGuard guard;
    position = go_to_reference(reference) ? ITYPOS(reference, type_word) : 0;
}

void ISQPOS(std::span<const int32_t, 2> reference, int32_t& position) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ISQPOS");
    const DB_StackGuard guard;
    position = to_owner() ? place_among_members(reference, 0, false) : 1;
}

void ITYMEM(std::span<const int32_t, 2> /*reference*/, int32_t element_type, int32_t type_word, int32_t& count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ITYMEM");
    const DB_StackGuard guard;
    count = 0;
    if (element_type == kWorldType) {
        each_across_mdb(false, type_word, [&](std::span<const int32_t, 2>, int32_t) { ++count; });
        return;
    }
    DBEFOR();
    if (!found()) return;
    for (DFIND(kDbDirectionForward, 1); found(); DFIND(kDbDirectionForward, 1)) {
        if (current_type_word() == type_word) ++count;
        if (!return_up()) return;
    }
}

void ITTREE(int32_t& depth) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ITTREE");
    const DB_StackGuard guard;
    depth = 0;
    while (!current_is_world()) {
        if (depth == kMaxOwnerSteps || !to_owner()) {
            depth = kTreeError;
            return;
        }
        ++depth;
    }
}

void MOTREE(std::span<const int32_t, 2> reference, std::span<int32_t> references, std::span<int32_t> types,
            int32_t& count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/MOTREE");
    const DB_StackGuard guard;
    const auto room = static_cast<int32_t>(std::min(references.size() / 2, types.size()));
    const int32_t known = std::clamp(count, 0, room);
    const auto put = [&](int32_t at, const ElementRef& owner, int32_t type) {
        if (at >= room) return;
        references[static_cast<std::size_t>(2 * at)] = owner[0];
        references[static_cast<std::size_t>(2 * at + 1)] = owner[1];
        types[static_cast<std::size_t>(at)] = type;
    };
    // The owners met on the way up, nearest first.
    std::vector<std::pair<ElementRef, int32_t>> met;
    int32_t joined = -1;
    if (go_to_reference(reference)) {
        while (static_cast<int32_t>(met.size()) < kMaxOwnerSteps && to_owner() && !current_is_world()) {
            const ElementRef owner = current_reference();
            for (int32_t j = 0; j < known && joined < 0; ++j) {
                const auto entry = references.subspan(2 * static_cast<std::size_t>(j)).first<2>();
                if (same_reference(owner, entry)) joined = j;
            }
            if (joined >= 0) break;
            met.emplace_back(owner, current_element_type());
        }
    }
    // Below a known entry the owners follow it, nearest to it first; without
    // one the whole path replaces the list, from the top down.
    int32_t at = joined + 1;
    for (auto it = met.rbegin(); it != met.rend(); ++it) put(at++, it->first, it->second);
    count = std::min(at, room);
    if (trace_flag<kBoxAndClashValuesFlag>() != 0) MTRINT(" Depth", count, true);
}

}  // namespace krv
