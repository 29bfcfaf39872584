#pragma once
// The plug table: numbered hooks through which the database, selection, query
// and version layers call the running module without knowing which module of
// the product family it is. A module installs a routine under a plug number
// (1 to 79) in its slot (0 to 85, the module's code); a layer that reaches its
// hook fetches the plug and calls the routine when one is set.
//
// An entry is two 32-bit words that the table does not interpret: set when
// either word is non-zero. Installers store a routine's address with
// plug_value and fetchers call it back through plug_routine.
// Implemented in plug_table.cpp.
#include <array>
#include <bit>
#include <cstdint>

namespace krv {

using PlugValue = std::array<int32_t, 2>;

inline constexpr int32_t kFirstPlug = 1;
inline constexpr int32_t kLastPlug = 79;
inline constexpr int32_t kPlugSlots = 86;  // module slots 0 to 85

// STMPLU and GTMPLU statuses.
inline constexpr int32_t kPlugNumberOutOfRange = 1;
inline constexpr int32_t kPlugSlotOutOfRange = 2;
inline constexpr int32_t kPlugReplaced = 3;  // STMPLU: the store replaced a set entry
inline constexpr int32_t kPlugEmpty = 4;     // GTMPLU: nothing set (or no store yet)

// The table of the process: emptied by the first store; the running module's
// slot is fixed at the first lookup that finds a current module.
struct PlugTableRecord {
    bool initialised = false;
    int32_t slot = -1;  // the running module's slot, once known
    std::array<std::array<PlugValue, kLastPlug>, kPlugSlots> entries{};
};
PlugTableRecord& plug_table();

// Stores value under plug n of the current module's slot; a number outside
// 1..79, or no current module yet, changes nothing.
void STPLUG(int32_t n, const PlugValue& value);
// Fetches plug n of the current module's slot; found is false, and value
// untouched, when n is out of range, nothing was ever stored, or there is no
// current module.
void GTPLUG(int32_t n, bool& found, PlugValue& value);
// Stores value under plug n of the given slot, with the statuses above.
void STMPLU(int32_t n, int32_t slot, const PlugValue& value, int32_t& status);
// Fetches plug n of the given slot, with the statuses above.
void GTMPLU(int32_t n, int32_t slot, PlugValue& value, int32_t& status);

// A routine's address as the two words of an entry (low word first).
template <typename Routine>
PlugValue plug_value(Routine* routine) {
    const auto address = reinterpret_cast<std::uintptr_t>(routine);
    const auto low = static_cast<std::uint32_t>(address & 0xffffffffu);
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(address) >> 32);
    return {std::bit_cast<int32_t>(low), std::bit_cast<int32_t>(high)};
}

// The routine an entry holds, null for an empty entry.
template <typename Routine>
Routine* plug_routine(const PlugValue& value) {
    const auto low = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value[0]));
    const auto high = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value[1]));
    return reinterpret_cast<Routine*>(static_cast<std::uintptr_t>(low | (high << 32)));
}

}  // namespace krv
