#include "login_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {
namespace {

constexpr const char* kDatabases =
    "project ABC\n"
    "8191 system 10 multiwrite abcsys.txt\n"
    "8190 comms   3 overwrite  abccom.txt\n";

constexpr const char* kSystem =
    "WORL /*\n"
    "WORL /*U\n"
    "    USER /SYSTEM  SECU 2\n"
    "    USER /JOE  SECU 1\n"
    "WORL /*T\n"
    "    TEAM /*TEAM  PREFIX \"/*TEAM\"\n"
    "WORL /*M\n"
    "    MDB /DESIGN\n";

constexpr const char* kComms = "WORL /*C\n";

}  // namespace

void LoginProject::SetUp() {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directory(data);
    write_whole_file(data / "databases.txt", kDatabases);
    write_whole_file(data / "abcsys.txt", kSystem);
    write_whole_file(data / "abccom.txt", kComms);
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::setenv("MKPROJECT_PASSWORD", kPassword, 1);
    const std::string project = dir.file("ABC");
    const mkproject::BuildResult built = mkproject::build_project(data.string(), project);
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);

    ::setenv("ABC000", (project + "/abc000").c_str(), 1);
    ::setenv("ABCMAC", (project + "/abcmac").c_str(), 1);
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
    fh_configure();
    FITINI();
    int32_t status = -1;
    MROPEN("/%MUVOEXE%/message.dat", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, 256'000, 10};
    DBCNFG(keys, values, 3);
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
    started_ = true;

    MR_Message error;
    system.reset(DB_DB::constructFromFileName("/%ABC000%/abcsys", error));
    ASSERT_TRUE(system) << error.Format();
    ASSERT_TRUE(system->openRead(0)) << system->returnError().Format();
}

std::string LoginProject::stored_password() const {
    std::string stored;
    const DB_Element user = system->findElement("/SYSTEM");
    EXPECT_TRUE(user->mrbGetAtt(pack_name("PASS"), stored));
    return stored;
}

void LoginProject::TearDown() {
    if (system) {
        system->close();
        system.reset();
    }
    if (!started_) return;
    DB_DBSchemaMngr::instance().closeAllSchemas();
    db_clear_error();
    DBCEND();
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    MRCLOS();
    project_id() = ProjectIdRecord{};
}

}  // namespace krv::testing
