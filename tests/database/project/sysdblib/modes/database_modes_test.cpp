// DBMODE, the one road for mode changes, and the write override built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "admin_project.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::pair<int32_t, int32_t> message() {
    int32_t module = 0;
    int32_t number = 0;
    MDBMSG(module, number);
    return {module, number};
}

std::array<int32_t, 2> current_element() {
    std::array<int32_t, 2> words{};
    EXPECT_TRUE(db_get_reference(name_code("REF"), words));
    return words;
}

// A new world of that name in the current database, which is open for
// writing.
void make_world(const std::string& name) {
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << db_last_error();
}

class DatabaseModes : public AdminProject {
protected:
    void SetUp() override {
        AdminProject::SetUp();
        open_project({});
    }
};

TEST_F(DatabaseModes, TheModeItHasAlreadyNeitherSavesNorSwitches) {
    ASSERT_TRUE(DBMODE(kMacroDatabase, "WRITE", "test"));
    EXPECT_EQ(current_database(), kMacroDatabase);
    make_world("/UNSAVED");
    DSWIT(kCommsDatabase);
    EXPECT_TRUE(DBMODE(kMacroDatabase, "WRITE      ", "again"));
    EXPECT_EQ(current_database(), kCommsDatabase);
    // Closed without a save (the kernel refuses to drop unsaved work quietly),
    // the change is lost: it was never saved.
    EXPECT_EQ(CLSDB(kMacroDatabase), 0);
    EXPECT_EQ(mode_of(kMacroDatabase), "CLOSED");
    ASSERT_TRUE(DBMODE(kMacroDatabase, "READ", "test"));
    EXPECT_TRUE(named(kMacroDatabase, "/UNSAVED").isNull());
}

TEST_F(DatabaseModes, LeavingWriteSavesFirst) {
    ASSERT_TRUE(DBMODE(kMacroDatabase, "WRITE", "test"));
    make_world("/SAVED");
    ASSERT_TRUE(DBMODE(kMacroDatabase, "READ", "test"));
    EXPECT_EQ(mode_of(kMacroDatabase), "READ");
    EXPECT_EQ(current_database(), kMacroDatabase);
    EXPECT_FALSE(named(kMacroDatabase, "/SAVED").isNull());
}

TEST_F(DatabaseModes, AFailedSaveLeavesTheDatabaseWritable) {
    ASSERT_TRUE(DBMODE(kMacroDatabase, "WRITE", "test"));
    make_world("/LOST");
    // The file goes away under the open database: the save cannot be written.
    int32_t status = 0;
    FICLU(misc_->fileToken(), status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(DBMODE(kMacroDatabase, "READ", "test"));
    EXPECT_EQ(mode_of(kMacroDatabase), "WRITE");
    EXPECT_EQ(message(), std::make_pair(43, 360));
    db_clear_error();
}

TEST_F(DatabaseModes, FileWriteAndClosedLeaveTheCurrentDatabase) {
    DSWIT(kSystemDatabase);
    for (const char* mode : {"FILEWRITE", "CLOSED", "READ"}) {
        SCOPED_TRACE(mode);
        DSWIT(kSystemDatabase);
        ASSERT_TRUE(DBMODE(kMacroDatabase, mode, "test"));
        EXPECT_EQ(mode_of(kMacroDatabase), mode);
        EXPECT_EQ(current_database(), std::string(mode) == "READ" ? kMacroDatabase : kSystemDatabase);
    }
}

TEST_F(DatabaseModes, ATraceLevelOfTwoNamesTheWantedMode) {
    MTRSFL(kDatabaseAccessFlag, 2);
    const bool changed = DBMODE(kMacroDatabase, "READ", "RDMAIL - check for messages");
    MTRSFL(kDatabaseAccessFlag, 0);
    EXPECT_TRUE(changed);
    EXPECT_NE(std::find(screen.lines.begin(), screen.lines.end(),
                        "Want Dbno 8189, Miscellaneous DB in READ mode for RDMAIL - check for messages"),
              screen.lines.end())
        << screen.lines.size() << " lines";
}

TEST_F(DatabaseModes, AWriteOverrideOpensTheCurrentDatabaseWhenItMayAndEndsInRead) {
    ASSERT_TRUE(DBMODE(kMacroDatabase, "READ", "test"));
    const DB_Element macros = named(kMacroDatabase, "/*X");
    ASSERT_FALSE(macros.isNull());
    ASSERT_TRUE(db_go_to_element(words_of(macros)));
    EXPECT_TRUE(SWOVWR()) << "no override where none may be";
    EXPECT_EQ(mode_of(kMacroDatabase), "READ");

    misc_->setMayBeOpenedInWrite(true);
    EXPECT_TRUE(SWOVWR());
    EXPECT_EQ(mode_of(kMacroDatabase), "WRITE");
    EXPECT_EQ(current_element(), words_of(macros));
    SWOVRD();
    EXPECT_EQ(mode_of(kMacroDatabase), "READ");
    EXPECT_EQ(current_element(), words_of(macros));
    SWOVRD();
    EXPECT_EQ(mode_of(kMacroDatabase), "READ") << "no override left to end";
}

}  // namespace
}  // namespace krv::testing
