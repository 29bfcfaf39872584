// Nominal bores: the loaded bore table when the MDB holds one, else the
// built-in pairs of metric and inch sizes.
#include <array>
#include <cmath>

#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"

namespace krv {
namespace {

// Finds the nominal bore for a given size and gives it in both millimetres and inches. CNOMB2 does
// the lookup in either unit: the loaded rows are used as soon as there is one, and the built-in
// pairs serve only when there are none. The two sources differ on a miss, since the loaded table
// answers with the plain conversion and the built-in one with the nearest pair, both with found
// false. CNOMBO takes a size in millimetres and uses the looked-up bore only when found is true.
struct BorePair {
    float millimetres;
    float inches;
};

// The standard pairs; 1750 mm goes with 68 inches and there is no 70-inch size.
constexpr std::array<BorePair, 62> kBuiltInBores = {{
    {6, 0.125F}, {8, 0.25F},  {10, 0.375F}, {15, 0.5F},  {20, 0.75F}, {25, 1},     {32, 1.25F},  {40, 1.5F},
    {50, 2},     {65, 2.5F},  {80, 3},      {90, 3.5F},  {100, 4},    {125, 5},    {150, 6},     {200, 8},
    {250, 10},   {300, 12},   {350, 14},    {400, 16},   {450, 18},   {500, 20},   {550, 22},    {600, 24},
    {650, 26},   {700, 28},   {750, 30},    {800, 32},   {850, 34},   {900, 36},   {950, 38},    {1000, 40},
    {1050, 42},  {1100, 44},  {1150, 46},   {1200, 48},  {1250, 50},  {1300, 52},  {1350, 54},   {1400, 56},
    {1450, 58},  {1500, 60},  {1600, 64},   {1650, 66},  {1750, 68},  {1800, 72},  {1850, 74},   {1900, 76},
    {1950, 78},  {2000, 80},  {2050, 82},   {2100, 84},  {2200, 88},  {2400, 96},  {2600, 104},  {2800, 112},
    {3000, 120}, {3200, 128}, {3400, 136},  {3600, 144}, {3800, 152}, {4000, 160},
}};

// Bores match within this many millimetres, whichever unit they come in.
constexpr float kBoreTolerance = 0.1F;

}  // namespace

void CNOMB2(int32_t unit, float value, float& millimetres, float& inches, bool& found) {
    found = false;
    const bool metric = unit == kMillimetreUnit;
    // Differences in inches are scaled to millimetres before the tolerance test: 4.003 inches is
    // 0.0762 mm from 4 and matches, while 4.004 is 0.1016 mm away and does not.
    const float factor = metric ? 1.0F : kMillimetresInAnInch;
    const auto column = [metric](const BorePair& pair) { return metric ? pair.millimetres : pair.inches; };
    const auto take = [&](const BorePair& pair) {
        millimetres = pair.millimetres;
        inches = pair.inches;
    };
    int32_t rows = 0;
    NBRCNT(kBoreTable, rows);
    if (rows > 0) {
        for (int32_t row = 1; row <= rows; ++row) {
            BorePair pair{};
            NBRPAI(kBoreTable, row, pair.inches, pair.millimetres);
            if (std::fabs(value - column(pair)) * factor < kBoreTolerance) {
                take(pair);
                found = true;
                return;
            }
        }
        millimetres = metric ? value : value * kMillimetresInAnInch;
        inches = metric ? value / kMillimetresInAnInch : value;
        return;
    }
    for (std::size_t row = 0; row < kBuiltInBores.size(); ++row) {
        const BorePair& pair = kBuiltInBores[row];
        if (std::fabs(value - column(pair)) * factor < kBoreTolerance) {
            take(pair);
            found = true;
            return;
        }
        // Both columns must stay in rising order, as the first larger row is taken as the upper
        // neighbour. A tie goes to the smaller size: 70 inches lies 2 from both 68 and 72, so the
        // answer is 1750 mm and 68 inches.
        if (value - column(pair) < 0) {
            if (row == 0) {
                take(pair);
            } else {
                const BorePair& below = kBuiltInBores[row - 1];
                take(column(pair) - value < value - column(below) ? pair : below);
            }
            return;
        }
    }
    take(kBuiltInBores.back());
}

void CNOMBO(float actual, float& nominal, int32_t unit) {
    float millimetres = 0.0F;
    float inches = 0.0F;
    bool found = false;
    if (unit == kMillimetreUnit) {
        // The match is made in the inch column, so 101.6 mm is looked up as 4 inches and comes
        // back as 100 mm.
        CNOMB2(kInchUnit, actual / kMillimetresInAnInch, millimetres, inches, found);
        nominal = found ? millimetres : actual;
    } else {
        CNOMB2(kMillimetreUnit, actual, millimetres, inches, found);
        nominal = found ? inches : actual / kMillimetresInAnInch;
    }
}

}  // namespace krv
