#pragma once
// Numbers, lengths, positions and directions written into the current query
// buffer level, and the output precision table. Lengths are passed in
// millimetres and converted only here; reals are 4-byte reals (callers holding
// doubles narrow them first). Mode 1 uses precision column 1 and unit
// suffixes, every other mode column 2.
// Implemented in query_numbers.cpp, query_lengths.cpp, query_positions.cpp,
// query_precision.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

// Unit and style codes (name codes compared as integers).
inline constexpr int32_t kUnitMillimetres = name_code("MM");        // 531805
inline constexpr int32_t kUnitInches = name_code("INCH");           // 691479
inline constexpr int32_t kUnitFeetInches = name_code("FINC");       // 600945
inline constexpr int32_t kUnitFeetInchesAlias = name_code("FINCH"); // read like FINC by UQPREC
inline constexpr int32_t kUnitPlainNumber = name_code("NULL");      // angles and plain numbers
inline constexpr int32_t kStyleDefault = name_code("STD");          // decimal inches
inline constexpr int32_t kStyleDecimal = name_code("DECI");
inline constexpr int32_t kStyleUS = name_code("US");                // 5'-3 7/16"

// ---- Numbers ----------------------------------------------------------------

void QADI1(int32_t value);
void QADIW(int32_t value, int32_t width);          // right-aligned, never cut
void QADIA(std::span<const int32_t> values, int32_t n);
void QADIJ1(int32_t value, std::string_view format);

// The text QADR1 writes of value on a level of its own (a QU_Buffer made
// for it), made without the level: false, and text untouched, where the
// level's making could show, with a trace flag on or a capture under way.
bool query_own_level_real_text(float value, std::string& text);
// Tests only: false refuses every such text, so callers make the level.
void set_query_own_level_texts(bool on);
void QADR1(float value);                           // automatic decimals
void QADRA(std::span<const float> values, int32_t n);
void QADRM(float value, int32_t decimals);         // trailing zeros and point removed
void QADRMX(float value, int32_t decimals);        // zeros kept
void QADRW(float value, int32_t decimals, int32_t width);
void QADRJ1(float value, std::string_view format);

// ---- Lengths (value in millimetres) -----------------------------------------

void QADR1U(float value, int32_t unit);
void QADRAU(std::span<const float> values, int32_t n, int32_t unit);
// precision is the decimals, or the denominator for feet and inches; nothing
// for a unit other than the three.
void QADR1D(float value, int32_t unit, int32_t precision, bool suffix);
void QADDST(float value);  // current distance unit
void QADBOR(float value);  // current bore unit
void QADDSD(float value, int32_t millimetre_decimals, int32_t inch_decimals, int32_t denominator,
            bool suffix);
void QADMM(float value, int32_t decimals, bool suffix);
void QADINC(float value, int32_t decimals, bool suffix);
void QADFIN(float value, int32_t denominator, int32_t style);
void QADINF(float value, int32_t denominator, int32_t style);

// ---- Positions, directions, orientations ------------------------------------

// East, north, up in the current distance unit: "E 100mm N 2500mm D 30mm".
void QADPOS(std::span<const float, 3> position);
void QADPSD(std::span<const float, 3> position, int32_t millimetre_decimals,
            int32_t inch_decimals, int32_t denominator, bool suffix);
void QAD2PS(std::span<const float, 2> position);
// Axis words and angles; word set 0 gives E W N S U D, 1 gives X -X Y -Y Z -Z.
void QADDIR(std::span<const float, 3> direction, int32_t word_set);
void QADDRD(std::span<const float, 3> direction, int32_t word_set, int32_t decimals);
// The X, Y and Z axis directions, nine reals; writes "Y is ... and Z is ...".
void QADORI(std::span<const float, 9> axes);

// ---- Precision --------------------------------------------------------------

// Defaults for column 1 (which 1), column 2 (2) or both (any other).
void QUPDEF(int32_t which);
// Column 1 or 2 (any other column reads column 2).
int32_t UQPREC(int32_t unit, int32_t column);
void USPREC(int32_t unit, int32_t column, int32_t value);
// Are the two values equal at the output precision of the unit?
bool QEQUAL(float a, float b, int32_t unit);
// The automatic decimals of QADR1 in the current mode.
void QADPLC(float value, int32_t& decimals);

}  // namespace krv
