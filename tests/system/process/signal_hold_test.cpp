#include "system/process/signal_hold.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/os/signals.h"

namespace krv {
namespace {

volatile std::sig_atomic_t interrupts = 0;
void count_interrupt(int /*signal*/) { interrupts = interrupts + 1; }

class SignalHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        interrupts = 0;
        ASSERT_TRUE(os::install_handler(os::interrupt_signal, count_interrupt));
    }
    void TearDown() override { os::restore_host_action(os::interrupt_signal); }
};

// Holds nest: only the release of the outermost hold lets the interrupt in
// again, and a release too many changes nothing.
TEST_F(SignalHoldTest, NestedHoldsKeepTheInterruptOutUntilTheLastRelease) {
    SYSIGH();
    SYSIGH();
    os::raise_signal(os::interrupt_signal);
    SYSIGR();
    os::raise_signal(os::interrupt_signal);
    EXPECT_EQ(interrupts, 0);
    EXPECT_TRUE(os::is_ignored(os::interrupt_signal));

    SYSIGR();
    EXPECT_EQ(os::installed_handler(os::interrupt_signal), &count_interrupt);
    os::raise_signal(os::interrupt_signal);
    EXPECT_EQ(interrupts, 1);

    SYSIGR();
    EXPECT_EQ(os::installed_handler(os::interrupt_signal), &count_interrupt);
}

}  // namespace
}  // namespace krv
