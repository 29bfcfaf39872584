// The attribute lists of element types and elements, and the tests built on
// them, on the put fixture's schema: the fixed entries first, the filters,
// the caller's room.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "put_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Asks the dictionary which attributes belong to an element type and which to the element the
// kernel has current. QATTLS and QATTLD get the type as an argument, while QATTA2, QATTAL, QINVIS
// and QATTRU take no element and so depend on the db_go_to_element before them. The expected lists
// are packed from names by codes and compared as whole vectors, so the order counts as much as the
// content.
class AttributeLists : public PutDatabase {};

std::vector<int32_t> codes(std::initializer_list<std::string_view> names) {
    std::vector<int32_t> list;
    for (std::string_view name : names) list.push_back(pack_name(name));
    return list;
}

TEST_F(AttributeLists, AnElementTypesAttributesFixedEntriesFirst) {
    std::array<int32_t, 1000> list{};
    int32_t count = 0;
    int32_t status = -1;
    QATTLS(name_code("TUBI"), false, list, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + count),
              codes({"NAME", "TYPE", "OWNER", "GRDE", "LBOR", "SPRE", "ITLE", "ITPS"}));

    QATTLS(item, false, list, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + count),
              codes({"NAME", "TYPE", "LOCK", "OWNER", "DESC", "RVAL", "RARR", "IVAL", "IARR", "LVAL", "LARR", "FVAL",
                     "FARR", "WVAL", "ITAB", "RTAB"}));
    // The caller's room ends the list.
    std::array<int32_t, 3> room{};
    // ITEM has sixteen attributes, so a room of three gives count 3 with status 1, the same status
    // an unknown type gets below.
    QATTLS(item, false, room, count, status);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(status, 1);
    QATTLS(name_code("XXXX"), false, list, count, status);
    EXPECT_EQ(status, 1);
    db_clear_error();

    // QATTLD is handed the list and the count, so the count is set to the full 1000 entries again
    // after the queries above changed it.
    count = static_cast<int32_t>(list.size());
    QATTLD(item, list, count, status);
    EXPECT_EQ(status, 0);
    // This list starts at LOCK, without the NAME and TYPE that QATTLS puts first.
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + 3), codes({"LOCK", "OWNER", "DESC"}));
}

TEST_F(AttributeLists, TheCurrentElementsAttributesAndRules) {
    ASSERT_TRUE(db_go_to_element(a));
    EXPECT_TRUE(QATTA2(name_code("DESC")));
    EXPECT_TRUE(QATTA2(name_code("LOCK")));
    EXPECT_FALSE(QATTA2(name_code("XLEN")));
    EXPECT_TRUE(QATTAL(name_code("ITAB")));
    EXPECT_FALSE(QINVIS(name_code("DESC")));
    // Without rules: an empty list.
    std::array<int32_t, 10> list{};
    std::array<int32_t, 10> on{};
    int32_t count = -1;
    int32_t status = -1;
    QATTRU(true, list, on, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 0);
    // DESC was found on a and is not found here, so the answer follows the current element.
    ASSERT_TRUE(db_go_to_element(world));
    EXPECT_FALSE(QATTA2(name_code("DESC")));
}

}  // namespace
}  // namespace krv::testing
