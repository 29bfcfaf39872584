#include "database/changes/member_positions.h"

#include <algorithm>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/world_lists.h"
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

// The place (from 1) of the element among the members of the current
// element that the visit counts: those of the type word, or all for 0; 0 when
// it is not among them. At a world the members are the top-level elements
// of its type's databases across the MDB. The owner stays current.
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
    const auto find = [&](int32_t direction) {
        if (type_word == 0) DFIND(direction, 1);
        else DFINDI(direction, kTypeWordAttribute, type_word, type_word);
        return found();
    };
    for (int32_t direction = backwards ? kDbDirectionFromEnd : kDbDirectionFromStart; find(direction);
         direction = backwards ? kDbDirectionBackward : kDbDirectionForward) {
        ++count;
        if (same_reference(current_reference(), reference)) return count;
        if (!return_up()) return 0;
    }
    return 0;
}

}  // namespace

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
