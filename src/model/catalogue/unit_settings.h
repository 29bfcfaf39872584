#pragma once
// The unit settings of the catalogue: the current distance and bore units and
// the distance style, as name codes (MM, INCH, FINC; styles STD, DECI, US).
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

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

// A length in inches as feet, inches and a fraction of the denominator
// reduced by halving ("5'9.3/8" for 69.375 inches in sixteenths), written
// into the text without blanks and cut at its size; answers the characters
// written.
int32_t INTOFI(float inches, int32_t denominator, std::span<char> text);

}  // namespace krv
