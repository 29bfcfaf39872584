// Extract numbers and location tests of a multi-location project, on the
// administration databases that the kernel builds for each test.
#include <gtest/gtest.h>


#include "database/kernel/interface/error_state.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_numbers.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"
#include "tests/database/project/plzdblib/plzdblib_resets.h"
#include "tests/database/project/sysdblib/fixture/admin_databases.h"

namespace krv::testing {
namespace {

// Locations HERE (the current one, of "/*S") and AWAY. MODEL is primary
// HERE; its extract X is primary AWAY; its extract PLAIN has no location.
class MultiLocationExtracts : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the steps after the base
        // set-up and after make_multi_location need this test to stop.
        if (HasFatalFailure()) return;
        make_multi_location();
        if (HasFatalFailure()) return;
        here = make(locations, "LOC", "/HERE");
        away = make(locations, "LOC", "/AWAY");
        put(here, "LOCID", "HHH");
        put(away, "LOCID", "AAA");
        // On the status element CURLOC names the location the project is at; on a database's
        // LOCMEM it names where that database is primary.
        put(status, "CURLOC", here);
        model = make_db("/*TEAM/MODEL", 1);
        extract = make_db("/*TEAM/X", 1, 1, model);
        plain = make_db("/*TEAM/PLAIN", 1, 1, model);
        put(make(model, "LOCMEM"), "CURLOC", here);
        put(make(extract, "LOCMEM"), "CURLOC", away);
        db_clear_error();
        // Comes after all the elements are in place, because it takes the current location from
        // them. A later change of CURLOC needs a reset and another INILOC.
        INILOC();
        ASSERT_TRUE(ISPLZN());
    }

    // Filled by SetUp, and so new for each test.
    ElementWords here{}, away{}, model{}, extract{}, plain{};
};

TEST_F(MultiLocationExtracts, ExtractNumbersComeFromTheLocationsRange) {
    int32_t number = 0;
    EXPECT_FALSE(NXTEXN(1, number)) << "no range element";
    const MR_Message& raised = *mr_routine_message();
    EXPECT_EQ(raised.ModuleNumber(), 1);
    EXPECT_EQ(raised.MessageNumber(), 365);
    EXPECT_EQ(raised.Int(1), 0);
    EXPECT_EQ(raised.Int(2), 0);

    // With a range of 20 to 21 the number handed out is 20, the low end, and not the lowest free
    // number from 1 as in a single-location project.
    const ElementWords range = make(locations, "LOCRNG");
    put(range, "EXTLO", 20);
    put(range, "EXTHI", 21);
    db_clear_error();
    ASSERT_TRUE(NXTEXN(1, number));
    EXPECT_EQ(number, 20);
}

// The chain is short: MODEL is both owner and master of X and of PLAIN. ISEXOP and ISEXMP
// therefore look at MODEL, which is primary at HERE, while ISEXAP also takes in the extract itself
// and fails for X.
TEST_F(MultiLocationExtracts, PrimaryLocationsOfOwnersMastersAndChains) {
    int32_t error = -1;
    EXPECT_TRUE(ISEXOP(extract, kDatabaseType, error)) << "its owner is primary here";
    EXPECT_TRUE(ISEXMP(extract, kDatabaseType, error));
    EXPECT_FALSE(ISEXAP(extract, kDatabaseType, error)) << "the extract itself is primary away";
    EXPECT_TRUE(ISEXAP(plain, kDatabaseType, error)) << "no location passes";
    EXPECT_EQ(error, 0);

    put(status, "CURLOC", away);
    // Without the reset and the new INILOC the tests would go on with HERE. With AWAY current,
    // MODEL is primary elsewhere, so the owner test and the master test both fail.
    reset_multi_location();
    INILOC();
    EXPECT_FALSE(ISEXOP(extract, kDatabaseType, error));
    EXPECT_FALSE(ISEXMP(plain, kDatabaseType, error));

    // A type that is not a database returns true with the error set, so the result alone does not
    // show that the test passed.
    EXPECT_TRUE(ISEXOP(here, name_code("LOC"), error));
    EXPECT_EQ(error, kNotADatabaseError);
}

}  // namespace
}  // namespace krv::testing
