// Nominal bores through the built-in table (no table is loaded in this
// process): the pair within 0.1 mm, else the nearer pair below or above;
// and the unit words that choose how bores and distances are shown.
#include <gtest/gtest.h>

#include <vector>

#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "tests/model/catalogue/catalogue_resets.h"

namespace krv::testing {
namespace {

// The bore goes in as millimetres whatever the unit; the unit only chooses the form of the answer.
// 50.8 is 2 x 25.4, so it matches the 2 inch row and gives 50, and 50 asked for in inches gives 2.
// A bore that matches no row comes back as it was, converted if inches are wanted: 52 stays 52 or
// becomes 52 / 25.4.
TEST(NominalBores, NominalFormsOfBoresInEachUnit) {
    struct Case {
        float bore;
        int32_t unit;
        float nominal;
    };
    const std::vector<Case> cases{
        {50.8F, kMillimetreUnit, 50.0F},   {52.0F, kMillimetreUnit, 52.0F},   {25.4F, kMillimetreUnit, 25.0F},
        {76.2F, kMillimetreUnit, 80.0F},   {88.9F, kMillimetreUnit, 90.0F},   {1727.2F, kMillimetreUnit, 1750.0F},
        {1778.0F, kMillimetreUnit, 1778.0F},  // 70 inches is no standard size
        {50.0F, kInchUnit, 2.0F},          {52.0F, kInchUnit, 52.0F / 25.4F}, {1750.0F, kInchUnit, 68.0F},
    };
    for (const Case& c : cases) {
        // No case expects a negative bore, so an answer that was never written shows up as a
        // mismatch.
        float nominal = -1.0F;
        CNOMBO(c.bore, nominal, c.unit);
        EXPECT_FLOAT_EQ(nominal, c.nominal) << c.bore << (c.unit == kInchUnit ? " in inches" : " in mm");
    }
}

// Unlike CNOMBO, this call answers with a row of the table even when nothing matches, and found
// tells the two apart. 57.5 lies 7.5 from both 50 and 65 and takes the lower; 5 and 5000 fall
// outside the table and take its first and last rows. An inch bore is compared in millimetres:
// 2.004 x 25.4 is 50.9016, which is 0.1016 from 50.8 and so just misses the 0.1 limit, while
// 1749.95 is 0.05 from 1750 and is found.
TEST(NominalBores, TheBuiltInTableGivesTheNearestPairWhenNoneMatches) {
    struct Case {
        int32_t unit;
        float bore;
        float millimetres;
        float inches;
        bool found;
    };
    const std::vector<Case> cases{
        {kMillimetreUnit, 57.0F, 50, 2, false},     {kMillimetreUnit, 57.5F, 50, 2, false},  // equally near: lower
        {kMillimetreUnit, 5.0F, 6, 0.125F, false},  {kMillimetreUnit, 5000.0F, 4000, 160, false},
        {kMillimetreUnit, 1700.0F, 1650, 66, false}, {kMillimetreUnit, 1749.95F, 1750, 68, true},
        {kMillimetreUnit, 50.0F, 50, 2, true},      {kInchUnit, 3.5F, 90, 3.5F, true},
        {kInchUnit, 2.004F, 50, 2, false},          // 0.1016 mm off
        {kInchUnit, 70.0F, 1750, 68, false},
    };
    for (const Case& c : cases) {
        float millimetres = -1.0F;
        float inches = -1.0F;
        // Starting from the opposite of the expected answer makes a call that leaves found alone
        // fail.
        bool found = !c.found;
        CNOMB2(c.unit, c.bore, millimetres, inches, found);
        EXPECT_EQ(found, c.found) << c.bore;
        EXPECT_FLOAT_EQ(millimetres, c.millimetres) << c.bore;
        EXPECT_FLOAT_EQ(inches, c.inches) << c.bore;
    }
}

// This holds only while nothing in the same process has loaded the tables.
TEST(NominalBores, WithoutBoltTablesABoltDimensionStaysAsGiven) {
    int32_t rows = -1;
    NBRCNT(kBoltDiameterTable, rows);
    EXPECT_EQ(rows, 0);
    float converted = 0.0F;
    bool found = true;
    NBRBOL(kBoltDiameterTable, kMillimetreUnit, 12.7F, converted, found);
    EXPECT_FALSE(found);
    EXPECT_FLOAT_EQ(converted, 12.7F);
}

class UnitWords : public ::testing::Test {
protected:
    // The settings outlive a test, and the test below begins by expecting millimetres and nominal
    // bores, so they must be put back.
    void TearDown() override { reset_unit_settings(); }
};

TEST_F(UnitWords, SettersAnswerThePreviousWord) {
    EXPECT_EQ(QDISUN(), kMillimetreUnit);
    EXPECT_EQ(XDISUN(kInchUnit), kMillimetreUnit);
    EXPECT_EQ(QDISUN(), kInchUnit);
    // SDISUN and SBORUN hand the old word back through their argument, so unit goes in as
    // millimetres and comes out as inches; XDISUN and XBORUN return it instead.
    int32_t unit = kMillimetreUnit;
    SDISUN(unit);
    EXPECT_EQ(unit, kInchUnit);
    EXPECT_EQ(QDISUN(), kMillimetreUnit);

    EXPECT_EQ(XBORUN(kInchUnit), kMillimetreUnit);
    unit = kMillimetreUnit;
    SBORUN(unit);
    EXPECT_EQ(unit, kInchUnit);
    EXPECT_EQ(QBORUN(), kMillimetreUnit);

    EXPECT_TRUE(QNOMBR());
    // SNOMBR takes a keyword and XNOMBR a bool, yet both return whether nominal bores were shown
    // before the call, not after it.
    EXPECT_TRUE(SNOMBR(kActualBoreKeyword));
    EXPECT_FALSE(QNOMBR());
    EXPECT_FALSE(XNOMBR(true));
    EXPECT_TRUE(QNOMBR());
    EXPECT_TRUE(SNOMBR(kActualBoreKeyword));
    EXPECT_FALSE(SNOMBR(kNominalBoreKeyword));
    EXPECT_TRUE(QNOMBR());
    EXPECT_EQ(QIMPST(), 534916);
}

}  // namespace
}  // namespace krv::testing
