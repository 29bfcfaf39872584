// Frame transforms on the design tree: local, world and between elements,
// composed by hand from the stored positions and orientations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/changes/frame_transforms.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Transform = std::array<float, 12>;
using Vector = std::array<float, 3>;

// Stores positions and angles on the chain /S1, /Z1, /E1, /E1X and compares the transforms the
// frame routines return with products built from the same numbers. A transform is twelve reals,
// nine for the orientation and then three for the origin. place writes the stored values, level
// makes the transform of one element and after joins levels from the outside in. The routines may
// walk the tree as they work, so the tests also check that the current element is the same
// afterwards.
constexpr int32_t kPos = name_code("POS");
constexpr int32_t kOri = name_code("ORI");
// Also the result expected when a frame cannot be reached.
constexpr Transform kUnit{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

void expect_near(const Transform& actual, const Transform& expected) {
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << "real " << i;
}

class ElementFrames : public NavigationTree {
protected:
    // Stores the position and the orientation angles on the element.
    void place(std::string_view element, const Vector& position, const Vector& angles) const {
        // DPUTRA writes to the current element, so the move has to come first; the element stays
        // current.
        go(element);
        DPUTRA(kPos, position, 3);
        DPUTRA(kOri, angles, 3);
        ASSERT_EQ(db_last_error(), 0);
    }

    // The transform of stored position and angles, by hand.
    static Transform level(const Vector& position, const Vector& angles) {
        Transform t{};
        // The orientation is written straight into the first nine reals, and the position fills 9
        // to 11. A position of 10, 20, 30 without a turn gives the identity's nine reals followed
        // by 10, 20, 30.
        GTORI1(std::span<float, 12>(t).first<9>(), angles);
        t[9] = position[0];
        t[10] = position[1];
        t[11] = position[2];
        return t;
    }

    // Applies b first and a second, so the inner level goes on the right: after(site, zone) takes
    // a point of the zone's frame out of the site.
    static Transform after(const Transform& a, const Transform& b) {
        Transform c{};
        CONCAT(c, a, b);
        return c;
    }
};

TEST_F(ElementFrames, EqualOrUnmovedFramesGiveTheIdentity) {
    place("/E1X", {0, 0, 0}, {0, 0, 0});
    // /E1 is moved and turned, but /E1X sits unmoved within it, so their frames coincide and the
    // transform is the identity both ways.
    place("/E1", {300, 200, 100}, {0, 0, 90});
    struct Case {
        std::string_view a, b;
    };
    for (const Case c : {Case{"/E1", "/E1"}, Case{"/E1", "/E1X"}, Case{"/E1X", "/E1"}, Case{"/S1", "/S1"}}) {
        SCOPED_TRACE(std::string(c.a) + " from " + std::string(c.b));
        // Neither element of the pairs is current, which shows that CSTRAM puts the current
        // element back.
        go("/E2");
        Transform t{};
        int32_t status = -1;
        CSTRAM(t, words(c.a), words(c.b), status);
        EXPECT_EQ(status, 0);
        expect_near(t, kUnit);
        EXPECT_EQ(here(), "/E2");
    }
}

TEST_F(ElementFrames, WorldTransformIsTheProductOfTheLevels) {
    // The turns are about different axes and the box is turned about all three, so a product taken
    // in the wrong order gives other numbers.
    const Vector site_at{1000, 0, 0}, site_turn{0, 0, 90};
    const Vector zone_at{0, 500, 0}, zone_turn{30, 0, 0};
    const Vector equipment_at{10, 20, 30}, equipment_turn{0, 45, 0};
    const Vector box_at{1, 2, 3}, box_turn{10, 20, 30};
    place("/S1", site_at, site_turn);
    place("/Z1", zone_at, zone_turn);
    place("/E1", equipment_at, equipment_turn);
    place("/E1X", box_at, box_turn);
    const Transform by_hand =
        after(level(site_at, site_turn),
              after(level(zone_at, zone_turn), after(level(equipment_at, equipment_turn), level(box_at, box_turn))));

    go("/E1X");
    Transform world{};
    int32_t status = -1;
    WSTRAM(world, status);
    EXPECT_EQ(status, 0);
    expect_near(world, by_hand);
    EXPECT_EQ(here(), "/E1X");

    WOTRAM(world, status);
    EXPECT_EQ(status, 0);
    expect_near(world, by_hand);

    Transform local{};
    GETRAM(local);
    expect_near(local, level(box_at, box_turn));
    // The number counts levels from the current element upwards: 2 joins the box with its
    // equipment, and 1 is the box alone, the same as GETRAM.
    LVTRAM(2, local);
    expect_near(local, after(level(equipment_at, equipment_turn), level(box_at, box_turn)));
    LVTRAM(1, local);
    expect_near(local, level(box_at, box_turn));

    // Into another element's frame: the box's point p lands where the world
    // point of p, brought back through the other's world transform, lies.
    go("/E2");
    Transform other_world{};
    WSTRAM(other_world, status);
    Transform between{};
    // Takes points from the second element's frame into the first's, here from the box to /E2.
    CSTRAM(between, words("/E2"), words("/E1X"), status);
    EXPECT_EQ(status, 0);
    const Vector p{7, -3, 11};
    Vector in_world{}, expected{}, actual{};
    TRAVEC(in_world, world, p);
    TRAVCI(expected, other_world, in_world);
    TRAVEC(actual, between, p);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-2F);

    // And a world point in the box's frame.
    go("/E1X");
    Vector local_point{}, local_direction{};
    const Vector up{0, 0, 1};
    // in_world is the world point of p, so p itself must come back. The direction is checked by
    // turning it into the world again.
    PINORI(local_point, local_direction, in_world, up);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(local_point[i], p[i], 1e-2F);
    Vector back{};
    TRAVEC(back, world, local_direction);
    // TRAVEC adds the origin as it would for a point, so the origin is taken off to leave the
    // turned direction alone.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(back[i] - world[9 + i], up[i], 1e-4F);
    EXPECT_EQ(here(), "/E1X");
}

TEST_F(ElementFrames, UnreachableElementsGiveTheIdentityWithStatusOne) {
    // A reference that leads to no element in this tree.
    const std::array<int32_t, 2> nowhere{0x7ff0, 0x7ff1};
    go("/E1");
    for (const bool first : {true, false}) {
        Transform t{};
        // Filled with nines, and the status with zero, so the identity and the status 1 must have
        // been written by the call.
        t.fill(9.0F);
        int32_t status = 0;
        // The unreachable element is tried in each position, since either one alone must give the
        // identity.
        if (first) {
            CSTRAM(t, nowhere, words("/E1"), status);
        } else {
            CSTRAM(t, words("/E1"), nowhere, status);
        }
        EXPECT_EQ(status, kFrameUnreachable);
        expect_near(t, kUnit);
        EXPECT_EQ(here(), "/E1");
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(ElementFrames, OwnerWalksEndOnACycleOfOwners) {
    place("/E1", {100, 0, 0}, {0, 0, 0});
    // A corrupt record: /S1 names /Z1, which lies below it, as its owner.
    go("/S1");
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> record = db4_current_entry()->record();
    // The owner is two words, overwritten directly in the current element's record. From /E1 the
    // walk now goes to /Z1, /S1, /Z1 and round again without reaching the world, so it can end
    // only by a limit or by noticing the cycle.
    record[db4_record::kOwner] = words("/Z1")[0];
    record[db4_record::kOwner + 1] = words("/Z1")[1];

    go("/E1");
    Transform t{};
    int32_t status = 0;
    WSTRAM(t, status);
    EXPECT_EQ(status, kFrameUnreachable);
    expect_near(t, kUnit);
    WOTRAM(t, status);
    EXPECT_EQ(status, kFrameUnreachable);
    expect_near(t, kUnit);
    CSTRAM(t, words("/E2"), words("/E1"), status);
    EXPECT_EQ(status, kFrameUnreachable);
    expect_near(t, kUnit);
    // LVTRAM gives no status. Asked for far more levels than the tree has, it must still return,
    // with the current element kept and no error pending.
    LVTRAM(5000, t);
    EXPECT_EQ(here(), "/E1");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementFrames, FrameOwnerTransformNeedsATemplateOrStructureAbove) {
    go("/E1X");
    Transform t{};
    int32_t status = 0;
    GPFSTR(t, status);
    // No element above the box in this tree qualifies, so a status other than zero and the
    // identity are expected.
    EXPECT_NE(status, 0);
    expect_near(t, kUnit);
    EXPECT_EQ(here(), "/E1X");
}

}  // namespace
}  // namespace krv::testing
