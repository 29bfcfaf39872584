#pragma once
// Spools, welds and joints: the tables that list an element and what they
// say of it. Counts are of the values written, within the room given.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The spool that lists the element.
void GATSFR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> reference, int32_t& count,
            int32_t& status);
// The element's piece word in its spool's table.
void GATPTN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> value, int32_t& count,
            int32_t& status);
// The weld or joint whose table (chosen by the attribute) lists the element
// at the end number.
void GATWJF(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, int32_t end,
            std::span<int32_t> reference, int32_t& count, int32_t& status);
// The data words of the element's item row.
void GATABP(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values,
            int32_t& count, int32_t& status);
// The weld-data owners that list the element, and an integer of each.
void GATAWR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& status);
void GATAWP(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count,
            int32_t& status);
// The spool name (one character per word).
void GATSPN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            int32_t& status);

}  // namespace krv
