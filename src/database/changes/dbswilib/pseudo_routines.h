#pragma once
// Which routine computes a pseudo attribute, per database type (1 to 13) and
// value slot (1 to 10): each family of pseudo-attribute routines registers
// one routine per value kind for its database type, and the pseudo getters
// fetch it. An entry is a routine value of two words (plug_value and
// plug_routine of the plug table make and read them), empty when both are 0.
// Implemented in pseudo_routines.cpp.
#include <array>
#include <cstdint>

#include "module/scmechanism/plug_table.h"

namespace krv {

// The value slots, one per getter kind.
inline constexpr int32_t kPseudoReferenceSlot = 1;
inline constexpr int32_t kPseudoLogicalSlot = 2;
inline constexpr int32_t kPseudoRealSlot = 3;
inline constexpr int32_t kPseudoIntegerSlot = 4;
inline constexpr int32_t kPseudoWordSlot = 5;
inline constexpr int32_t kPseudoTextSlot = 6;
inline constexpr int32_t kPseudoDirectionSlot = 7;
inline constexpr int32_t kPseudoPositionSlot = 8;
inline constexpr int32_t kPseudoIdentifierSlot = 9;
inline constexpr int32_t kPseudoOrientationSlot = 10;

inline constexpr int32_t kPseudoSlotCount = 10;
inline constexpr int32_t kPseudoDatabaseTypeCount = 13;

// The table (a shared record): cleared by the first registration, so that a
// fetch before any finds nothing without looking at its range.
struct PseudoRoutineTable {
    bool cleared = false;
    std::array<std::array<PlugValue, kPseudoSlotCount>, kPseudoDatabaseTypeCount> entries{};
};
PseudoRoutineTable& pseudo_routine_table();

// STDPLU and GTDPLU statuses.
inline constexpr int32_t kPseudoSlotOutOfRange = 1;
inline constexpr int32_t kPseudoTypeOutOfRange = 2;
inline constexpr int32_t kPseudoReplaced = 3;  // STDPLU: an earlier routine was replaced
inline constexpr int32_t kPseudoEmpty = 4;     // GTDPLU: no routine there

// Registers the routine for the slot and database type. Out of range: status
// 1 (slot, checked first) or 2 (type) and nothing stored; 3 when the entry
// held a routine, which the new one replaces.
void STDPLU(int32_t slot, int32_t database_type, const PlugValue& routine, int32_t& status);
// Fetches the routine for the slot and database type: status 0 when there is
// one, 4 when the entry is empty or nothing was ever registered; 1 and 2 as
// for STDPLU, routine then untouched.
void GTDPLU(int32_t slot, int32_t database_type, PlugValue& routine, int32_t& status);
// A family's registration: its routines for the database type in slot order
// 1 to 10, each replacing what the slot held.
void register_pseudo_family(int32_t database_type, const std::array<PlugValue, kPseudoSlotCount>& routines);

}  // namespace krv
