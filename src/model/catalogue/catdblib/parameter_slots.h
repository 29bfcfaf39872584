#pragma once
// The lookup of a cached parameter list, inline: a hit is answered without a
// call, both by GTGETP and by GATPAR, which most evaluations end in.
// Used by parameter_cache.cpp and parameter_values.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catdblib/catalogue_walk.h"

namespace krv {

// The list a slot holds the attribute's values under: the alias of PARA is
// cached as PARA.
constexpr int32_t parameter_slot_list(int32_t attribute) {
    return attribute == catalogue_names::kParamAlias ? catalogue_names::kParam : attribute;
}

// The slot (0 to 9) holding the key, looked for from the first; -1 for none.
int32_t parameter_slot_of(const ParameterCacheRecord& cache, const std::array<int32_t, 4>& key);

// Whether the slot last hit holds the list.
inline bool parameter_slot_hinted(const ParameterCacheRecord& cache, std::span<const int32_t, 2> element,
                                  int32_t type, int32_t list) {
    // Word by word: a key built in memory first would be read back before
    // its store completes.
    const std::array<int32_t, 4>& hinted = cache.keys[cache.last_hit];
    return hinted[3] == list && hinted[0] == element[0] && hinted[1] == element[1] && hinted[2] == type;
}

// The value of index (from 1) in the slot: 223 beyond its list, or 0.0 with
// status 0 for IPARAM.
inline void parameter_slot_value(const ParameterCacheRecord& cache, int32_t slot, int32_t list, int32_t index,
                                 float& value, int32_t& status) {
    if (index >= 1 && index <= cache.counts[slot]) [[likely]] {
        value = cache.values[slot][index - 1];
        status = 0;
    } else {
        value = 0.0F;
        status = list == catalogue_names::kIparam ? 0 : catalogue_status::kNullReference;
    }
}

// The answer from a slot other than the last one hit; false when no slot
// holds the list.
bool parameter_slot_search(ParameterCacheRecord& cache, std::span<const int32_t, 2> element, int32_t type,
                           int32_t list, int32_t index, float& value, int32_t& status);

// GTGETP's answer on the cache given.
inline bool cached_parameter(ParameterCacheRecord& cache, std::span<const int32_t, 2> element, int32_t type,
                             int32_t attribute, int32_t index, float& value, int32_t& status) {
    const int32_t list = parameter_slot_list(attribute);
    if (list == 0) [[unlikely]] return false;
    if (!parameter_slot_hinted(cache, element, type, list)) [[unlikely]] {
        return parameter_slot_search(cache, element, type, list, index, value, status);
    }
    parameter_slot_value(cache, cache.last_hit, list, index, value, status);
    return true;
}

}  // namespace krv
