// The selection scope that element selection asks for through its plug.
#include <gtest/gtest.h>

#include <array>

#include "model/catalogue/choice_levels.h"
#include "model/catalogue/component_choice.h"

namespace krv::testing {
namespace {

class SelectionScope : public ::testing::Test {
protected:
    void TearDown() override { selection_scope() = 0; }
};

TEST_F(SelectionScope, ThePlugAppendsTheScopeCodeOnceOneIsSet) {
    std::array<int32_t, 4> buffer{2, 77, 0, 0};
    int32_t status = -1;
    SELMSP(buffer, status);
    EXPECT_EQ(status, 533);
    EXPECT_EQ(buffer, (std::array<int32_t, 4>{2, 77, 0, 0}));

    for (const auto& [scope, code] : {std::pair{2, 100022}, std::pair{1, 100021}}) {
        selection_scope() = scope;
        buffer = {2, 77, 0, 0};
        SELMSP(buffer, status);
        EXPECT_EQ(status, 0) << scope;
        EXPECT_EQ(buffer, (std::array<int32_t, 4>{3, 77, code, 0})) << scope;
    }
    // A full buffer is left as it was.
    std::array<int32_t, 2> full{2, 77};
    SELMSP(full, status);
    EXPECT_EQ(status, 522);
    EXPECT_EQ(full, (std::array<int32_t, 2>{2, 77}));
}

}  // namespace
}  // namespace krv::testing
