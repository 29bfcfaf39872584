#pragma once
// A test of report lines: the message file open, the checker's run records
// fresh, and a query level to write into and read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "tests/checks/consistency/consistency_resets.h"

namespace krv::testing {

class CheckReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        reset_error_list();
        reset_check_state();
        QUINI();
    }
    void TearDown() override {
        QUFIN();
        reset_error_list();
        reset_check_state();
    }

    // What was written since the last call, taken out of the level.
    static std::string written() {
        std::array<char, 4000> text{};
        int32_t length = 0;
        QUXSTR(text, length);
        QUREST(0);
        return std::string(text.data(), static_cast<std::size_t>(length));
    }
};

}  // namespace krv::testing
