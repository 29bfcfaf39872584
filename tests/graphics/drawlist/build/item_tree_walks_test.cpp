// The walks of modelling-library trees that decide how an element is drawn:
// a real hole needs a subtracted member with members of its own (a plain
// solid or a cut surface is no hole), primitives are counted through
// nested combinations, and the walk's iterator ends with the walk.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_set_operation.h"
#include "graphics/drawlist/build/element_model.h"

namespace krv::testing {
namespace {

class ItemTreeWalks : public ::testing::Test {
protected:
    void TearDown() override { gm_RemoveAllObjects(); }
};

int32_t union_of_two_boxes() {
    const int32_t group = gm_CreateCombination(GM_UNION);
    gm_AddMember(gm_CreateBox(1, 1, 1), 0, group);
    gm_AddMember(gm_CreateBox(2, 2, 2), 0, group);
    return group;
}

// A difference section of a box by the second item.
int32_t box_less(int32_t second) {
    const int32_t section = gm_CreateSection(gm_CreateBox(10, 10, 10), GM_DIFFERENCE, 0);
    gm_AddMember(second, 0, section);
    return section;
}

TEST_F(ItemTreeWalks, RealHolesNeedASubtractedMemberWithMembers) {
    struct Case {
        std::string what;
        std::function<int32_t()> tree;
        bool holy;
    };
    const std::vector<Case> cases = {
        {"a box alone", [] { return gm_CreateBox(1, 1, 1); }, false},
        {"a union of boxes", union_of_two_boxes, false},
        {"a box less a combination", [] { return box_less(union_of_two_boxes()); }, true},
        {"a union holding a box less a combination",
         [] {
             const int32_t group = gm_CreateCombination(GM_UNION);
             gm_AddMember(box_less(union_of_two_boxes()), 0, group);
             return group;
         },
         true},
        {"a box less a plain cylinder", [] { return box_less(gm_CreateCylinder(1, 5)); }, false},
        {"a box less a cut surface", [] { return box_less(gm_CreateCutSurface()); }, false},
    };
    for (const Case& c : cases) {
        const int32_t tree = c.tree();
        ASSERT_NE(tree, 0) << c.what;
        EXPECT_EQ(LHOLY(tree), c.holy) << c.what;
    }
}

TEST_F(ItemTreeWalks, PrimitivesAreCountedThroughNestedTreesAndTheWalkLeavesNoIterator) {
    EXPECT_EQ(CPRMNO(gm_CreateBox(1, 1, 1)), 1);
    EXPECT_EQ(CPRMNO(union_of_two_boxes()), 2);
    const int32_t nested = box_less(union_of_two_boxes());
    EXPECT_EQ(CPRMNO(nested), 3);

    const int32_t objects = GM_ObjectRegistry::instance().size();
    std::array<float, 12> transform{};
    transform.fill(9.0F);
    EXPECT_FALSE(LNEGIT(union_of_two_boxes(), transform));
    EXPECT_EQ(transform, kIdentityTransform);
    CPRMNO(nested);
    LHOLY(nested);
    // The union made above and its two boxes are all that were added.
    EXPECT_EQ(GM_ObjectRegistry::instance().size(), objects + 3);

    int32_t iterator = 0;
    int32_t items = 0;
    while (NXTITM(nested, iterator) != 0) ++items;
    EXPECT_EQ(items, 4);  // the box, the union and its two boxes, below the section
    EXPECT_NE(iterator, 0);
}

}  // namespace
}  // namespace krv::testing
