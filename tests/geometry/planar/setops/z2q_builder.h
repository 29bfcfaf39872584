#pragma once
// Test code only: the tables builder and a fixture that starts every test
// from an empty work area with the trace flags off.
#include <gtest/gtest.h>

#include <string>

#include "system/memory/memory_areas.h"
#include "tests/geometry/planar/setops/z2q_tables_builder.h"

namespace krv::testing {

// The structure check passes silently.
inline bool z2q_tables_sound() {
    ::testing::internal::CaptureStdout();
    const bool good = ASDS2D();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    return good;
}

// Every test starts with the memory areas fresh, the work area made anew and
// the trace flags off.
class Z2QTest : public ::testing::Test {
protected:
    void SetUp() override {
        HINIT(kestro_default_handler);
        z2q_work_area() = Z2QWorkArea{};
        ::testing::internal::CaptureStdout();
        INIGM2();
        Z2QTTT(-1);
        RSTGM2();
        ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        z2q_work_area().trace = Z2QTraceFlags{};
    }
    // What the body printed on the standard output.
    template <typename Body>
    static std::string printed(Body body) {
        ::testing::internal::CaptureStdout();
        body();
        return ::testing::internal::GetCapturedStdout();
    }
};

}  // namespace krv::testing
