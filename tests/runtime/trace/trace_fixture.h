#pragma once
// Trace state is process-wide: each test starts with every flag at 0 and a
// fresh tracer keeping its lines in the saved-line ring only, and reads back
// the lines written since it started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv::testing {

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lines saved since the test began (or since the last mark()).
    std::vector<std::string> lines() const;
    void mark();

private:
    std::string marker_;
};

}  // namespace krv::testing
