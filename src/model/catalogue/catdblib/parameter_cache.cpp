// The ring of ten cached parameter lists and the IPARAM words.
#include <algorithm>

#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catdblib/parameter_slots.h"

namespace krv {
namespace {

std::array<int32_t, 4> cache_key(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    return {element[0], element[1], type, parameter_slot_list(attribute)};
}

}  // namespace

// Compares all four words, from slot 0 up. GTSETP keeps a key in one slot at most, so the first
// match is the only one.
int32_t parameter_slot_of(const ParameterCacheRecord& cache, const std::array<int32_t, 4>& key) {
    for (int32_t slot = 0; slot < kParameterSlots; ++slot) {
        if (cache.keys[slot] == key) return slot;
    }
    return -1;
}

bool parameter_slot_search(ParameterCacheRecord& cache, std::span<const int32_t, 2> element, int32_t type,
                           int32_t list, int32_t index, float& value, int32_t& status) {
    const int32_t slot = parameter_slot_of(cache, {element[0], element[1], type, list});
    if (slot < 0) return false;
    // Moved even when the index proves to be beyond the list, so that the next request for this
    // list passes parameter_slot_hinted without a scan.
    cache.last_hit = slot;
    parameter_slot_value(cache, slot, list, index, value, status);
    // True means the list is cached, not that the value exists: status may still be 223.
    return true;
}

ParameterCacheRecord& parameter_cache() {
    static constinit ParameterCacheRecord record;
    return record;
}

bool GTGETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status) {
    return cached_parameter(parameter_cache(), element, type, attribute, index, value, status);
}

void GTSETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const float> values,
            int32_t count) {
    ParameterCacheRecord& cache = parameter_cache();
    const std::array<int32_t, 4> key = cache_key(element, type, attribute);
    // An older copy is dropped first. With the list in slot 2 and the next store going to slot 6,
    // the scan would otherwise keep answering the old values from slot 2.
    if (const int32_t held = parameter_slot_of(cache, key); held >= 0) cache.keys[held] = {0, 0, 0, 0};
    // next_slot counts from 1 and slots from 0; the clamp keeps the index inside the ring whatever
    // the word holds.
    const int32_t slot = std::clamp(cache.next_slot, 1, kParameterSlots) - 1;
    // A negative count stores an empty list, and a count beyond the values given or the slot's
    // room is cut.
    const auto stored = static_cast<int32_t>(
        std::min<std::size_t>({static_cast<std::size_t>(std::max(count, 0)), values.size(),
                               static_cast<std::size_t>(kParameterSlotValues)}));
    cache.keys[slot] = key;
    cache.counts[slot] = stored;
    std::copy_n(values.begin(), stored, cache.values[slot].begin());
    // The oldest store is overwritten next: after slot 0 the word becomes 2, after the last slot
    // it returns to 1.
    cache.next_slot = slot + 1 == kParameterSlots ? 1 : slot + 2;
}

void GTPINI() {
    ParameterCacheRecord& cache = parameter_cache();
    // Clearing the keys is enough: counts, values and last_hit stay, but each lookup compares the
    // key before it uses them.
    for (std::array<int32_t, 4>& key : cache.keys) key = {0, 0, 0, 0};
    cache.next_slot = 1;
}

// GATPAR's path tests only the lowest bit: with 2 an IPARAM request gets 0.0 and status 0 unread,
// with 3 it is looked up.
void GATINS(int32_t word) { parameter_cache().iparam_enable = word; }
void QATINS(int32_t& word) { word = parameter_cache().iparam_enable; }
// A nonzero IPARAM answer sets the word to -1, so reset it before the reads and ask GTGINS after
// them.
void GTSINS() { parameter_cache().iparam_seen = 0; }
void GTGINS(int32_t& word) { word = parameter_cache().iparam_seen; }

}  // namespace krv
