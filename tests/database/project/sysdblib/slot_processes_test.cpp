// Slots between real processes: logins at the same moment, sessions that
// live on, sessions killed, and sessions that ended through the error exit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "slot_project.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"

namespace krv::testing {
namespace {

class SlotProcesses : public SlotProject {
protected:
    // Logs the user in within the child; a failed login ends it with 100 plus
    // the status.
    static int child_log_in(const ElementWords& user) {
        int32_t slot = 0;
        const int32_t status = log_in(user, slot);
        return status == 0 ? slot : 100 + status;
    }

    // The log file of the SLOT category, for this process only.
    std::string start_slot_log() {
        const std::string log = dir.file("muvo.log");
        ::setenv("MUVOLOG", log.c_str(), 1);
        ::setenv("MUVOLOGOPT", "SLOT", 1);
        log_record().option_state = -1;
        log_record().log_state = -1;
        return log;
    }
};

TEST_F(SlotProcesses, LoginsAtTheSameMomentGetSlotsOfTheirOwn) {
    // One pipe releases both logins; another keeps both processes alive
    // until the test has seen their slots, so that neither is a dead session
    // for the other.
    std::array<int, 2> gate{};
    std::array<int, 2> stay{};
    ASSERT_EQ(::pipe(gate.data()), 0);
    ASSERT_EQ(::pipe(stay.data()), 0);
    Handshake first_in;
    Handshake second_in;
    const auto contender = [&](Handshake& handshake) {
        Handshake* const logged_in = &handshake;
        return [&gate, &stay, logged_in] {
            ::close(gate[1]);
            ::close(stay[1]);
            char go = 0;
            if (::read(gate[0], &go, 1) != 1) return 90;
            const int slot = child_log_in(joe());
            logged_in->signal();
            while (::read(stay[0], &go, 1) > 0) {
            }
            return slot;
        };
    };
    Child first(contender(first_in));
    Child second(contender(second_in));
    ::close(gate[0]);
    ::close(stay[0]);
    ASSERT_EQ(::write(gate[1], "go", 2), 2);
    ::close(gate[1]);
    ASSERT_TRUE(first_in.wait());
    ASSERT_TRUE(second_in.wait());
    EXPECT_EQ(slot_count(), 2);
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotActive);
    EXPECT_EQ(slot_integer(2, kSlotState), kSlotActive);
    EXPECT_NE(slot_text(1, kSlotUnique), slot_text(2, kSlotUnique));
    ::close(stay[1]);
    const std::set<int> slots{first.wait(), second.wait()};
    EXPECT_EQ(slots, (std::set<int>{1, 2}));
}

TEST_F(SlotProcesses, ALiveSessionStaysAndAKilledOneIsExpungedAndReused) {
    Handshake logged_in;
    Child sleeper([&] {
        const int slot = child_log_in(joe());
        logged_in.signal();
        ::pause();
        return slot;
    });
    ASSERT_TRUE(logged_in.wait());
    // A third process logs in beside the live one, and ends without leaving.
    EXPECT_EQ(run_in_child([&] { return child_log_in(system_user()); }), 2);
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotActive);

    sleeper.kill();
    sleeper.wait();
    const std::string log = start_slot_log();
    int32_t slot = 0;
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(slot_reference(1, kSlotUser), system_user());
    // The third process's slot went with it.
    EXPECT_EQ(slot_integer(2, kSlotState), kSlotUnused);
    EXPECT_EQ(slot_reference(2, kSlotUser), (ElementWords{}));
    EXPECT_NE(read_whole_file(log).find("Reusing matching name/host slot 1"), std::string::npos) << read_whole_file(log);
}

TEST_F(SlotProcesses, WithAUniqueTextOfItsOwnTheProcessTestIsNotMade) {
    EXPECT_EQ(run_in_child([&] { return child_log_in(joe()); }), 1);
    ::setenv("SYUNIQ", "chosen", 1);
    int32_t slot = 0;
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotActive);
}

TEST_F(SlotProcesses, ASessionEndedByTheErrorExitIsExpungedFromTheDeadUsersFile) {
    ::setenv("SYUNIQ", "ended", 1);
    run_in_child([&] {
        if (child_log_in(joe()) != 1) return 1;
        SYFATL("session ends");
        return 2;
    });
    const std::filesystem::path file = std::filesystem::path(macro_folder()) / "dead_users";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(read_whole_file(file).find(":ended-"), std::string::npos) << read_whole_file(file);

    ::setenv("SYUNIQ", "next", 1);
    int32_t slot = 0;
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Its slot was emptied first, then taken again by this login.
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(slot_text(1, kSlotUnique).substr(0, 5), "next-");
    EXPECT_EQ(slot_count(), 1);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The comms pages that one login read are kept for the next one; a save of
// another process between the two must still reach the second.
TEST_F(SlotProcesses, AChangeAnotherProcessSavedBetweenTwoLoginsIsSeenByTheSecond) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    ASSERT_EQ(slot, 1);
    ASSERT_EQ(log_in(joe(), slot), 0);
    ASSERT_EQ(slot, 1);
    // The slot goes to a session of another host's process: this one's
    // unique text is no longer in any slot.
    EXPECT_EQ(run_in_child([&] {
        put_slot_text(1, kSlotUnique, "elsewhere");
        FAIL_CHILD_IF(::testing::Test::HasFailure(), 1);
        return 0;
    }), 0);
    ASSERT_EQ(log_in(joe(), slot), 0);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(slot_text(1, kSlotUnique), "elsewhere");
    EXPECT_EQ(slot_count(), 2);
}

TEST_F(SlotProcesses, ASessionExpungedByAnotherProcessEndsAtItsNextSlotCheck) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    const ElementWords own_slot = session_values().comms;
    EXPECT_EQ(run_in_child([&] {
        XPGUSR(own_slot, "by the administrator", 20, -1);
        return slot_integer(1, kSlotState) == kSlotUnused ? 0 : 1;
    }), 0);
    EXPECT_EXIT(
        {
            GETDB(kCommsDatabase);
            GOCOMM();
        },
        ::testing::ExitedWithCode(3), "User has been expunged");
}

}  // namespace
}  // namespace krv::testing
