#pragma once
// The module's units element: the element that holds the project's units,
// from which the current distance and bore units are taken, and whose unit
// definitions give the factors of units named in numbers.
// Implemented in valmuvo/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The element types and attributes of the units: a UNIT element below a
// world holds the bore and distance units; its USEC members (and theirs)
// define named units by abbreviation, factor into millimetres and offset.
inline constexpr int32_t kUnitsType = name_code("UNIT");
inline constexpr int32_t kUnitDefinitionType = name_code("USEC");
inline constexpr int32_t kBoreUnitAttribute = name_code("BUNI");
inline constexpr int32_t kDistanceUnitAttribute = name_code("DUNI");
inline constexpr int32_t kUnitAbbreviation = name_code("ABRE");
inline constexpr int32_t kUnitFactor = name_code("MULT");
inline constexpr int32_t kUnitOffset = name_code("ADEN");
// The unit both settings take when the project names none.
inline constexpr int32_t kDefaultUnit = name_code("MM");

// Sets the units element (a null pair: none).
void USUNIT(const std::array<int32_t, 2>& reference);
// The units element set (a null pair when none is).
void UQUNIT(std::array<int32_t, 2>& reference);
// Makes the units element current or, when none is set, the first units
// element of the design databases; false when there is none (no database
// error is left behind).
bool GOUNIT();
// Makes the units element's bore and distance units current (millimetres
// for a unit not set and when there is no units element).
void UNISET();
// Starts the unit settings afresh, as an MDB opens.
void INIUNI();
// The factor and offset of the unit whose abbreviation (its first nine
// characters) is the name, a counted text (count, then one character per
// word); found false when no definition has it. The current element is kept.
void UNISRC(std::span<const int32_t> name, float& factor, float& offset, bool& found);

}  // namespace krv
