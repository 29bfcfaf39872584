/*
 * Captures what the library sends to an installed host message routine and checks the fields that
 * arrive. The fixture swaps host_routine in around each test; it appends to the one list behind
 * host_calls(), which the tests then read. One test provokes a message through the iterator calls,
 * the other calls the adapter directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_host_messages.h"
#include "modeller_fixture.h"

namespace {

// Owns copies of the texts, because the routine gets string views that need not outlive the call.
struct HostCall {
    int32_t severity;
    std::string module;
    int32_t module_length;
    int32_t code;
    std::string text;
    int32_t text_length;
};

std::vector<HostCall>& host_calls() {
    static std::vector<HostCall> calls;
    return calls;
}

void host_routine(int32_t& severity, std::string_view module, int32_t module_length, int32_t& code,
                  std::string_view text, int32_t text_length) {
    host_calls().push_back({severity, std::string(module), module_length, code, std::string(text), text_length});
}

class HostMessagesTest : public gm_testing::ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        // The list is static and outlives a test, so calls left by an earlier one would upset the
        // size checks.
        host_calls().clear();
        gm_set_host_message_routine(host_routine);
    }
    void TearDown() override {
        gm_set_host_message_routine(nullptr);
        ModellerTest::TearDown();
    }
};

TEST_F(HostMessagesTest, LibraryMessagesReachTheInstalledRoutine) {
    const int32_t iterator = krv::GMCITR(krv::GMCBOX(1, 1, 1));
    int32_t level = 0;
    krv::GMINXT(iterator, level);
    EXPECT_TRUE(host_calls().empty());
    // The box gives a single item, so the first step is silent and this second one accounts for
    // the one call.
    krv::GMINXT(iterator, level);  // past the end
    ASSERT_EQ(host_calls().size(), 1U);
    const HostCall& call = host_calls().front();
    EXPECT_EQ(call.severity, 2);
    EXPECT_EQ(call.module, "GM");
    EXPECT_EQ(call.module_length, 2);
    EXPECT_EQ(call.code, 2010);
    EXPECT_EQ(call.text.substr(0, 7), "GMINXT/");
    EXPECT_EQ(call.text_length, static_cast<int32_t>(call.text.size()));
    EXPECT_TRUE(messages().empty()) << "the collecting sink was replaced";
}

TEST_F(HostMessagesTest, SeverityFollowsTheCodeAndNullTextsHaveLengthZero) {
    gm_host_message_adapter(1, "GM", 1100, nullptr);
    gm_host_message_adapter(0, nullptr, 5, "note");
    ASSERT_EQ(host_calls().size(), 2U);
    EXPECT_EQ(host_calls()[0].severity, 1);
    EXPECT_EQ(host_calls()[0].text_length, 0);
    EXPECT_EQ(host_calls()[1].module_length, 0);
    EXPECT_EQ(host_calls()[1].text, "note");
}

}  // namespace
