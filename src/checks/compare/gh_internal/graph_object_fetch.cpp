// Objects fetched by identifier: from the driver's slot 8, through the
// graph's cache, and refreshed in the records already handed out.
#include "checks/compare/calib/object_caches.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace graph_status;

constexpr int32_t kGetObjectSlot = 8;

}  // namespace

void GHXOBJ(int32_t graph, int32_t private_word, std::span<const int32_t, 2> id, int32_t& object,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHXOBJ");
    // The record of slot 8: graph, private word, object, status, kind, index. The driver changes
    // fields 2 and 3, which are read back below.
    std::array<int32_t, 6> record{graph, private_word, object, 0, id[0], id[1]};
    call_driver_slot(graph, kGetObjectSlot, record);
    object = record[2];
    status = record[3];
    // Whatever handle the driver left is dropped on failure, so callers can rely on object 0 with
    // any nonzero status.
    if (status != 0) object = 0;
}

void GHOBJ(int32_t graph, int32_t private_word, std::span<const int32_t, 2> id, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHOBJ");
    status = 0;
    const int32_t cache = HGETI1(graph, 3);
    // A record passed in is refreshed straight from the driver, even when the graph has a cache;
    // only requests for a new record use the cache.
    if (object != 0 || cache == 0) {
        if (object != 0) {
            if (!GHOBCK(object)) {
                status = kNotAnObject;
                return;
            }
            const GraphId own = object_id(object);
            // A record can only be refreshed as the object it already is, never turned into
            // another.
            if (!GHEQID(own, id)) {
                status = kInternal;
                return;
            }
            // Emptying keeps the handle valid for its holders. Without it the driver would append
            // the connections a second time.
            GHZAPO(object, status);
        }
        GHXOBJ(graph, private_word, id, object, status);
        return;
    }
    std::array<int32_t, 1> cached{};
    int32_t fill_status = 0;
    CAGET(cache, id, cached, fill_status, status);
    // The cache reports only that its fill routine failed; the fill's own status tells the caller
    // why.
    if (status == cache_status::kFillFailed) status = fill_status;
    if (status != 0) {
        object = 0;
        return;
    }
    // The cached record stays the cache's: the caller gets its own copy.
    GHCPOB(cached[0], object, status);
}

void GHUPDT(int32_t graph, int32_t private_word, std::span<const int32_t> ids, int32_t n, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHUPDT");
    status = 0;
    int32_t record = 0;
    // A graph with no object records is not an error: status stays 0.
    if (!HQTREE(graph, store_tree::kFirstMember, record)) return;
    do {
        const GraphId id = object_id(record);
        // With n of 0 or less every record is refreshed. Otherwise ids holds pairs of kind and
        // index, so i = 1 compares ids[2] and ids[3].
        bool wanted = n <= 0;
        for (int32_t i = 0; i < n && !wanted; ++i) {
            wanted = ids[static_cast<std::size_t>(2 * i)] == id[0] && ids[static_cast<std::size_t>(2 * i + 1)] == id[1];
        }
        if (wanted) {
            // GHOBJ sets its object argument to 0 on failure, so it gets a copy and the walk keeps
            // its own handle.
            int32_t same = record;
            GHOBJ(graph, private_word, id, same, status);
            // The first failure ends the walk; records visited earlier stay refreshed.
            if (status != 0) return;
        }
    } while (HQTREE(record, store_tree::kNextSibling, record));
}

void GHCACC(std::span<const int32_t> id, std::span<int32_t> object, int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHCACC");
    // Object 0 makes the driver build a new record, which becomes the cache's own. Word 6 of the
    // graph is the private word.
    object[0] = 0;
    GHXOBJ(graph, HGETI1(graph, 6), std::span<const int32_t, 2>(id.first(2)), object[0], status);
}

void GHCDST(std::span<const int32_t> /*id*/, std::span<const int32_t> object, int32_t& /*graph*/) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHCDST");
    int32_t record = object[0];
    int32_t ignored = 0;
    GHOBFR(record, ignored);
}

}  // namespace krv
