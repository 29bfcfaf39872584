// The system content of the sample project ABC as the build makes it, opened
// as the project opens its system database.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/support/project_start.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "system/files/project_id.h"
#include "tests/database/project/plzdblib/plzdblib_resets.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

// Passed to DNTGTS as the name table to search and to DGTNTS as the attribute to read.
constexpr int32_t kName = name_code("NAME");

// Looks the name up in database 8191. A failed lookup is reported with the name but does not stop
// the test, so the caller then goes on with whatever DNTGTS left in the zeroed words.
ElementWords named(std::string_view name) {
    ElementWords element{};
    DNTGTS(8191, kName, name, static_cast<int32_t>(name.size()), element);
    EXPECT_EQ(db_last_error(), 0) << name;
    return element;
}

// Each test works on its own copy of the sample project, so nothing it does can reach the source
// folder or another test.
class SampleProject : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(KRV_SAMPLE_PROJECT, dir.file("ABC"), std::filesystem::copy_options::recursive);
        // Comes before the database is constructed, because the path below names the project by
        // %ABC000% and not by the copied folder.
        use_project(dir.file("ABC"));
        reset_multi_location();
        // start answers an empty string on success; any other text is the reason and shows up in
        // the failure message.
        ASSERT_EQ(kernel_.start(dir.path()), "");
        MR_Message error;
        // The raw pointer passes into system_, which owns it from here on. It is null when the
        // construction failed, and the next assertion then leaves SetUp before the pointer is
        // used.
        system_.reset(DB_DB::constructFromFileName("/%ABC000%/abcsys", error));
        ASSERT_TRUE(system_) << error.Format();
        ASSERT_TRUE(system_->openRead(0)) << system_->returnError().Format();
    }

    // GoogleTest also runs this after a fatal failure in SetUp, so system_ may still be null here.
    void TearDown() override {
        reset_session_values();
        reset_multi_location();
        if (system_) system_->close();
        // Deletes the database object while the kernel still runs. Left to the destructors it
        // would go after the kernel, since members are destroyed in reverse order of declaration.
        system_.reset();
        kernel_.stop();
        reset_project_id();
    }

    // Declared first and so destroyed last: the folder outlives the database object and the kernel
    // that work in it.
    TempDir dir;
    std::unique_ptr<DB_DB> system_;
    ProjectKernel kernel_;
};

TEST_F(SampleProject, TheUserSystemWorksInTheTeamOfTheModelDatabase) {
    EXPECT_FALSE(ISPLZN());
    const ElementWords user = named("/SYSTEM");
    const ElementWords team = named("/*TEAM");
    const ElementWords model = named("/*TEAM/MODEL");
    const ElementWords design = named("/DESIGN");
    // No login happens in this fixture, so the session's user is set by hand.
    session_values().user = user;

    // An element takes two words, so this holds ten elements. count is in elements, not words: a
    // count of 1 means words[0] and words[1] are filled.
    std::vector<int32_t> words(2 * 10);
    int32_t count = 0;
    int32_t error = -1;
    TEAMLS(user, pack_name("USER"), words, count, error);
    ASSERT_EQ(count, 1);
    EXPECT_EQ((ElementWords{words[0], words[1]}), team);
    MDBLS(model, pack_name("DB"), words, count, error);
    ASSERT_EQ(count, 1);
    EXPECT_EQ((ElementWords{words[0], words[1]}), design);
    MDBCLS(model, pack_name("DB"), words, count, error);
    EXPECT_EQ(count, 1) << "the model database is DESIGN's current one";
    int32_t mode = 0;
    GETMOD(model, mode);
    EXPECT_EQ(mode, 2);
}

TEST_F(SampleProject, TheStatusWorldHoldsTheUserLimitAndTheKorvalModule) {
    int32_t attribute = 0;
    // GOGSTA hands back the attribute to read, and DGETI reads it from the current element, so no
    // call that moves the current element may come between them.
    GOGSTA(attribute);
    int32_t limit = 0;
    DGETI(attribute, limit);
    EXPECT_EQ(limit, 10);
    DFINDI(kDbDirectionFromStart, kDbSettingSoftType, pack_name("RFWL"), pack_name("RFWL"));
    // Searches from the element the search before it made current, so the two cannot be swapped.
    // 78 is the module number that SlotProject also begins its session with.
    DFINDI(kDbDirectionFromStart, pack_name("SMNO"), 78, 78);
    std::array<char, 120> name{};
    int32_t characters = 0;
    DGTNTS(kName, name, characters);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(characters)), "/KORVAL*");
    EXPECT_EQ(db_last_error(), 0);
    GOSTWL();
    EXPECT_EQ(db_last_error(), 0) << "the stamp world is there";
}

}  // namespace
}  // namespace krv::testing
