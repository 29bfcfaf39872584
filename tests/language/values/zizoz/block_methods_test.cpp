// A method call that insists on the type of its result. (BLOCK evaluation
// needs the module's dictionary for its hidden command: the host tests run
// it on the sample project.)
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_trace.h"
#include "shown_values.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_results.h"

namespace krv::testing {
namespace {

class BlockMethods : public CommandLineTest {};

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
