#include "admin_project.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database/dictionary/attribute_definitions.h"
#include "system/text/name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "support/temp_dir.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/support/project_start.h"
#include "mkproject_run.h"
#include "system/files/project_id.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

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
        if (file == "abcsys.txt") krv::testing::keep_sample_model_and_catalogue(data);
    }
    mkproject::testing::RunEnvironment environment;
    environment.muvowk = dir.path().string();
    const std::string project = dir.file("ABC");
    const mkproject::testing::MkprojectRun run = mkproject::testing::run_mkproject(data, project, environment);
    ASSERT_EQ(run.status, 0) << run.errors;

    fs::create_directories(project + "/abcmac");
    use_project(project, project + "/abcmac");
    KernelSettings settings;
    settings.reset_file_tokens = false;
    settings.attribute_library = true;
    ASSERT_EQ(kernel_.start(dir.path(), settings), "");
    ASSERT_EQ(open_administration(system_, comms_, &misc_), "");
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
    close_administration(system_, comms_, &misc_);
    reset_session_values();
    const bool started = kernel_.started();
    kernel_.stop();
    if (!started) return;
    ATADEL();
    ATNDEL();
}

void AdminProject::TearDown() {
    close_project();
    reset_project_id();
    for (const char* variable : {"ABC000", "ABCMAC", "MUVOEXE"}) ::unsetenv(variable);
    OutputTest::TearDown();
}

}  // namespace krv::testing
