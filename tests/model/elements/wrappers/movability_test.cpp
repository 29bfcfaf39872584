// The movability rule: every position and orientation attribute of the
// element must be modifiable and its database must let this user change it;
// an element without a position of its own moves with all its members.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    void SetUp() override {
        WrapperDatabase::SetUp();
        computed_values().attribute_lists[words("/E1X")] = {name_code("NAME"), name_code("POS"), name_code("ORI")};
        computed_values().attribute_lists[words("/E1")] = {name_code("NAME")};
        computed_values().attribute_lists[words("/E2")] = {name_code("NAME")};
        computed_values().modifiable[words("/E1X")] = true;
    }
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
        bool claimed;
        bool movable;
    };
    const Case cases[] = {
        {0, 1, false, true},   // update
        {2, 1, false, true},   // overwrite
        {1, 2, false, true},   // multiwrite, implicit claims
        {1, 0, true, true},    // multiwrite, explicit claims, claimed here
        {1, 0, false, false},  // not claimed
        {1, 1, true, false},   // claims off
        {1, 7, true, false},
        {3, 2, true, false},   // controlled
    };
    for (const Case& c : cases) {
        describe(c.access, c.claims);
        computed_values().claimed[words("/E1X")] = c.claimed;
        EXPECT_EQ(wrap("/E1X")->getIsMovable(), c.movable) << "access " << c.access << ", claims " << c.claims;
    }
}

TEST_F(Movability, AnElementWithoutAPositionMovesWithAllItsMembersAndNotAlone) {
    describe(0, 2);
    EXPECT_TRUE(wrap("/E1")->getIsMovable()) << "its one member is movable";
    EXPECT_FALSE(wrap("/E2")->getIsMovable()) << "no position and no members";
    computed_values().modifiable[words("/E1X")] = false;
    EXPECT_FALSE(wrap("/E1X")->getIsMovable());
    EXPECT_FALSE(wrap("/E1")->getIsMovable());
}

TEST_F(Movability, NothingMovesInADatabaseTheProjectDoesNotKnow) {
    EXPECT_FALSE(wrap("/E1X")->getIsMovable());
    EXPECT_FALSE(MUVO_Element().getIsMovable());
}

}  // namespace
}  // namespace krv::testing
