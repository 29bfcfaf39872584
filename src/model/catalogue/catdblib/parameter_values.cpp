// One value of a parameter list, from the cache or read whole from the
// element.
#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/catdblib/parameter_slots.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// Room for a whole list as the element answers it: a list longer than a
// cache slot is answered from here and not cached.
constexpr int32_t kListRoom = 1000;

struct ListRead {
    std::array<float, kListRoom> values{};
    int32_t count = 0;
    int32_t status = 0;
};

// Reads the whole list on the current element.
void read_list(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, ListRead& list) {
    bool found = false;
    ++parameter_cache().lists_read;
    if (attribute == names::kDesignParam) {
        GATRRE(attribute, list.values, list.count, found, list.status);
    } else {
        found = true;
        GATPRE(element, type, attribute, 0, kGetterNoWrt, 0, list.values, list.count, found, list.status);
    }
    if (!found && list.status == 0) list.count = 0;
    db_clear_error();
}

// The module's parameter plug for a value the catalogue does not hold.
bool plug_value(int32_t type, int32_t attribute, int32_t index, float& value) {
    bool found = false;
    float supplied = 0.0F;
    RVPLG(type, attribute, index, supplied, found);
    if (found) value = supplied;
    return found;
}

// A list not cached: read whole, stored when a slot can hold it, and the
// value answered. Kept out of GATPAR, and traced here alone, so that a cache
// hit costs neither room for the list nor the trace test.
[[gnu::noinline]] void read_parameter(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                      int32_t index, float& value, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATPAR");
    ParameterCacheRecord& cache = parameter_cache();
    const bool iparam = attribute == names::kIparam;
    ListRead list;
    {
        const CatalogueStack stack;
        if (!catalogue_go_to(element)) {
            status = catalogue_status::kUnreachable;
            return;
        }
        read_list(element, type, attribute, list);
    }
    if (iparam && (list.status != 0 || list.count == 0)) {
        status = 0;
        plug_value(type, attribute, index, value);
        return;
    }
    if (list.status == 0 && list.count <= 0) list.status = catalogue_status::kMissing;
    if (list.status != 0) {
        status = list.status;
        if (plug_value(type, attribute, index, value)) {
            status = 0;
        } else {
            DEMES(attribute, index, status);
        }
        return;
    }
    // A getter answers the whole count even beyond its room.
    const int32_t held = std::min(list.count, kListRoom);
    if (held <= kParameterSlotValues) GTSETP(element, type, attribute, list.values, held);
    if (index < 1 || index > held) {
        status = catalogue_status::kNullReference;
        if (iparam) DEMES(attribute, index, status);
        return;
    }
    value = list.values[index - 1];
    if (iparam && value != 0.0F) cache.iparam_seen = -1;
}

// GATPAR in full: everything but a PARA value found where the last lookup
// ended.
[[gnu::noinline]] void answer_parameter(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                        int32_t index, float& value, int32_t& status) {
    ParameterCacheRecord& cache = parameter_cache();
    value = 0.0F;
    status = 0;
    const bool iparam = attribute == names::kIparam;
    if (iparam && (cache.iparam_enable & 1) == 0) return;
    if (cached_parameter(cache, element, type, attribute, index, value, status)) {
        // 223 is never an IPARAM answer.
        if (status == catalogue_status::kNullReference) {
            DEMES(attribute, index, status);
        } else if (iparam && value != 0.0F) {
            cache.iparam_seen = -1;
        }
        return;
    }
    read_parameter(element, type, attribute, index, value, status);
}

}  // namespace

void GATPAR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status) {
    // The hit the evaluations mostly make, answered with no call; an IPARAM
    // value has words of its own to set.
    const ParameterCacheRecord& cache = parameter_cache();
    const int32_t slot = cache.last_hit;
    if (attribute != names::kIparam && attribute != 0 && index >= 1 && index <= cache.counts[slot] &&
        parameter_slot_hinted(cache, element, type, parameter_slot_list(attribute))) [[likely]] {
        value = cache.values[slot][index - 1];
        status = 0;
        return;
    }
    answer_parameter(element, type, attribute, index, value, status);
}

}  // namespace krv
