/*
 * Keeps one list of messages for the whole test program, filled by the callback and emptied around
 * each test.
 */
#include "modeller_fixture.h"

#include "tests/geometry/backend/backend_resets.h"

namespace gm_testing {

// A local static is built on first use, so the order in which files are initialised does not
// matter.
std::vector<SentMessage>& sent_messages() {
    static std::vector<SentMessage> messages;
    return messages;
}

void collect_message(int32_t severity, const char* source, int32_t code, const char* text) {
    sent_messages().push_back({severity, source, code, text});
}

bool fault_reported(const std::string& place) {
    for (const SentMessage& m : sent_messages())
        if (m.code == 2999 && m.text.find(place) != std::string::npos) return true;
    return false;
}

void ModellerTest::SetUp() {
    gm_settings() = GM_Settings{};
    krv::testing::reset_timing();
    gm_set_message_callback(collect_message);
    // Cleared last, so that messages sent during the setup are not counted.
    sent_messages().clear();
}

void ModellerTest::TearDown() {
    gm_settings() = GM_Settings{};
    krv::testing::reset_timing();
    sent_messages().clear();
}

}  // namespace gm_testing
