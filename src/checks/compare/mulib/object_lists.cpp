// Object lists and the walk order every pairing and report relies on.
#include <array>
#include <vector>

#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mulib/graph_walks.h"
#include "checks/compare/mulib/walk_support.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace walk_support;

// Keeps lists of object handles in memory elements and builds the walk order of a graph as such a
// list. Positions count from 1, and MUPUTN and MUGETN work at the end of a list, so the last
// object put is the first one taken. MUOBJT takes waiting items from a Walk, lists each one and
// follows its connections as chains, which end at another item, at the item itself or at nothing.
// The visited mark keeps a chain from being listed again from its other end.
void MUPUTN(int32_t list, int32_t object, int32_t& status) {
    status = 0;
    HADDI1(list, HQLNIR(list) + 1, object);
}

void MUGETN(int32_t list, int32_t& object, int32_t& status) {
    object = 0;
    status = 0;
    const int32_t n = HQLNIR(list);
    if (n <= 0) {
        status = walk_status::kEmpty;
        return;
    }
    // The handle passes to the caller, and the list is shortened so that it no longer holds it.
    object = HGETI1(list, n);
    HLENIR(list, n - 1);
}

// Objects are compared with GHEQOB and not by handle, so a different record of the same object is
// found too. Position is 0 when the object is unreadable or not in the list.
bool MUQOBJ(int32_t list, int32_t object, int32_t& position) {
    position = 0;
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    if (status != 0) return false;
    const int32_t n = HQLNIR(list);
    for (int32_t at = 1; at <= n; ++at) {
        if (GHEQOB(HGETI1(list, at), object)) {
            position = at;
            return true;
        }
    }
    return false;
}

// Stops at the first failure, leaving the later handles unfreed. A count larger than the span is
// cut to its size.
void MUDEST(std::span<int32_t> objects, int32_t n, int32_t& status) {
    status = 0;
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(objects.size()); ++i) {
        GHOBFR(objects[static_cast<std::size_t>(i)], status);
        if (status != 0) return;
    }
}

void MUOBJT(int32_t graph, int32_t start, int32_t& list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUOBJT");
    list = 0;
    status = 0;
    Walk walk;
    if (!walk.begin(graph, status)) return;
    // The list exists from here on and is handed back even when a later step fails, so the caller
    // has to free it in that case too.
    HCRTEL(topology_start_record().area, 0, 0, list);
    if (list == 0) {
        status = walk_status::kMemory;
        return;
    }
    int32_t first = 0;
    if (start != 0) {
        int32_t kind = 0;
        int32_t owner = 0;
        GHTYPE(start, kind, status);
        if (status == 0) GHGROF(start, owner, status);
        if (status != 0 || kind != object_kind::kItem || owner != graph) {
            status = walk_status::kBadStart;
            return;
        }
        // The walk gets its own copy, so the caller's start record stays the caller's.
        GHCPOB(start, first, status);
        if (status != 0) return;
    } else if (!first_label(graph, first, status)) {
        return;
    }
    walk.queue(first, status);
    if (status != 0) return;
    const auto put = [&](int32_t object) { HADDI1(list, HQLNIR(list) + 1, object); };
    int32_t item = 0;
    while (walk.take(item)) {
        walk.visit(item, status);
        if (status != 0) return;
        put(item);
        std::vector<int32_t> loop_ends;
        int32_t connections = 0;
        GHNCON(item, connections, status);
        if (status != 0) return;
        for (int32_t i = 1; i <= connections; ++i) {
            Chain chain;
            if (!chain.follow(item, i, status)) return;
            if (!chain.reaches_item()) {
                // A chain that ends at no item is listed whole. The list now holds these handles,
                // so they must outlive the chain.
                for (int32_t k = 0; k < chain.count; ++k) put(chain.at(k));
                chain.release_none();
                continue;
            }
            const int32_t far = chain.far();
            bool visited = false;
            GHGETM(far, walk.visited_mark(), visited, status);
            if (status != 0) return;
            if (visited && GHEQOB(far, item)) {
                chain.free_far();
                // A loop is met from both of its ends. For c1, c2 and back to the item, the first
                // pass records c2; the second pass starts at c2, is recognised and is freed
                // instead of listed twice.
                if (listed_loop(loop_ends, chain.at(0))) {
                    chain.free_between();
                } else {
                    for (int32_t k = 0; k + 1 < chain.count; ++k) put(chain.at(k));
                    loop_ends.push_back(chain.at(chain.count - 2));
                    chain.release_none();
                }
                continue;
            }
            // The far item listed this chain when it was visited itself.
            if (visited) {
                chain.free_all();
                continue;
            }
            walk.meet(chain, status);
            if (status != 0) return;
            // The far item is left out here because it is listed when the walk takes it.
            for (int32_t k = 0; k + 1 < chain.count; ++k) put(chain.at(k));
            chain.release_none();
        }
    }
}

}  // namespace krv
