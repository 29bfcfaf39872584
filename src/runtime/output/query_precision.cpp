// The output precision table and equality at output precision.
#include <cmath>

#include "runtime/output/query_append.h"
#include "runtime/output/query_number_text.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Keeps the decimals and fraction denominators for two columns in the query-buffer record, and
// compares values at that precision. Column 1 maps to index 0 and every other column to index 1.
// QEQUAL picks the column from the current mode and reads the table through UQPREC, so a change
// made by USPREC or QUPDEF affects the next comparison.
constexpr std::size_t index_of(int32_t column) { return column == 1 ? 0 : 1; }

void set_defaults(std::size_t index, int32_t millimetres, int32_t inches, int32_t denominator) {
    QueryPrecisionTable& table = query_buffer_record().precision;
    table.millimetre_decimals[index] = millimetres;
    table.inch_decimals[index] = inches;
    table.fraction_denominator[index] = denominator;
}

}  // namespace

// 1 resets column 1, 2 resets column 2, and any other value resets both.
void QUPDEF(int32_t which) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUPDEF");
    if (which != 2) set_defaults(0, 0, 1, 32);
    if (which != 1) set_defaults(1, 2, 2, 64);
}

// For feet and inches the result is a denominator, such as 32, not a count of decimals; a unit
// without a table entry gets 3.
int32_t UQPREC(int32_t unit, int32_t column) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/UQPREC");
    const QueryPrecisionTable& table = query_buffer_record().precision;
    const std::size_t index = index_of(column);
    if (unit == kUnitMillimetres) return table.millimetre_decimals[index];
    if (unit == kUnitInches) return table.inch_decimals[index];
    if (unit == kUnitFeetInches || unit == kUnitFeetInchesAlias) return table.fraction_denominator[index];
    return 3;
}

void USPREC(int32_t unit, int32_t column, int32_t value) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/USPREC");
    QueryPrecisionTable& table = query_buffer_record().precision;
    const std::size_t index = index_of(column);
    if (unit == kUnitMillimetres) table.millimetre_decimals[index] = value;
    else if (unit == kUnitInches) table.inch_decimals[index] = value;
    else if (unit == kUnitFeetInches) table.fraction_denominator[index] = value;
}

bool QEQUAL(float a, float b, int32_t unit) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QEQUAL");
    const int32_t column = precision_column(query_mode());
    int32_t precision = 0;
    // The decimals come from a alone, so swapping the arguments can change the answer for plain
    // numbers.
    if (unit == kUnitPlainNumber) QADPLC(a, precision);
    else precision = UQPREC(unit, column);
    const double e = std::fabs(double{a} - double{b});
    // Equal means less than half a unit of the last decimal apart: with 2 decimals, e must be
    // below 0.005. Exactly half counts as different.
    if (unit == kUnitMillimetres || unit == kUnitPlainNumber) return 2.0 * e < std::pow(10.0, -precision);
    // The values are in millimetres and 12.7 is half an inch, so 1 inch decimal gives a limit of
    // 1.27 mm.
    if (unit == kUnitInches) return e / 12.7 < std::pow(10.0, -precision);
    // Half of one fraction step: denominator 32 gives 25.4 * 0.5 / 32, about 0.397 mm. A
    // denominator below 1 is taken as 1, which avoids dividing by zero.
    if (unit == kUnitFeetInches) return e / 25.4 < 0.5 / (precision < 1 ? 1 : precision);
    return false;
}

void QADPLC(float value, int32_t& decimals) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADPLC");
    decimals = automatic_decimals(value, query_mode());
}

}  // namespace krv
