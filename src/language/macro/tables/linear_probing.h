#pragma once
// The open-addressing indices beside the chains of the name and token
// tables: linear probing over a power-of-two number of slots, without
// tombstones. home gives the first slot tried for an entry.
#include <cstdint>
#include <vector>

namespace krv {

template <typename T, typename Home>
void probe_place(std::vector<T*>& slots, T* entry, Home home) {
    const auto mask = static_cast<uint32_t>(slots.size() - 1);
    uint32_t at = home(entry) & mask;
    while (slots[at] != nullptr) at = (at + 1) & mask;
    slots[at] = entry;
}

// Takes out the entry in slot gap; the entries after it that would no longer
// be found move back into the gap.
template <typename T, typename Home>
void probe_erase_at(std::vector<T*>& slots, uint32_t gap, Home home) {
    const auto mask = static_cast<uint32_t>(slots.size() - 1);
    for (uint32_t at = (gap + 1) & mask; slots[at] != nullptr; at = (at + 1) & mask) {
        const uint32_t wanted = home(slots[at]) & mask;
        const bool reachable = gap <= at ? (gap < wanted && wanted <= at) : (gap < wanted || wanted <= at);
        if (reachable) continue;
        slots[gap] = slots[at];
        gap = at;
    }
    slots[gap] = nullptr;
}

}  // namespace krv
