/*
 * Builds a small project from text tables in a temporary directory for a login test, opens it,
 * begins a session and takes it down afterwards. The order in SetUp matters: the tables are
 * written, mkproject builds from them, the kernel starts, and only then are the databases opened.
 * The put helpers and set_password share one path, in which change opens a database for writing
 * and goes to an element, a kernel call writes to that current element, and save stores the work
 * and reopens the database for reading.
 */
#include "login_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/support/project_start.h"
#include "project_builder.h"
#include "system/files/project_id.h"
#include "system/text/passwords.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

// The file names at the line ends must match those that SetUp writes into the same directory.
constexpr const char* kDatabases =
    "project ABC\n"
    "8191 system 10 multiwrite abcsys.txt\n"
    "8190 comms   3 overwrite  abccom.txt\n"
    "8189 misc    5 overwrite  abcmis.txt\n";

// The login tests rest on these values: SECU 2 lets SYSTEM pass as a free user and SECU 1 does not
// let JOE, MAXU is the limit on users, and SMNO 78 is the number SetUp begins the session with. No
// password is given here.
constexpr const char* kSystemText =
    "WORL /*\n"
    "WORL /*S  MAXU 10\n"
    "    RFWL /MODULES\n"
    "        RUNF /KORVAL*  SMNO 78\n"
    "WORL /*U\n"
    "    USER /SYSTEM  SECU 2\n"
    "    USER /JOE  SECU 1\n"
    "WORL /*T\n"
    "    TEAM /*TEAM  PREFIX \"/*TEAM\"\n"
    "WORL /*M\n"
    "    MDB /DESIGN\n";

constexpr const char* kCommsText = "WORL /*\nWORL /*C  PRJLCK false\n";
constexpr const char* kMiscText = "WORL /*\n";

}  // namespace

void LoginProject::SetUp() {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directory(data);
    write_whole_file(data / "databases.txt", kDatabases);
    write_whole_file(data / "abcsys.txt", kSystemText);
    write_whole_file(data / "abccom.txt", kCommsText);
    write_whole_file(data / "abcmis.txt", kMiscText);
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::unsetenv("SYUNIQ");
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::setenv("MKPROJECT_PASSWORD", kPassword, 1);
    const std::string project = this->project();
    // The password for the build is in the environment only around this call. It is removed before
    // the result is asserted, so a failed build does not leave it behind.
    const mkproject::BuildResult built = mkproject::build_project(data.string(), project);
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);

    use_project(project, project + "/abcmac");
    ASSERT_EQ(kernel_.start(dir.path()), "");
    ASSERT_EQ(open_administration(system, comms, &misc), "");
    begin_session(78);
}

void LoginProject::change(int32_t dbno, const std::string& name) {
    DB_DB* database = DB_DB::findDB(dbno);
    ASSERT_TRUE(database != nullptr && database->openWrite()) << dbno;
    const DB_Element element = database->findElement(name);
    ASSERT_FALSE(element.isNull()) << name;
    std::array<int32_t, 2> words{};
    element->mrbRefno(words);
    // With access 1 the element is claimed before it is changed, and save gives the claim back
    // with release.
    if (database->access() == 1) DCLMEL(dbno, words, 1);
    // The kernel's put calls name no element and write to the current one, so nothing may move it
    // between change and the put.
    DGOTO(words);
    ASSERT_EQ(db_last_error(), 0) << name;
}

void LoginProject::save(int32_t dbno) {
    DB_DB* database = DB_DB::findDB(dbno);
    // An error left by the caller's put is reported here, before the state is cleared for
    // saveWork.
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_TRUE(database->saveWork("test change")) << database->returnError().Format();
    if (database->access() == 1) database->release();
    EXPECT_TRUE(database->openRead(0));
}

void LoginProject::set_password(const std::string& user, std::string_view password) {
    std::array<char, password_stored_length> stored{};
    // The stored form is made before the database is opened for writing, so a failure here leaves
    // the project untouched.
    ASSERT_TRUE(PWCODE(PasswordAction::store, password, stored));
    change(8191, user);
    int32_t written = 0;
    DPUTS(pack_name("PASS"), std::string_view(stored.data(), stored.size()), written);
    save(8191);
}

void LoginProject::put_integer(int32_t dbno, const std::string& name, std::string_view attribute, int32_t value) {
    change(dbno, name);
    DPUTI(pack_name(attribute), value);
    save(dbno);
}

void LoginProject::put_logical(int32_t dbno, const std::string& name, std::string_view attribute, bool value) {
    change(dbno, name);
    // The kernel takes a logical as -1 for true and 0 for false.
    DPUTL(pack_name(attribute), value ? -1 : 0);
    save(dbno);
}

std::string LoginProject::stored_password() const {
    std::string stored;
    const DB_Element user = system->findElement("/SYSTEM");
    EXPECT_TRUE(user->mrbGetAtt(pack_name("PASS"), stored));
    return stored;
}

void LoginProject::TearDown() {
    // The user goes first, while the databases are still open, because clear also gives the slot
    // back.
    DB_User::instance()->clear();
    DB_Communication::instance()->setSlot(0);
    reset_session_values();
    close_administration(system, comms, &misc);
    kernel_.stop();
    reset_project_id();
}

}  // namespace krv::testing
