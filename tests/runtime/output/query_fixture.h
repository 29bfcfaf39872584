#pragma once
// A clean query buffer for each test: the area set up, one empty current level
// in mode 1 with nothing suspended, default precisions and unit settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace krv::testing {

// What the routine layer's buffer looks like from outside: the current level,
// its mode and text, and the suspended levels.
struct QueryLevelState {
    int32_t current = 0;
    int32_t mode = 0;
    std::string text;
    std::vector<int32_t> stack;

    friend bool operator==(const QueryLevelState&, const QueryLevelState&) = default;
};

QueryLevelState query_level_state();
std::string current_level_text();

// Composes in a fresh level in the given mode and answers the text.
std::string composed(const std::function<void()>& compose, int32_t mode = 1);

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace krv::testing
