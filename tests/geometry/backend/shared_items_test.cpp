#include <gtest/gtest.h>

#include <vector>

#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_messages.h"

namespace krv {
namespace {

std::vector<int32_t>& codes() {
    static std::vector<int32_t> sent;
    return sent;
}

void collect_code(int32_t /*severity*/, const char* /*source*/, int32_t code, const char* /*text*/) {
    codes().push_back(code);
}

TEST(SharedItems, MadeTogetherOnceAndAfreshAfterForgetting) {
    ovx_forget_shared_items();  // made by an earlier test, or by an earlier run of this one
    codes().clear();
    gm_set_message_callback(collect_code);
    const int32_t transform = ovx_shared_transform();
    const OVX_SharedItems first = ovx_shared_items();
    ASSERT_NE(transform, 0);
    EXPECT_EQ(first.transform, transform);
    EXPECT_EQ(ovx_shared_transform(), transform);
    EXPECT_EQ(ovx_shared_items().holder, first.holder);

    // The holder is an assembly holding the null item, placed by the transform.
    EXPECT_EQ(gm_QueryType(first.holder), gm_QueryType(gm_CreateCombination(0)));
    EXPECT_EQ(gm_QueryNumberOfMembers(first.holder), 1);
    EXPECT_EQ(gm_QueryMember(first.holder, 1), first.null_item);
    EXPECT_TRUE(codes().empty());
    gm_RemoveObject(transform);  // in use by the holder's link
    EXPECT_EQ(codes(), std::vector<int32_t>{2031});

    ovx_forget_shared_items();
    EXPECT_EQ(ovx_shared_items().holder, 0);
    EXPECT_EQ(gm_QueryType(first.holder), -1);  // gone with the rest
    const int32_t again = ovx_shared_transform();
    EXPECT_GT(again, first.holder);
    EXPECT_GT(ovx_shared_items().null_item, first.holder);
    EXPECT_GT(ovx_shared_items().holder, first.holder);
    gm_set_message_callback(nullptr);
}

}  // namespace
}  // namespace krv
