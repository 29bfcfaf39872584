// Going to the session's places, what the session answers of itself, and the
// user's right on a database.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"

namespace krv::testing {
namespace {

using Navigation = AdminDatabases;

TEST_F(Navigation, WorldsOfASingleLocationProject) {
    GOSTAT();
    EXPECT_EQ(current_element(), status);
    int32_t attribute = 0;
    GOGSTA(attribute);
    EXPECT_EQ(current_element(), status);
    EXPECT_EQ(attribute, pack_name("MAXU"));
    GOTMWL();
    EXPECT_EQ(current_element(), teams);
    GOSTWL();
    EXPECT_EQ(current_element(), stamps);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Navigation, AMultiLocationProjectUsesItsOwnWorlds) {
    make_multi_location();
    GOTMWL();
    EXPECT_EQ(current_element(), multi_teams) << "even though /*T exists";
    GOSTWL();
    EXPECT_EQ(current_element(), multi_stamps);
    int32_t attribute = 0;
    GOGSTA(attribute);
    EXPECT_EQ(current_element(), multi_status);
    EXPECT_EQ(attribute, pack_name("GULIM"));
    GOSTAT();
    EXPECT_EQ(current_element(), status);
}

TEST_F(Navigation, TheSessionsUserModuleAndNumbers) {
    EXPECT_FALSE(UQSETU());
    std::array<char, 50> name{};
    int32_t length = -1;
    UQUSER(name, length);
    EXPECT_EQ(length, 0);
    GOUSER();
    EXPECT_NE(db_last_error(), 0) << "no user to go to";
    db_clear_error();

    const ElementWords user = make_user("/SYSTEM", 2, {team});
    const ElementWords module = make(make(status, "RFWL"), "RUNF", "/KORVAL*");
    session_values().user = user;
    session_values().module = module;
    session_values().slot = 3;
    session_values().module_number = 78;
    DGOTO(teams);
    UQUSER(name, length);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(length)), "/SYSTEM");
    EXPECT_EQ(current_element(), teams);
    EXPECT_TRUE(UQSETU());
    EXPECT_EQ(UQRNUM(), 3);
    EXPECT_EQ(UQRMOD(), 78);
    GOUSER();
    EXPECT_EQ(current_element(), user);
    GORUNF();
    EXPECT_EQ(current_element(), module);
}

TEST_F(Navigation, TheUsersRightOnADatabase) {
    const ElementWords ours = make_db("/*TEAM/MODEL", 1);
    const ElementWords other_team = make(teams, "TEAM", "/*OTHER");
    const ElementWords other_list = make(other_team, "TMDBLS");
    const ElementWords theirs = make(other_list, "DB", "/*OTHER/MODEL");
    const ElementWords foreign = make_db("/*TEAM/FOREIGN", 5);
    DGOTO(foreign);
    const std::array<int32_t, 3> project{'X', 'Y', 'Z'};
    DPUTIA(pack_name("PROJ"), project, 3);
    ASSERT_EQ(db_last_error(), 0);
    session_values().user = make_user("/WORKER", 0, {team});
    DGOTO(status);
    const struct {
        const char* name;
        ElementWords database;
        int32_t mode;
    } cases[] = {{"own team", ours, 2}, {"other team", theirs, 0}, {"foreign", foreign, 1}, {"unreachable", {}, 0}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        int32_t mode = -1;
        GETMOD(one.database, mode);
        EXPECT_EQ(mode, one.mode);
        EXPECT_EQ(current_element(), status);
    }
}

}  // namespace
}  // namespace krv::testing
