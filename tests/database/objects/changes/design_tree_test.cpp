// The design database the object layer's tests share, as the kernel sees it.
#include <gtest/gtest.h>

#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using DesignTree = DesignDatabase;

// Checks the shared design tree against fixed tables: first each owner's members in list order,
// with /B2C2 standing for a leaf, then the tube flag of two branches and two components, and last
// a name read through the kernel's current element. Nothing is changed here, so the order of the
// three parts does not matter.
TEST_F(DesignTree, MembersListsAndTubeFlagsAreAsDescribed) {
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> lists{
        {"world", {"/S1"}},
        {"/Z1", {"/E1", "/E2", "/P1"}},
        {"/E1", {"/E1X"}},
        {"/P1", {"/B1", "/B2"}},
        {"/B1", {"/B1C1", "/B1C2", "/B1C3"}},
        {"/B2", {"/B2C1", "/B2C2"}},
        {"/B2C2", {}},
    };
    for (const auto& [owner, expected] : lists) {
        std::vector<ElementWords> want;
        for (std::string_view member : expected) want.push_back(words(member));
        EXPECT_EQ(members_of(words(owner)), want) << owner;
    }
    // The tube flags as the getters answer them.
    struct Flag {
        std::string_view name;
        std::string_view type;
        int32_t value;
    };
    for (const Flag& flag : {Flag{"/B1", "BRAN", 1}, Flag{"/B1C1", "ELBO", 1}, Flag{"/B1C2", "VALV", 0},
                             Flag{"/B2", "BRAN", 0}}) {
        // The status starts at -1, so a getter that left it unwritten would fail the check for 0.
        int32_t value = -1;
        int32_t status = -1;
        GATLG1(words(flag.name), pack_name(flag.type), name_code("TEXIST"), value, status);
        EXPECT_EQ(status, 0) << flag.name;
        // Only the lowest bit is compared, so an answer of 3 would count as 1.
        EXPECT_EQ(value & 1, flag.value) << flag.name;
    }
    // The name call below takes no element: it answers for the current one, so this move has to
    // come first.
    ASSERT_TRUE(db_go_to_element(words("/E2")));
    std::array<char, 16> text{};
    int32_t characters = 0;
    ASSERT_TRUE(db_get_name_table(name_code("NAME"), text, characters));
    // The view is cut to the returned count, 3 for /E2, because the buffer holds 16 characters.
    EXPECT_EQ(std::string_view(text.data(), static_cast<std::size_t>(characters)), "/E2");
}

}  // namespace
}  // namespace krv::testing
