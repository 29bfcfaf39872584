// A method call that insists on the type of its result. (BLOCK evaluation
// needs the module's dictionary for its hidden command: the host tests run
// it on the sample project.)
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "shown_values.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_results.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"

namespace krv::testing {
namespace {

class BlockMethods : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        CISMOD(KRVSYN, KRVACT);
    }
    std::string run(std::string_view text) {
        ZEKDO1(text, static_cast<int32_t>(text.size()));
        return reported_lines();
    }
    static std::string value_of(std::string_view name) {
        const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), false);
        if (token == 0) return "absent";
        const std::string text = shown(token);
        return text.ends_with(" unset") ? text : text.substr(text.find(' ') + 1);
    }
    void TearDown() override {
        for (const std::string_view name : {"X", "A", "B", "R", "EVALINDEX"}) {
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), false)) ZEKDVT(token);
        }
        CommandLineTest::TearDown();
    }
};

TEST_F(BlockMethods, AnInvocationInsistsOnTheTypeOfItsResult) {
    const int32_t number = ZEKCV(" ", 1, "REAL", 4, false);
    ZEKSRV(number, 2.0);
    const std::array<int32_t, 1> tokens{number};
    int32_t result = 0;
    EXPECT_TRUE(NXINVK("STRING", 6, tokens, 1, "STRING", 6, result));
    EXPECT_EQ(shown(result), "STRING '2'");
    EXPECT_FALSE(NXINVK("ABS", 3, tokens, 1, "STRING", 6, result));
    EXPECT_EQ(shown(result), "ERROR 2,783");
}

}  // namespace
}  // namespace krv::testing
