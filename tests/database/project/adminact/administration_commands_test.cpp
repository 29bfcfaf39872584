// The administration commands and listings as a user types them, in a child
// process on the sample project ABC: the queries and listings of the system
// database, the changes to the session's current databases, the refusals, and
// the sessions of two processes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/adminact/administration_commands.h"
#include "database/project/adminlib/listing_support.h"
#include "project_commands_fixture.h"
#include "runtime/output/query_routines.h"
#include "support/child_process.h"
#include "support/texts.h"

namespace krv::testing {
namespace {

// Each test writes its commands as one script, runs it in a child process and looks for pieces of
// text in what the child printed. Commands within a script share one session, so a change made by
// one is seen by those after it.
class Administration : public ProjectCommands {
protected:
    // Ends with a line break, so that a test's commands can be added straight after it.
    static std::string login() {
        return "PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n";
    }
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
    Outcome run(std::string_view commands) { return run_script("", login() + std::string(commands)); }
};

TEST_F(Administration, QueriesListTheUsersMdbsDatabasesAndTeams) {
    // The commands run in one session, and each expectation below picks its own piece out of the
    // joined output.
    const Outcome outcome = run("Q USER SYSTEM\nQ MDB /DESIGN\nQ DB /*TEAM/MODEL\nQ DB TEAM /CATA NUMBER\n"
                                "Q TEAM TEAM\nQ ACTIVE\nXLIST TEAMS\nXLIST DBS\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string& out = outcome.out;
    // The pieces keep their trailing blanks and line breaks, so the layout of the listings is
    // checked along with their contents.
    EXPECT_TRUE(has(out, "SYSTEM   Free \nTeams: TEAM")) << out;
    // The MDB's current databases in the MDB's order, then its others.
    EXPECT_TRUE(has(out, "MDB: /DESIGN\nCurrent databases: \n"
                         "  1  " + padded("TEAM/MODEL", 37) + "KORV Update\n"
                         "  2  " + padded("TEAM/CATA", 37) + "CATA Update\n"
                         "  3  " + padded("TEAM/ISO", 37) + "PAST Update\n")) << out;
    EXPECT_TRUE(has(out, "Other databases of the MDB: \nNone \n")) << out;
    EXPECT_TRUE(has(out, padded("TEAM/MODEL", 16) + "KORV Number:   1 File: /%ABC000%/abc001 Update\n")) << out;
    EXPECT_TRUE(has(out, " Description: Model of ABC\nMDBs: /DESIGN")) << out;
    EXPECT_TRUE(has(out, "\n Number:   2\n")) << out;
    EXPECT_TRUE(has(out, "TEAM\nUsers: SYSTEM     \nDatabases: MODEL  CATA     ISO      DICT     SCHEM    \n")) << out;
    // The one session is the child process itself.
    EXPECT_TRUE(has(out, "Active sessions: 1\n")) << out;
    EXPECT_TRUE(has(out, "Teams of project ABC \nTEAM\n")) << out;
    EXPECT_TRUE(has(out, "Databases of project ABC \n")) << out;
    EXPECT_TRUE(has(out, padded("TEAM/SCHEM", 16) + "COMP Number:   4")) << out;
}

// XLIST USERS and MDBS straight after login, with the read names kept and
// not: the listings are the same, the second kept one reading the names the
// first kept.
std::string listing_of(int32_t listing) {
    // The first call of XLIST starts the query and the second picks the listing, 2 or 3. The
    // values are held in variables that the routines can be given by name.
    int32_t start = 1;
    XLIST(start);
    int32_t step = listing;
    XLIST(step);
    // The length is asked for first so that the buffer fits the whole text. QUFIN comes last,
    // after the text has been copied out.
    int32_t length = 0;
    QULENG(length);
    // A length below zero is taken as zero, as its conversion to an unsigned size would ask for an
    // enormous buffer.
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(length, 0)));
    int32_t n = length;
    QUXSTA(words, n);
    QUFIN();
    std::string text;
    // QUXSTA leaves in n the number of words to use, one character in each.
    for (int32_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return text;
}

int listings_both_ways() {
    std::vector<std::string> listed;
    // The first round keeps no names and gives the listing to compare with. The second reads with
    // keeping switched on, and the third can use what the second kept.
    for (const bool kept : {false, true, true}) {
        listing::set_kept_names(kept);
        listed.push_back(listing_of(2) + listing_of(3));
    }
    // Keeping is left switched on, whatever the rounds above did.
    listing::set_kept_names(true);
    check_output_line("--- read");
    check_output_line(listed[0]);
    // The comparison is made in the child, and the parent sees only these lines. A listing that
    // differs is printed in full, so a failure shows both texts. The function returns 0 either
    // way: the verdict lies in the text and not in the status.
    check_output_line(listed[1] == listed[0] ? "--- kept: the same" : "--- kept:\n" + listed[1]);
    check_output_line(listed[2] == listed[0] ? "--- kept again: the same" : "--- kept again:\n" + listed[2]);
    return 0;
}

TEST_F(Administration, ListingsWithTheirNamesKeptAreTheSame) {
    const Outcome outcome = check_on_design(listings_both_ways);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // These two checks make sure that the listings have contents, as two empty ones would also be
    // the same.
    EXPECT_TRUE(has(outcome.out, "Teams: TEAM")) << outcome.out;
    EXPECT_TRUE(has(outcome.out, "MDB: /DESIGN")) << outcome.out;
    EXPECT_TRUE(has(outcome.out, "--- kept: the same\n--- kept again: the same\n")) << outcome.out;
}

TEST_F(Administration, APasswordIsNeverListed) {
    const Outcome outcome = run("Q USER SYSTEM PASSWORD\nXLIST USERS PASSWORDS\nXLIST USERS\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Both streams are searched, since a message could give the password away as well as a
    // listing.
    EXPECT_FALSE(has(outcome.out + outcome.err, kPassword)) << outcome.out;
    // With the passwords asked for, the users are listed as without.
    const std::string listing = "Users of project ABC \nSYSTEM   Free \nTeams: TEAM         \n";
    // The search starts again one character after the first hit, so the same text must come twice:
    // from the command with PASSWORDS and from the one without.
    const std::size_t first = outcome.out.find(listing);
    ASSERT_NE(first, std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(listing, first + 1), std::string::npos) << outcome.out;
    EXPECT_FALSE(has(outcome.out + outcome.err, "(1,251)")) << outcome.out;
}

TEST_F(Administration, TheStatusOfTheSessionsListsUserModuleMdbAndRights) {
    // All sessions, then those whose host begins with TEST, as TESTHOST does, then those of a user
    // who has none. The last one still prints its heading, with a count of 0.
    const Outcome outcome = run("SYSTAT\nSYSTAT HOST TEST\nSYSTAT USER NOBODY\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string session = "User: SYSTEM (krv-test-session-TESTHOST)\n";
    const std::string rights = "Module: KORVAL*\nMDB: /DESIGN\n\nCurrent databases and rights:\n" +
                               padded("TEAM/MODEL", 15) + "RW\n" + padded("TEAM/CATA", 15) + "R\n";
    // Heading and session are searched as one text, so the first hit belongs to a listing that has
    // the session directly under its heading. The second hit further down is the listing selected
    // by host.
    const std::size_t first = outcome.out.find("Sessions of project ABC\n\n" + session);
    ASSERT_NE(first, std::string::npos) << outcome.out;
    EXPECT_TRUE(has(outcome.out, rights)) << outcome.out;
    // A host that begins with the selector is listed; a user that does not,
    // nothing.
    EXPECT_NE(outcome.out.find(session, first + 1), std::string::npos) << outcome.out;
    EXPECT_TRUE(has(outcome.out, "Sessions listed: 1\n")) << outcome.out;
    EXPECT_TRUE(has(outcome.out, "Sessions of project ABC\n\nSessions listed: 0\n")) << outcome.out;
    EXPECT_FALSE(has(outcome.out, kPassword)) << outcome.out;
}

// The session's current databases in order with their access, then the
// MDB's others, as STATUS lists them.
struct Listed {
    std::string name;
    // Read only unless said otherwise, so {"CATA"} in an expected list stands for a database
    // without write access.
    bool writable = false;
};
// The numbers run on from the current databases into the others: with 4 current ones, the first
// deferred database is number 5. That is the number a user types to name it by position.
std::string status_of(const std::vector<Listed>& current, const std::vector<std::string>& deferred) {
    std::string text = "MDB: /DESIGN\n";
    int number = 0;
    for (const Listed& database : current) {
        // The access column starts after 49 characters, and the deferred databases have none.
        text += padded(std::to_string(++number) + "  *TEAM/" + database.name, 49) + (database.writable ? " RW\n" : "  R\n");
    }
    text += "Other databases of the MDB:\n";
    for (const std::string& name : deferred) text += std::to_string(++number) + "  *TEAM/" + name + "\n";
    if (deferred.empty()) text += "None\n";
    return text;
}

TEST_F(Administration, DeferCurrentExchangeAndProtectChangeTheSessionsDatabases) {
    // The MDB starts as MODEL, CATA, ISO, DICT, SCHEM. Once ISO has been deferred and brought back
    // at 1, deferring DICT leaves ISO, MODEL, CATA, SCHEM with DICT at 5, so the exchange of 5
    // with CATA puts DICT third and CATA among the others.
    const Outcome outcome = run("DEFER DB /*TEAM/ISO\nSTATUS\n"
                                "CURRENT DB /*TEAM/ISO AT 1\nSTATUS\n"
                                "DEFER DB TEAM /DICT\nEXCHANGE DB 5 DB /*TEAM/CATA\nSTATUS\n"
                                "PROTECT DB /*TEAM/MODEL READ\nSTATUS\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string& out = outcome.out;
    EXPECT_TRUE(has(out, status_of({{"MODEL", true}, {"CATA"}, {"DICT"}, {"SCHEM"}}, {"ISO"}))) << out;
    EXPECT_TRUE(has(out, status_of({{"ISO", true}, {"MODEL", true}, {"CATA"}, {"DICT"}, {"SCHEM"}}, {}))) << out;
    // The deferred DICT takes the current CATA's place.
    EXPECT_TRUE(has(out, status_of({{"ISO", true}, {"MODEL", true}, {"DICT"}, {"SCHEM"}}, {"CATA"}))) << out;
    // Only MODEL changes from RW to R. Its place and the other databases stay as they were.
    EXPECT_TRUE(has(out, status_of({{"ISO", true}, {"MODEL"}, {"DICT"}, {"SCHEM"}}, {"CATA"}))) << out;
    // Refusals begin with this number, as the next test shows, so none of the commands above was
    // refused.
    EXPECT_FALSE(has(out, "(39,")) << out;
}

TEST_F(Administration, UnknownNamesAndPositionsAreRefusedWithTheirMessages) {
    struct Case {
        std::string_view command;
        std::string_view message;
    };
    // The order of the cases matters, as they share a session. 0 and 301 are refused as databases,
    // while 9 is taken as a position that the MDB does not have. The case that defers ISO leaves
    // it deferred, so the position check after it runs against four current databases.
    const Case cases[] = {
        {"Q USER NOBODY", "(39,7)    NOBODY is not a user"},
        {"Q TEAM NOTEAM", "(39,5)    NOTEAM is not a team"},
        {"Q MDB /NONE", "(39,3)    /NONE is not an MDB"},
        {"Q DB /*TEAM/NONE", "(39,4)    /*TEAM/NONE is not a database"},
        {"DEFER DB 0", "(39,4)    0 is not a database"},
        {"DEFER DB 301", "(39,4)    301 is not a database"},
        {"DEFER DB 9", "(39,20)   There is no database at position 9 of the MDB"},
        {"EXCHANGE DB 1 DB 2", "(39,17)   The database is one of the session's current databases already"},
        {"DEFER DB /*TEAM/ISO\nEXCHANGE DB /*TEAM/ISO DB 5", "(39,11)   The database is not one of the session's current databases"},
        {"CURRENT DB /*TEAM/ISO AT 9", "(39,21)   Position 9 is outside the session's current databases"},
        {"XLIST MODULE NOSUCH", "(39,8)    NOSUCH* is not a module"},
    };
    std::string commands;
    // A harmless query follows each case, so that the count at the end shows the script going on
    // after a refusal.
    for (const Case& c : cases) commands += std::string(c.command) + "\nQ ACTIVE\n";
    const Outcome outcome = run(commands);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The two streams are joined, so it does not matter to which of them a message goes.
    const std::string all = outcome.out + outcome.err;
    for (const Case& c : cases) EXPECT_TRUE(has(all, std::string(c.message) + "\n")) << c.command << "\n" << all;
    // The line after each refusal still runs.
    std::size_t count = 0;
    for (std::size_t at = all.find("Active sessions: 1"); at != std::string::npos; at = all.find("Active sessions: 1", at + 1)) ++count;
    // One answer for each case, 11 in all. The case with two commands still has a single query
    // after it.
    EXPECT_EQ(count, std::size(cases));
}

TEST_F(Administration, ModulesAndTypesAreListed) {
    // A module that exists, a number that does not, then the full lists. An unknown number is
    // answered with a plain sentence, while the unknown name in the test above is refused with a
    // numbered message.
    const Outcome outcome = run("XLIST MODULE 78\nXLIST MODULE 3\nXLIST MODULES\nXLIST TYPES\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string& out = outcome.out;
    EXPECT_TRUE(has(out, "\nModule 78  KORVAL*\n          Access: Restricted \n          Mode: Default\n")) << out;
    EXPECT_TRUE(has(out, "          Database type: KORV read and write \n          Database type: CATA read \n")) << out;
    EXPECT_TRUE(has(out, "There is no module number 3 \n")) << out;
    EXPECT_TRUE(has(out, "Module 35  TALVERIN\n")) << out;
    EXPECT_TRUE(has(out, "          File:  /%MUVOEXE%/isosym.dat 0 65\n")) << out;
    EXPECT_TRUE(has(out, "Database types of project ABC \nKORV\nCATA\n")) << out;
}

// A chain of copies: CATA was copied from MODEL.
class CopyChain : public Administration {
protected:
    // Replaces the base class's SetUp instead of adding to it, because the system database's text
    // has to be edited before the project is made from it.
    void SetUp() override {
        set_up_with_edits({{"abcsys.txt", [](const std::string& text) {
                                std::string edited = text;
                                // Adds to the end of the first line that contains the name, before
                                // its line break, so that the addition belongs to that database's
                                // entry. If the name were not in the text, insert would throw
                                // std::out_of_range and the test would not run on an unedited
                                // project.
                                const auto after = [&](std::string_view name, std::string_view added) {
                                    const std::size_t at = edited.find(name);
                                    const std::size_t end = edited.find('\n', at);
                                    edited.insert(end, added);
                                };
                                // The link is written at both ends: MODEL's line names CATA and
                                // CATA's line names MODEL.
                                after("DB /*TEAM/MODEL", "  CPYDST /*TEAM/CATA");
                                after("DB /*TEAM/CATA", "  CPYSRC /*TEAM/MODEL");
                                return edited;
                            }}});
    }
};

TEST_F(CopyChain, TheCopiesOfADatabaseAreListedDownTheChain) {
    const Outcome outcome = run("Q COPIES /*TEAM/CATA\nXLIST COPIES\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.out, "Copies of TEAM/CATA in order: \nTEAM/MODEL\n   *\n")) << outcome.out;
    // The listing starts each chain at its top only.
    EXPECT_TRUE(has(outcome.out, "Copies of the databases of project ABC \nCopies of TEAM/MODEL in order: \nTEAM/CATA\n"))
        << outcome.out;
}

// Both sessions of SYSTEM are counted and listed in each of them.
Handshake* first_logged_in = nullptr;
// The functions run inside the sessions take no arguments, so they reach the handshakes through
// these two pointers. Both must be set before either session starts.
Handshake* second_counted = nullptr;

// Holds the first session open: it reports that it is logged in and then blocks until the second
// has typed its commands. If the wait fails it returns 20, which the test's check for status 0
// turns into a failure.
int wait_for_second() {
    first_logged_in->signal();
    if (!second_counted->wait()) return 20;
    type_command_line("Q ACTIVE");
    return 0;
}

int count_sessions() {
    type_command_line("Q ACTIVE");
    type_command_line("SYSTAT");
    // Signals only after both commands, because the first session may go on and end from then on.
    second_counted->signal();
    return 0;
}

TEST_F(Administration, ASecondSessionIsCountedInBoth) {
    Handshake logged_in;
    Handshake counted;
    first_logged_in = &logged_in;
    second_counted = &counted;
    RunOptions first;
    first.check = wait_for_second;
    Running holder = start_script(login(), first);
    // Without this wait the second session could count before the first has logged in, and would
    // find only itself.
    ASSERT_TRUE(logged_in.wait());
    RunOptions second;
    second.check = count_sessions;
    // Gives the second session a name of its own, so that the two can be told apart in the
    // listing. The first keeps the fixture's name, and both have the same host.
    second.unique = "krv-test-other-session";
    // This call returns when the second session is over. Only then is the first one collected,
    // which by that time has had its signal.
    const Outcome other = run_script(login(), "", second);
    const Outcome held = holder.end();
    EXPECT_EQ(other.status, 0) << other.out << other.err;
    EXPECT_EQ(held.status, 0) << held.out << held.err;
    EXPECT_TRUE(has(other.out, "Active sessions: 2\n")) << other.out;
    EXPECT_TRUE(has(held.out, "Active sessions: 2\n")) << held.out;
    // SYSTAT is typed in the second session alone, so both names are looked for in its output.
    EXPECT_TRUE(has(other.out, "User: SYSTEM (krv-test-session-TESTHOST)\n")) << other.out;
    EXPECT_TRUE(has(other.out, "User: SYSTEM (krv-test-other-session-TESTHOST)\n")) << other.out;
    EXPECT_TRUE(has(other.out, "Sessions listed: 2\n")) << other.out;
}

}  // namespace
}  // namespace krv::testing
