#include "admin_project.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/sysdblib/session_values.h"
#include "mkproject_run.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {

void AdminProject::SetUp() {
    OutputTest::SetUp();
    collect(kRequestStream, screen);
}

void AdminProject::open_project(const std::map<std::string, std::string>& content) {
    namespace fs = std::filesystem;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    for (const fs::directory_entry& entry : fs::directory_iterator(KRV_SAMPLE_DATA_DIR)) {
        fs::copy_file(entry.path(), data / entry.path().filename());
    }
    for (const auto& [file, text] : content) {
        std::ofstream(data / file, std::ios::trunc) << text;
    }
    mkproject::testing::RunEnvironment environment;
    environment.muvowk = dir.path().string();
    const std::string project = dir.file("ABC");
    const mkproject::testing::MkprojectRun run = mkproject::testing::run_mkproject(data, project, environment);
    ASSERT_EQ(run.status, 0) << run.errors;

    ::setenv("ABC000", (project + "/abc000").c_str(), 1);
    ::setenv("ABCMAC", (project + "/abcmac").c_str(), 1);
    fs::create_directories(project + "/abcmac");
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
    FITINI();
    int32_t status = -1;
    MROPEN("/%MUVOEXE%/message.dat", status);
    ASSERT_EQ(status, 0);
    ATTOPE("/%MUVOEXE%/attlib.dat", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, 256'000, 10};
    DBCNFG(keys, values, 3);
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
    started_ = true;

    system_ = std::make_unique<DB_DBSystem>();
    comms_ = std::make_unique<DB_DBComms>();
    misc_ = std::make_unique<DB_DBMisc>();
    ASSERT_TRUE(system_->openRead(0)) << system_->returnError().Format();
    ASSERT_TRUE(comms_->openRead(0)) << comms_->returnError().Format();
}

DB_Element AdminProject::named(int32_t database, const std::string& name) {
    std::array<int32_t, 2> found{};
    DNTGTS(database, name_code("NAME"), name, static_cast<int32_t>(name.size()), found);
    if (db_last_error() != 0) {
        db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(found[0], found[1]));
}

std::array<int32_t, 2> AdminProject::words_of(const DB_Element& element) {
    return {element->asPointer()[0], element->asPointer()[1]};
}

std::string AdminProject::mode_of(int32_t number) {
    std::string mode;
    int32_t length = 0;
    OPNQDB(number, mode, length);
    return mode;
}

int32_t AdminProject::current_database() {
    int32_t number = 0;
    DGETNO(number);
    return number;
}

void AdminProject::close_project() {
    for (std::unique_ptr<DB_DB>* database : {&misc_, &comms_, &system_}) {
        if (*database) static_cast<void>((*database)->close());
        database->reset();
    }
    session_values() = SessionValues{};
    if (!started_) return;
    DB_DBSchemaMngr::instance().closeAllSchemas();
    db_clear_error();
    DBCEND();
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    ATADEL();
    ATNDEL();
    MRCLOS();
    started_ = false;
}

void AdminProject::TearDown() {
    close_project();
    project_id() = ProjectIdRecord{};
    for (const char* variable : {"ABC000", "ABCMAC", "MUVOEXE"}) ::unsetenv(variable);
    OutputTest::TearDown();
}

}  // namespace krv::testing
