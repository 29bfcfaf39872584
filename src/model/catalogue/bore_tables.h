#pragma once
// The bore and bolt tables: nominal sizes of bores in millimetres and inches,
// and the bolt dimensions of the loaded bolt tables.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// The pair of the bore table whose column of the unit lies within 0.1 mm of
// the value: its millimetre and inch values; found false when no pair does
// (both then give the value).
void CNOMB2(int32_t unit, float value, float& millimetres, float& inches, bool& found);
// The nominal size of an actual bore in the unit.
void CNOMBO(float actual, float& nominal, int32_t unit);
// A bolt dimension converted with the bolt table of the code; found false,
// the value unchanged, when the table does not hold it.
void NBRBOL(int32_t table, int32_t unit, float value, float& converted, bool& found);

}  // namespace krv
