#pragma once
// What the modelling-library tests share: the messages sent while a test
// runs, collected in place of the default sink, the settings put back to
// their load values and the timing switched off with its counts at 0 around
// each test, and the values that are not finite, which the tests pass to see
// how input is checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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
// Whether an internal fault (2999) that names the place was sent.
bool fault_reported(const std::string& place);

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

class ModellerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static const std::vector<SentMessage>& messages() { return sent_messages(); }
    static std::string last_text() { return sent_messages().empty() ? std::string() : sent_messages().back().text; }
};

}  // namespace gm_testing
