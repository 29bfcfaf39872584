// The administration objects' fillers refuse a variable of another type and
// leave it as it was; CE is read with its members truncated, and the system
// constants refuse a step they do not know.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_trace.h"
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/system_constant_actions.h"
#include "language/objects/system_objects.h"
#include "language/values/zizoz/value_operands.h"
#include "module/library_start.h"

namespace krv::testing {
namespace {

class AdministrationObjects : public CommandLineTest {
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

TEST_F(AdministrationObjects, AFillerLeavesAVariableOfAnotherTypeAlone) {
    const std::array<int32_t, 2> element{1, 2};
    const int32_t real = nx_new_real(4.0);
    const int32_t team = ZEKCV(" ", 1, "TEAM", 4, false);
    EXPECT_FALSE(PXGMDB(real, element));
    EXPECT_FALSE(PXGMDB(team, element)) << "a TEAM is no MDB";
    EXPECT_FALSE(PXGTM(real, element));
    EXPECT_FALSE(PXGUS(real, element));
    EXPECT_FALSE(PXGDB(real, element));
    EXPECT_FALSE(PXGMAC(real, element));
    EXPECT_FALSE(PXGSES(real, element, true));
    EXPECT_FALSE(PXGBAN(real));
    double value = 0.0;
    EXPECT_TRUE(nx_real_value(real, value));
    EXPECT_EQ(value, 4.0);
    std::string name;
    EXPECT_FALSE(nx_string_value(ZEKGSM(team, "NAME"), name)) << "the TEAM is not filled";
}

TEST_F(AdministrationObjects, CeIsReadTruncatedOrAnsweredAbsent) {
    std::array<int32_t, 2> reference{9, 9};
    int32_t type = 9;
    const int32_t ce = ZEKGTK("CE", 2, true);
    ASSERT_NE(ce, 0) << "CXINI makes CE";
    ZEKSOR(ce, "REF1", 12.9);
    ZEKSOR(ce, "REF2", -3.7);
    ZEKSOR(ce, "TYPE", 7.5);
    EXPECT_TRUE(PXQUCE(reference, type));
    EXPECT_EQ(reference, (std::array<int32_t, 2>{12, -3}));
    EXPECT_EQ(type, 7);
    ZEKDVT(ce);
    EXPECT_FALSE(PXQUCE(reference, type));
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(type, 0);
}

TEST_F(AdministrationObjects, TheConstantsRefuseAStepTheyDoNotKnow) {
    for (int32_t step : {7, 8, 9, 16}) {
        ZEKTER();
        int32_t number = step;
        PXCONS(number);
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(ZEKTER(), module, message);
        EXPECT_EQ(module * 1000 + message, 2160) << step;
    }
}

}  // namespace
}  // namespace krv::testing
