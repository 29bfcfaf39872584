#include "system_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"
#include "database/project/support/project_start.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {

void SystemProject::build(std::string_view system_text) {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::copy(KRV_SAMPLE_DATA_DIR, data);
    write_whole_file(data / "abcsys.txt", system_text);
    keep_sample_model_and_catalogue(data);
    const std::string project = dir.file("ABC");
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::setenv("MKPROJECT_PASSWORD", "not-the-point-here", 1);
    const mkproject::BuildResult built = mkproject::build_project(data.string(), project);
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);

    if (const char* area = std::getenv("ABC000"); area != nullptr) saved_area_ = area;
    area_saved_ = true;
    use_project(project);
    KernelSettings settings;
    settings.attribute_library = true;
    ASSERT_EQ(kernel_.start(dir.path(), settings), "");

    MR_Message error;
    system_.reset(DB_DB::constructFromFileName("/%ABC000%/abcsys", error));
    ASSERT_TRUE(system_) << error.Format();
    ASSERT_TRUE(system_->openRead(0)) << system_->returnError().Format();
}

DB_Element SystemProject::element(const std::string& name) {
    std::array<int32_t, 2> words{};
    DNTGTS(8191, name_code("NAME"), name, static_cast<int32_t>(name.size()), words);
    EXPECT_EQ(db_last_error(), 0) << name;
    db_clear_error();
    return DB_Element(DB_Ref(words[0], words[1]));
}

void SystemProject::TearDown() {
    if (system_) {
        system_->close();
        system_.reset();
    }
    DB_ExtractIndex::reset();
    DB_System::deleteInstance();
    kernel_.stop();
    if (area_saved_) {
        if (saved_area_) {
            ::setenv("ABC000", saved_area_->c_str(), 1);
        } else {
            ::unsetenv("ABC000");
        }
    }
    reset_project_id();
}

}  // namespace krv::testing
