/*
 * Builds two sample projects on disk, points the environment at them and starts a kernel and a
 * session, so that a test can open a project through the real session objects. Set-up saves each
 * variable before it changes it, and tear-down writes the saved values back last. The session
 * objects and the kernel belong to the process, so tear-down closes them in order, from the
 * project down to the kernel, before the next test starts.
 */
#include "abc_project.h"

#include <cctype>
#include <cstdlib>

#include "database/project/files/db_module_table.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_project.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "project_builder.h"
#include "system/files/project_id.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

// Marks a variable that was not set.
constexpr const char* kUnset = "\x01";

}  // namespace

// The value is copied at once, because a later setenv may invalidate the pointer getenv gives. An
// unset variable gets the marker, so that it can be told from one set to an empty text.
void AbcProject::keep_variable(const char* name) {
    const char* value = std::getenv(name);
    saved_.emplace_back(name, value == nullptr ? std::string(kUnset) : std::string(value));
}

void AbcProject::build(const std::string& data_folder, const std::string& name, const std::string& code) {
    ::setenv("MKPROJECT_PASSWORD", kPassword, 1);
    // The builder takes the password from the environment, so the variable exists only during this
    // call and is gone even when the build fails.
    const mkproject::BuildResult built = mkproject::build_project(data_folder, project(name));
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);
    // The builder left the variables on its partial folder.
    std::string lower = code;
    // The code names the variables in upper case and the folders in lower case: ABC sets ABC000 to
    // the folder abc000 and ABCMAC to abcmac. The cast is needed because tolower is undefined for
    // negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ::setenv((code + "000").c_str(), (project(name) + "/" + lower + "000").c_str(), 1);
    ::setenv((code + "MAC").c_str(), (project(name) + "/" + lower + "mac").c_str(), 1);
}

void AbcProject::SetUp() {
    // This list must name every variable that set-up changes, the two area variables of both codes
    // included; one left out would keep its value after the test.
    for (const char* name : {"MUVOEXE", "MUVOWK", "ABC000", "ABCMAC", "XYZ000", "XYZMAC", "SYUNIQ"}) {
        keep_variable(name);
    }
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::unsetenv("SYUNIQ");
    ASSERT_NO_FATAL_FAILURE(build(KRV_PROJECT_TEST_DATA_DIR "/XYZ", "XYZ", "XYZ"));
    ASSERT_NO_FATAL_FAILURE(build(abc_data_, "ABC", "ABC"));
    // Opening the project sets the code itself.
    reset_project_id();

    KernelSettings settings;
    settings.attribute_library = true;
    settings.incore_words = 2'560'000;
    // An empty text means that the kernel started; anything else is the reason it did not.
    ASSERT_EQ(kernel_.start(dir.path(), settings), "");
    reset_session_values();
    set_current_module(kModule);
    SYSINE();
}

// Runs even when set-up stopped at a failed assertion, so the steps must also cope with a project
// that was never opened.
void AbcProject::TearDown() {
    DB_Project* current = DB_Project::instance();
    current->closeSecondProject();
    // Closing is the second choice, used only when finish reports failure.
    if (!current->finish()) current->close(true);
    DB_Project::deleteInstance();
    DB_MDB::instance()->closeMDB();
    DB_User::instance()->clear();
    DB_Communication::instance()->setSlot(0);
    reset_session_values();
    // The kernel stops only after the project, the MDB and the user have let go of their
    // databases.
    kernel_.stop();
    reset_project_id();
    for (const auto& [name, value] : saved_) {
        if (value == kUnset) {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
}

}  // namespace krv::testing
