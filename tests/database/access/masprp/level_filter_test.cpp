// The level filter of the mass builds and the placement comparison of the
// geometric difference.
#include <gtest/gtest.h>

#include <array>

#include "database/access/masprp/element_geometry_checks.h"
#include "database/access/masprp/mass_level.h"

namespace krv {
namespace {

// Checks two pure decisions: whether a piece counts at the mass level set by MASLEV, and whether
// two placements agree. The filter's range is closed at both ends, so 3 and 5 pass for levels 3 to
// 5, while 2 and 6 are refused and relabelled.
struct FilterCase {
    int32_t level;
    int32_t wanted;  // the fifth logical
    bool taken;
    int32_t label;
};

TEST(MassLevelFilter, TakesOnlyPiecesWhoseRangeHoldsTheLevel) {
    const FilterCase cases[] = {
        {6, 1, false, kOutsideMassLevel}, {5, 1, true, 7},  {3, 1, true, 7},
        {2, 1, false, kOutsideMassLevel}, {4, 0, false, 7},
    };
    for (const FilterCase& c : cases) {
        MASLEV(c.level);
        std::array<int32_t, 2> levels{3, 5};
        std::array<int32_t, 2> reference{};
        int32_t clash_class = 0;
        int32_t l1 = 0;
        int32_t l2 = 0;
        int32_t l3 = 0;
        int32_t l4 = 0;
        int32_t l5 = c.wanted;
        int32_t type = 0;
        int32_t kind = 0;
        // Starting from 7 shows whether the filter wrote the label: at level 4 with the fifth
        // logical 0 the piece is refused, yet its label stays.
        int32_t label = 7;
        EXPECT_EQ(mass_level_filter(levels, clash_class, l1, l2, l3, l4, l5, reference, type, kind, label), c.taken)
            << c.level;
        EXPECT_EQ(label, c.label) << c.level;
    }
    // The level outlives the call, so it is put back to 0 for later tests.
    MASLEV(0);
}

TEST(PlacementComparison, AgreesWithinTwoMillionthsOfTheMeanMagnitude) {
    std::array<float, 12> first{1, 0, 0, 0, 1, 0, 0, 0, 1, 1000.0F, 0, 0};
    std::array<float, 12> second = first;
    EXPECT_TRUE(placements_agree(first, second));
    second[9] = 1000.0009F;
    EXPECT_TRUE(placements_agree(first, second));
    // Two millionths of about 1000 is 0.0020; as a float this value lies about 0.00201 away, just
    // beyond.
    second[9] = 1000.002F;
    EXPECT_FALSE(placements_agree(first, second));
    // Zeros compare within 1e-12 only.
    second = first;
    second[1] = 1e-9F;
    EXPECT_FALSE(placements_agree(first, second));
}

}  // namespace
}  // namespace krv
