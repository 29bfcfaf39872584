// The wrappers in an open MDB: the world of the first database of a type,
// and the movability of an element by the access mode its database was
// opened with. Project ABC with two model databases and a catalogue
// database: database 1 (update) with the site /S1, database 2 (catalogue,
// update) and database 3 (multiwrite) with the site /S3.
#include <gtest/gtest.h>

#include <memory>

#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/project/session/db_mdb.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbswilib/dbswilib_resets.h"
#include "tests/database/project/session/mdb_fixture/mdb_project.h"
#include "wrapper_fixture.h"

namespace krv::testing {
namespace {

class ProjectWorlds : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
        layout.databases = {{1, 1, "update", {"/S1"}}, {2, 2, "update", {}}, {3, 1, "multiwrite", {"/S3"}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
        computed_values() = ComputedValues{};
        register_wrapper_families();
        MUVO_Element::setFactory(&factory_);
    }
    void TearDown() override {
        MUVO_Element::setFactory(nullptr);
        reset_pseudo_routine_table();
        computed_values() = ComputedValues{};
        MdbProject::TearDown();
    }

    static DB_Element site(const char* name) { return DB_MDB::instance()->findElement(name); }

private:
    MUVO_Auto_ElementFactory factory_;
};

TEST_F(ProjectWorlds, TheWorldOfTheFirstDatabaseOfAType) {
    MUVO_Element any;
    struct Case {
        int32_t type;
        int32_t database;  // 0: none
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{13, 0}}) {
        const std::unique_ptr<MUVO_Element> world(any.getWorld(c.type));
        if (c.database == 0) {
            EXPECT_EQ(world, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(world, nullptr) << c.type;
        EXPECT_TRUE(*world == DB_DB::findDB(c.database)->getWorld()) << c.type;
        EXPECT_EQ(world->getType(), "WORL");
    }
}

TEST_F(ProjectWorlds, AnElementOfAnUpdateDatabaseMovesWhenItsPositionMayChange) {
    const DB_Element first = site("/S1");
    const DB_Element third = site("/S3");
    ASSERT_TRUE(first.isOK());
    ASSERT_TRUE(third.isOK());
    EXPECT_TRUE(MUVO_Element(first).getIsMovable());
    const DB_DB* multiwrite = DB_DB::findDB(3);
    ASSERT_NE(multiwrite, nullptr);
    ASSERT_EQ(multiwrite->access(), DB_DB::kMultiwriteAccess);
    // Unclaimed, it moves only where claims are implicit.
    EXPECT_EQ(MUVO_Element(third).getIsMovable(), multiwrite->claimMode() == 2) << multiwrite->claimMode();
}

}  // namespace
}  // namespace krv::testing
