// Database lookups of a multi-location project: the multi-location database
// answers first, the system database when it has nothing of the name.
#include <gtest/gtest.h>

#include "database/kernel/interface/error_state.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/plzdblib/multi_location.h"
#include "runtime/messages/mr_message.h"
#include "tests/database/project/plzdblib/plzdblib_resets.h"
#include "tests/database/project/sysdblib/fixture/admin_databases.h"

namespace krv::testing {
namespace {

// Runs CHPDBX and CHDB where a system database and a multi-location database both exist. SetUp
// gives them different contents: MODEL is a database known to the system database only, while
// SHADOW is a database there and a team in the multi-location one. The test sets the assembled
// name in the shared administration state, then compares the element found and the message left
// behind.
class MultiLocationLookups : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        // A failed ASSERT inside a called function leaves only that function, so SetUp must stop
        // itself before it builds on a half-made project.
        if (HasFatalFailure()) return;
        make_multi_location();
        if (HasFatalFailure()) return;
        model = make_db("/*TEAM/MODEL", 1);
        shadowed = make_db("/*TEAM/SHADOW", 2);
        make(multi_teams, "TEAM", "/*TEAM/SHADOW");
        db_clear_error();
        reset_multi_location();
        mr_routine_message()->Reset(0, 0);
    }
    void TearDown() override {
        reset_multi_location();
        AdminDatabases::TearDown();
    }
    ElementWords model{}, shadowed{};
};

TEST_F(MultiLocationLookups, TheMultiLocationDatabaseAnswersFirst) {
    ASSERT_TRUE(ISPLZN());
    AdministrationRecord& state = administration_state();
    ElementWords found{};

    set_assembled_name(state, "*TEAM/MODEL");
    EXPECT_TRUE(CHPDBX(true, found)) << "nothing of the name there: the system database";
    EXPECT_EQ(found, model);
    EXPECT_TRUE(CHDB(found));
    EXPECT_EQ(found, model);

    set_assembled_name(state, "*TEAM/SHADOW");
    EXPECT_TRUE(CHPDBX(false, found));
    EXPECT_EQ(found, shadowed);
    // The name found first decides: a team is no database, so the lookup fails and clears the
    // element instead of falling back to the system database.
    EXPECT_FALSE(CHPDBX(true, found)) << "the multi-location database names a team";
    EXPECT_EQ(found, ElementWords{});
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 4);
    EXPECT_EQ(mr_routine_message()->Name(1), "*TEAM/SHADOW");
}

}  // namespace
}  // namespace krv::testing
