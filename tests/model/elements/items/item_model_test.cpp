#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "item_fixture.h"
#include "model/elements/items/db_item.h"
#include "recording_scan.h"

namespace krv::testing {
namespace {

// The fixture's database is in no multiple database, so the type of its
// database reads 0 and its primitives take the scan's catalogue road, as
// every primitive outside a design database does.
class ItemModel : public ItemTree {
protected:
    std::unique_ptr<DB_Item> item(std::string_view name) {
        std::unique_ptr<DB_Item> made = DB_Item::makeItem(item_ref(name), nullptr, 0);
        EXPECT_NE(made, nullptr) << name;
        if (made) made->setScan(&scan);
        return made;
    }
    static D3_Transform shifted(double x, double y, double z) {
        return D3_Transform(D3_Matrix(1.0), D3_Vector(x, y, z));
    }

    RecordingScan scan;
};

TEST_F(ItemModel, TemplateBuildsItsPrimitivesOnceWithItsNegativesCut) {
    const std::unique_ptr<DB_Item> template_item = item("/TMP");
    ASSERT_NE(template_item, nullptr);
    D3_Transform transform;
    const int32_t model = template_item->DB_makeCSG(transform);
    // The positive set holds the template's primitives; its negative set is
    // a union of none, which still makes the cut.
    EXPECT_EQ(scan.render(model), "complex(cut(complex(complex(catalogue BOX, catalogue CYLI)), union()))");
    EXPECT_EQ(scan.last_case, 7);
    EXPECT_EQ(scan.last_combine, 0);
    EXPECT_TRUE(template_item->built());
    EXPECT_EQ(template_item->DB_makeCSG(transform), 0);
}

TEST_F(ItemModel, TemplateMemberStandsInForTheElementsOwnGeometry) {
    const std::unique_ptr<DB_Item> equipment = item("/E1");
    ASSERT_NE(equipment, nullptr);
    D3_Transform transform;
    const int32_t model = equipment->DB_makeCSG(transform);
    // With the template as its set the equipment builds no geometry of its
    // own: a union of what its members give.
    EXPECT_EQ(scan.render(model).rfind("union(", 0), 0U) << scan.render(model);
    // The item now stands for the template, as the template's own item
    // does; the later of the two is found.
    EXPECT_EQ(equipment->reference(), item_ref("/TMP"));
    EXPECT_EQ(DB_Item::findItemForRef(equipment.get(), item_ref("/TMP")), equipment->findChild(item_ref("/TMP")));
    EXPECT_NE(DB_Item::findItemForRef(equipment.get(), item_ref("/TMP")), equipment.get());
}

TEST_F(ItemModel, PrimitiveTreeIsADifferenceWithItsNegatives) {
    const std::unique_ptr<DB_Item> cylinder = item("/CYL");
    ASSERT_NE(cylinder, nullptr);
    scan.placement = shifted(0, 0, 5);
    const D3_Transform outer;
    D3_Transform context;
    const int32_t model = cylinder->buildPrimitiveTree(item_ref("/CYL"), outer, 0, context);
    EXPECT_EQ(scan.render(model), "difference(@catalogue CYLI, @catalogue NCYL)");
    EXPECT_EQ(context, scan.placement);
    // A primitive without negatives is built alone.
    D3_Transform alone;
    EXPECT_EQ(scan.render(cylinder->buildPrimitiveTree(item_ref("/HOLE"), outer, 0, alone)), "catalogue NCYL");
    // An element the kernel cannot reach builds nothing.
    const DB_Ref missing(item_ref("/CYL")[0], item_ref("/CYL")[1] + 9999);
    EXPECT_EQ(cylinder->buildPrimitive(missing, 0, outer, alone), 0);
}

TEST_F(ItemModel, NegativeGeometryIsPlacedBackThroughTheHostTransform) {
    const std::unique_ptr<DB_Item> cylinder = item("/CYL");
    ASSERT_NE(cylinder, nullptr);
    cylinder->setTransform(shifted(10, 0, 0));
    struct Row {
        int32_t negative;
        D3_Vector shift;  // of the transform handed to the scan
    };
    // 0 as given; 1 after the host's inverse; 2 with the element's own
    // placement (0 0 100) between.
    const std::vector<Row> rows{{0, D3_Vector(1, 2, 3)}, {1, D3_Vector(-9, 2, 3)}, {2, D3_Vector(-9, 2, 103)}};
    for (const Row& row : rows) {
        D3_Transform context;
        ASSERT_NE(cylinder->buildPrimitive(item_ref("/HOLE"), row.negative, shifted(1, 2, 3), context), 0);
        EXPECT_EQ(scan.last_outer.shift(), row.shift) << row.negative;
        EXPECT_EQ(scan.last_flag, row.negative);
    }
}

TEST_F(ItemModel, GeometryWithoutSourceIsNothingButGivesThePlacement) {
    const std::unique_ptr<DB_Item> box = item("/E1X");
    ASSERT_NE(box, nullptr);
    D3_Transform transform = shifted(7, 7, 7);
    // The base operation: a primitive item's own builds nothing at all.
    EXPECT_EQ(box->DB_Item::buildGeometry(transform, 0), 0);
    EXPECT_EQ(box->DB_Item::buildGeometry(transform, 1), 0);
    // The box stands at the origin of its equipment.
    EXPECT_TRUE(transform.isIdentity());
    D3_Transform cylinder_placement;
    EXPECT_EQ(item("/CYL")->DB_Item::buildGeometry(cylinder_placement, 0), 0);
    EXPECT_EQ(cylinder_placement.shift(), D3_Vector(0, 0, 100));
    // With no scan nothing is built at all.
    const std::unique_ptr<DB_Item> lone = DB_Item::makeItem(item_ref("/TMP"), nullptr, 0);
    D3_Transform unused;
    EXPECT_EQ(lone->DB_makeCSG(unused), 0);
    EXPECT_FALSE(lone->built());
}

TEST_F(ItemModel, ModeNineBecomesOneForATemplateSource) {
    const std::unique_ptr<DB_Item> template_item = item("/TMP");
    ASSERT_NE(template_item, nullptr);
    template_item->setMode(9);
    D3_Transform transform;
    EXPECT_NE(template_item->buildGeometry(transform, 0), 0);
    EXPECT_EQ(template_item->mode(), 1);
    EXPECT_EQ(scan.last_case, 1);
}

TEST_F(ItemModel, AttachedItemsCutTheHostsTarget) {
    const std::unique_ptr<DB_Item> host = item("/E1");
    const std::unique_ptr<DB_Item> attached = DB_Item::makeItem(item_ref("/TMP"), nullptr, 0);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(attached, nullptr);
    const int32_t target = scan.newCombination5();
    int32_t cut = 0;
    host->buildAttachedCut(*attached, shifted(1, 0, 0), 3, target, cut);
    EXPECT_EQ(scan.render(cut), "cut(complex(), union())");
    EXPECT_EQ(attached->mode(), 3);
    EXPECT_EQ(attached->scan(), &scan);
    // A second one goes into the same cut group.
    host->buildAttachedCut(*attached, shifted(1, 0, 0), 0, target, cut);
    EXPECT_EQ(scan.render(cut), "cut(complex(), union(), union())");
    int32_t group = 0;
    host->buildAttachedMember(*attached, shifted(1, 0, 0), 1, group);
    EXPECT_EQ(scan.render(group), "difference(@union())");
}

TEST_F(ItemModel, OperationsLeaveTheKernelWhereTheyFoundIt) {
    const std::unique_ptr<DB_Item> equipment = item("/E1");
    const std::unique_ptr<DB_Item> cylinder = item("/CYL");
    const std::unique_ptr<DB_Item> template_item = item("/TMP");
    ASSERT_TRUE(equipment && cylinder && template_item);
    const std::vector<std::pair<std::string, std::function<void()>>> operations{
        {"makeItem", [&] { DB_Item::makeItem(item_ref("/TBOX"), nullptr, 0); }},
        {"DB_makeCSG", [&] { D3_Transform t; template_item->DB_makeCSG(t); }},
        {"buildGeometry", [&] { D3_Transform t; cylinder->buildGeometry(t, 1); }},
        {"buildGeometrySet", [&] { D3_Transform t; template_item->buildGeometrySet(item_ref("/TMP"), 0, t); }},
        {"buildPrimitiveTree", [&] { D3_Transform t; cylinder->buildPrimitiveTree(item_ref("/CYL"), t, 0, t); }},
        {"buildPrimitive", [&] { D3_Transform t; cylinder->buildPrimitive(item_ref("/HOLE"), 2, t, t); }},
        {"buildMemberLines", [&] { cylinder->buildMemberLines(item_ref("/CYL")); }},
        {"unreachable", [&] { D3_Transform t; cylinder->buildPrimitive(DB_Ref(1, 1), 0, t, t); }},
        {"attached", [&] { int32_t cut = 0; equipment->buildAttachedCut(*template_item, D3_Transform(), 1, 0, cut); }},
        {"print", [&] { equipment->print(); }},
    };
    for (std::string_view start : {"/Z1", "/HOLE"}) {
        go(start);
        for (const auto& [name, operation] : operations) {
            const KernelPlace before = kernel_place();
            operation();
            EXPECT_EQ(kernel_place(), before) << name << " from " << start;
        }
    }
}

}  // namespace
}  // namespace krv::testing
