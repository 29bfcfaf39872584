/*
 * Checks how the primitive's level range, clash class and five flags are read from the current
 * element and handed to the callback on top of the geometry callback stack. PRMPAR gives the flags
 * as 0 and -1, ovx_piece_arguments gives them as bools, and ovx_want_piece passes them on as 0 and
 * 1. The callback used here records what it was asked in a static list, which the tests read back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/access/callback_arguments.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_item.h"

namespace krv {
namespace {

struct Asked {
    std::array<int32_t, 2> levels;
    int32_t clash_class;
    std::array<int32_t, 5> logicals;
    std::array<int32_t, 2> reference;
    int32_t type;
    int32_t kind;
};

std::vector<Asked>& asked() {
    static std::vector<Asked> calls;
    return calls;
}

// Wants pieces of kind 1 only; its answer has more bits than the lowest.
bool choosy(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& l1, int32_t& l2, int32_t& l3, int32_t& l4,
            int32_t& l5, std::span<int32_t, 2> reference, int32_t& type, int32_t& kind, int32_t& label) {
    asked().push_back({{levels[0], levels[1]}, clash_class, {l1, l2, l3, l4, l5}, {reference[0], reference[1]}, type,
                       kind});
    // The label depends on the kind, so a test can tell which call set it: kind 1 gives 41 and
    // kind 5 gives 45.
    label = 40 + kind;
    return kind == 1;
}

class CallbackArguments : public testing::NavigationTree {
protected:
    void SetUp() override {
        NavigationTree::SetUp();
        // The list is static and outlives a test, so calls left from an earlier one would upset
        // the size checks.
        asked().clear();
    }
    void TearDown() override {
        ovx_pop_geometry_callback();
        // The default label is static state of GM_Item and would carry over into the next test.
        GM_Item::setDefaultLabel(0);
        NavigationTree::TearDown();
    }
};

// The starting values are ones PRMPAR is not expected to give, so an output it leaves unwritten
// shows up in the comparison.
struct Read {
    std::array<int32_t, 2> levels{-9, -9};
    int32_t clash_class = -9;
    std::array<int32_t, 5> logicals{9, 9, 9, 9, 9};
};

Read prmpar() {
    Read r;
    PRMPAR(r.levels, r.clash_class, r.logicals[0], r.logicals[1], r.logicals[2], r.logicals[3], r.logicals[4]);
    return r;
}

TEST_F(CallbackArguments, PrimitiveDefaultsAndSettings) {
    go("/E1X");
    Read r = prmpar();
    EXPECT_EQ(r.levels, (std::array<int32_t, 2>{0, 10}));
    EXPECT_EQ(r.clash_class, 2) << "a design primitive is hard unless told otherwise";
    EXPECT_EQ(r.logicals, (std::array<int32_t, 5>{0, -1, -1, 0, -1}));

    testing::put_integers("LEVE", {2, 5});
    EXPECT_EQ(db_put_integer(pack_name("OBST"), 1), 1);
    testing::put_logical("TVIS", false);
    testing::put_logical("CLFL", true);
    r = prmpar();
    EXPECT_EQ(r.levels, (std::array<int32_t, 2>{2, 5}));
    EXPECT_EQ(r.clash_class, 1);
    // Against the defaults, TVIS false turns the second flag from -1 to 0 and CLFL true turns the
    // fourth from 0 to -1; the other three stay as they were.
    EXPECT_EQ(r.logicals, (std::array<int32_t, 5>{0, 0, -1, -1, -1}));
    const OVX_PieceArguments arguments = ovx_piece_arguments();
    EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, false, true, true, true}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(CallbackArguments, FlagsAnElementLacksCountAsOn) {
    // A pipe has a level range but none of the flags.
    go("/P1");
    const Read r = prmpar();
    EXPECT_EQ(r.logicals, (std::array<int32_t, 5>{0, -1, -1, -1, -1}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(CallbackArguments, PieceCallSetsTheDefaultLabelWhateverTheAnswer) {
    ovx_push_geometry_callback(choosy);
    OVX_PieceArguments arguments;
    arguments.levels = {3, 4};
    arguments.clash_class = 2;
    arguments.flags = {false, true, false, true, true};
    const DB_Ref box = ref("/E1X");
    EXPECT_TRUE(ovx_want_piece(arguments, box, 549344, 1));
    EXPECT_EQ(GM_Item::defaultLabel(), 41);
    // Kind 5 is refused, yet the label the callback gave still becomes the default: 40 + 5 = 45.
    EXPECT_FALSE(ovx_want_piece(arguments, box, 549344, 5));
    EXPECT_EQ(GM_Item::defaultLabel(), 45);
    ASSERT_EQ(asked().size(), 2U);
    EXPECT_EQ(asked()[0].levels, (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(asked()[0].clash_class, 2);
    EXPECT_EQ(asked()[0].logicals, (std::array<int32_t, 5>{0, 1, 0, 1, 1}));
    EXPECT_EQ(asked()[0].reference, (std::array<int32_t, 2>{box[0], box[1]}));
    EXPECT_EQ(asked()[0].type, 549344);
}

TEST_F(CallbackArguments, PieceCallWithoutCallbackWantsNothing) {
    // A value other than 0 beforehand shows that the call itself resets the label when no callback
    // is there to give one.
    GM_Item::setDefaultLabel(77);
    EXPECT_FALSE(ovx_want_piece(OVX_PieceArguments{}, ref("/E1X"), 549344, 1));
    EXPECT_EQ(GM_Item::defaultLabel(), 0);
    EXPECT_TRUE(asked().empty());
}

}  // namespace
}  // namespace krv
