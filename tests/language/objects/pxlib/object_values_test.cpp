// The object types' shared value helpers: members and values by kind, array
// elements, element references in DBREFs, positions, directions and
// orientations, and a numbered error raised with or without its alert.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "command_trace.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/expression_start.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/system_objects.h"
#include "language/values/zizoz/value_operands.h"
#include "module/library_start.h"

namespace krv::testing {
namespace {

class ObjectValues : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        if (!started_) {
            install_plant_value_services();
            PXINIT();
            CXINI();
            started_ = true;
        }
    }
    static inline bool started_ = false;
};

TEST_F(ObjectValues, MembersAndValuesAreReadOnlyWhenOfTheirKind) {
    const int32_t format = ZEKCV(" ", 1, "FORMAT", 6, false);
    std::string type;
    zek_type_name(format, type);
    EXPECT_EQ(type, "FORMAT");
    EXPECT_NE(zek_member(format, "DP"), 0);
    EXPECT_EQ(zek_member(format, "NOSUCH"), 0);
    double value = 9.0;
    EXPECT_FALSE(zek_member_real(format, "DP", value)) << "unset";
    zek_set_real(zek_member(format, "DP"), 2.0);
    ASSERT_TRUE(zek_member_real(format, "DP", value));
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(zek_member_real(format, "LABEL", value)) << "a STRING member";
    const int32_t text = nx_new_string("a");
    bool flag = false;
    std::string read;
    EXPECT_FALSE(zek_get_real(text, value));
    EXPECT_FALSE(zek_get_bool(text, flag));
    EXPECT_TRUE(zek_get_string(text, read));
    EXPECT_EQ(read, "a");
    const int32_t real = nx_new_real(1.0);
    zek_set_real_value(real, 0, 4.5);
    EXPECT_TRUE(zek_get_real(real, value));
    EXPECT_EQ(value, 4.5);
}

TEST_F(ObjectValues, AnArrayCountsItsSetElementsAndChecksTheirType) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    EXPECT_EQ(zek_array_last_index(array), -1);
    EXPECT_EQ(zek_array_set_count(array), 0);
    int32_t error = 0;
    ASSERT_TRUE(zek_set_array_element(array, 1, nx_new_real(1.0), error));
    ASSERT_TRUE(zek_set_array_element(array, 3, nx_new_real(3.0), error));
    EXPECT_EQ(zek_array_last_index(array), 3);
    EXPECT_EQ(zek_array_set_count(array), 2);
    std::vector<int32_t> elements;
    EXPECT_TRUE(zek_array_elements(array, elements, "REAL"));
    ASSERT_EQ(elements.size(), 2U);
    double value = 0.0;
    EXPECT_TRUE(zek_get_real(elements[1], value));
    EXPECT_EQ(value, 3.0) << "in index order";
    elements.clear();
    EXPECT_FALSE(zek_array_elements(array, elements, "STRING"));
    EXPECT_EQ(elements.size(), 2U) << "all are appended even so";
}

TEST_F(ObjectValues, ADbrefWithoutBothWordsNamesTheNullElement) {
    const int32_t dbref = ZEKCV(" ", 1, "DBREF", 5, false);
    ZEKSOR(dbref, "REF1", 5.0);
    DB_Element element(DB_Ref(1, 2));
    EXPECT_TRUE(zek_element_from_dbref(element, dbref).isNull());
    ZEKSOR(dbref, "REF2", 7.9);
    zek_element_from_dbref(element, dbref);
    EXPECT_EQ(element->ref()[0], 5);
    EXPECT_EQ(element->ref()[1], 7);
}

TEST_F(ObjectValues, PositionsDirectionsAndOrientationsGoThereAndBack) {
    const DB_Element none;
    D3_Point point;
    ASSERT_TRUE(zek_get_position(zek_position_from_point(D3_Point(1.0, -2.0, 3.5), none), point));
    EXPECT_EQ(point.x(), 1.0);
    EXPECT_EQ(point.y(), -2.0);
    EXPECT_EQ(point.z(), 3.5);
    D3_Vector direction;
    ASSERT_TRUE(zek_get_direction(zek_direction_from_vector(D3_Vector(0.0, 0.0, 1.0), none), direction));
    EXPECT_EQ(direction.z(), 1.0);

    const std::array<float, 3> angles{30.0F, 20.0F, 10.0F};
    std::array<float, 9> axes{};
    GTORI1(axes, angles);
    D3_Matrix matrix;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) matrix.element(row, column) = axes[static_cast<std::size_t>(column * 3 + row)];
    }
    std::array<double, 3> back{};
    ASSERT_TRUE(zek_get_orientation(zek_orientation_from_matrix(matrix, none), back[0], back[1], back[2]));
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], angles[i], 1e-3) << i;
    EXPECT_FALSE(zek_get_position(nx_new_real(1.0), point)) << "no members";
}

TEST_F(ObjectValues, ANullDirectionAndARaisedErrorArePendingWithTheirAlert) {
    zek_take_pending_error();
    D3_Vector direction;
    EXPECT_FALSE(zek_get_direction(zek_direction_from_vector(D3_Vector(0.0, 1e-7, 0.0), DB_Element()), direction));
    int32_t module = 0;
    int32_t message = 0;
    const int32_t raised = zek_take_pending_error();
    ZEKQER(raised, module, message);
    EXPECT_EQ(module * 1000 + message, 2891);
    bool silent = true;
    EXPECT_TRUE(ZEKGOB(raised, "NOALERT", silent) && !silent);

    EXPECT_EQ(zek_raise_error(2, 109, 0), 0);
    const int32_t quiet = zek_take_pending_error();
    ASSERT_NE(quiet, 0);
    EXPECT_TRUE(ZEKGOB(quiet, "NOALERT", silent) && silent);
    std::string text;
    ASSERT_TRUE(nx_string_value(ZEKGSM(quiet, "TEXT"), text));
    EXPECT_EQ(text.substr(0, 10), "(2,109)   ");
}

}  // namespace
}  // namespace krv::testing
