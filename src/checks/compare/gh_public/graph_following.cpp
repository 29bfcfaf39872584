// Following connections: the other end of a connector or link, the chain
// from an item to the next, and the walk over everything reachable.
#include <algorithm>
#include <vector>

#include "checks/compare/gh_internal/graph_marks.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace graph_status;

// Accepts 0, so callers can free a whole array of which only some entries were filled. The
// variable ends as 0 even when GHOBFR refuses the handle.
void free_object(int32_t& object) {
    int32_t ignored = 0;
    if (object != 0) GHOBFR(object, ignored);
    object = 0;
}

// A handle that GHTYPE rejects, 0 included, simply gives false; the status is not passed on.
bool is_kind(int32_t object, int32_t kind) {
    int32_t own = 0;
    int32_t status = 0;
    GHTYPE(object, own, status);
    return status == 0 && own == kind;
}

}  // namespace

// Fetches the one or two connections as new records, finds which of them is the object come from,
// and hands over the opposite one. The records not handed over are freed here; the one in other
// belongs to the caller.
void GHOTHR(int32_t connector, int32_t from, int32_t& other, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHOTHR");
    other = 0;
    if (!GHOBCK(connector) || !GHOBCK(from)) {
        status = kNotAnObject;
        return;
    }
    int32_t kind = 0;
    int32_t count = 0;
    GHTYPE(connector, kind, status);
    if (status == 0) GHNCON(connector, count, status);
    // Both handles were checked above, so a failure to read the kind or count is reported as
    // kInternal and not as a bad argument.
    if (status != 0) {
        status = kInternal;
        return;
    }
    if (kind != object_kind::kConnector && kind != object_kind::kLink) {
        status = kWrongKind;
        return;
    }
    if (count == 0) {
        status = kNotAtAnEnd;
        return;
    }
    if (count > 2) {
        status = kInternal;
        return;
    }
    std::array<int32_t, 2> ends{};
    for (int32_t i = 0; i < count; ++i) {
        GHNTHC(connector, i + 1, ends[static_cast<std::size_t>(i)], status);
        if (status != 0) {
            // The array starts as zeros, so this is correct whether the first or the second fetch
            // failed.
            for (int32_t& end : ends) free_object(end);
            return;
        }
    }
    if (count == 1) {
        // With a single connection there is nothing on the other side: other stays 0, and the
        // status only tells whether from really is that connection.
        status = GHEQOB(ends[0], from) ? 0 : kNotAtAnEnd;
        free_object(ends[0]);
        return;
    }
    // GHNTHC returns new records, so their handles differ from the handle in from even for the
    // same object. The comparison must go through GHEQOB.
    if (GHEQOB(ends[0], from)) {
        other = ends[1];
        free_object(ends[0]);
    } else if (GHEQOB(ends[1], from)) {
        other = ends[0];
        free_object(ends[1]);
    } else {
        status = kNotAtAnEnd;
        for (int32_t& end : ends) free_object(end);
    }
}

// Starts at the n-th connection and applies GHOTHR step by step, each time giving it the previous
// entry as the side come from. An open end is a success with a shorter chain: an unjoined
// connector gives count 1, a connector and a link with nothing beyond give 2. The caller frees the
// count entries filled.
void GHFOLO(int32_t item, int32_t n, std::span<int32_t, 4> chain, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHFOLO");
    std::ranges::fill(chain, 0);
    count = 0;
    if (!GHOBCK(item)) {
        status = kNotAnObject;
        return;
    }
    if (!is_kind(item, object_kind::kItem)) {
        status = kWrongKind;
        return;
    }
    // Frees the entries counted so far. The entry whose fetch failed needs no freeing, since
    // GHOTHR leaves its out argument 0 on failure.
    const auto fail = [&] {
        for (int32_t i = 0; i < count; ++i) free_object(chain[static_cast<std::size_t>(i)]);
        count = 0;
    };
    // The range of n is checked by GHNTHC, whose status is passed on with count still 0.
    GHNTHC(item, n, chain[0], status);
    if (status != 0) return;
    count = 1;
    GHOTHR(chain[0], item, chain[1], status);
    if (status != 0) return fail();
    if (chain[1] == 0) return;
    count = 2;
    GHOTHR(chain[1], chain[0], chain[2], status);
    if (status != 0) return fail();
    if (chain[2] == 0) return;
    count = 3;
    // A connector joined directly to a connector ends at the far item.
    if (is_kind(chain[2], object_kind::kItem)) return;
    GHOTHR(chain[2], chain[1], chain[3], status);
    if (status != 0) return fail();
    if (chain[3] != 0) count = 4;
}

// Walks depth first from item to item, using a graph mark to remember the objects already popped
// and a stack of records still to visit. Records on the stack belong to the walk and are freed
// after their turn.
void GHOUGR(int32_t graph, int32_t user, GraphVisitRoutine* visit) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHOUGR");
    int32_t mark = 0;
    int32_t status = 0;
    GHACQM(mark, status);
    // Without a mark of its own the walk could not tell what it has seen.
    if (status != 0) return;
    std::vector<int32_t> stack;
    std::array<char, 120> label{};
    int32_t first = 0;
    GHNTHL(graph, 1, label, first, status);
    // A graph whose first label yields no object is not walked at all.
    if (status != 0 || first == 0) return;
    stack.push_back(first);
    while (!stack.empty()) {
        int32_t object = stack.back();
        stack.pop_back();
        bool seen = false;
        GHGETM(object, mark, seen, status);
        // The test is repeated on popping because an item can be stacked twice. Two links from A
        // to B each find B unmarked and push a record of it; the second one popped is only freed.
        if (status == 0 && !seen) {
            // The mark is set before the connections are followed, so that a chain leading back
            // here finds the object seen.
            GHSETM(object, mark, true, status);
            // The routine receives the handle by reference, and the walk goes on using it for the
            // connections and the final freeing. The routine must therefore neither free nor
            // change it.
            visit(object, user);
            int32_t connections = 0;
            GHNCON(object, connections, status);
            for (int32_t i = 1; i <= connections; ++i) {
                std::array<int32_t, 4> chain{};
                int32_t k = 0;
                GHFOLO(object, i, chain, k, status);
                if (status != 0 || k == 0) continue;
                int32_t& last = chain[static_cast<std::size_t>(k - 1)];
                if (is_kind(last, object_kind::kItem)) {
                    bool far_seen = false;
                    GHGETM(last, mark, far_seen, status);
                    // A marked far item means this chain is not reported from here, and all its
                    // records are dropped.
                    if (far_seen) {
                        for (int32_t j = 0; j < k; ++j) free_object(chain[static_cast<std::size_t>(j)]);
                        continue;
                    }
                    // The last entry is left out: it is the far item, whose record passes to the
                    // stack and which is visited when popped.
                    for (int32_t j = 0; j < k - 1; ++j) {
                        visit(chain[static_cast<std::size_t>(j)], user);
                        free_object(chain[static_cast<std::size_t>(j)]);
                    }
                    stack.push_back(last);
                } else {
                    // A chain that ends before an item has nothing to push, so every entry is
                    // visited and freed on the spot.
                    for (int32_t j = 0; j < k; ++j) {
                        visit(chain[static_cast<std::size_t>(j)], user);
                        free_object(chain[static_cast<std::size_t>(j)]);
                    }
                }
            }
        }
        free_object(object);
    }
}

}  // namespace krv
