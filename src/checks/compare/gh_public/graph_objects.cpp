// Graphs and object records as callers hold them: freeing, copying, reading
// their words and fetching their connections.
#include "checks/compare/calib/object_caches.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace graph_status;

constexpr int32_t kFreeSlot = 1;

}  // namespace

// Takes the graph apart from the inside out: cache, attribute list, member objects, the driver's
// own data, and last the graph record. The graph record must outlive the other steps, since each
// reads its words or its tree.
void GHFREE(int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHFREE");
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    int32_t ignored = 0;
    // The cache's discard routine frees every cached object.
    if (const int32_t cache = HGETI1(graph, 3); cache != 0) CAFREE(cache, ignored);
    // The word is cleared once the cache is gone, so the steps below cannot meet a stale handle in
    // it.
    HPUTI1(graph, 3, 0);
    if (const int32_t list = HGETI1(graph, 4); list != 0) ALFREE(list, ignored);
    HPUTI1(graph, 4, 0);
    int32_t object = 0;
    // Asks for the first member every time, as each round removes that member from the tree. The
    // loop ends when none is left.
    while (HQTREE(graph, store_tree::kFirstMember, object)) {
        // GHOBFR sets its argument to 0 on success, so it gets a copy and the original handle
        // stays at hand.
        int32_t freed = object;
        GHOBFR(freed, ignored);
        // A member that GHOBFR refuses is deleted directly. Left in place, it would be found as
        // first member again and the loop would not end.
        if (freed != 0) HDLTEL(object);
    }
    std::array<int32_t, 3> record{graph, HGETI1(graph, 6), 0};
    call_driver_slot(graph, kFreeSlot, record);
    // Only the driver's status reaches the caller. The graph record is deleted and the handle
    // zeroed even when it reports a failure.
    status = record[2];
    HDLTEL(graph);
    graph = 0;
}

void GHOBFR(int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHOBFR");
    if (!GHOBCK(object)) {
        status = kNotAnObject;
        return;
    }
    // Word 5 tells who owns the list in word 4: with 0 the record does and the list is freed with
    // it, otherwise the list is left alone.
    if (HGETI1(object, 5) == 0 && HGETI1(object, 4) != 0) {
        int32_t ignored = 0;
        ALFREE(HGETI1(object, 4), ignored);
    }
    HDLTEL(object);
    object = 0;
    status = 0;
}

void GHCPOB(int32_t object, int32_t& copy, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHCPOB");
    copy = 0;
    if (!GHOBCK(object)) {
        status = kNotAnObject;
        return;
    }
    int32_t made = 0;
    HCPYEL(object, graph_store_area(), made);
    if (made == 0) {
        status = kMemory;
        return;
    }
    // The copied words include the list handle. An owned list must be duplicated, or both records
    // would free the same one; a list that is not owned stays shared.
    const int32_t list = HGETI1(object, 4);
    if (list != 0 && HGETI1(object, 5) == 0) {
        int32_t list_copy = 0;
        ALCOPY(list, list_copy, status);
        if (status != 0) {
            status = status == kMemory ? kMemory : kInternal;
            // Word 4 of the new record still names the original's list here, so only the record is
            // deleted. GHOBFR would free that list too.
            HDLTEL(made);
            return;
        }
        HPUTI1(made, 4, list_copy);
    }
    // The copy is hung under its graph like other members, so GHFREE also finds copies the caller
    // has not freed.
    HINSEL(made, HGETI1(object, 2), store_tree::kFirstMember);
    copy = made;
    status = 0;
}

namespace {

// The object's record, or the status for a handle that is not one.
bool valid_object(int32_t object, int32_t& status) {
    status = GHOBCK(object) ? 0 : kNotAnObject;
    return status == 0;
}

}  // namespace

void GHTYPE(int32_t object, int32_t& kind, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHTYPE");
    if (valid_object(object, status)) kind = HGETI1(object, 3);
}

void GHOBID(int32_t object, std::span<int32_t, 2> id, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHOBID");
    if (!valid_object(object, status)) return;
    const GraphId own = object_id(object);
    id[0] = own[0];
    id[1] = own[1];
}

void GHGROF(int32_t object, int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGROF");
    if (valid_object(object, status)) graph = HGETI1(object, 2);
}

void GHNCON(int32_t object, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNCON");
    if (valid_object(object, status)) count = HGETI1(object, 6);
}

void GHNTHC(int32_t object, int32_t n, int32_t& neighbour, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNTHC");
    neighbour = 0;
    if (!valid_object(object, status)) return;
    if (n < 1 || n > HGETI1(object, 6)) {
        status = kConnectionRange;
        return;
    }
    // Neighbours are stored as identifier pairs from word 9 on: n = 1 reads words 9 and 10, n = 3
    // reads 13 and 14.
    const GraphId id{HGETI1(object, 7 + 2 * n), HGETI1(object, 8 + 2 * n)};
    const int32_t graph = HGETI1(object, 2);
    GHOBJ(graph, HGETI1(graph, 6), id, neighbour, status);
    if (status != 0) neighbour = 0;
}

// Compares identifiers, so two records of one object are equal although their handles differ. An
// invalid handle equals nothing, not even itself.
bool GHEQOB(int32_t a, int32_t b) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHEQOB");
    return GHOBCK(a) && GHOBCK(b) && GHEQID(object_id(a), object_id(b));
}

}  // namespace krv
