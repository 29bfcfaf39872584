// The movability rule: every position and orientation attribute of the
// element must be modifiable and its database must let this user change it;
// an element without a position of its own moves with all its members. The
// attribute lists, modifiability and claims are the database's own; that an
// unclaimed element of a multiwrite database stays put is shown on a real
// multiwrite database (project_worlds_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/project/files/db_db.h"
#include "system/text/name_codes.h"
#include "wrapper_fixture.h"

namespace krv::testing {
namespace {

// The design database as the project would describe it: its number, access
// mode and claim mode.
class DescribedDatabase : public DB_DBOther {
public:
    DescribedDatabase(int32_t number, int32_t access, int32_t claims) {
        number_ = number;
        access_ = access;
        claimMode_ = claims;
        addToDBLookup();
    }
    std::string name() const override { return "Described DB"; }
    int32_t fino() const override { return number_; }
    std::string project() const override { return "ABC"; }
};

class Movability : public WrapperDatabase {
protected:
    void describe(int32_t access, int32_t claims) {
        database_.reset();
        database_ = std::make_unique<DescribedDatabase>(kDesignDbno, access, claims);
    }
    void TearDown() override {
        database_.reset();
        WrapperDatabase::TearDown();
    }

private:
    std::unique_ptr<DescribedDatabase> database_;
};

TEST_F(Movability, TheDatabaseAccessAndClaimModesDecide) {
    struct Case {
        int32_t access;
        int32_t claims;
        bool movable;
    };
    // Nothing of the fixture's database is claimed.
    const Case cases[] = {
        {0, 1, true},   // update
        {2, 1, true},   // overwrite
        {1, 2, true},   // multiwrite, implicit claims
        {1, 0, false},  // multiwrite, explicit claims, not claimed
        {1, 1, false},  // claims off
        {1, 7, false},
        {3, 2, false},  // controlled
    };
    for (const Case& c : cases) {
        describe(c.access, c.claims);
        EXPECT_EQ(wrap("/E1X")->getIsMovable(), c.movable) << "access " << c.access << ", claims " << c.claims;
    }
}

// A pipe holds no position: it moves with its branches, which hold their
// head and tail positions.
TEST_F(Movability, AnElementWithoutAPositionMovesWithAllItsMembersAndNotAlone) {
    describe(0, 2);
    EXPECT_TRUE(wrap("/E1X")->getIsMovable()) << "a box has a position";
    const DB_Element empty = make_member(element("/Z1"), NOUN_PIPE);
    ASSERT_TRUE(empty.isOK());
    EXPECT_FALSE(wrap(empty)->getIsMovable()) << "no position and no members";
    DB_Element branch = element("/B2");
    ASSERT_TRUE(branch->mrbPutAtt(*ATT_LOCK, true));
    EXPECT_FALSE(wrap("/B2")->getIsMovable()) << "locked";
    EXPECT_FALSE(wrap("/P1")->getIsMovable()) << "one branch is locked";
    EXPECT_TRUE(wrap("/B1")->getIsMovable());
    ASSERT_TRUE(branch->mrbPutAtt(*ATT_LOCK, false));
    EXPECT_TRUE(wrap("/P1")->getIsMovable()) << "every branch is movable";
}

TEST_F(Movability, NothingMovesInADatabaseTheProjectDoesNotKnow) {
    EXPECT_FALSE(wrap("/E1X")->getIsMovable());
    EXPECT_FALSE(MUVO_Element().getIsMovable());
}

}  // namespace
}  // namespace krv::testing
