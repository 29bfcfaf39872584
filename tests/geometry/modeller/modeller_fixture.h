#pragma once
// What the modelling-library tests share: the messages sent while a test
// runs, collected in place of the default sink, and the settings put back to
// their load values around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_settings.h"

namespace gm_testing {

struct SentMessage {
    int32_t severity;
    std::string source;
    int32_t code;
    std::string text;
};

std::vector<SentMessage>& sent_messages();
void collect_message(int32_t severity, const char* source, int32_t code, const char* text);

class ModellerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static const std::vector<SentMessage>& messages() { return sent_messages(); }
    static std::string last_text() { return sent_messages().empty() ? std::string() : sent_messages().back().text; }
};

}  // namespace gm_testing
