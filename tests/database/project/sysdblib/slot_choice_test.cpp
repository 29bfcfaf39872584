// Taking a slot at login: what the slot records, the rules that choose it,
// the user limit and the project lock.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "slot_project.h"
#include "system/process/system_queries.h"
#include "platform/os/host.h"

namespace krv::testing {
namespace {

constexpr int32_t kSecurity = name_code("SECU");
constexpr int32_t kUserLimit = name_code("MAXU");

class SlotChoice : public SlotProject {};

TEST_F(SlotChoice, ALoginFillsTheFirstSlotAndTheSameProcessGetsItAgain) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(slot_count(), 1);
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotActive);
    EXPECT_EQ(slot_reference(1, kSlotUser), system_user());
    // A login records no MDB yet; the reference stays null.
    EXPECT_EQ(slot_reference(1, kSlotMdb), (ElementWords{}));
    EXPECT_EQ(slot_reference(1, kSlotModule), element(8191, "/KORVAL*"));
    std::array<char, 50> unique{};
    SYUNQT(unique);
    // SYUNQT reports no length for its 50 characters, so the comparison takes as many as the slot
    // stores.
    EXPECT_EQ(slot_text(1, kSlotUnique), std::string(unique.data(), slot_text(1, kSlotUnique).size()));
    EXPECT_EQ(slot_text(1, kSlotLogin), os::login_name());
    EXPECT_EQ(slot_text(1, kSlotHost), node_name());
    // Twelve characters with a colon at index 2. The slot routine tests rely on the same layout
    // when they change the two characters at index 6 to get another day.
    EXPECT_EQ(slot_text(1, kSlotEntryTime).size(), 12u);
    EXPECT_EQ(slot_text(1, kSlotEntryTime)[2], ':');
    EXPECT_EQ(session_values().slot, 1);
    EXPECT_EQ(session_values().user, system_user());
    // Filling the slot needs a write, yet the login leaves the comms database in read mode, as it
    // was before.
    EXPECT_EQ(comms()->openMode(), "READ");

    std::array<char, 60> text{};
    int32_t length = 0;
    bool dead = true;
    WHOISC(1, kWhoIdentifier, text, length, dead);
    EXPECT_FALSE(dead);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), slot_text(1, kSlotUnique));
    WHOISC(1, kWhoName, text, length, dead);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "SYSTEM");

    // The process and its unique text are unchanged, so the login finds its own slot again.
    // Without that match the count would rise to 2.
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(slot_count(), 1);
}

TEST_F(SlotChoice, TheFullDescriptionIsCutToTheCapacityButCountsWhole) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    std::array<char, 230> text{};
    int32_t length = 0;
    bool dead = true;
    WHOISC(slot, kWhoFull, text, length, dead);
    const std::string whole(text.data(), static_cast<std::size_t>(length));
    EXPECT_TRUE(whole.starts_with("User JOE (" + slot_text(1, kSlotUnique) + ") Name ")) << whole;
    EXPECT_TRUE(whole.ends_with(" User Number 1")) << whole;

    // "User JOE" is exactly eight characters, so the buffer is filled to the end with no
    // terminating zero. The length still counts the whole description and may exceed the buffer,
    // so callers must not use it as the number of characters written.
    std::array<char, 8> small{};
    WHOISC(slot, kWhoFull, small, length, dead);
    EXPECT_EQ(std::string(small.data(), small.size()), "User JOE");
    EXPECT_EQ(static_cast<std::size_t>(length), whole.size());
    // An empty buffer is allowed and asks for the length alone.
    WHOISC(slot, kWhoFull, std::span<char>(), length, dead);
    EXPECT_EQ(static_cast<std::size_t>(length), whole.size());
}

TEST_F(SlotChoice, MissingSlotsAndSlotsWithoutAUserAreDead) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    std::array<char, 60> text{};
    int32_t length = 0;
    bool dead = false;
    // One slot exists, so 2 is the first number past the end. The number asked for is repeated in
    // the text, as in "Dead user User Number 2".
    for (int32_t missing : {0, -3, 2, 9000}) {
        WHOISC(missing, kWhoFull, text, length, dead);
        EXPECT_TRUE(dead) << missing;
        EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)),
                  "Dead user User Number " + std::to_string(missing));
    }
    // The user element is gone: the slot names nothing any more.
    DB_DB* system = DB_DB::findDB(8191);
    ASSERT_TRUE(system->openWrite());
    claim(8191, element(8191, "/*U"));
    claim(8191, joe());
    // DDELET deletes the current element, so the user must be made current first.
    DGOTO(joe());
    DDELET();
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(system->saveWork("user gone"));
    // The slot was not touched and still holds the old reference; the user is dead because that
    // reference no longer leads to an element.
    WHOISC(1, kWhoName, text, length, dead);
    EXPECT_TRUE(dead);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "Dead user");
}

TEST_F(SlotChoice, TheLockAndTheLimitStopOrdinaryUsersOnly) {
    // Lowers the limit from 2 to 1, so that Joe's first login already uses it up.
    put_integer(8191, "/*S", kUserLimit, 1);
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);

    // Another session's slot: the same login from this host would otherwise be
    // taken over.
    put_logical(kCommsDatabase, "/*C", kProjectLock, true);
    EXPECT_EQ(log_in(joe(), slot), kSlotProjectLocked);
    // A refused login hands back slot 0, not the slot Joe held before.
    EXPECT_EQ(slot, 0);
    // The lock goes off again so that the next refusal can come from the limit alone.
    put_logical(kCommsDatabase, "/*C", kProjectLock, false);

    ::setenv("SYUNIQ", "second", 1);
    // The new unique text makes this a second session. Slot 1 is active and the limit is 1, so Joe
    // is refused and no slot is added.
    EXPECT_EQ(log_in(joe(), slot), kSlotTooManyUsers);
    EXPECT_EQ(slot_count(), 1);

    // Lock and full limit now hold together, and the free user /SYSTEM still gets a new slot 2.
    put_logical(kCommsDatabase, "/*C", kProjectLock, true);
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(slot_integer(2, kSlotState), kSlotActive);
}

}  // namespace
}  // namespace krv::testing
