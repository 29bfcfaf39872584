// The project that mkproject builds from the bundled sample, opened as the
// module opens it: database objects made from the files and from the DB
// element, the worlds, and the team that describes the model database.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "mkproject_run.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace mkproject::testing {
namespace {

using krv::testing::TempDir;

constexpr int32_t kName = krv::name_code("NAME");

class BuiltProject : public ::testing::Test {
protected:
    void SetUp() override {
        RunEnvironment environment;
        environment.muvowk = dir.path().string();
        const MkprojectRun run = run_mkproject(KRV_SAMPLE_DATA_DIR, project(), environment);
        ASSERT_EQ(run.status, 0) << run.errors;
        ::setenv("ABC000", (project() + "/abc000").c_str(), 1);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);

        krv::fh_configure();
        krv::FITINI();
        int32_t status = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(krv::FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << krv::FLSTXT();
        const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk_, 500};
        krv::DCONFG(keys, values, 2, {}, 0, {}, 0, "TESTER", 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(krv::db_last_error(), 0);
        ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
    }

    void TearDown() override {
        DB_DBSchemaMngr::instance().closeAllSchemas();
        krv::db_clear_error();
        krv::DFINIS();
        if (junk_ != 0) krv::FHLOSE(junk_, "DELETE");
        krv::MRCLOS();
    }

    std::string project() const { return dir.file("ABC"); }

    static std::unique_ptr<DB_DB> from_file(const std::string& name) {
        MR_Message error;
        std::unique_ptr<DB_DB> db(DB_DB::constructFromFileName(name, error));
        EXPECT_TRUE(db) << name << ": " << error.Format();
        return db;
    }

    TempDir dir;
    int32_t junk_ = 0;
};

TEST_F(BuiltProject, EachFileAnswersItsNumberTypeAndAccessAndOpensOnItsWorld) {
    struct Expected {
        const char* name;
        int32_t number;
        int32_t type;
        int32_t access;
        int32_t concurrency;
    };
    const Expected files[] = {{"/%ABC000%/abcsys", 8191, 10, 1, 3},
                              {"/%ABC000%/abccom", 8190, 3, 2, 3},
                              {"/%ABC000%/abcmis", 8189, 5, 2, 3},
                              {"/%ABC000%/abc001", 1, 1, 0, 2}};
    for (const Expected& file : files) {
        SCOPED_TRACE(file.name);
        std::unique_ptr<DB_DB> db = from_file(file.name);
        ASSERT_TRUE(db);
        EXPECT_EQ(db->number(), file.number);
        EXPECT_EQ(db->type(), file.type);
        EXPECT_EQ(db->access(), file.access);
        EXPECT_EQ(db->concurrency(), file.concurrency);
        EXPECT_EQ(db->extractNumber(), 1);
        MR_Message error;
        EXPECT_EQ(DB_DB::constructFromFileName(file.name, error), db.get()) << "the registered object again";

        ASSERT_TRUE(db->openRead(0)) << db->returnError().Format();
        const DB_Element world = db->getWorld();
        EXPECT_TRUE(world->isValid());
        EXPECT_EQ(world->dbno(), file.number);
        EXPECT_TRUE(db->close()) << db->returnError().Format();
    }
}

TEST_F(BuiltProject, TheSystemDatabaseDescribesTheModelDatabaseThroughItsTeam) {
    std::unique_ptr<DB_DB> system = from_file("/%ABC000%/abcsys");
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->openRead(0)) << system->returnError().Format();

    std::array<int32_t, 2> words{};
    krv::DNTGTS(8191, kName, "/*TEAM/MODEL", 12, words);
    ASSERT_EQ(krv::db_last_error(), 0);
    const DB_Element dbele(DB_Ref(words[0], words[1]));

    MR_Message error;
    std::unique_ptr<DB_DB> model(DB_DB::construct(dbele, error));
    ASSERT_TRUE(model) << error.Format();
    EXPECT_EQ(model->number(), 1);
    EXPECT_EQ(model->type(), 1);
    EXPECT_EQ(model->access(), 0);
    EXPECT_EQ(model->claimMode(), 1);
    EXPECT_EQ(model->concurrency(), 2);
    EXPECT_EQ(model->extractNumber(), 1);
    EXPECT_FALSE(model->isExtract());
    EXPECT_EQ(model->getFileName(), "/%ABC000%/abc001");
    EXPECT_EQ(model->printName(), "*TEAM/MODEL");
    EXPECT_EQ(DB_DB::construct(dbele, error), model.get());

    // Its owners: the team database list, the team with its name prefix, the
    // team world.
    krv::DGOTO(words);
    const auto owner_type = [] {
        std::array<int32_t, 2> owner{};
        krv::DGETF(krv::name_code("OWNER"), owner);
        krv::DGOTO(owner);
        int32_t type = 0;
        krv::DGETI(krv::name_code("TYPE"), type);
        return type;
    };
    EXPECT_EQ(owner_type(), krv::name_code("TMDBLS"));
    EXPECT_EQ(owner_type(), krv::name_code("TEAM"));
    std::array<char, 50> prefix{};
    int32_t characters = 0;
    krv::DGETS(krv::name_code("PREFIX"), prefix, characters);
    EXPECT_EQ(std::string(prefix.data(), static_cast<std::size_t>(characters)), "/*TEAM");
    EXPECT_EQ(owner_type(), krv::name_code("WORL"));
    std::array<char, 120> name{};
    krv::DGTNTS(kName, name, characters);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(characters)), "/*T");
    EXPECT_EQ(krv::db_last_error(), 0);

    EXPECT_TRUE(system->close());
}

}  // namespace
}  // namespace mkproject::testing
