// The map's volume walk over one database against a brute-force test of
// every box: random boxes of all sizes (some far out, some with negative
// minima) filed on elements of the design fixture, and random volumes both
// touching and inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/volume_walk.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using IntegerBox = std::array<int32_t, 6>;
using Ref = std::array<int32_t, 2>;

// Checks the map's spatial search by comparing it with a plain loop over the same boxes. The test
// files random boxes on new elements and remembers each in tenths of a millimetre, then asks
// walk_database_map and meets the same question for random volumes. Both answers are collected as
// sorted references, so the order of the walk does not matter.
class VolumeWalk : public DesignDatabase {};

// The plain answer to compare with, where the first three numbers are minima and the last three
// maxima. Shared faces count: a box ending at 10 touches a volume starting at 10, and a box with
// the volume's own limits is inside it.
bool meets(const IntegerBox& b, const IntegerBox& v, bool inside) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (inside ? (b[i] < v[i] || b[i + 3] > v[i + 3]) : (b[i + 3] < v[i] || b[i] > v[i + 3])) return false;
    }
    return true;
}

TEST_F(VolumeWalk, FindsWhatTestingEveryBoxFinds) {
    // A fixed seed repeats the same boxes and volumes on every run with the same library, so a
    // failing query number can be looked into again.
    std::mt19937 random(90);
    std::uniform_real_distribution<float> place(-20000.0F, 20000.0F);
    std::uniform_real_distribution<float> size(1.0F, 3000.0F);
    std::vector<std::pair<Ref, IntegerBox>> filed;
    for (int i = 0; i < 600; ++i) {
        // The element just created is the current one, so without going back the next box would be
        // created relative to the last BOX.
        ASSERT_EQ(db_go_to_element(words("/E1")), 1);
        ASSERT_EQ(db_create_element(kDbDirectionFromEnd, pack_name("BOX")), 1);
        Ref own{};
        ASSERT_EQ(db_get_reference(kDbSettingReference, own), 1);
        std::array<float, 6> box{};
        // True for 10 of the 600 boxes, which are moved 6 km along X.
        const float far = i % 60 == 0 ? 6000000.0F : 0.0F;  // beyond 5 km on X
        const float scale = i % 25 == 0 ? 30.0F : 1.0F;      // over 20 m
        for (std::size_t k = 0; k < 3; ++k) {
            box[k] = place(random) + (k == 0 ? far : 0.0F);
            box[k + 3] = box[k] + size(random) * scale;
        }
        // Every seventh box is filed with the last flag set. The walk's callback ignores the flag
        // it receives, so both kinds are compared by element alone.
        MAPINS(box, std::array<int32_t, 3>{0, -1, 0}, i % 7 == 0);
        IntegerBox tenths{};
        // Volumes are given in tenths, so the remembered boxes are rounded to the same unit. Even
        // 6 km is 60,000,000 tenths, well within int32_t.
        for (std::size_t k = 0; k < 6; ++k) tenths[k] = static_cast<int32_t>(std::lround(box[k] * 10.0F));
        filed.emplace_back(own, tenths);
    }
    ASSERT_EQ(db_last_error(), 0);
    for (int q = 0; q < 150; ++q) {
        IntegerBox volume{};
        const float far = q % 10 == 0 ? 6000000.0F : 0.0F;
        // A third of the volumes are cubes of 40 m, which take in many boxes; the rest are 3 m.
        const float side = q % 3 == 0 ? 40000.0F : 3000.0F;
        for (std::size_t k = 0; k < 3; ++k) {
            volume[k] = static_cast<int32_t>((place(random) + (k == 0 ? far : 0.0F)) * 10.0F);
            volume[k + 3] = volume[k] + static_cast<int32_t>(side * 10.0F);
        }
        for (const bool inside : {false, true}) {
            // A multiset keeps repeats, so an element reported twice by the walk fails the
            // comparison where a set would hide it.
            std::multiset<Ref> walked;
            ASSERT_TRUE(walk_database_map(kDesignDbno, volume, inside,
                                          [&](std::span<const int32_t, 2> e, bool) { walked.insert({e[0], e[1]}); }));
            std::multiset<Ref> expected;
            for (const auto& [own, box] : filed) {
                if (meets(box, volume, inside)) expected.insert(own);
            }
            EXPECT_EQ(walked, expected) << "query " << q << (inside ? " inside" : " touching");
        }
    }
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
