#pragma once
// The choice of a component's catalogue item from its branch's
// specification without interaction, as the router and the pipe element
// wrappers make it, with a cache that answers a choice made before in the
// same routing run at once.
// Implemented in specification_choice.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Chooses the item for the specification attribute (the name code of SPRE,
// LSTU or HSTU) of the element and stores it. A bore of 0 or more is used as
// given; a negative one is derived (LSTU: the leave bore, HSTU: the head
// bore, else the neighbour's in the flag's direction, or the branch's) and
// handed back. The flag says which neighbour gives a derived bore, and false
// runs the selection backwards. Status 0, or 573 when nothing was chosen.
void ROMSEL(std::span<const int32_t, 2> element, int32_t attribute, float& bore, bool direction, int32_t& status);
// Empties the cache: the next choices are made afresh.
void ROMSLI();

inline constexpr std::size_t kChoiceCacheEntries = 100;

// One remembered choice: its key (attribute, type, bore, ANGL, the owner's
// PSPE), the reference chosen and, for SPRE, the shop flag derived with it.
struct ChoiceCacheEntry {
    int32_t attribute = 0;
    int32_t type = 0;
    float bore = 0.0F;
    float angle = 0.0F;
    std::array<int32_t, 2> owner_specification{};
    std::array<int32_t, 2> chosen{};
    int32_t shop = 0;
};

// The cache (a shared record); selections counts the specification
// selections run, for the cache's tests and benchmark.
struct ChoiceCacheRecord {
    std::vector<ChoiceCacheEntry> entries;
    int32_t selections = 0;
};
ChoiceCacheRecord& choice_cache();

// What the last ROMSEL call was handed (for the tests of its callers).
struct RomselArguments {
    std::array<int32_t, 2> element{};
    int32_t attribute = 0;
    float bore = 0.0F;
    bool direction = false;
    int32_t calls = 0;
};
const RomselArguments& romsel_last_arguments();
void romsel_forget_arguments();

}  // namespace krv
