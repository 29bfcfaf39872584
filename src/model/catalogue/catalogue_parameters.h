#pragma once
// The values of an element's catalogue parameter lists, through a ring of ten
// cached lists, and the IPARAM words that decide whether those lists are read.
// Implemented in catdblib/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kParameterSlots = 10;
inline constexpr int32_t kParameterSlotValues = 100;

// The parameter cache. A slot answers only the element (both reference
// words), element type and list of its key; a cleared key (all zeros)
// answers nothing.
struct ParameterCacheRecord {
    std::array<std::array<int32_t, 4>, kParameterSlots> keys{};
    std::array<int32_t, kParameterSlots> counts{};
    std::array<std::array<float, kParameterSlotValues>, kParameterSlots> values{};
    int32_t next_slot = 1;       // 1 to 10: the slot the next store overwrites
    int32_t last_hit = 0;        // 0 to 9: where a lookup looks first (a key is held in one slot only)
    int32_t iparam_enable = 0;   // low bit set: IPARAM lists are read
    int32_t iparam_seen = 0;     // -1 once a non-zero IPARAM value was answered
    int32_t lists_read = 0;      // lists read from the database (misses), counted for its users
};
ParameterCacheRecord& parameter_cache();

// Value number index (from 1) of the element's parameter list attribute; 0.0
// with status 0 for IPARAM while IPARAM lookups are disabled. Status 202 when
// the element cannot be reached, 201 when the list is not there, 223 for an
// index beyond it (reported to the evaluation in progress).
void GATPAR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status);
// True when the list is cached: the value, or 223 for an index beyond it
// (IPARAM: 0.0 and status 0). The alias of PARA finds PARA's list.
bool GTGETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status);
// Stores the list (its first 100 values at most) in the next slot; a slot
// that held the same key before is cleared, so that a key is in one slot.
void GTSETP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const float> values,
            int32_t count);
// Empties the cache: no key matches and the next store goes to slot 1.
void GTPINI();
void GATINS(int32_t word);   // sets the IPARAM-enable word
void QATINS(int32_t& word);  // the IPARAM-enable word
void GTSINS();               // clears the IPARAM-seen word
void GTGINS(int32_t& word);  // the IPARAM-seen word

}  // namespace krv
