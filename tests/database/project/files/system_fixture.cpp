/*
 * Builds a system database for each test and offers ways to fill it. SetUp sets the area and
 * project code, starts the kernel, opens the message, attribute and schema files, then creates
 * abcsys, opens it for writing and puts a world, a team and the team's database list into it.
 * make_db adds elements to that list, and make_database_file writes separate database files into
 * the same area. TearDown stops the kernel and puts the environment back, working from the file
 * tokens and the saved variables that SetUp left.
 */
#include "system_fixture.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t kSystemType = name_code("SYST");
constexpr int32_t kRef = name_code("REF");

std::string kernel_failure() { return "kernel error " + std::to_string(db_last_error()); }

// The current element, as a handle.
DB_Element current_element() {
    std::array<int32_t, 2> words{};
    // A null handle stands for a failed lookup. The error stays pending, for the caller to report.
    if (!db_get_reference(kRef, words)) return DB_Element();
    return DB_Element(DB_Ref(words[0], words[1]));
}

void put_integer(std::string_view attribute, int32_t value) {
    // The ASSERT leaves this helper only, so make_db goes on with the next field and the failure
    // is merely recorded on the test.
    ASSERT_TRUE(db_put_integer(pack_name(attribute), value)) << attribute << " " << kernel_failure();
}

}  // namespace

void SystemDatabase::SetUp() {
    OutputTest::SetUp();
    collect(kDebugStream, debug);
    // set_area makes the folder as well as the variable, so abc000 exists before abcsys is created
    // in it.
    set_area("ABC000", "abc000");
    const std::array<int32_t, 3> abc{'A', 'B', 'C'};
    USPROJ(abc);

    FITINI();  // the file kinds, as the start-up sets them
    start_kernel(dir, "SYSTEM", junk_);
    // A fatal failure inside start_kernel returns from that function alone. Without this check the
    // steps below would run on a kernel that had not started.
    if (HasFatalFailure()) return;
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0) << "message file " << KRV_MESSAGE_FILE;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0) << "attribute data file " << KRV_ATTLIB_FILE;

    ASSERT_TRUE(FHFIND(std::string(KRV_SCHEMA_DIR) + "/umbvir.dat", "OLD,READ", "READONLY,DB,BL 512", schema_))
        << FLSTXT();
    ASSERT_TRUE(db_open_template_db(kSystemType, schema_)) << kernel_failure();
    const std::string file = dir.file("abc000/abcsys");
    int32_t created = 0;
    ASSERT_TRUE(FHFIND(file, "NEW,SHARED,MODIFY", "DB,BL 512", created)) << FLSTXT();
    ASSERT_TRUE(db_create_master_db(kSystemDbno, created, 1, kSystemType, 0, {}, 0)) << kernel_failure();
    // The creating token ends here. The file is opened again under master_, which stays open until
    // TearDown.
    FHLOSE(created, "KEEP");
    ASSERT_TRUE(FHFIND(file, "OLD,SHARED,MODIFY", "DB,BL 512", master_)) << FLSTXT();
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master_};
    ASSERT_TRUE(db_open_write_db(kSystemDbno, 0, extracts, tokens, 1)) << kernel_failure();

    int32_t characters = 0;
    // Each create makes the new element current, so the three nest as WORL, TEAM and TMDBLS, and
    // each handle has to be taken before the next create moves on.
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << kernel_failure();
    world_ = current_element();
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("TEAM"))) << kernel_failure();
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "/*TEAM", characters)) << kernel_failure();
    team_ = current_element();
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("TMDBLS"))) << kernel_failure();
    list_ = current_element();
}

DB_Element SystemDatabase::make_db(const DbFields& described) {
    const DbFields::Values& fields = described.values;
    // The error number goes into the text before it is cleared, so the failure names it and later
    // calls start without it. The null handle lets each step below give up in one statement.
    const auto fail = [](const std::string& what) {
        ADD_FAILURE() << what << " " << kernel_failure();
        db_clear_error();
        return DB_Element();
    };
    // A test may have moved elsewhere, so the list is made current first. The puts that follow
    // then act on the DB element just created.
    if (!db_go_to_element(std::span<const int32_t, 2>(list_->asPointer(), 2))) return fail("team database list");
    if (!db_create_element(kDbDirectionFromEnd, name_code("DB"))) return fail("DB element");
    int32_t characters = 0;
    if (!db_put_name_table(name_code("NAME"), described.name, characters)) return fail(described.name);
    put_integer("DBNO", fields.dbno);
    put_integer("FINO", fields.fino);
    put_integer("AREA", fields.area);
    put_integer("EXTNO", fields.extno);
    put_integer("ISTYP", fields.istyp);
    put_integer("CRCY", fields.crcy);
    put_integer("CLAI", fields.clai);
    put_integer("DBACC", fields.access);
    if (!fields.extown.isNull()) {
        const std::array<int32_t, 2> words{fields.extown->asPointer()[0], fields.extown->asPointer()[1]};
        if (!db_put_reference(name_code("EXTOWN"), words)) return fail("EXTOWN");
    }
    if (!fields.proj.empty() &&
        !db_put_int_array(name_code("PROJ"), fields.proj, static_cast<int32_t>(fields.proj.size()))) {
        return fail("PROJ");
    }
    // An optional that holds false is still written, as 0. Only an unset one is passed over.
    if (fields.primary && !db_put_logical(name_code("ISPRIM"), *fields.primary ? 1 : 0)) return fail("ISPRIM");
    if (fields.controlled && !db_put_logical(name_code("LCTROL"), *fields.controlled ? 1 : 0)) return fail("LCTROL");
    return current_element();
}

std::string SystemDatabase::make_database_file(const std::string& name, int32_t number, int32_t access,
                                               int32_t sessions) {
    const std::string path = dir.file("abc000/" + name);
    int32_t token = 0;
    // An ASSERT needs a void function, so this one, which returns the path, uses EXPECT and runs
    // on after a failure.
    EXPECT_TRUE(FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", token)) << FLSTXT();
    EXPECT_TRUE(db_create_master_db(number, token, 1, kSystemType, access, {}, 0)) << kernel_failure();
    FHLOSE(token, "KEEP");
    // Opened, saved and closed once, so that the whole file is on disc.
    EXPECT_TRUE(FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", token)) << FLSTXT();
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{token};
    EXPECT_TRUE(db_open_write_db(number, access, extracts, tokens, 1)) << kernel_failure();
    EXPECT_TRUE(db_save_work(number, "made", 0)) << kernel_failure();
    // The save above counts as the first, so sessions = 3 runs this twice and a value of 1 or less
    // not at all. Each round creates a WORL, so each further save has a change to write.
    for (int32_t more = 1; more < sessions; ++more) {
        EXPECT_TRUE(db_switch_db(number)) << kernel_failure();
        EXPECT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << kernel_failure();
        EXPECT_TRUE(db_save_work(number, "more", 0)) << kernel_failure();
    }
    EXPECT_TRUE(db_close_db(number)) << kernel_failure();
    FHLOSE(token, "KEEP");
    db_clear_error();
    return path;
}

std::string SystemDatabase::set_area(const std::string& variable, const std::string& folder) {
    const std::filesystem::path path = dir.path() / folder;
    std::filesystem::create_directories(path);
    const char* previous = std::getenv(variable.c_str());
    // The old value is copied before setenv, since the pointer from getenv may not outlast the
    // change. nullopt marks a variable that was unset, which differs from one set to an empty
    // value.
    saved_variables_.emplace_back(variable, previous == nullptr ? std::nullopt : std::optional<std::string>(previous));
    ::setenv(variable.c_str(), path.c_str(), 1);
    return path.string();
}

void SystemDatabase::TearDown() {
    // The handles are let go before the kernel that their elements belong to is stopped.
    world_ = team_ = list_ = DB_Element();
    stop_kernel(master_, schema_, junk_);
    reset_project_id();
    // Undone backwards: a variable changed from A to B and then to C has A and B saved, and only
    // the reverse order ends with A.
    for (auto it = saved_variables_.rbegin(); it != saved_variables_.rend(); ++it) {
        if (it->second) {
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        } else {
            ::unsetenv(it->first.c_str());
        }
    }
    OutputTest::TearDown();
}

}  // namespace krv::testing
