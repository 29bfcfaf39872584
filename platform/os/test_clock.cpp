#include "platform/os/test_clock.h"

#include <optional>

namespace os {
namespace {

std::optional<TestClock>& set_clock() {
    static std::optional<TestClock> clock;
    return clock;
}

}  // namespace

void set_test_clock(const TestClock& clock) { set_clock() = clock; }

void clear_test_clock() { set_clock().reset(); }

const TestClock* test_clock() {
    const std::optional<TestClock>& clock = set_clock();
    return clock ? &*clock : nullptr;
}

}  // namespace os
