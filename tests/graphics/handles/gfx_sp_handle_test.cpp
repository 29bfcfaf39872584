// The section-plane handle: which parts it draws for the switches the
// manager sets, the rings a view sees edge on left out, nothing in edge
// edit, the pick order and the ghost of a turn.
#include "graphics/handles/section_planes/gfx_sp_handle.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kSPPart = GFX_Handle::kGeometryPart;
constexpr int32_t kSPGhost = GFX_Handle::kGhostPart;

struct SPSwitches {
    bool x, y, about_z, about_y, about_x, xy;
};

void sp_switch(GFX_SP_Handle& handle, const SPSwitches& s) {
    handle.setXArm(s.x);
    handle.setYArm(s.y);
    handle.setAboutZ(s.about_z);
    handle.setAboutY(s.about_y);
    handle.setAboutX(s.about_x);
    handle.setPlanarXY(s.xy);
}

class SPHandleTest : public HandleTest {
protected:
    // The modes whose parts hang under the geometry, and those of them that
    // can be picked.
    static std::set<int32_t> parts(const GFX_SP_Handle& handle, bool pickable_only) {
        std::set<int32_t> found;
        handle.moveModes().forEach([&](const GFX_Movemode& mode, int32_t) {
            const GFX_SegmentName name{kNumber, kSPPart + mode.id()};
            if (!exists(name)) return;
            if (pickable_only && attribute(name, PICKABLE) == 2) return;
            found.insert(mode.id());
        });
        return found;
    }
    static std::vector<int32_t> primitiveNames(const GFX_SegmentName& name) {
        std::vector<int32_t> names;
        gfx_goto_segment(name);
        GFX_SegmentName key{};
        int32_t kind = 0;
        for (int32_t i = 0; pelvane::VRG_get_primitive(i, key, kind) != 0; ++i) names.push_back(key[1]);
        return names;
    }
    static int32_t id(const GFX_Movemode& mode) { return mode.id(); }
};

TEST_F(SPHandleTest, PartsByPlaneTypeAndEditMode) {
    // Seen at a slant, so that no ring is edge on.
    view_object_->lookAt(D3_Vector(-1, -2, -3));
    struct Case {
        const char* what;
        SPSwitches switches;
        int32_t edit_mode;
        std::set<int32_t> active;
    };
    const Case cases[] = {
        {"stepped plane, whole", {true, true, true, true, false, true}, 0,
         {id(GFX_Movemode::XAxis()), id(GFX_Movemode::YAxis()), id(GFX_Movemode::AboutZ()),
          id(GFX_Movemode::AboutY()), id(GFX_Movemode::PlanarXY())}},
        {"horizontal plane", {true, false, false, false, false, false}, 0, {id(GFX_Movemode::XAxis())}},
        {"free plane", {true, false, true, true, false, false}, 0,
         {id(GFX_Movemode::XAxis()), id(GFX_Movemode::AboutZ()), id(GFX_Movemode::AboutY())}},
        {"internal edit", {true, true, true, false, false, true}, 1,
         {id(GFX_Movemode::XAxis()), id(GFX_Movemode::YAxis()), id(GFX_Movemode::AboutZ()),
          id(GFX_Movemode::PlanarXY())}},
        {"edge edit", {true, true, false, false, false, true}, 2, {}},
    };
    for (const Case& c : cases) {
        GFX_SP_Handle handle(kNumber, kMagenta);
        sp_switch(handle, c.switches);
        handle.setEditMode(c.edit_mode);
        handle.create(D3_Transform());
        EXPECT_TRUE(exists({kNumber, kSPPart})) << c.what << ": the geometry segment stays";
        EXPECT_EQ(parts(handle, true), c.active) << c.what;
        if (c.edit_mode == 2) {
            EXPECT_TRUE(parts(handle, false).empty()) << c.what;
            continue;
        }
        // The arms switched off are drawn bare and cannot be picked.
        EXPECT_TRUE(parts(handle, false).count(id(GFX_Movemode::ZAxis())) != 0) << c.what;
        EXPECT_EQ(attribute({kNumber, kSPPart + id(GFX_Movemode::ZAxis())}, PICKABLE), 2) << c.what;
    }
}

TEST_F(SPHandleTest, RingsSeenEdgeOnAreLeftOut) {
    struct Case {
        D3_Vector look;
        std::set<int32_t> rings;
    };
    const Case cases[] = {
        {{-1, 0, 0}, {id(GFX_Movemode::AboutX())}},
        {{0, 0, -1}, {id(GFX_Movemode::AboutZ())}},
        {{0, -1, 0}, {id(GFX_Movemode::AboutY())}},
        {{-1, -1, -1}, {id(GFX_Movemode::AboutX()), id(GFX_Movemode::AboutY()), id(GFX_Movemode::AboutZ())}},
    };
    for (const Case& c : cases) {
        view_object_->lookAt(c.look);
        GFX_SP_Handle handle(kNumber, kMagenta);
        handle.setAboutX(true);
        handle.setAboutY(true);
        handle.setAboutZ(true);
        handle.create(D3_Transform());
        std::set<int32_t> rings = parts(handle, true);
        EXPECT_EQ(rings, c.rings) << c.look.x() << " " << c.look.y() << " " << c.look.z();
    }
}

TEST_F(SPHandleTest, PickOrderAndTheGhostOfATurn) {
    GFX_SP_Handle handle(kNumber, kMagenta);
    EXPECT_EQ(handle.moveModes().indexOf(GFX_Movemode::PlanarXY()), 2) << "a corner wins over its arms";
    EXPECT_LT(handle.moveModes().indexOf(GFX_Movemode::AboutZ()), handle.moveModes().indexOf(GFX_Movemode::XAxis()));
    sp_switch(handle, {true, true, true, true, false, true});
    handle.create(D3_Transform());
    // The arm's line and its head (the label is a text, not a primitive).
    EXPECT_EQ(primitiveNames({kNumber, kSPPart + id(GFX_Movemode::XAxis())}), (std::vector<int32_t>{100, 181}));

    handle.startMove(id(GFX_Movemode::AboutZ()), id(GFX_Movemode::NoMove()));
    EXPECT_TRUE(exists({kNumber, kSPGhost + id(GFX_Movemode::AboutZ())}));
    // About Z the X arm turns (a cone), Y stays bare and Z is the axis (a ball).
    EXPECT_EQ(primitiveNames({kNumber, kSPGhost + id(GFX_Movemode::XAxis())}), (std::vector<int32_t>{100, 181}));
    EXPECT_EQ(primitiveNames({kNumber, kSPGhost + id(GFX_Movemode::YAxis())}), (std::vector<int32_t>{100}));
    EXPECT_EQ(primitiveNames({kNumber, kSPGhost + id(GFX_Movemode::ZAxis())}), (std::vector<int32_t>{100, 183}));
    handle.quitMove();
    EXPECT_FALSE(exists({kNumber, kSPGhost}));
}

}  // namespace
}  // namespace krv::testing
