// The units grammar driven step by step as the graphs drive it, the scanner's
// tokens set before each step: feet and inches, decimals, fractions, metric
// areas and volumes and plain numbers in the target's units, with the errors
// of what does not suit the target.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "language/objects/conversion_actions.h"
#include "language/values/zizoz/value_operands.h"
#include "model/catalogue/unit_settings.h"
#include "module/library_start.h"
#include "module/sp/scanner_values.h"

namespace krv::testing {
namespace {

// One step and the token the scanner has just read for it: digits (or a
// text), or a fraction.
struct Step {
    // Handed to PXRLGR as the step to run; the other members only fill the scanner's values
    // beforehand.
    int32_t number;
    // May carry a sign, as in "-10", or hold a word such as the unit name for step 18; left empty,
    // it gives the scanner a number of length 0.
    std::string_view digits{};
    // A step that reads no fraction leaves 0/1, so the denominator is 0 only where a case asks for
    // it.
    int32_t numerator = 0;
    int32_t denominator = 1;
};

// One row of the table: the target is built from dimension and units, the steps run in order, and
// then either result and metric or error is compared.
struct Case {
    std::string_view title;
    std::string_view dimension;  // empty: the target has none
    std::string_view units;
    int32_t distance_unit;
    std::vector<Step> steps;
    std::optional<double> result;  // none: an error
    // Follows the units the number was given in, not distance_unit: square metres converted to
    // inches still expect true, and feet converted to millimetres expect false. Not compared when
    // an error is expected.
    bool metric = true;
    // Module and message as error_of joins them, for example "2,813"; read only when result is
    // empty.
    std::string_view error{};
};

// Writes both the number and the fraction on every call, so no token carries over from the step
// before. Characters of a longer earlier text may remain in the buffer, but the length excludes
// them.
void set_token(const Step& step) {
    ScannerValues& values = scanner_values();
    values.number.length = static_cast<int32_t>(step.digits.size());
    for (std::size_t i = 0; i < step.digits.size(); ++i) {
        values.number.text[i] = static_cast<unsigned char>(step.digits[i]);
    }
    values.fraction = {step.numerator, step.denominator};
}

std::string error_of(int32_t token) {
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(token, module, message);
    return std::to_string(module) + "," + std::to_string(message);
}

// The distance unit and the CONVERT stack outlive a single test, so the fixture puts the first
// back and empties the second.
class UnitsGrammar : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        // The flag is static: the services and CXINI are set up once for all tests of this
        // fixture, not once for each.
        if (!started_) {
            install_plant_value_services();
            CXINI();
            started_ = true;
        }
        saved_unit_ = unit_settings().distance_unit;
        // Pops until 0 comes back, which stands for an empty stack. The tests later take a 0 as
        // proof that nothing was left behind, so they must start from empty.
        while (ZEKPOP("CONVERT") != 0) {
        }
    }
    void TearDown() override {
        unit_settings().distance_unit = saved_unit_;
        CommandLineTest::TearDown();
    }
    // An empty argument leaves the member unset rather than set to an empty text, which is how a
    // case gets a target without dimension or units.
    static int32_t target(std::string_view dimension, std::string_view units) {
        const int32_t format = cx_new_format();
        if (!dimension.empty()) cx_default_member(format, "DIMENSION", dimension);
        if (!units.empty()) cx_default_member(format, "UNITS", units);
        return format;
    }
    static inline bool started_ = false;
    int32_t saved_unit_ = 0;
};

TEST_F(UnitsGrammar, NumbersWithUnitsConvertAgainstTheTarget) {
    // Worked values: 10 feet 6 inches is 10 * 12 + 6 = 126 inches, or 126 * 25.4 = 3200.4 mm. Step
    // 15 gives 2 square metres as 2 * 1000 * 1000 = 2.0e6, while a plain 3 against an area in M is
    // squared whole, (3 * 1000)^2 = 9.0e6. Areas go to square inches by dividing by 25.4^2 =
    // 645.16.
    const std::vector<Case> cases = {
        {"ten feet six inches", "L", "", kMillimetreUnit, {{1}, {4, "10"}, {24, "6"}, {10}}, 3200.4, false},
        {"ten feet six inches in inches", "L", "", kInchUnit, {{1}, {4, "10"}, {24, "6"}, {10}}, 126.0, false},
        {"ten feet six and a half", "L", "", kInchUnit, {{1}, {4, "10"}, {24, "6"}, {3, "5"}, {10}}, 126.5, false},
        {"minus ten feet", "L", "", kInchUnit, {{1}, {4, "-10"}, {10}}, -120.0, false},
        {"six and a half inches", "L", "", kInchUnit, {{1}, {5, "6"}, {6, "", 1, 2}, {10}}, 6.5, false},
        {"a fraction alone", "L", "", kInchUnit, {{1}, {23, "", -1, 2}, {10}}, -0.5, false},
        {"decimal feet", "L", "", kInchUnit, {{1}, {5, "10"}, {21, "5"}, {10}}, 126.0, false},
        {"two metres", "L", "", kMillimetreUnit, {{1}, {22, "2"}, {12}, {17}}, 2000.0},
        {"ten and a half feet", "L", "", kMillimetreUnit, {{1}, {22, "10"}, {8}, {7, "5"}, {11}, {17}}, 3200.4,
         false},
        {"an exponent", "L", "", kMillimetreUnit, {{1}, {22, "1"}, {8}, {7, "5"}, {9}, {22, "-3"}, {13}, {17}},
         0.0015},
        // An area is the number of square units; a volume cubes the number too.
        {"two square metres", "L2", "", kMillimetreUnit, {{1}, {22, "2"}, {12}, {15}}, 2.0e6},
        {"two square metres in inches", "L2", "", kInchUnit, {{1}, {22, "2"}, {12}, {15}}, 2.0e6 / 645.16},
        {"two cubic metres", "L3", "", kMillimetreUnit, {{1}, {22, "2"}, {12}, {16}}, 8.0e9},
        {"plain number in square metres", "L2", "M", kMillimetreUnit, {{1}, {22, "3"}, {19}}, 9.0e6},
        {"plain number in square metres, inch units", "L2", "M", kInchUnit, {{1}, {22, "3"}, {19}},
         9.0e6 / 645.16},
        {"plain number in feet", "L", "FEET", kMillimetreUnit, {{1}, {22, "2"}, {19}}, 609.6, false},
        {"plain number in the project's inches", "L", "", kInchUnit, {{1}, {22, "2"}, {19}}, 2.0, false},
        {"a target without dimension", "", "FEET", kInchUnit, {{1}, {2}, {22, "7"}, {8}, {7, "25"}, {19}}, -7.25},
        {"a fraction of zero", "L", "", kInchUnit, {{1}, {5, "1"}, {6, "", 1, 0}}, std::nullopt, true, "2,813"},
        {"a negative fraction after a number", "L", "", kInchUnit, {{1}, {5, "1"}, {6, "", -1, 2}}, std::nullopt,
         true, "2,813"},
        {"too many decimal digits", "L", "", kInchUnit,
         {{1}, {5, "1"}, {3, "1234567890123456789012345678901234567890"}}, std::nullopt, true, "2,813"},
        {"signed digits after a point", "L", "", kInchUnit, {{1}, {22, "1"}, {8}, {7, "-5"}}, std::nullopt, true,
         "2,813"},
        {"feet against an area", "L2", "", kInchUnit, {{1}, {4, "10"}, {10}}, std::nullopt, true, "2,812"},
        {"a length against a volume", "L3", "", kInchUnit, {{1}, {22, "1"}, {13}, {17}}, std::nullopt, true,
         "2,812"},
        {"a point without digits", "L", "", kInchUnit, {{1}, {8}, {13}, {17}}, std::nullopt, true, "2,813"},
        {"an unknown dimension", "T", "", kInchUnit, {{1}, {22, "1"}, {19}}, std::nullopt, true, "2,814"},
        {"an unknown units word", "L", "YARD", kInchUnit, {{1}, {22, "1"}, {19}}, std::nullopt, true, "2,815"},
        {"an unknown named unit", "L", "", kInchUnit, {{1}, {22, "1"}, {18, "NOSUCHUNIT"}}, std::nullopt, true,
         "2,809"},
        {"a step the grammar does not know", "L", "", kInchUnit, {{1}, {20}}, std::nullopt, true, "2,160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title));
        unit_settings().distance_unit = c.distance_unit;
        // Takes any error still pending, so that the one taken after the steps belongs to this
        // case.
        ZEKTER();
        const int32_t format = target(c.dimension, c.units);
        // The target has to be on the stack before the steps run, because step 1 takes it from
        // there.
        ZEKPSH("CONVERT", format);
        // The loop does not stop at an error: a case may list further steps after the failing one,
        // and the error is looked at once, after the last.
        for (const Step& step : c.steps) {
            set_token(step);
            int32_t number = step.number;
            PXRLGR(number);
        }
        const int32_t error = ZEKTER();
        if (!c.result) {
            // A failed ASSERT leaves the whole test, so the cases after this one are not run; a
            // failed EXPECT goes on to the next check.
            ASSERT_NE(error, 0);
            EXPECT_EQ(error_of(error), c.error);
            EXPECT_EQ(ZEKPOP("CONVERT"), 0) << "nothing pushed, the target taken";
            continue;
        }
        ASSERT_EQ(error, 0) << error_of(error);
        bool metric = true;
        double result = 0.0;
        // The stack gives back the last value pushed first: the metric flag lies above the number,
        // so the two pops cannot be swapped.
        ASSERT_TRUE(nx_boolean_value(ZEKPOP("CONVERT"), metric));
        ASSERT_TRUE(nx_real_value(ZEKPOP("CONVERT"), result));
        // The tolerance grows with the result: about 8000 for 8.0e9 and 2.5e-9 for 0.0015. Without
        // fabs a negative result such as -120 would make it negative.
        EXPECT_NEAR(result, *c.result, std::fabs(*c.result) * 1e-6 + 1e-9);
        EXPECT_EQ(metric, c.metric);
        EXPECT_EQ(ZEKPOP("CONVERT"), 0) << "the target was taken at the start";
    }
}

// Step 1 takes the target off the stack and keeps it, step 2 pushes it again and step 3 drops one
// from the stack.
TEST_F(UnitsGrammar, TheConversionTargetIsKeptPushedAgainAndDropped) {
    ZEKTER();
    const int32_t format = target("L", "");
    ZEKPSH("CONVERT", format);
    int32_t step = 1;
    PXCNVS(step);
    EXPECT_EQ(ZEKPOP("CONVERT"), 0);
    step = 2;
    PXCNVS(step);
    // Pushed twice and dropped once, so the stack goes from 0 to 2 targets and back to 1; the pops
    // below find one target and then nothing.
    PXCNVS(step);
    step = 3;
    PXCNVS(step);
    // Compares the handle itself, so a new format with equal members would not pass.
    EXPECT_EQ(ZEKPOP("CONVERT"), format);
    EXPECT_EQ(ZEKPOP("CONVERT"), 0);
    EXPECT_EQ(ZEKTER(), 0);

    // Both pops above have run, so step 1 now finds no target to take.
    step = 1;
    PXCNVS(step);
    const int32_t error = ZEKTER();
    ASSERT_NE(error, 0);
    EXPECT_EQ(error_of(error), "2,811") << "an empty stack";
    // Outside the steps used above; it is answered with the same error as a step the grammar does
    // not know.
    step = 4;
    PXCNVS(step);
    EXPECT_EQ(error_of(ZEKTER()), "2,160");
}

}  // namespace
}  // namespace krv::testing
