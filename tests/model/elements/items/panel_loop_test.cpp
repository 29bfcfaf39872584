// A panel loop is drawn as part of its owner: both the item and the element
// builder ask the geometry callback with the owner's levels and class, never
// the loop's own, and leave the kernel where it stood.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "item_fixture.h"
#include "model/elements/items/db_prim.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

struct Asked {
    std::array<int32_t, 2> levels;
    int32_t clash_class;
    std::array<int32_t, 2> reference;
};

std::vector<Asked>& asked() {
    static std::vector<Asked> calls;
    return calls;
}

bool recording(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
               std::span<int32_t, 2> reference, int32_t&, int32_t&, int32_t& label) {
    asked().push_back({{levels[0], levels[1]}, clash_class, {reference[0], reference[1]}});
    label = 0;
    return true;
}

class PanelLoop : public ItemTree {
protected:
    void SetUp() override {
        ItemTree::SetUp();
        asked().clear();
        // The owner's data, and different data of the loop's own that must
        // not be read.
        go("/E1");
        put_integers("LEVE", {3, 7});
        ASSERT_EQ(db_put_integer(pack_name("OBST"), 5), 1);
        loop_ = make_member("PLOO");
        put_integers("LEVE", {1, 1});
        ASSERT_EQ(db_put_integer(pack_name("OBST"), 9), 1);
        put_logical("CLFL", false);
        put_logical("TUFL", false);
        ASSERT_NE(db_go_to_element(words("world")), 0);
        db_clear_error();
    }
    void TearDown() override {
        gm_RemoveAllObjects();
        ItemTree::TearDown();
    }

    ElementWords loop_{};
};

TEST_F(PanelLoop, TheItemTakesItsOwnersLevelsAndClassWithBothFlagsOn) {
    const std::unique_ptr<DB_Item> owner = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(owner, nullptr);
    DB_Prim loop(DB_Ref(loop_[0], loop_[1]), owner.get(), 1);
    const KernelPlace before = kernel_place();
    OVX_PieceArguments arguments;
    loop.representationFlags(arguments);
    EXPECT_EQ(kernel_place(), before);
    EXPECT_EQ(arguments.levels, (std::array<int32_t, 2>{3, 7}));
    EXPECT_EQ(arguments.clash_class, 5);
    EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, true, true, true, true}));
}

TEST_F(PanelLoop, TheBuilderAsksForTheOwnerWithItsLevelsAndClass) {
    ovx_push_geometry_callback(recording);
    ASSERT_NE(db_go_to_element(loop_), 0);
    int32_t code = -5;
    std::array<float, 12> transform{};
    // No outline: nothing is built, but the question was asked.
    EXPECT_EQ(CRKORV(code, transform), 0);
    EXPECT_EQ(kernel_current(), loop_);
    EXPECT_EQ(db_last_error(), 0);
    ovx_pop_geometry_callback();
    ASSERT_EQ(asked().size(), 1U);
    EXPECT_EQ(asked()[0].levels, (std::array<int32_t, 2>{3, 7}));
    EXPECT_EQ(asked()[0].clash_class, 5);
    const DB_Ref owner = item_ref("/E1");
    EXPECT_EQ(asked()[0].reference, (std::array<int32_t, 2>{owner[0], owner[1]}));
}

}  // namespace
}  // namespace krv::testing
