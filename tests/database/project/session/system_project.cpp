#include "system_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "database/dictionary/attlib.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {

void SystemProject::build(std::string_view system_text) {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::copy(KRV_SAMPLE_DATA_DIR, data);
    write_whole_file(data / "abcsys.txt", system_text);
    const std::string project = dir.file("ABC");
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::setenv("MKPROJECT_PASSWORD", "not-the-point-here", 1);
    const mkproject::BuildResult built = mkproject::build_project(data.string(), project);
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);

    if (const char* area = std::getenv("ABC000"); area != nullptr) saved_area_ = area;
    area_saved_ = true;
    ::setenv("ABC000", (project + "/abc000").c_str(), 1);
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
    fh_configure();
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
    if (started_) {
        DB_DBSchemaMngr::instance().closeAllSchemas();
        db_clear_error();
        DBCEND();
        ATCLOS();
        MRCLOS();
    }
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    if (area_saved_) {
        if (saved_area_) {
            ::setenv("ABC000", saved_area_->c_str(), 1);
        } else {
            ::unsetenv("ABC000");
        }
    }
    project_id() = ProjectIdRecord{};
}

}  // namespace krv::testing
