#pragma once
// The bore and bolt tables: nominal sizes of bores in millimetres and inches
// (the loaded bore table, else the built-in one), and the bolt dimensions of
// the loaded bolt tables. The tables are loaded from the table elements
// (NBRWLD) of the catalogue databases of the MDB, one table a purpose word.
// Implemented in uomlib/nominal_bores.cpp and uomlib/loaded_tables.cpp.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The purpose words: the bore table and the bolt tables of diameters,
// lengths and rods.
inline constexpr int32_t kBoreTable = name_code("BORE");
inline constexpr int32_t kBoltDiameterTable = name_code("BDIA");
inline constexpr int32_t kBoltLengthTable = name_code("BLEN");
inline constexpr int32_t kBoltRodTable = name_code("ROD");

// The pair of the bore table whose column of the unit lies within 0.1 mm of
// the value: its millimetre and inch values, found true. Without a match a
// loaded table gives the value itself in both units, the built-in table its
// nearest pair (the lower of two equally near); found is then false.
void CNOMB2(int32_t unit, float value, float& millimetres, float& inches, bool& found);
// The nominal size of an actual bore in millimetres, in the unit.
void CNOMBO(float actual, float& nominal, int32_t unit);
// A bolt dimension converted with the bolt table of the purpose word; found
// false, the value unchanged, when the table does not hold it.
void NBRBOL(int32_t table, int32_t unit, float value, float& converted, bool& found);

// Reloads the four tables from the databases of the MDB; a row with a value
// of 0 or below is left out.
void NBORIN();
// The rows of a loaded table; 0 for any other purpose word.
void NBRCNT(int32_t table, int32_t& count);
// Row row (1 to the count) of a table: its values, its row element.
void NBRPAI(int32_t table, int32_t row, float& inches, float& millimetres);
void NBRREF(int32_t table, int32_t row, std::span<int32_t, 2> reference);

}  // namespace krv
