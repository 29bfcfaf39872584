// Names and positions of top-level elements: at a world the members are the
// top-level elements of all the MDB's databases of its type. An MDB of two
// model databases (sites /S1, /S2 in database 1 and /S3 in database 3) with a
// catalogue database between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/element_names.h"
#include "database/changes/member_positions.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kWrite = 2;
const int32_t kSite = name_code("SITE");

std::array<int32_t, 2> here() {
    std::array<int32_t, 2> self{};
    EXPECT_TRUE(db_get_reference(name_code("REF"), self));
    return self;
}

class WorldPositions : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
        layout.databases = {{1, 1, "update", {"/S1", "/S2"}}, {2, 2, "multiwrite", {}}, {3, 1, "update", {"/S3"}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    }

    // The element of that name, made current.
    static std::array<int32_t, 2> go(const std::string& name) {
        std::array<int32_t, 2> reference{};
        MDENCO(name, reference);
        EXPECT_EQ(db_last_error(), 0) << name;
        db_clear_error();
        EXPECT_TRUE(db_go_to_element(reference)) << name;
        return reference;
    }

    static std::string name_of(const std::array<int32_t, 2>& reference, int32_t form) {
        std::array<int32_t, 120> text{};
        int32_t length = 0;
        int32_t status = 0;
        ELNAME(reference, 0, form, text, length, status);
        EXPECT_EQ(status, 0);
        return std::string(text.begin(), text.begin() + length);
    }
};

TEST_F(WorldPositions, TopLevelElementsCountAcrossTheDatabasesOfTheirType) {
    const std::array<int32_t, 2> s3 = go("/S3");
    EXPECT_EQ(ITYPOS(s3, kSite), 3);
    int32_t position = 0;
    ISQPOS(s3, position);
    EXPECT_EQ(position, 3);
    go("/S2");
    const std::array<int32_t, 2> world = go("/*");
    int32_t count = 0;
    ITYMEM(world, name_code("WORL"), kSite, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(here(), world);

    // An unnamed site after /S3 is the fourth, under the world's name.
    go("/S3");
    GCWORL();
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(db_set_end_of_list());
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, kSite)) << db_last_error();
    const std::array<int32_t, 2> unnamed = here();
    EXPECT_EQ(name_of(unnamed, 897000), "SITE 4 of WORL /*");
    int32_t depth = -1;
    ITTREE(depth);
    EXPECT_EQ(depth, 1);
    // The new site is not kept, so that the MDB closes.
    int32_t dbno = 0;
    ASSERT_TRUE(db_get_current_dbno(dbno));
    EXPECT_NE(QUITDB(dbno), 0);
}

TEST_F(WorldPositions, ListsOfTypesOfManyDatabaseTypesVisitEachDatabase) {
    const std::array<int32_t, 2> s1 = go("/S1");
    std::array<int32_t, 50> list{};
    int32_t count = static_cast<int32_t>(list.size());
    int32_t status = -1;
    const std::array<int32_t, 1> world{name_code("WORL")};
    GTHLIS(kDbListMembers, world, 1, false, list, count, status);
    EXPECT_EQ(status, 0);
    // The model schema's sites, from the database of the first type; every
    // type once.
    ASSERT_GT(count, 0);
    EXPECT_NE(std::find(list.begin(), list.begin() + count, kSite), list.begin() + count);
    std::vector<int32_t> sorted(list.begin(), list.begin() + count);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(here(), s1);
    EXPECT_EQ(db_last_error(), 0);
}

// Names in the system and multi-location databases read with a leading "/"
// whether or not they were stored with one.
class SlashDatabases : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.modes = {{1, "Default"}, {1, "Write"}, {11, "Write"}};
        layout.databases = {{1, 1, "update", {"/S1"}}, {2, 11, "update", {}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2}, {kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    }
};

TEST_F(SlashDatabases, ANameWithoutASlashGainsOne) {
    ASSERT_TRUE(go_to_world_of(2)) << db_last_error();
    ASSERT_TRUE(db_set_end_of_list());
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("TEAM"))) << db_last_error();
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "PLAIN", characters));
    const std::array<int32_t, 2> team = here();
    const auto name_in = [&](int32_t form) {
        std::array<int32_t, 40> text{};
        int32_t length = 0;
        int32_t named = -1;
        ELNAME(team, 0, form, text, length, named);
        EXPECT_EQ(named, 0) << form;
        return std::string(text.begin(), text.begin() + length);
    };
    EXPECT_EQ(name_in(639374), "/PLAIN");
    EXPECT_EQ(name_in(897000), "/PLAIN");
    EXPECT_EQ(name_in(194006549), "TEAM /PLAIN");
    EXPECT_EQ(name_in(816521), "PLAIN");
    int32_t dbno = 0;
    ASSERT_TRUE(db_get_current_dbno(dbno));
    EXPECT_NE(QUITDB(dbno), 0);
}

}  // namespace
}  // namespace krv::testing
