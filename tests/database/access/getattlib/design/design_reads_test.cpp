// The getters with the build's dictionary on a design database: names and
// places answered by the family of every database type, element names read
// through the object layer, positions in the owner's frame, and a module
// element's number in a system database.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using DesignGetters = DesignDatabase;

TEST_F(DesignGetters, NamesPlacesAndPositions) {
    const ElementWords before = kernel_current();
    std::string name;
    EXPECT_TRUE(element("/E1")->getAtt(*ATT_NAME, name));
    EXPECT_EQ(name, "/E1");
    EXPECT_EQ(element("/E2")->getString(*ATT_FLNM), "/E2");

    int32_t place = 0;
    int32_t status = -1;
    GATIN1(words("/E2"), name_code("EQUI"), name_code("SEQU"), place, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(place, 2);

    std::array<char, 40> text{};
    int32_t length = 0;
    GATSTR(words("/B1C2"), name_code("VALV"), name_code("NAMN"), 0, text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "B1C2");

    // A box's stored position, as stored and in its owner's frame.
    ASSERT_EQ(db_go_to_element(words("/E1X")), 1);
    ASSERT_EQ(db_put_real_array(name_code("POS"), std::array<float, 3>{10.0F, 20.0F, 30.0F}, 3), 1);
    ASSERT_EQ(db_go_to_element(before), 1);
    std::array<float, 3> stored{};
    std::array<float, 3> in_owner{};
    GATPS1(words("/E1X"), name_code("BOX"), name_code("POS"), stored, status);
    EXPECT_EQ(status, 0);
    GATPOS(words("/E1X"), name_code("BOX"), name_code("POS"), 0, words("/E1"), 0, in_owner, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(in_owner, stored);
    EXPECT_EQ(stored, (std::array<float, 3>{10.0F, 20.0F, 30.0F}));
    EXPECT_EQ(kernel_current(), before);
    EXPECT_EQ(db_last_error(), 0);
}

using SystemGetters = SystemDatabase;

TEST_F(SystemGetters, AModuleElementsNumber) {
    ASSERT_EQ(db_go_to_element(std::array<int32_t, 2>{world()->asPointer()[0], world()->asPointer()[1]}), 1);
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("RFWL"))) << db_last_error();
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("RUNF"))) << db_last_error();
    ASSERT_EQ(db_put_integer(name_code("SMNO"), 78), 1) << db_last_error();
    std::array<int32_t, 2> module{};
    ASSERT_EQ(db_get_reference(kDbSettingReference, module), 1);
    int32_t number = 0;
    int32_t status = -1;
    GATIN1(module, name_code("RUNF"), name_code("SMNO"), number, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(number, 78);
}

}  // namespace
}  // namespace krv::testing
