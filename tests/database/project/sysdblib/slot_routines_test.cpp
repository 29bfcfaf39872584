// The slot routines around the login: the unused slots of today and of other
// days, the counts by state, the session values from the slot, the module
// element and the start-up files.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_communication.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/messages/message_routines.h"
#include "slot_project.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

class SlotRoutines : public SlotProject {
protected:
    // Three slots of ended sessions, all unused, from processes of another
    // login: only the entry time tells them apart.
    void make_unused_slots(const std::string& first_entry, const std::string& second_entry) {
        for (int i = 0; i < 3; ++i) {
            // Each login runs in a child with its own unique text, so it does not take over the
            // slot of the one before, and the variable stays unchanged in this process. The slots
            // fill in order: i = 0 gives slot 1, i = 2 gives slot 3.
            EXPECT_EQ(run_in_child([&] {
                ::setenv("SYUNIQ", ("gone" + std::to_string(i)).c_str(), 1);
                return child_log_in();
            }), i + 1);
        }
        for (int32_t slot = 1; slot <= 3; ++slot) {
            put_slot_integer(slot, kSlotState, kSlotUnused);
            // A foreign login name keeps the later logins from matching these slots by name and
            // host, which leaves the entry time to decide.
            put_slot_text(slot, kSlotLogin, "someone");
        }
        // Slot 3 is left alone and keeps the time of its child's login, which is today.
        put_slot_text(1, kSlotEntryTime, first_entry);
        put_slot_text(2, kSlotEntryTime, second_entry);
    }

    static int child_log_in() {
        int32_t slot = 0;
        // The result becomes the child's exit status; 99 cannot be mistaken for one of the three
        // slot numbers.
        return log_in(system_user(), slot) == 0 ? slot : 99;
    }
};

TEST_F(SlotRoutines, AnUnusedSlotOfTodayIsPassedOverAndOneOfAnotherDayOrNoneReused) {
    const std::string today = entry_time_now();
    // Any other day will do: the two characters at index 6 become "01", or "02" if they are "01"
    // already. The rest of the time stays the same, so only the day differs.
    const std::string yesterday = today.substr(0, 6) + (today.substr(6, 2) == "01" ? "02" : "01") + today.substr(8);
    make_unused_slots(today, yesterday);
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    // Slot 1 is of today and is passed over; slot 2 is of another day and is taken.
    EXPECT_EQ(slot, 2);

    // Takes the entry time away from slot 1, which makes it free for reuse although it was passed
    // over before.
    put_slot_text(1, kSlotEntryTime, "");
    // Joe's login made slot 2 active under his own name; this turns it back into the unused slot
    // of a stranger, so that the next login cannot match it.
    put_slot_integer(2, kSlotState, kSlotUnused);
    put_slot_text(2, kSlotLogin, "someone");
    ::setenv("SYUNIQ", "another", 1);
    ASSERT_EQ(log_in(joe(), slot), 0);
    EXPECT_EQ(slot, 1);

    int32_t active = 0;
    int32_t unused = 0;
    int32_t error = 0;
    // The three slots now differ in state: 1 active from the last login, 2 unused, 3 in error.
    // GTUINF must therefore count one of each.
    put_slot_integer(3, kSlotState, kSlotError);
    GTUINF(active, unused, error);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(unused, 1);
    EXPECT_EQ(error, 1);
}

TEST_F(SlotRoutines, AnUnusedSlotBeyondTheLimitStopsAnOrdinaryUser) {
    const std::string today = entry_time_now();
    make_unused_slots(today, today);
    // Without an entry time slot 3 is the only one of the three free for reuse.
    put_slot_text(3, kSlotEntryTime, "");
    // Slots 1 and 2 are of today; slot 3, free, lies beyond the limit of 2.
    int32_t slot = 0;
    EXPECT_EQ(log_in(joe(), slot), kSlotTooManyUsers);
    // The limit does not hold for /SYSTEM, so the same free slot is given out.
    ASSERT_EQ(log_in(system_user(), slot), 0);
    EXPECT_EQ(slot, 3);
}

TEST_F(SlotRoutines, TheSessionValuesComeFromTheStoredSlotAndGoWithComclr) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    // Only the references are wiped. The slot number stays, and SYSINI has to find the slot and
    // its user again from that.
    session_values().comms = {};
    session_values().user = {};
    SYSINI();
    EXPECT_EQ(session_values().user, joe());
    EXPECT_NE(session_values().comms, ElementWords{});
    EXPECT_FALSE(UQRONL());
    EXPECT_EQ(session_values().module, element(8191, "/KORVAL*"));
    // UXRONL sets the read-only state and answers the one before: false here, while the next query
    // gives true.
    EXPECT_FALSE(UXRONL(true));
    EXPECT_TRUE(UQRONL());

    int32_t count = -1;
    DCOUNT(count);
    EXPECT_EQ(count, 0);

    COMCLR();
    EXPECT_EQ(session_values().slot, 0);
    EXPECT_EQ(session_values().user, ElementWords{});
    // With slot number 0 SYSINI finds no slot, so the reference stays null and the session is
    // read-only.
    SYSINI();
    EXPECT_EQ(session_values().comms, ElementWords{});
    EXPECT_TRUE(UQRONL());

    SYSINE();
    // SYSINE drops the module's element but keeps its number.
    EXPECT_EQ(session_values().module, ElementWords{});
    EXPECT_EQ(session_values().module_number, 78);
}

TEST_F(SlotRoutines, TheModulesMessageFileInUseIsOpenedAndTheDefaultsComeBack) {
    std::array<char, 40> text{};
    // MRMESS answers the length of the message text, and 0 when there is none. This first call
    // proves that the message exists in the default files, without which the 0 below would show
    // nothing.
    ASSERT_GT(MRMESS(43, 251, text), 0);
    RFLINI();
    EXPECT_EQ(MRMESS(43, 251, text), 0) << "the module's file in use, which does not exist";
    RFLDFL();
    EXPECT_GT(MRMESS(43, 251, text), 0);
}

TEST_F(SlotRoutines, AModuleWithoutAnElementEndsTheProgram) {
    // Runs in a child process, so neither the changed module number nor the exit reaches the other
    // tests.
    EXPECT_EXIT(
        {
            session_values().module_number = 33;
            STRUNF();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(SlotRoutines, TheCommunicationObjectFollowsItsSlot) {
    DB_Communication& communication = *DB_Communication::instance();
    // Slot 0 means no slot: the object then has a null element and is not set.
    communication.setSlot(0);
    EXPECT_TRUE(communication.slotElement().isNull());
    EXPECT_FALSE(communication.isSet());
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    communication.setSlot(slot);
    const DB_Element element = communication.slotElement();
    ASSERT_TRUE(element.isOK());
    EXPECT_FALSE(communication.isPlurionDaemon(element));
    // The element was fetched before this change. The next check shows that it still reads the
    // stored text afresh after the database was reopened.
    put_slot_text(1, kSlotSystemUser, "Plurion Daemon 2");
    EXPECT_TRUE(communication.isPlurionDaemon(element)) << element->getString(*ATT_RNAME) << DB_ElementActual::returnError().Format();

    std::string description;
    communication.userDescription(slot, description);
    EXPECT_TRUE(description.starts_with("User JOE (")) << description;

    communication.clearCurrentSlot();
    EXPECT_FALSE(communication.isSet());
    // The slot element itself remains; it is marked unused and its user and module references are
    // emptied.
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotUnused);
    EXPECT_EQ(slot_reference(1, kSlotUser), ElementWords{});
    EXPECT_EQ(slot_reference(1, kSlotModule), ElementWords{});
    EXPECT_EQ(comms()->openMode(), "READ");
}

TEST_F(SlotRoutines, AnExpungeStopsAtADatabaseItCannotReachUnlessForced) {
    int32_t slot = 0;
    ASSERT_EQ(log_in(joe(), slot), 0);
    // A current database whose element is no database element.
    const ElementWords user = joe();
    // A user's reference stands where a database's belongs, so the expunge meets an entry it
    // cannot resolve.
    put_slot_databases(1, {user[0], user[1]}, {2});
    DB_Communication& communication = *DB_Communication::instance();
    communication.setSlot(1);
    const DB_Element element = communication.slotElement();
    ElementWords words{};
    element->mrbRefno(words);

    // 6 is the length of "a test"; the last argument is 0 for an ordinary expunge and -1 for a
    // forced one.
    XPGUSR(words, "a test", 6, 0);
    EXPECT_NE(communication.returnError().MessageNumber(), 0);
    // The failure leaves the slot as it was, still active, so the same slot can be used for the
    // forced call.
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotActive);

    XPGUSR(words, "a test", 6, -1);
    EXPECT_EQ(slot_integer(1, kSlotState), kSlotUnused);
    EXPECT_EQ(slot_reference(1, kSlotUser), ElementWords{});
    // Unlike clearCurrentSlot, which goes back to reading, the expunge leaves the comms database
    // open for writing.
    EXPECT_EQ(comms()->openMode(), "WRITE");
}

}  // namespace
}  // namespace krv::testing
