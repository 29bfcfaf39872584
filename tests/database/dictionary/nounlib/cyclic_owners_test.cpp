// Type lists over a schema whose owner lists run round in a circle.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/design_fixture.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kCyclic = name_code("CYCL");
constexpr int32_t kDbno = 11;

// Builds a whole database for each test: kernel, attribute file, schema, then a new database file
// that is opened for writing. Each step uses what the one before it made, so the first failure
// ends the setup.
class CyclicOwners : public ::testing::Test {
protected:
    void SetUp() override {
        testing::start_kernel(dir, "DESIGNER", junk_);
        // A fatal failure inside a called function returns only from that function, so it has to
        // be asked for here before going on.
        ASSERT_FALSE(HasFatalFailure());
        int32_t status = -1;
        ATTOPE("/" KRV_CYCLIC_ATTLIB, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(FHFIND(KRV_CYCLIC_SCHEMA_DIR "/cyclic.dat", "OLD,READ", "READONLY,DB,BL 512", schema_));
        ASSERT_TRUE(db_open_template_db(kCyclic, schema_)) << db_last_error();
        int32_t created = 0;
        ASSERT_TRUE(FHFIND(dir.file("cyclic.db"), "NEW,SHARED,MODIFY", "DB,BL 512", created));
        ASSERT_TRUE(db_create_master_db(kDbno, created, 1, kCyclic, 0, {}, 0)) << db_last_error();
        // The file is created under one token, closed and kept, then found again as an old file;
        // the second token is the one the database is opened with and TearDown hands back.
        FHLOSE(created, "KEEP");
        ASSERT_TRUE(FHFIND(dir.file("cyclic.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master_));
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{master_};
        ASSERT_TRUE(db_open_write_db(kDbno, 0, extracts, tokens, 1)) << db_last_error();
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
    }
    void TearDown() override { testing::stop_kernel(master_, schema_, junk_); }

    static std::vector<int32_t> gathered(int32_t list_code, const char* type, int32_t& status) {
        std::array<int32_t, 20> list{};
        // The count goes in as the room in the list and comes out as the number of types found.
        int32_t count = static_cast<int32_t>(list.size());
        const std::array<int32_t, 1> given{pack_name(type)};
        GTHLIS(list_code, given, 1, true, list, count, status);
        return {list.begin(), list.begin() + count};
    }

    testing::TempDir dir;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

TEST_F(CyclicOwners, TheTransitiveWalkEndsAndListsEachTypeOnce) {
    int32_t status = -1;
    // BETA stands in its own list because the circle leads back to it. It is listed once, and the
    // walk must not follow it a second time or it would not end.
    EXPECT_EQ(gathered(kDbOwnerAttribute, "BETA", status),
              (std::vector<int32_t>{pack_name("ALFA"), pack_name("WORL"), pack_name("BETA")}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gathered(kDbListMembers, "ALFA", status), (std::vector<int32_t>{pack_name("BETA"), pack_name("ALFA")}));
    EXPECT_EQ(status, 0);
    // BETA owns itself only by way of the circle, so the answer is yes for the transitive question
    // and no for the direct one.
    EXPECT_TRUE(MEMTES(pack_name("BETA"), pack_name("BETA"), true, status));
    EXPECT_FALSE(MEMTES(pack_name("BETA"), pack_name("BETA"), false, status));
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv
