// The graph a database driver opens over its state record.
#include "checks/compare/comparison_area.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "system/memory/memory_areas.h"

namespace krv {

int32_t new_driver_graph(int32_t driver, int32_t marker, int32_t type, int32_t words, int32_t kind,
                         int32_t cache_size, int32_t& state) {
    state = 0;
    if (driver == 0) return 0;
    // The state comes first because GHNEWG stores its handle as the graph's private word.
    HCRTEL(CMSPAR(), words, 0, state);
    if (state == 0) return 0;
    HTYPEL(state, type);
    HPUTI1(state, 1, marker);
    int32_t list = 0;
    int32_t status = 0;
    ALCREA(list, status);
    const int32_t graph = status == 0 ? GHNEWG(driver, state, kind, list, cache_size) : 0;
    // A failed list and a failed graph are undone alike: the list is freed if it was made, then
    // the state is deleted and zeroed, so the caller gets 0 for both results.
    if (graph == 0) {
        if (list != 0) ALFREE(list, status);
        HDLTEL(state);
        state = 0;
    }
    return graph;
}

}  // namespace krv
