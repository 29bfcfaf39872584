#pragma once
// A fresh file layer and a fresh temporary directory for each test.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv::testing {

class FileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        os::clear_faults();
        fh_configure();
    }
    // Closes what a test left open before its directory goes.
    void TearDown() override {
        os::clear_faults();
        fh_configure();
    }

    std::string path(std::string_view name) const { return dir.file(name); }
    static std::string status() { return std::string(file_status()); }
    static std::string code() { return std::string(file_status().substr(0, 3)); }

    // Opens a file and answers its token (0 after a failure).
    static int32_t open(std::string_view name, std::string_view status_words, std::string_view type_words) {
        int32_t token = -1;
        bool ok = FHFIND(name, status_words, type_words, token);
        EXPECT_EQ(ok, token != 0);
        return token;
    }

    // The answer of FHFKEY without its trailing blanks.
    static std::string query(int32_t token, std::string_view keywords) {
        std::array<char, 256> answer{};
        FHFKEY(token, keywords, answer);
        return std::string(trim_right(view_of(answer)));
    }

    TempDir dir;
};

}  // namespace krv::testing
