// The ring of ten cached parameter lists and the IPARAM words.
#include <algorithm>

#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catdblib/catalogue_walk.h"

namespace krv {
namespace {


int32_t cached_list(int32_t attribute) {
    return attribute == catalogue_names::kParamAlias ? catalogue_names::kParam : attribute;
}

std::array<int32_t, 4> cache_key(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    return {element[0], element[1], type, cached_list(attribute)};
}

// The first slot (0 to 9) holding the key; -1 for none.
int32_t find_slot(const ParameterCacheRecord& cache, const std::array<int32_t, 4>& key) {
    for (int32_t slot = 0; slot < kParameterSlots; ++slot) {
        if (cache.keys[slot] == key) return slot;
    }
    return -1;
}

}  // namespace

ParameterCacheRecord& parameter_cache() {
    static constinit ParameterCacheRecord record;
    return record;
}

bool GTGETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status) {
    ParameterCacheRecord& cache = parameter_cache();
    const int32_t list = cached_list(attribute);
    if (list == 0) return false;
    int32_t slot = cache.last_hit;
    // Word by word: a key built in memory first would be read back before
    // its store completes.
    const std::array<int32_t, 4>& hinted = cache.keys[slot];
    if (hinted[3] != list || hinted[0] != element[0] || hinted[1] != element[1] || hinted[2] != type) {
        slot = find_slot(cache, cache_key(element, type, attribute));
        if (slot < 0) return false;
        cache.last_hit = slot;
    }
    if (index >= 1 && index <= cache.counts[slot]) {
        value = cache.values[slot][index - 1];
        status = 0;
    } else {
        value = 0.0F;
        status = list == catalogue_names::kIparam ? 0 : catalogue_status::kNullReference;
    }
    return true;
}

void GTSETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const float> values,
            int32_t count) {
    ParameterCacheRecord& cache = parameter_cache();
    const std::array<int32_t, 4> key = cache_key(element, type, attribute);
    if (const int32_t held = find_slot(cache, key); held >= 0) cache.keys[held] = {0, 0, 0, 0};
    const int32_t slot = std::clamp(cache.next_slot, 1, kParameterSlots) - 1;
    const auto stored = static_cast<int32_t>(
        std::min<std::size_t>({static_cast<std::size_t>(std::max(count, 0)), values.size(),
                               static_cast<std::size_t>(kParameterSlotValues)}));
    cache.keys[slot] = key;
    cache.counts[slot] = stored;
    std::copy_n(values.begin(), stored, cache.values[slot].begin());
    cache.next_slot = slot + 1 == kParameterSlots ? 1 : slot + 2;
}

void GTPINI() {
    ParameterCacheRecord& cache = parameter_cache();
    for (std::array<int32_t, 4>& key : cache.keys) key = {0, 0, 0, 0};
    cache.next_slot = 1;
}

void GATINS(int32_t word) { parameter_cache().iparam_enable = word; }
void QATINS(int32_t& word) { word = parameter_cache().iparam_enable; }
void GTSINS() { parameter_cache().iparam_seen = 0; }
void GTGINS(int32_t& word) { word = parameter_cache().iparam_seen; }

}  // namespace krv
