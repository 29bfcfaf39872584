#pragma once
// The unit words of the catalogue: the current distance and bore units and
// the nominal-bore flag, as name codes and a logical (units MM, INCH, FINC),
// with the imperial style that the query output reads; and the query layer's
// distance style (STD, DECI, US). Lengths written as feet and inches.
// Implemented in uomlib/unit_words.cpp and uomlib/feet_and_inches.cpp.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kMillimetreUnit = name_code("MM");
inline constexpr int32_t kInchUnit = name_code("INCH");
inline constexpr float kMillimetresInAnInch = 25.4F;
// The one imperial style: feet and inches with fractions.
inline constexpr int32_t kImperialStyle = 534916;

struct UnitSettingsRecord {
    int32_t distance_unit = kMillimetreUnit;
    int32_t bore_unit = kMillimetreUnit;
    bool nominal = true;              // bores shown and compared as nominal sizes
    int32_t distance_style = 534916;  // STD: the style word before it is first set
};
UnitSettingsRecord& unit_settings();

int32_t QDISUN();  // the current distance unit
int32_t QBORUN();  // the current bore unit
int32_t QDISTY();  // the current distance style
void QDISTY(int32_t style);  // stores a new distance style
int32_t QIMPST();  // the imperial style (never changes)
// Store the unit and answer the previous one.
int32_t XDISUN(int32_t unit);
int32_t XBORUN(int32_t unit);
// Set the current distance or bore unit to unit and give back the previous one
// in it.
void SDISUN(int32_t& unit);
void SBORUN(int32_t& unit);

// A length in inches as feet, inches and a fraction of the denominator
// reduced by halving ("5'9.3/8" for 69.375 inches in sixteenths), written
// into the text without blanks and cut at its size; answers the characters
// written.
int32_t INTOFI(float inches, int32_t denominator, std::span<char> text);
// A length in millimetres as feet and inches, both always written
// ("3'3.3/8" for 1000 mm in sixteenths); with drop, a leading "0'" is left
// out. One character a word into text, cut at its size; count is the length.
void MMTOFI(float millimetres, int32_t denominator, bool drop, std::span<int32_t> text, int32_t& count);

}  // namespace krv
