// Claims and data access control in sessions on variants of the sample
// project: an explicit claim mode refuses an unclaimed element until it is
// claimed, an implicit one claims it; a claim held by another process is
// refused with the database layer's message; a controlled database's
// unnamed element answers the default and tells the session an element was
// claimed in; the document-management link runs
// with every argument kept whole; access rules allow and deny. Each check
// runs in the child after the session opened and prints what it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/access_control.h"
#include "database/changes/claims.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/files/db_db.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "model/elements/wrappers/muvo_element.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The password the project commands' fixture builds the project with.
constexpr std::string_view kSessionPassword = "Zq7-kettle-Lamp";
// The session opened, then the input ends for the check.
std::string opened() { return "PROJECT ABC\nUSER SYSTEM/" + std::string(kSessionPassword) + "\nMDB /DESIGN\nEXIT\n"; }

std::array<int32_t, 2> named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// Makes the element current; false when it cannot be reached.
bool at(std::string_view name) {
    DGOTO(named(name));
    const bool reached = db_last_error() == 0;
    db_clear_error();
    return reached;
}

int32_t kept() {
    int32_t number = -1;
    BPGETE(number);
    return number;
}

// The model database open for writing, as a command's write override
// opens it.
bool writing() {
    const bool opened = SWOVWR();
    db_clear_error();
    return opened;
}

// Prints one line of what a check found, the messages before it flushed.
void found(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::printf("FOUND %s\n", line.c_str());
    std::fflush(stdout);
}

void check_put(std::string_view name, std::string_view attribute) {
    if (!at(name)) return found(std::string(name) + " unreachable");
    const bool allowed = BTSELE(pack_name(attribute), true);
    found(std::string(name) + " " + std::string(attribute) + " " + (allowed ? "allowed" : "refused " + std::to_string(kept())));
}

std::string variant(std::string_view name) { return std::string(KRV_VARIANTS_DIR) + "/" + std::string(name); }

static_assert(kSessionPassword.size() > 0);

// A session opened on the sample or one of its variants, the check run
// in a session that is not a batch run.
class ClaimSessions : public ProjectCommands {
protected:
    static RunOptions checking(int (*check)()) {
        RunOptions options;
        options.check = check;
        options.batch = false;
        return options;
    }
    // The printed output of a session that ran the check to its end.
    std::string session_output(int (*check)()) {
        const Outcome outcome = run_script(opened(), "", checking(check));
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return outcome.out;
    }
};

class ExplicitClaims : public ClaimSessions {
protected:
    ExplicitClaims() { sample_data = variant("multiwrite"); }
};
class ImplicitClaims : public ClaimSessions {
protected:
    ImplicitClaims() { sample_data = variant("implicit"); }
};
class ControlledClaims : public ClaimSessions {
protected:
    ControlledClaims() { sample_data = variant("controlled"); }
};
class AccessRules : public ClaimSessions {
protected:
    AccessRules() { sample_data = variant("access"); }
};
class NoAccessEntries : public ClaimSessions {
protected:
    NoAccessEntries() { sample_data = variant("access_empty"); }
};
class FreeUser : public ClaimSessions {};

// Whether the element's wrapper may be moved.
std::string movable(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    const DB_Element e(DB_Ref(reference[0], reference[1]));
    return MUVO_Element(e).getIsMovable() ? "movable" : "fixed";
}

int explicit_mode() {
    if (!at("/S1") || !writing()) return 9;
    check_put("/E1", "DESC");
    if (!at("/E1")) return 10;
    found("/E1 unclaimed " + movable("/E1"));
    if (!at("/E1")) return 10;
    found(std::string("purge ") + (BTSELE(kCheckPurge, true) ? "claims" : "refused"));
    found(std::string("claimed ") + (CLMTES(false) ? "yes" : "no"));
    found("/E1 claimed here " + movable("/E1"));
    if (!at("/E1")) return 10;
    check_put("/E1", "DESC");
    // An empty list of claimed elements.
    QUINI();
    CLQOUT(0, 0, true);
    std::array<int32_t, 20> text{};
    int32_t length = static_cast<int32_t>(text.size());
    QUXSTA(text, length);
    QUFIN();
    found("listing " + std::string(text.begin(), text.begin() + std::min<int32_t>(length, 4)));
    return 0;
}

TEST_F(ExplicitClaims, AnUnclaimedElementIsRefusedUntilItIsClaimed) {
    const std::string out = session_output(explicit_mode);
    // Raised after the commands ran, each error shows the last line run.
    EXPECT_NE(out.find("(2,605)   EQUI /E1 must be claimed before it can be changed\n"
                       " In line 4 of Command/Form Input\nEXIT\nFOUND /E1 DESC refused 605\n"),
              std::string::npos)
        << out;
    // A multiwrite database with explicit claims: the element moves once it
    // is claimed here.
    EXPECT_NE(out.find("FOUND /E1 unclaimed fixed\nFOUND purge claims\nFOUND claimed yes\n"
                       "FOUND /E1 claimed here movable\nFOUND /E1 DESC allowed\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FOUND listing none"), std::string::npos) << out;
}

int implicit_mode() {
    if (!at("/S1") || !writing()) return 9;
    check_put("/E1", "DESC");
    if (!at("/E1")) return 10;
    found(std::string("claimed ") + (CLMTES(false) ? "yes" : "no"));
    return 0;
}

TEST_F(ImplicitClaims, AnUnclaimedElementIsClaimedAsItIsChanged) {
    const std::string out = session_output(implicit_mode);
    EXPECT_NE(out.find("FOUND /E1 DESC allowed\nFOUND claimed yes\n"), std::string::npos) << out;
}

// The holder keeps its session open while the other process asks.
Handshake* holder_claimed = nullptr;
Handshake* other_asked = nullptr;

int hold_a_claim() {
    if (!at("/S1") || !writing()) return 9;
    if (!at("/E2") || !BTSELE(kCheckPurge, true)) return 10;
    holder_claimed->signal();
    return other_asked->wait() ? 0 : 11;
}

int ask_for_held_claim() {
    if (!at("/S1") || !writing()) return 9;
    check_put("/E2", "DESC");
    other_asked->signal();
    return 0;
}

TEST_F(ImplicitClaims, AClaimHeldByAnotherProcessIsRefused) {
    Handshake claimed;
    Handshake asked;
    holder_claimed = &claimed;
    other_asked = &asked;
    Running holder = start_script(opened(), checking(hold_a_claim));
    ASSERT_TRUE(claimed.wait());
    RunOptions asking = checking(ask_for_held_claim);
    asking.unique = "krv-test-other-session";
    const Outcome other = run_script(opened(), "", asking);
    const Outcome held = holder.end();
    EXPECT_EQ(held.status, 0) << held.out << held.err;
    EXPECT_EQ(other.status, 0) << other.out << other.err;
    EXPECT_NE(other.out.find("is claimed by"), std::string::npos) << other.out;
    EXPECT_NE(other.out.find("FOUND /E2 DESC refused 614"), std::string::npos) << other.out;
}

int unnamed_primary() {
    if (!at("/S1") || !writing()) return 9;
    if (!at("/Z1")) return 10;
    DFIND(name_code("LAST"), 1);
    if (db_last_error() != 0) return 11;
    found(std::string("default true ") + (CLMTES(true) ? "yes" : "no"));
    found(std::string("default false ") + (CLMTES(false) ? "yes" : "no"));
    return 0;
}

TEST_F(ControlledClaims, AnUnnamedPrimaryElementAnswersTheDefault) {
    const std::string out = session_output(unnamed_primary);
    EXPECT_NE(out.find("FOUND default true yes\nFOUND default false no\n"), std::string::npos) << out;
}

int link_commands() {
    if (!at("/S1") || !writing()) return 9;
    const std::array<int32_t, 2> e1 = named("/E1");
    if (!at("/E1")) return 10;
    int32_t status = -1;
    CLMEDM(e1, "/PUMP1", 6, status);
    found("reserve " + std::to_string(status));
    const std::string hostile = "/A'B;$(touch x) & \"q\"\nz";
    CLMEDM(e1, hostile, static_cast<int32_t>(hostile.size()), status);
    found("hostile " + std::to_string(status));
    // A command longer than its 256 characters is not run, never cut.
    const std::string long_name = "/" + std::string(240, 'L');
    CLMEDM(e1, long_name, static_cast<int32_t>(long_name.size()), status);
    found("too long " + std::to_string(status));
    ::setenv("EDMS_FAIL", "1", 1);
    CLMEDM(e1, "/PUMP1", 6, status);
    found("failing " + std::to_string(status));
    ::unsetenv("EDMSPATH");
    CLMEDM(e1, "/PUMP1", 6, status);
    found("missing " + std::to_string(status));
    return 0;
}

// The document tool's link program in a folder of the test's: it records
// its arguments in the file and reserves, failing while EDMS_FAIL is set.
std::filesystem::path reserving_link_program(const TempDir& dir, const std::string& record) {
    const std::filesystem::path tool = dir.path() / "edms";
    std::filesystem::create_directories(tool);
    {
        std::ofstream script(tool / "edmslink.bat");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> '" << record << "'; done\n"
               << "printf '\\n' >> '" << record << "'\necho reserved\n"
               << "if [ -n \"$EDMS_FAIL\" ]; then exit 1; fi\n";
    }
    std::filesystem::permissions(tool / "edmslink.bat", std::filesystem::perms::owner_all);
    return tool;
}

TEST_F(ControlledClaims, TheLinkCommandKeepsEveryArgumentWhole) {
    const std::string record = dir.file("edms_calls.txt");
    const std::filesystem::path tool = reserving_link_program(dir, record);
    ::setenv("EDMSPATH", tool.c_str(), 1);
    // The link writes its answer, and a hostile name would write its file,
    // into the folder the session runs in.
    const Outcome outcome = [&] {
        const WorkingFolder here(dir.path());
        return run_script(opened(), "", checking(link_commands));
    }();
    ::unsetenv("EDMSPATH");
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("FOUND reserve 0\nFOUND hostile 0\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("FOUND too long 607\nFOUND failing 607"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("FOUND missing 609"), std::string::npos) << outcome.out;
    const std::string calls = read_whole_file(record);
    EXPECT_EQ(calls.substr(0, calls.find('\n')), "[-app][MUVO][-user][/SYSTEM][-sys][*TEAM][-reserve][PUMP1]") << calls;
    EXPECT_NE(calls.find("[A'B;$(touch x) & \"q\"\nz]"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("LLLLLLLL"), std::string::npos) << "the long command did not run";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "run1" / "x"));
}

int access_rules() {
    if (!at("/S1") || !writing()) return 9;
    check_put("/E1", "DESC");
    check_put("/Z1", "DESC");
    check_put("/Z1", "PURP");
    if (!at("/S1")) return 10;
    found(std::string("delete ") + (BTSELE(kCheckDeletion, true) ? "allowed" : "refused " + std::to_string(kept())));
    found(std::string("root ") + (DACSET() ? "active" : "inactive"));
    DACOFF();
    check_put("/E1", "DESC");
    DACON();
    // Creation is allowed by its own rule member; the name, a change of the
    // new equipment, is not.
    const std::string_view lines = "/Z1\nNEW EQUI /E7\n";
    ZEKDO1(lines, static_cast<int32_t>(lines.size()));
    found(std::string("named ") + (at("/E7") ? "yes" : "no"));
    return 0;
}

TEST_F(AccessRules, RuleMembersAllowAndTheFirstDenialWins) {
    const std::string out = session_output(access_rules);
    const std::string last_line = " In line 4 of Command/Form Input\nEXIT\n";
    EXPECT_NE(out.find("(2,502)   Access denied: Equipment is frozen\n" + last_line + "FOUND /E1 DESC refused 502\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(2,501)   Access control does not allow attribute DESC of ZONE /Z1 to be changed\n" +
                       last_line + "FOUND /Z1 DESC refused 501\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FOUND /Z1 PURP allowed\n"), std::string::npos) << out;
    // The scope selects /Z1 and what lies below it: the site is outside.
    EXPECT_NE(out.find("FOUND delete refused 503\nFOUND root active\nFOUND /E1 DESC allowed\n/Z1\n"
                       "EQUI 1 of ZONE /Z1\n(2,502)   Access denied: Equipment is frozen\n"
                       " In line 6 of Command/Form Input\nNEW EQUI /E7\nFOUND named no\n"),
              std::string::npos)
        << out;
}

int no_entries() {
    if (!at("/S1") || !writing()) return 9;
    check_put("/E1", "DESC");
    return 0;
}

TEST_F(NoAccessEntries, NoRecordHasTheElementInScope) {
    const std::string out = session_output(no_entries);
    EXPECT_NE(out.find("FOUND /E1 DESC refused 503\n"), std::string::npos) << out;
}

int free_user() {
    if (!at("/S1") || !writing()) return 9;
    found(std::string("root ") + (DACSET() ? "active" : "inactive"));
    check_put("/E1", "DESC");
    return 0;
}

TEST_F(FreeUser, TheSampleNeverConsultsARule) {
    const std::string out = session_output(free_user);
    EXPECT_NE(out.find("FOUND root inactive\nFOUND /E1 DESC allowed\n"), std::string::npos) << out;
}


// The element layer's claims of a hierarchy, between two processes.
constexpr int32_t kDbnoBits = 0x1fff;  // a reference's first word: the database number below
Handshake* hierarchy_claimed = nullptr;
Handshake* hierarchy_asked = nullptr;
Handshake* hierarchy_released = nullptr;

DB_Element element_named(std::string_view name) {
    const std::array<int32_t, 2> reference = named(name);
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

std::string claimed_below(std::string_view name) {
    std::vector<DB_Element> claimed;
    element_named(name)->getAtt(*ATT_USCLHI, claimed);
    std::string out = std::to_string(claimed.size());
    if (std::find(claimed.begin(), claimed.end(), element_named("/E1")) != claimed.end()) out += " with /E1";
    return out;
}

std::string right_on(std::string_view name) {
    if (element_named(name)->updateAllowed(0)) return std::string(name) + " allowed";
    const MR_Message& error = DB_ElementActual::returnError();
    return std::string(name) + " refused " + std::to_string(error.ModuleNumber()) + "," +
           std::to_string(error.MessageNumber());
}

int claim_a_zone() {
    if (!at("/S1") || !writing()) return 9;
    const bool claimed = element_named("/Z1")->claimAll(true);
    found(std::string("holder claimAll ") + (claimed ? "yes " : "no ") + claimed_below("/Z1"));
    hierarchy_claimed->signal();
    if (!hierarchy_asked->wait()) return 11;
    const bool released = element_named("/Z1")->releaseAll();
    found(std::string("holder releaseAll ") + (released ? "yes " : "no ") + claimed_below("/Z1"));
    hierarchy_released->signal();
    return 0;
}

int ask_while_the_zone_is_held() {
    if (!at("/S1") || !writing()) return 9;
    found(right_on("/E1"));
    // The site's hierarchy holds the zone's elements the other process
    // has: refused, and nothing of it stays claimed here.
    const bool claimed = element_named("/S1")->claimAll(false);
    found(std::string("other claimAll ") + (claimed ? "yes " : "no ") + claimed_below("/S1"));
    hierarchy_asked->signal();
    if (!hierarchy_released->wait()) return 11;
    // Another process's releases are seen once the claim table is read again.
    db_refresh_claim_list(named("/E1")[0] & kDbnoBits, 0);
    db_clear_error();
    found(right_on("/E1"));
    return 0;
}

TEST_F(ImplicitClaims, AClaimedHierarchyIsRefusedElsewhereUntilItIsReleased) {
    Handshake claimed;
    Handshake asked;
    Handshake released;
    hierarchy_claimed = &claimed;
    hierarchy_asked = &asked;
    hierarchy_released = &released;
    Running holder = start_script(opened(), checking(claim_a_zone));
    ASSERT_TRUE(claimed.wait());
    RunOptions asking = checking(ask_while_the_zone_is_held);
    asking.unique = "krv-test-other-session";
    const Outcome other = run_script(opened(), "", asking);
    const Outcome held = holder.end();
    EXPECT_EQ(held.status, 0) << held.out << held.err;
    EXPECT_EQ(other.status, 0) << other.out << other.err;
    // The zone and its primary members, then none.
    EXPECT_NE(held.out.find("FOUND holder claimAll yes 4 with /E1\n"), std::string::npos) << held.out;
    EXPECT_NE(held.out.find("FOUND holder releaseAll yes 0\n"), std::string::npos) << held.out;
    // Refused by the claim check while held; a refused claimAll keeps
    // nothing of what it could claim; allowed once released.
    EXPECT_NE(other.out.find("FOUND /E1 refused 2,1\nFOUND other claimAll no 0\nFOUND /E1 allowed\n"),
              std::string::npos)
        << other.out;
}

std::string claim_session_of(std::string_view name) {
    return std::string(name) + " " + std::to_string(CLMSES(named(name)));
}

int32_t latest_session() {
    const DB_DB* model = DB_DB::findDB(named("/E1")[0] & kDbnoBits);
    return model == nullptr ? -1 : model->latestSession();
}

int claim_sessions() {
    if (!at("/S1") || !writing()) return 9;
    const bool claimed = element_named("/E1")->claim(false);
    // Not claimed in a saved session yet.
    found(std::string("claimed ") + (claimed ? "yes " : "no ") + claim_session_of("/E1") + ", " +
          claim_session_of("/E2"));
    const std::string_view save = "SAVEWORK\n";
    ZEKDO1(save, static_cast<int32_t>(save.size()));
    found("saved " + claim_session_of("/E1") + ", " + claim_session_of("/E2") + " at " +
          std::to_string(latest_session()));
    // Held on through a later session: still the session it was claimed in.
    const std::string_view change = "/E1\nDESC 'held'\nSAVEWORK\n";
    ZEKDO1(change, static_cast<int32_t>(change.size()));
    found("again " + claim_session_of("/E1") + " at " + std::to_string(latest_session()));
    // A database number no open database has.
    std::array<int32_t, 2> elsewhere = named("/E1");
    elsewhere[0] = (elsewhere[0] & ~kDbnoBits) | 4000;
    found("elsewhere " + std::to_string(CLMSES(elsewhere)));
    return 0;
}

TEST_F(ControlledClaims, AnElementTellsTheSessionItWasClaimedIn) {
    // A named element of a controlled database is claimed once the document
    // tool has reserved it.
    const std::filesystem::path tool = reserving_link_program(dir, dir.file("edms_calls.txt"));
    ::setenv("EDMSPATH", tool.c_str(), 1);
    const std::string out = [&] {
        const WorkingFolder here(dir.path());
        return session_output(claim_sessions);
    }();
    ::unsetenv("EDMSPATH");
    // The commands echo the current element between the lines.
    for (const char* line : {"FOUND claimed yes /E1 0, /E2 0\n", "FOUND saved /E1 3, /E2 0 at 3\n",
                             "FOUND again /E1 3 at 4\n", "FOUND elsewhere 0\n"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    }
}

}  // namespace
}  // namespace krv::testing
