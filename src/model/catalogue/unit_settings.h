#pragma once
// The unit settings of the catalogue: the current distance and bore units and
// the distance style, as name codes (MM, INCH, FINC; styles STD, DECI, US).
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

struct UnitSettingsRecord {
    int32_t distance_unit = 531805;   // MM
    int32_t bore_unit = 531805;       // MM
    int32_t distance_style = 534916;  // STD: the style word before it is first set
};
UnitSettingsRecord& unit_settings();

int32_t QDISUN();  // the current distance unit
int32_t QBORUN();  // the current bore unit
int32_t QDISTY();  // the current distance style
void QDISTY(int32_t style);  // stores a new distance style
// Set the current distance or bore unit to unit and give back the previous one
// in it.
void SDISUN(int32_t& unit);
void SBORUN(int32_t& unit);

}  // namespace krv
