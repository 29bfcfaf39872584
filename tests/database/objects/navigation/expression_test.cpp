// Expressions evaluated for elements of the design database: compiled streams
// give their values, a damaged one is refused with status 425.
#include <gtest/gtest.h>

#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_predicate_exp.h"
#include "database/objects/db_rule.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Expressions = DesignDatabase;

// This is the stream that evaluation refuses. On an element that can be reached it gives 425, but
// on one that cannot, 202 comes first, so the tests can tell which check stopped the call.
const std::vector<int> kCompiled{3, 17, 4};

TEST_F(Expressions, AnElementThatCannotBeReachedFailsWith202AndChangesNothing) {
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    // Going down to the second member and back leaves /Z1 current with its list position on that
    // member, a place that would show any movement.
    ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
    ASSERT_TRUE(db_return());
    const ElementWords before = kernel_current();
    const auto position = kernel_position();
    const DB_Expression expression(kCompiled);
    // The outputs start with values that a failed call would not plausibly write, so the checks
    // below can tell untouched from overwritten.
    double value = 7.5;
    int dimension = 3;
    bool logical = true;
    // The two ways of being unreachable: the null element, and a reference with the first word of
    // /E1 but a second word that no element has.
    for (const DB_Element& bad : {DB_Element(), DB_Element(DB_Ref(words("/E1")[0], 9999))}) {
        EXPECT_FALSE(expression.result(bad, value, dimension));
        EXPECT_EQ(DB_Expression::returnError().ModuleNumber(), 2);
        EXPECT_EQ(DB_Expression::returnError().MessageNumber(), 202);
        EXPECT_FALSE(expression.result(bad, logical));
        EXPECT_EQ(DB_Expression::returnError().MessageNumber(), 202);
        EXPECT_EQ(value, 7.5);
        EXPECT_EQ(dimension, 3);
        EXPECT_TRUE(logical);
        EXPECT_EQ(kernel_current(), before);
        EXPECT_EQ(kernel_position(), position);
        // The failure is reported through DB_Expression::returnError and must not stay behind as
        // the kernel's last error.
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(Expressions, StreamsGiveTheirValuesAndADamagedOneIsRefusedWith425) {
    const DB_Element e1 = element("/E1");
    bool truth = false;
    EXPECT_TRUE(DB_Expression(std::vector<int>{4, 1, 103, 201}).result(e1, truth));
    EXPECT_TRUE(truth);
    // The predicate gives the logical result directly, so the stream that was true above makes /E1
    // pass.
    EXPECT_TRUE(DB_PredicateExp(DB_Expression(std::vector<int>{4, 1, 103, 201}))(e1));
    // PI, a real without a unit.
    double pi = 0.0;
    int unit = 0;
    EXPECT_TRUE(DB_Expression(std::vector<int>{3, 1, 111}).result(e1, pi, unit));
    EXPECT_NEAR(pi, 3.1415927, 1e-6);
    // A real without a unit reports the code of the name NONE, not 0, which is the value the
    // variable started with.
    EXPECT_EQ(unit, name_code("NONE"));

    const DB_Expression expression(kCompiled);
    double value = 7.5;
    int dimension = 3;
    EXPECT_FALSE(expression.result(e1, value, dimension));
    EXPECT_EQ(DB_Expression::returnError().ModuleNumber(), 2);
    EXPECT_EQ(DB_Expression::returnError().MessageNumber(), 425);
    // A refused stream leaves the real output as it was. The logical output below behaves
    // differently: it is set to false, although it stays true when the element cannot be reached.
    EXPECT_EQ(value, 7.5);
    bool logical = true;
    EXPECT_FALSE(expression.result(e1, logical));
    EXPECT_FALSE(logical);
    // A predicate has no way to report an error, so a failed evaluation counts as not passing, for
    // a good element and for the null one.
    EXPECT_FALSE(DB_PredicateExp(expression)(e1));
    EXPECT_FALSE(DB_PredicateExp(expression)(DB_Element()));
    EXPECT_EQ(kernel_current(), words("world"));
    EXPECT_EQ(expression.asPrintString(), "");
}

// With no stream to evaluate, the logical output keeps its value, unlike with a damaged stream,
// where it becomes false.
TEST_F(Expressions, AnEmptyExpressionFailsWithoutEvaluating) {
    const DB_Expression empty;
    bool logical = true;
    double value = 1.0;
    int dimension = 0;
    EXPECT_FALSE(empty.result(element("/E1"), logical));
    EXPECT_FALSE(empty.result(element("/E1"), value, dimension));
    EXPECT_TRUE(logical);
    EXPECT_EQ(empty.asPrintString(), "");
}

TEST(Rules, CompareExpressionAndFlagAndPrintTheirKind) {
    DB_Rule dynamic{DB_Expression(kCompiled), 1, 2};
    DB_Rule same_other_kind{DB_Expression(kCompiled), 1, 3};
    DB_Rule static_rule{DB_Expression(kCompiled), 0, 2};
    // Equality looks at the expression and the flag and leaves out the last number: {1, 2} equals
    // {1, 3}, while {0, 2} differs from {1, 2}.
    EXPECT_TRUE(dynamic == same_other_kind);
    EXPECT_TRUE(dynamic != static_rule);
    EXPECT_EQ(dynamic.asPrintString(), "dynamic rule ");
    EXPECT_EQ(static_rule.asPrintString(), "static rule ");
    // Assigning an expression to a rule replaces just that part; the flag 0 and the type 2 stay,
    // as the checks below show.
    static_rule = DB_Expression(std::vector<int>{2, 5});
    EXPECT_EQ(static_rule.expression.asVector(), (std::vector<int>{2, 5}));
    EXPECT_EQ(static_rule.dynamic, 0);
    EXPECT_EQ(static_rule.type, 2);
    EXPECT_TRUE(DB_Expression(kCompiled) == DB_Expression(kCompiled));
    EXPECT_TRUE(DB_Expression(kCompiled) != DB_Expression());
}

}  // namespace
}  // namespace krv::testing
