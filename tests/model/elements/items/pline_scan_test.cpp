#include <gtest/gtest.h>

#include <memory>

#include "geometry/backend/scan_options.h"
#include "item_fixture.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_scan_to_pline.h"

namespace krv::testing {
namespace {

// The p-line scan with its catalogue road watched: the mode each primitive
// is asked in, nothing built.
class WatchedPlineScan : public DB_Scan_to_Pline {
public:
    using DB_Scan_to_Pline::DB_Scan_to_Pline;
    int32_t catalogueComponent(const DB_Ref& /*element*/, int32_t /*flag*/, const D3_Transform& /*outer*/,
                               D3_Transform& /*transform*/, int32_t representation_case, int32_t /*combine*/) override {
        cases.push_back(representation_case);
        return 0;
    }
    std::vector<int32_t> cases;
};

class PlineScan : public ItemTree {
protected:
    void TearDown() override {
        ovx_set_scan_options(0, 0, 0, 0, 0, 0);
        ItemTree::TearDown();
    }
};

TEST_F(PlineScan, TakesOnlyMemberLineCarriersAndTheWantedLine) {
    ovx_set_scan_options(0, 0, 1, 1, 0, 0);
    WatchedPlineScan scan(item_ref("/PL"));
    // The member-line items' own geometry is off, for later scans too.
    EXPECT_FALSE(ovx_scan_options().flag1);
    const std::unique_ptr<DB_Item> box = DB_Item::makeItem(item_ref("/E1X"), nullptr, 0);
    for (int32_t type : {719809, 719812, 730315, 737062, 737173, 739303, 739306, 46619692, 108608856})
        EXPECT_TRUE(scan.wantPiece(box.get(), item_ref("/E1X"), type, 7)) << type;
    // A primitive, a member line's own type and a p-line number are not.
    for (int32_t type : {box->type(), 813904, 12, 0})
        EXPECT_FALSE(scan.wantPiece(box.get(), item_ref("/E1X"), type, 7)) << type;
    EXPECT_TRUE(scan.wantElement(item_ref("/PL"), 0));
    EXPECT_FALSE(scan.wantElement(item_ref("/E1X"), 0));
    const DB_Ref line = item_ref("/PL");
    EXPECT_FALSE(scan.wantElement(DB_Ref(line[0], line[1] + 1), 0));
}

TEST_F(PlineScan, DrivesItemsInThePlineMode) {
    WatchedPlineScan scan(item_ref("/PL"));
    const std::unique_ptr<DB_Item> template_item = DB_Item::makeItem(item_ref("/TMP"), nullptr, 0);
    ASSERT_NE(template_item, nullptr);
    D3_Transform transform;
    scan.scanItem(template_item.get(), transform);
    EXPECT_EQ(template_item->scan(), &scan);
    EXPECT_EQ(scan.cases, (std::vector<int32_t>{10, 10}));
    // Built once: the mode is the plain one again.
    EXPECT_EQ(template_item->mode(), 7);
    EXPECT_EQ(scan.scanItem(template_item.get(), transform), 0);
}

}  // namespace
}  // namespace krv::testing
