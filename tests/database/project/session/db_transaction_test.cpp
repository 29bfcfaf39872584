// The transaction records of a multi-location project: DB_Transaction's
// store into the MDB's transaction database (the tree of levels by day, user
// and location, the command, operation and failure records), the recording
// switch, and the two rules for a user's changes of the records, also as the
// veto tests reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/attlib_tables.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/element_layer_bridges.h"
#include "database/objects/transaction_checks.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_module_table.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/session/transaction_records.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/transaction_entries.h"
#include "database/project/transactions/transaction_names.h"
#include "platform/os/clock.h"
#include "platform/os/test_clock.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "support/query_appends.h"

namespace krv::testing {
namespace {

// The handle to the location is taken after the first store and read again after the second, so
// the second command must join the same element instead of a new one of that name. The counts
// below the day and below the world then rule out a second user or year level.
TEST_F(TransactionTest, TheFirstStoreMakesTheLevelsAndASecondOnlyItsRecords) {
    // The first argument says whether the command failed: false comes back below as TRPASS true,
    // and true gives TRPASS false in the next test.
    ASSERT_TRUE(store_flush(false, MR_Message())) << DB_Transaction::instance().returnError().Format();
    // The day unpadded, the month in three letters.
    EXPECT_EQ(location_name().substr(0, 14), "/2003/MAR/5/SY");
    for (const char* level : {"/*MS", "/2003", "/2003/MAR", "/2003/MAR/5", "/2003/MAR/5/SYSTEM"}) {
        EXPECT_FALSE(records()->findElement(level).isNull()) << level;
    }
    const DB_Element location = records()->findElement(location_name());
    ASSERT_FALSE(location.isNull());
    // front() on an empty vector is undefined, so the count is asserted and ends the test before
    // the element is taken.
    ASSERT_EQ(members(location).size(), 1U);
    const DB_Element command = members(location).front();
    EXPECT_EQ(command->type(), NOUN_TRINCO);
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 51);
    EXPECT_EQ(first_state(command, *ATT_INCSTA), 50);
    EXPECT_EQ(command->getString(*ATT_ORILOC), "ABC");
    EXPECT_EQ(command->getString(*ATT_DESLOC), "ABC");
    EXPECT_EQ(command->getString(*ATT_COMSTR), "EXTRACT FLUSH");
    EXPECT_EQ(raw_int(command, *ATT_TRMODU), 78);
    EXPECT_EQ(command->getElement(*ATT_TRDBRF), db_element(1));
    EXPECT_TRUE(command->getBool(*ATT_TRLOCL));
    EXPECT_TRUE(command->getBool(*ATT_TRPASS));
    std::vector<int> moment;
    ASSERT_TRUE(command->mrbGetAtt(ATT_DATECR->hashValue(), moment));
    // The moment is packed into four numbers: year, month, day times 24 plus hour, and the second
    // within the hour. The 5th at 14:30:20 gives 5 * 24 + 14 = 134 and 30 * 60 + 20 = 1820. The
    // clock is read a second time for the expected value, so both readings must give the same
    // second.
    const os::LocalTime now = os::local_time();
    EXPECT_EQ(moment, (std::vector<int>{2003, 3, now.day * 24 + now.hour, now.minute * 60 + now.second}));

    ASSERT_EQ(members(command).size(), 1U);
    const DB_Element operation = members(command).front();
    EXPECT_EQ(raw_int(operation, *ATT_TRONUM), 29);
    EXPECT_EQ(first_state(operation, *ATT_OPSTAT), 40);
    // A command that did not fail keeps no failure list.
    EXPECT_TRUE(members(operation).empty());

    // Saved and no claim left: another store finds the levels by name.
    EXPECT_EQ(records()->openMode(), "WRITE");
    ASSERT_TRUE(store_flush(false, MR_Message()));
    EXPECT_EQ(members(location).size(), 2U);
    EXPECT_EQ(members(records()->findElement("/2003/MAR/5")).size(), 1U);
    EXPECT_EQ(members(records()->findElement("/*MS")).size(), 1U);
}

TEST_F(TransactionTest, AFailedCommandKeepsItsMessagesDepthFirst) {
    // The tree has a module 0 message at the top that holds 43/62 and 43/50, and 43/50 holds
    // 2/206. A message is recorded ahead of those embedded in it, and the four messages give three
    // records.
    MR_Message outer;
    MR_Message first(43, 62);
    // The 7 goes in as parameter 1 and must come back inside the stored text, which shows that the
    // record keeps the text with its parameters filled in.
    first.Int(1, 7);
    MR_Message second(43, 50);
    second.EmbedMessage(MR_Message(2, 206));
    outer.EmbedMessage(first);
    outer.EmbedMessage(second);
    ASSERT_TRUE(store_flush(true, outer)) << DB_Transaction::instance().returnError().Format();
    const DB_Element command = members(records()->findElement(location_name())).front();
    EXPECT_FALSE(command->getBool(*ATT_TRPASS));
    const DB_Element operation = members(command).front();
    EXPECT_FALSE(operation->getBool(*ATT_TRPASS));
    // A failed operation gets exactly one member, a list element, and the failures hang below that
    // list and not directly below the operation.
    ASSERT_EQ(members(operation).size(), 1U);
    const DB_Element list = members(operation).front();
    EXPECT_EQ(list->type(), NOUN_TRFLST);
    std::vector<std::vector<int>> numbers;
    std::vector<std::string> texts;
    // Numbers and texts are gathered in member order, so the comparisons after the loop check the
    // order of the records as well as their content.
    for (const DB_Element& failure : members(list)) {
        std::vector<int> number;
        EXPECT_TRUE(failure->mrbGetAtt(ATT_MESNUM->hashValue(), number));
        numbers.push_back(number);
        EXPECT_EQ(failure->getString(*ATT_MSLOC), "ABC");
        const std::string text = failure->getString(*ATT_MSTEXT);
        // An empty text ends the test here, as back() needs at least one character. The check
        // after it keeps padding blanks out of the stored text.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), ' ');
        texts.push_back(text);
    }
    EXPECT_EQ(texts.front(), "Database 7 is not in use");
    // The outer message of module 0 makes no record of its own.
    EXPECT_EQ(numbers, (std::vector<std::vector<int>>{{43, 62}, {43, 50}, {2, 206}}));
}

// A command another location asked of this one: kept under the asking user
// and location, not local, received until answered; then settled as
// processed with the refusal kept, or cancelled.
TEST_F(TransactionTest, AReceivedCommandIsKeptUnderItsAskerAndSettledWhenAnswered) {
    // A case holds what is sent, how it is settled and what must then be on record. The level is
    // the name of the element expected to hold the command, and the message is a number in module
    // 1.
    struct Case {
        DB_Element user;
        std::string user_name;
        bool failed;
        bool cancelled;
        std::string level;
        int command_state;
        int operation_state;
        int message;
        std::string text;
    };
    // Cuts the user and location off the name, so /2003/MAR/5/SYSTEM/ABC leaves /2003/MAR/5 and
    // the cases can put other users and locations below the same day.
    const std::string day = location_name().substr(0, location_name().find("/SYSTEM/ABC"));
    // The first case sends a user element along with the name /IGNORED, and the level is still
    // /SYSTEM: the element wins over the name. Its refused command ends in states 50 and 40, which
    // a successful command also reaches, so TRPASS and the failure list are what tell the two
    // apart.
    const std::vector<Case> cases{
        {system_element("/SYSTEM"), "/IGNORED", true, false, day + "/SYSTEM/BBB", 50, 40, 501,
         "The request from BBB was refused: the claim is refused"},
        // A user this location does not know is kept by the name sent.
        {DB_Element(), "/GUEST", false, true, day + "/GUEST/BBB", 52, 52, 570,
         "The request from BBB was cancelled before it was carried out"},
    };
    for (const Case& c : cases) {
        DB_ReceivedCommand received;
        received.origin = "BBB";
        received.user = c.user;
        received.userName = c.user_name;
        received.database = db_element(1);
        received.command = DB_TransCommands::instance().findByName("Extract Issue at Parent");
        received.operation = DB_TransOperations::instance().extractIssue;
        received.comment = "EXTRACT ISSUE /S1";
        const DB_Element command = DB_Transaction::instance().storeReceived(*records(), received);
        ASSERT_FALSE(command.isNull()) << DB_Transaction::instance().returnError().Format();
        // Comparing with the whole member list checks two things: the element returned is the one
        // stored, and nothing else hangs under this asker's location.
        ASSERT_EQ(members(records()->findElement(c.level)), std::vector<DB_Element>{command}) << c.level;
        EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 68);
        EXPECT_EQ(first_state(command, *ATT_INCSTA), 1) << "Received";
        EXPECT_EQ(command->getString(*ATT_ORILOC), "BBB");
        EXPECT_EQ(command->getString(*ATT_DESLOC), "ABC");
        EXPECT_EQ(command->getString(*ATT_COMSTR), "EXTRACT ISSUE /S1");
        EXPECT_EQ(command->getElement(*ATT_TRDBRF), db_element(1));
        EXPECT_FALSE(command->getBool(*ATT_TRLOCL));
        ASSERT_EQ(members(command).size(), 1U);
        // The command and operation handles are kept across settleReceived and read again after
        // it, so settling must change these elements in place.
        const DB_Element operation = members(command).front();
        EXPECT_EQ(raw_int(operation, *ATT_TRONUM), 32);
        EXPECT_EQ(first_state(operation, *ATT_OPSTAT), 11) << "Operation Ready";

        MR_Message outcome(1, c.message);
        outcome.Name(1, "BBB");
        // Both parameters are filled for either message. The text of 570 uses only the first, so
        // the reason for the refusal must not show up in the cancelled case.
        outcome.Name(2, "the claim is refused");
        ASSERT_TRUE(DB_Transaction::instance().settleReceived(*records(), command, c.failed, c.cancelled, outcome));
        EXPECT_EQ(first_state(command, *ATT_INCSTA), c.command_state);
        EXPECT_EQ(first_state(operation, *ATT_OPSTAT), c.operation_state);
        EXPECT_FALSE(command->getBool(*ATT_TRPASS));
        ASSERT_EQ(members(operation).size(), 1U) << "the failure list";
        const std::vector<DB_Element> failures = members(members(operation).front());
        ASSERT_EQ(failures.size(), 1U);
        std::vector<int> number;
        EXPECT_TRUE(failures.front()->mrbGetAtt(ATT_MESNUM->hashValue(), number));
        EXPECT_EQ(number, (std::vector<int>{1, c.message}));
        EXPECT_EQ(failures.front()->getString(*ATT_MSTEXT), c.text);
    }
}

// Both halves expect true from a store that records nothing, so a caller cannot take true as proof
// that a record exists.
TEST_F(TransactionTest, RecordingSwitchedOffRecordsNothing) {
    ASSERT_TRUE(store_flush(false, MR_Message()));
    DB_Element world = records()->findElement("/*MS");
    // The switch is the TRSETL attribute on the transaction database's own world. It goes off
    // after a first store, so the location has one command to count and must still have just that
    // one after the next store.
    ASSERT_TRUE(world->mrbPutAtt(*ATT_TRSETL, false));
    ASSERT_TRUE(records()->saveWork("Default comment"));
    ASSERT_TRUE(store_flush(false, MR_Message()));
    EXPECT_EQ(members(records()->findElement(location_name())).size(), 1U);
    // Without a transaction database there is nothing to record into.
    ASSERT_TRUE(DB_MDB::instance()->closeTransDB());
    EXPECT_TRUE(store_flush(false, MR_Message()));
}

TEST_F(TransactionTest, OnlyWaitToCancelledIsAUsersStateChange) {
    ASSERT_TRUE(store_flush(false, MR_Message()));
    DB_Element operation = members(members(records()->findElement(location_name())).front()).front();
    DB_Transaction& transaction = DB_Transaction::instance();
    struct Case {
        int from;  // 0: no value
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {10, "cancelled", true},   // case is ignored
        {10, "Redundant", false},  // another state
        {11, "Cancelled", false},  // from "Sent"
        {10, "Cancel", false},     // no abbreviation
    };
    for (const Case& c : cases) {
        // checkStateChange is given only the new state and takes the old one from the element, so
        // each round writes its starting state first. This direct put is not held back by the rule
        // under test.
        ASSERT_TRUE(operation->mrbPutTableAtt(*ATT_OPSTAT, c.from));
        EXPECT_EQ(transaction.checkStateChange(operation, ATT_OPSTAT, c.to), c.allowed) << c.from << " " << c.to;
        if (!c.allowed) {
            EXPECT_EQ(transaction.returnError().ModuleNumber(), 143);
            EXPECT_EQ(transaction.returnError().MessageNumber(), 53);
        }
    }
    // Any other attribute is not governed; trace flag 8 lifts the rule.
    EXPECT_TRUE(transaction.checkStateChange(operation, ATT_TRONUM, "Redundant"));
    // The flag is set through a static call and not on the transaction object, so it outlasts the
    // check and has to go back to 0: the refusal expected from LGTRTX below needs the rule in
    // force.
    MTR_Entry::SetTraceFlag(8, 1);
    EXPECT_TRUE(transaction.checkStateChange(operation, ATT_OPSTAT, "Redundant"));
    MTR_Entry::SetTraceFlag(8, 0);

    // The veto test of a user's text put, with the refusal in the routine
    // layer's message.
    const std::array<int32_t, 2> words{operation->asPointer()[0], operation->asPointer()[1]};
    const std::string redundant = "Redundant";
    // The routine layer takes a text as one character per 32-bit word with a separate count, so
    // Redundant becomes nine words and a length of 9. The element itself goes over as two words.
    std::vector<int32_t> text(redundant.begin(), redundant.end());
    EXPECT_FALSE(LGTRTX(words, NOUN_TROPER->hashValue(), ATT_OPSTAT->hashValue(), text,
                        static_cast<int32_t>(text.size())));
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 53);
    ASSERT_TRUE(operation->mrbPutTableAtt(*ATT_OPSTAT, 10));
    const std::string cancelled = "CANCELLED";
    text.assign(cancelled.begin(), cancelled.end());
    EXPECT_TRUE(LGTRTX(words, NOUN_TROPER->hashValue(), ATT_OPSTAT->hashValue(), text,
                       static_cast<int32_t>(text.size())));
}

TEST_F(TransactionTest, AStateWithoutValueIsUndefinedAndCannotBeCancelled) {
    ASSERT_TRUE(store_flush(false, MR_Message()));
    // An outgoing command's state attribute never written.
    DB_Element location = records()->findElement(location_name());
    DB_Element outgoing = location->create(99, NOUN_TROUCO);
    ASSERT_FALSE(outgoing.isNull()) << DB_ElementActual::returnError().Format();
    // Without a value there is no waiting state to start from, so even Cancelled is refused, with
    // the same message 53 as a wrong transition. The rule thus covers OUTSTA of an outgoing
    // command as well as OPSTAT of an operation.
    EXPECT_FALSE(DB_Transaction::instance().checkStateChange(outgoing, ATT_OUTSTA, "Cancelled"));
    EXPECT_EQ(DB_Transaction::instance().returnError().MessageNumber(), 53);
}

TEST_F(TransactionTest, TheRecordingSwitchChangesOnlyInTheAdministrationModule) {
    DB_Transaction& transaction = DB_Transaction::instance();
    const DB_Element world = model()->getWorld();
    // The current module is not 1 yet, so the change is refused with message 52 of module 143.
    // TRPASS on the same element passes, since the refusal depends on the attribute too.
    EXPECT_FALSE(transaction.checkSettingChange(world, ATT_TRSETL, true));
    EXPECT_EQ(transaction.returnError().ModuleNumber(), 143);
    EXPECT_EQ(transaction.returnError().MessageNumber(), 52);
    EXPECT_TRUE(transaction.checkSettingChange(world, ATT_TRPASS, true));
    const std::array<int32_t, 2> words{world->asPointer()[0], world->asPointer()[1]};
    // LGTRL takes the new value as a number, -1 for true and 0 for false.
    EXPECT_FALSE(LGTRL(words, NOUN_WORL->hashValue(), ATT_TRSETL->hashValue(), -1));
    // From here on the current module is 1, and both the direct check and the routine entry let
    // the switch be changed.
    set_current_module(1);
    EXPECT_TRUE(transaction.checkSettingChange(world, ATT_TRSETL, false));
    EXPECT_TRUE(LGTRL(words, NOUN_WORL->hashValue(), ATT_TRSETL->hashValue(), 0));
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The routine layer's entries on the same project.
TEST_F(TransactionTest, TheRoutineLayerFindsTheTeamTheLocationAndItsDatabase) {
    std::array<int32_t, 2> team{};
    // An element comes back as the two words of its reference, from which DB_Ref leads to it
    // again. The answer is 1 for found; FNDLOC below gives 0 when nothing matches.
    ASSERT_EQ(GTTRTM(team), 1);
    EXPECT_EQ(DB_Element(DB_Ref(team[0], team[1]))->getString(*ATT_NAME), "/*TRANSACTION");

    // Only the low byte of each word is the identifier's.
    const std::array<int32_t, 3> identifier{'A' | 0x4100, 'B' | 0x100, 'C'};
    std::array<int32_t, 2> location{};
    ASSERT_EQ(FNDLOC(identifier, location), 1);
    // The sevens are there to be seen again: a failed lookup must leave the caller's words as they
    // were.
    std::array<int32_t, 2> untouched{7, 7};
    EXPECT_EQ(FNDLOC(std::array<int32_t, 3>{'X', 'Y', 'Z'}, untouched), 0);
    EXPECT_EQ(untouched, (std::array<int32_t, 2>{7, 7}));

    std::array<int32_t, 40> text{};
    int32_t length = 0;
    // Twelve characters of *TRANSACTION and four of /ABC make the 16. The name comes without the
    // leading slash of the element's own name, and only the first 16 of the 40 words are read
    // back.
    ASSERT_EQ(TRDBNM(location, text, length), 1);
    ASSERT_EQ(length, 16);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "*TRANSACTION/ABC");

    std::array<int32_t, 2> database{};
    ASSERT_EQ(TRDBEL(location, database), 1);
    EXPECT_EQ(DB_Element(DB_Ref(database[0], database[1]))->getString(*ATT_NAME), "/*TRANSACTION/ABC");
    EXPECT_EQ(ISTRDB(SetUpLayout::kTransactionDB), 1);
    EXPECT_EQ(ISTRDB(1), 0);
}

TEST_F(TransactionTest, TheTransactionDatabaseClosesAndOpensWithMinusOne) {
    // Success is -1 for CLSTRN and OPNTRN, unlike the 1 of FNDLOC and TRDBEL, so a caller must not
    // compare with 1 here.
    ASSERT_EQ(CLSTRN(), -1);
    // records() gives null while the database is closed, so it is asked again after the opening
    // instead of being kept in a variable.
    EXPECT_EQ(records(), nullptr);
    ASSERT_EQ(OPNTRN(), -1);
    ASSERT_NE(records(), nullptr);
    EXPECT_EQ(records()->openMode(), "WRITE");
    EXPECT_TRUE(store_flush(false, MR_Message()));

    // The teams world is read-only here: the failure is the shared last error.
    EXPECT_EQ(CRTRTM(), 0);
    int32_t module = 0;
    int32_t number = 0;
    // Being shared, the error could be replaced by a later failure, so it is read directly after
    // the call that caused it.
    EXPECT_NE(TRNERR(module, number), 0);
    EXPECT_NE(module, 0);
    // Starting at -1 shows that the expected 0 was really written by DBOVER.
    int32_t overwrite = -1;
    DBOVER(overwrite);
    EXPECT_EQ(overwrite, 0);
}

// Its file and size are listed with the database closed; it is open for
// writing again afterwards.
TEST_F(TransactionTest, TheListingOfItsFileAndSizeLeavesItOpen) {
    std::array<int32_t, 2> location{};
    ASSERT_EQ(FNDLOC(std::array<int32_t, 3>{'A', 'B', 'C'}, location), 1);
    std::array<int32_t, 2> database{};
    ASSERT_EQ(TRDBEL(location, database), 1);
    for (const std::string_view option : {"FILE", "SIZE", "ALL"}) {
        const std::string listed = appended([&] { QUDB(option, database); });
        EXPECT_FALSE(listed.empty()) << option;
        // A reopening that failed would show as null, and the assert keeps the next line from
        // using it. Checking inside the loop ties the failure to one option.
        ASSERT_NE(records(), nullptr) << option;
        EXPECT_EQ(records()->openMode(), "WRITE") << option;
    }
    // The open mode is only a word; a store shows that writing works after the three listings.
    EXPECT_TRUE(store_flush(false, MR_Message()));
}

// The dictionary's attribute codes paged out by position: slices join into
// the whole list, the last position gives one code, one past it none.
TEST_F(TransactionTest, TheAttributeCodesComeOutInSlices) {
    const int32_t count = attlib_tables().attributes.index_count;
    ASSERT_GT(count, 10);
    // Five spare places past the list are filled with -1, so a write beyond the last code shows
    // up.
    std::vector<int32_t> whole(static_cast<std::size_t>(count) + 5, -1);
    int32_t available = 0;
    int32_t status = -1;
    ATALIS(1, whole, available, status);
    // The available number counts the codes from the start position to the end of the list,
    // whatever the buffer can hold. Status 0 marks a start inside the list.
    EXPECT_EQ(std::make_pair(available, status), std::make_pair(count, 0));
    EXPECT_EQ(whole[static_cast<std::size_t>(count)], -1);  // nothing past the list
    std::vector<int32_t> paged;
    // Positions begin at 1. With 16 codes the starts would be 1, 8 and 15 and the available
    // numbers 16, 9 and 2, so 7, 7 and 2 codes are taken over. The min is needed because the
    // available number can exceed the slice.
    for (int32_t start = 1; start <= count; start += 7) {
        std::array<int32_t, 7> slice{};
        ATALIS(start, slice, available, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(available, count - start + 1);
        paged.insert(paged.end(), slice.begin(), slice.begin() + std::min(available, 7));
    }
    EXPECT_EQ(paged, std::vector<int32_t>(whole.begin(), whole.begin() + count));

    struct Case {
        int32_t start;
        std::size_t capacity;
        int32_t available, status, copied;
    };
    // The available number is count - start + 1 even for a refused start: count + 1 gives 0, and 0
    // gives count + 1, both with status 1. A buffer without room is no error and still learns the
    // full count.
    const Case cases[] = {
        {count, 4, 1, 0, 1},
        {count + 1, 4, 0, 1, 0},
        {1, 0, count, 0, 0},
        {0, 4, count + 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<int32_t> values(c.capacity, -1);
        ATALIS(c.start, values, available, status);
        EXPECT_EQ(std::make_pair(available, status), std::make_pair(c.available, c.status));
        // Places still at -1 were not written. The first case has room for four and one code left
        // in the list, so three must remain.
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), static_cast<long>(c.capacity) - c.copied);
    }
}

}  // namespace
}  // namespace krv::testing
