// The claim lists of a multiwrite database read from its claim table: the
// session's own claims, the claims of holders other than a given one with
// their holder words, and the routine layer's lists of one database or of
// the whole MDB; the claim-table walk itself from the start and from an
// element.
#include <gtest/gtest.h>

#include <vector>

#include "database/kernel/interface/control_calls.h"
#include "database/objects/db_utils.h"
#include "database/project/bridges/claim_list_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_table_iterators.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

class ClaimListsTest : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "multiwrite", {"/S1", "/S2", "/S3"}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1}, {kWrite});
        ASSERT_FALSE(HasFatalFailure());
        // The kernel records claims under the session's slot.
        DSTUSR("claims", DB_Communication::instance()->slot());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
        model = DB_DB::findDB(1);
        ASSERT_NE(model, nullptr);
        s1 = model->findElement("/S1");
        s3 = model->findElement("/S3");
        ASSERT_TRUE(model->claim({s1, s3}, false)) << model->returnError().Format();
    }

    // The elements of a routine-layer list, which is deleted.
    static std::vector<DB_Element> taken(int32_t list, int32_t count) {
        std::vector<DB_Element> elements;
        if (list == 0) return elements;
        DB_Utils::kestroToVector(list, count, elements);
        HDLTEL(list);
        return elements;
    }

    const DB_DB* model = nullptr;
    DB_Element s1;
    DB_Element s3;
};

TEST_F(ClaimListsTest, TheSessionsOwnClaimsAndThoseOfOtherHolders) {
    const int32_t own = DB_Communication::instance()->slot();
    std::vector<DB_Element> elements;
    model->myClaims(elements);
    EXPECT_EQ(elements, (std::vector<DB_Element>{s1, s3}));
    // The shared claim table of the newest session, read again from the file.
    model->claimsLatest();
    model->userClaims(own, elements);
    EXPECT_EQ(elements, (std::vector<DB_Element>{s1, s3}));
    model->userClaims(own + 1, elements);
    EXPECT_TRUE(elements.empty());

    // Seen from another holder the session's claims are others' claims.
    std::vector<int32_t> holders;
    elements.clear();
    model->claimsFrom(elements, holders);
    EXPECT_TRUE(elements.empty());
    model->claimsFrom(elements, holders, own + 1);
    EXPECT_EQ(elements, (std::vector<DB_Element>{s1, s3}));
    EXPECT_EQ(holders, (std::vector<int32_t>{own, own}));
    elements.clear();
    holders.clear();
    model->claimsOther(elements, holders, own + 1);
    EXPECT_EQ(elements.size(), 2U);

    // A master file holds no extract claims and no claim sessions.
    model->claimsTo(elements);
    EXPECT_TRUE(elements.empty());
    EXPECT_EQ(model->getClaimedSession(s1), 0);
}

TEST_F(ClaimListsTest, TheRoutineLayersListsOfOneDatabaseAndOfTheMdb) {
    for (const int32_t database : {1, 0}) {
        int32_t list = 0;
        int32_t count = -1;
        MYCLMS(database, list, count);
        EXPECT_EQ(taken(list, count), (std::vector<DB_Element>{s1, s3})) << database;
        list = 0;
        OTHCLM(database, false, list, count);
        EXPECT_EQ(count, 0) << database;
        EXPECT_EQ(list, 0);
        FRMCLM(database, true, list, count);
        EXPECT_EQ(count, 0);
        TOCLMS(database, list, count);
        EXPECT_EQ(count, 0);
        FRECLM(database, list, count);
        EXPECT_EQ(count, 0);
    }
    // A number no database has gives nothing.
    int32_t list = 0;
    int32_t count = -1;
    MYCLMS(77, list, count);
    EXPECT_EQ(count, 0);
}

TEST_F(ClaimListsTest, TheClaimTableWalksFromTheStartOrFromAnElement) {
    std::vector<DB_Element> walked;
    for (DB_ClaimTableIterator entry(model); !entry.isDone(); entry.next()) walked.push_back(entry.dbele());
    EXPECT_EQ(walked, (std::vector<DB_Element>{s1, s3}));
    EXPECT_EQ(DB_ClaimTableIterator::returnError().MessageNumber(), 0);
    // From an element the table does not hold: the next entry after it.
    const DB_ClaimTableIterator from(model, model->findElement("/S2"));
    ASSERT_FALSE(from.isDone());
    EXPECT_EQ(from.dbele(), s3);
    // Stopped early: the search is closed once, by the destructor.
    { const DB_ClaimTableIterator early(model); }

    std::vector<DB_Element> indexed;
    for (DB_IndexTableIterator entry(model); !entry.isDone(); entry.next()) indexed.push_back(entry.dbele());
    EXPECT_GE(indexed.size(), 4U);  // the world and the three sites
    EXPECT_NE(std::find(indexed.begin(), indexed.end(), s3), indexed.end());
}

}  // namespace
}  // namespace krv::testing
