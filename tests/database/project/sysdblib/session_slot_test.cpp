// The session's slot as the routine layer goes to it and counts its
// databases: the order of the current databases and the MDB's others, and the
// end of a session whose slot an administrator emptied.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_layout.h"

namespace krv::testing {
namespace {

// Lines of a stream written straight to standard error, where a death test
// can see them.
class ErrorEcho : public RegisteredCollector {
public:
    // The bytes come with a length and need not end in a zero, hence the precision in the format.
    // The added line break is what the multi-line pattern of the death test matches.
    void write(const char* bytes, int32_t length) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(length), bytes);
    }
};

// MDB /DESIGN: A, B, C, D in that order; the slot's current databases C, A.
class SessionSlot : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        make_comms();
        // A fatal assertion inside a helper only leaves that helper, so SetUp has to ask for
        // itself whether the base set-up or make_comms failed.
        if (HasFatalFailure()) return;
        a = make_db("/*TEAM/A", 1);
        b = make_db("/*TEAM/B", 2);
        c = make_db("/*TEAM/C", 3);
        d = make_db("/*TEAM/D", 4);
        // Created but not inserted in the MDB, so that DBPOS has a real database to miss.
        outside = make_db("/*TEAM/E", 5);
        const ElementWords mdb = make(mdbs, "MDB", "/DESIGN");
        for (const ElementWords& database : {a, b, c, d}) insert(mdb, database);
        const ElementWords user = make_user("/SYSTEM", 2, {team});
        slot = make(slots, "COMM");
        put(slot, "STAT", kSlotActive);
        put(slot, "USRF", user);
        put(slot, "MDBF", mdb);
        // C before A is the reverse of their order in the MDB, so a count that followed the MDB's
        // order would give other positions.
        put(slot, "UCURD", std::vector<ElementWords>{c, a});
        // The session is put together by hand, without a login. The slot number 1 fits because
        // this is the one COMM element made here.
        session_values().user = user;
        session_values().comms = slot;
        session_values().slot = 1;
    }

    ElementWords a{}, b{}, c{}, d{}, outside{}, slot{};
};

TEST_F(SessionSlot, DatabasesCountCurrentOnesFirstThenTheMdbsOthers) {
    // The slot gives C = 1 and A = 2. The MDB's list A, B, C, D without those two then gives B = 3
    // and D = 4. The found column is DBNUM's answer, true for current databases only; DBPOS
    // answers true for all four.
    const struct {
        int32_t position;
        ElementWords database;
        bool found;
    } order[] = {{1, c, true}, {2, a, true}, {3, b, false}, {4, d, false}};
    // Parks the current element somewhere unrelated, so that the last check can tell that DBNUM
    // and DBPOS put it back.
    DGOTO(status);
    for (const auto& one : order) {
        SCOPED_TRACE(one.position);
        ElementWords database{};
        // Starts as the opposite of the expected answer, so an output that DBNUM leaves untouched
        // fails the test.
        bool found = !one.found;
        int32_t error = -1;
        DBNUM(one.position, database, found, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(database, one.database);
        EXPECT_EQ(found, one.found);
        int32_t position = 0;
        DBPOS(one.database, position, found);
        EXPECT_EQ(position, one.position);
        EXPECT_TRUE(found);
    }
    // Four databases are counted, so 5 is the first position past the end; 0 and -1 lie below the
    // first.
    for (const int32_t beyond : {5, 0, -1}) {
        SCOPED_TRACE(beyond);
        ElementWords database{};
        bool found = true;
        int32_t error = 0;
        DBNUM(beyond, database, found, error);
        EXPECT_EQ(error, 1);
        EXPECT_FALSE(found);
    }
    int32_t position = -1;
    bool found = true;
    DBPOS(outside, position, found);
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(current_element(), status);
}

TEST_F(SessionSlot, TheSlotAndTheCommsWorldAreReached) {
    GOCOMM();
    EXPECT_EQ(current_element(), slot);
    GOIRCW("test");
    EXPECT_EQ(current_element(), slots);
    // Without a slot reference GOCOMM must not take the session for an expunged one and end the
    // program; it only leaves an error.
    session_values().comms = {};
    GOCOMM();
    EXPECT_NE(db_last_error(), 0) << "no slot: the error is left, nothing checked";
    // The error was provoked on purpose and is cleared so that it does not outlast the test.
    db_clear_error();
}

// Accepts an ordinary exit with any status but 0. A process killed by a signal does not count.
bool failed_exit(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

TEST_F(SessionSlot, AnEmptiedSlotEndsTheSession) {
    // A regular expression, so the parentheses of the message number are escaped. The group before
    // the last words lets any further lines stand between the two messages.
    const char* expected =
        "\\(43:22\\) User no longer defined in Comms Database\n"
        "        Reenter MUVO or see System Administrator\n(.|\n)*User has been expunged";
    // Sets both attributes on every call, so the second case does not inherit the unused state of
    // the first.
    const auto expunged = [&](const char* attribute, int32_t state, const ElementWords& user) {
        put(slot, "STAT", state);
        put(slot, "USRF", user);
        SCOPED_TRACE(attribute);
        // The statement runs in a child process, so this process survives for the next case. The
        // collector has to be registered inside it, before GOCOMM, for the messages to reach the
        // error output that is matched.
        EXPECT_EXIT(
            {
                ErrorEcho echo;
                collect(kRequestStream, echo);
                GOCOMM();
            },
            failed_exit, expected);
    };
    // Each case breaks one condition only: first the state is unused though the user is still
    // there, then the state is active with a null user. Either one alone ends the session.
    expunged("unused", kSlotUnused, session_values().user);
    expunged("no user", kSlotActive, ElementWords{});
}

}  // namespace
}  // namespace krv::testing
