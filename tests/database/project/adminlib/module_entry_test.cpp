// Whether a module may be entered: one whose access entries hold -1 needs a
// chosen MDB.
#include <gtest/gtest.h>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/session/mdb_fixture/mdb_project.h"

namespace krv::testing {
namespace {

// Builds projects with different access entries and asks SMOMDB for the entry status of a module,
// before and after set_slot chooses an MDB.
class ModuleEntry : public MdbProject {
protected:
    int32_t entry(int32_t module) {
        // Starts at -1, so an expected 0 must have been written by SMOMDB.
        int32_t status = -1;
        SMOMDB(module, status);
        return status;
    }
};

TEST_F(ModuleEntry, AModuleThatNeedsAnMdbWaitsForOne) {
    ProjectLayout layout;
    layout.access = {{1, 3}, {2, -1}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entry(78), kModuleNeedsMdb);
    // An unknown module is reported as such even while no MDB is chosen.
    EXPECT_EQ(entry(55), kNoSuchModule);
    set_slot({1}, {1});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entry(78), 0);
}

TEST_F(ModuleEntry, AModuleWithoutANeedIsEnteredWithoutAnMdb) {
    ProjectLayout layout;
    layout.access = {{1, 3}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entry(78), 0);
}

}  // namespace
}  // namespace krv::testing
