// Primitive items on the item fixture: positives with the negatives below
// them, negatives alone in their owner's frame, and the representation data
// that primitives hand to the geometry callback.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/element_making.h"
#include "geometry/values/d3_matrix.h"
#include "item_fixture.h"
#include "model/elements/items/db_prim.h"
#include "recording_scan.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// A recording scan whose primitives of one type fail to build.
class RefusingScan : public RecordingScan {
public:
    int32_t failing_type = 0;
    int32_t elementPrimitiveAny(const DB_Ref& element, D3_Transform& transform) override {
        if (element_access::type_of(element) == failing_type) return 0;
        return RecordingScan::elementPrimitiveAny(element, transform);
    }
    void assignTransform(D3_Transform& t, const D3_Transform& u) override { t = u; }
};

class PrimitiveItems : public ItemTree {
protected:
    std::unique_ptr<DB_Item> item(std::string_view name) {
        std::unique_ptr<DB_Item> made = DB_Item::makeItem(item_ref(name), nullptr, 0);
        EXPECT_NE(made, nullptr) << name;
        if (made) made->setScan(&scan);
        return made;
    }

    RefusingScan scan;
};

TEST_F(PrimitiveItems, APositiveSubtractsItsNegativesOnce) {
    const std::unique_ptr<DB_Item> cylinder = item("/CYL");
    ASSERT_NE(dynamic_cast<DB_DPrim*>(cylinder.get()), nullptr);
    scan.placement = D3_Transform(D3_Matrix(1.0), D3_Vector(0, 0, 100));
    D3_Transform transform;
    const KernelPlace before = kernel_place();
    const int32_t model = cylinder->DB_makeCSG(transform);
    EXPECT_EQ(scan.render(model), "difference(any CYLI, @any NCYL)");
    EXPECT_EQ(kernel_place(), before);
    // At the top of the tree the caller learns where the primitive lies.
    EXPECT_EQ(transform, scan.placement);
    // Built once, the negative inside it too.
    EXPECT_EQ(cylinder->DB_makeCSG(transform), 0);
    DB_Item* hole = cylinder->findChild(item_ref("/HOLE"));
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->built());
    EXPECT_EQ(hole->DB_makeCSG(transform), 0);
}

TEST_F(PrimitiveItems, APositiveWithoutWorkingNegativesIsItself) {
    D3_Transform transform;
    EXPECT_EQ(scan.render(item("/E1X")->DB_makeCSG(transform)), "any BOX");
    scan.failing_type = name_code("NCYL");
    EXPECT_EQ(scan.render(item("/CYL")->DB_makeCSG(transform)), "any CYLI");
    // A positive that fails builds nothing, its negatives not asked.
    scan.failing_type = name_code("CYLI");
    EXPECT_EQ(item("/CYL")->DB_makeCSG(transform), 0);
}

TEST_F(PrimitiveItems, ANegativeAloneIsRemovedVolumeInItsOwnersFrame) {
    const std::unique_ptr<DB_Item> hole = item("/HOLE");
    ASSERT_NE(dynamic_cast<DB_NegDPrim*>(hole.get()), nullptr);
    D3_Transform transform;
    const int32_t model = hole->DB_makeCSG(transform);
    EXPECT_EQ(scan.render(model), "difference-with-null(any NCYL)");
    // The owner /CYL lies 100 up.
    EXPECT_EQ(transform.shift(), D3_Vector(0, 0, 100));
    EXPECT_EQ(hole->DB_makeCSG(transform), 0);
    // Nothing to remove: no group is asked for, nothing returned.
    scan.failing_type = name_code("NCYL");
    const std::string before = scan.render(model + 1);
    EXPECT_EQ(item("/HOLE")->DB_makeCSG(transform), 0);
    EXPECT_EQ(scan.render(model + 1), before);
}

TEST_F(PrimitiveItems, APrimitiveOfATemplateIsOfferedToItAndPlacedForTheCaller) {
    // Made alone, a template's member finds the template in its owner's tree.
    const std::unique_ptr<DB_Item> box = item("/TBOX");
    ASSERT_NE(dynamic_cast<DB_DPrim*>(box.get()), nullptr);
    ASSERT_NE(box->parent(), nullptr);
    EXPECT_EQ(box->parent()->reference(), item_ref("/TMP"));
    scan.placement = D3_Transform(D3_Matrix(1.0), D3_Vector(1, 2, 3));
    D3_Transform transform;
    const int32_t model = box->DB_makeCSG(transform);
    // The template is offered the primitive to cut, as a difference led by
    // it; a primitive has no negative geometry of its own to give back, so
    // the difference stands.
    EXPECT_EQ(scan.render(model), "difference(any BOX)");
    EXPECT_EQ(transform, scan.placement);
}

TEST_F(PrimitiveItems, CatalogueGeometryIsBuiltOnceAndANegativeInItsOwnersFrame) {
    // The fixture's database is in no multiple database: its primitives
    // take the scan's catalogue road, as catalogue primitives do.
    DB_CPrim positive(item_ref("/CYL"), nullptr, 0);
    positive.setScan(&scan);
    D3_Transform transform;
    EXPECT_EQ(scan.render(positive.DB_makeCSG(transform)), "difference(catalogue CYLI, catalogue NCYL)");
    EXPECT_EQ(positive.DB_makeCSG(transform), 0);

    DB_NegCPrim negative(item_ref("/HOLE"), nullptr, 0);
    negative.setScan(&scan);
    const KernelPlace before = kernel_place();
    D3_Transform placed;
    EXPECT_EQ(scan.render(negative.DB_makeCSG(placed)), "difference-with-null(catalogue NCYL)");
    EXPECT_EQ(kernel_place(), before);
    EXPECT_EQ(placed.shift(), D3_Vector(0, 0, 100));
    // The primitive is asked for in the owner's frame.
    EXPECT_EQ(scan.last_outer.shift(), D3_Vector(0, 0, 100));
    EXPECT_EQ(negative.DB_makeCSG(placed), 0);
}

TEST_F(PrimitiveItems, RepresentationDataWithTheClassesOfTheFacePieces) {
    struct Row {
        std::string type;
        bool set_class;
        int32_t clash_class;
        bool centre_line = false;  // a face carries no flag, which reads as on
    };
    for (const Row& row : {Row{"BOX", true, 4}, Row{"RPLA", true, 1}, Row{"PVOL", true, 2}, Row{"PVOL", false, 2},
                           Row{"POGO", true, 2, true}}) {
        go("/E1");
        if (row.type == "POGO") make_member("POHE");
        const ElementWords made = make_member(row.type);
        put_integers("LEVE", {2, 6});
        if (row.set_class) {
            ASSERT_EQ(db_put_integer(pack_name("OBST"), 4), 1);
        }
        DB_Prim primitive(DB_Ref(made[0], made[1]), nullptr, 0);
        OVX_PieceArguments arguments;
        arguments.clash_class = -1;
        primitive.representationFlags(arguments);
        EXPECT_EQ(arguments.levels, (std::array<int32_t, 2>{2, 6})) << row.type;
        EXPECT_EQ(arguments.clash_class, row.clash_class) << row.type;
        // The centre-line flag is off by default, the tube flag on.
        EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, true, true, row.centre_line, true})) << row.type;
    }
    // Where nothing can be read: levels 0 to 10, class 0, both flags on.
    go("/Z1");
    DB_Prim primitive(item_ref("/E1X"), nullptr, 0);
    OVX_PieceArguments arguments;
    arguments.levels = {3, 4};
    primitive.representationFlags(arguments);
    EXPECT_EQ(arguments.levels, (std::array<int32_t, 2>{0, 10}));
    EXPECT_EQ(arguments.clash_class, 0);
    EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, true, true, true, true}));
}

}  // namespace
}  // namespace krv::testing
