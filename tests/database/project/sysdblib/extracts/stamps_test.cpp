// Stamps: lookup by name, the sessions they record and the lists between
// stamps and databases.
#include <gtest/gtest.h>

#include <vector>

#include "administration_project.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/stamps.h"
#include "database/project/sysdblib/system_codes.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kStamp = name_code("STAMP");

using Stamps = AdministrationProject;

TEST_F(Stamps, FoundByNameWhenTheyAreStamps) {
    ElementWords stamp{};
    int32_t status = -1;
    STMPRF("/S1", stamp, status);
    EXPECT_EQ(status, kStampFound);
    EXPECT_EQ(stamp, words("/S1"));
    STMPRF("/NOPE", stamp, status);
    EXPECT_EQ(status, kStampUnknown);
    // A name that exists but belongs to another type is told apart from a name that nothing has.
    STMPRF("/*TEAM/MODEL", stamp, status);
    EXPECT_EQ(status, kNotAStamp);
}

TEST_F(Stamps, TheFirstEntryOfTheDatabaseGivesTheSession) {
    int32_t session = -1;
    int32_t extract = -1;
    int32_t status = -1;
    // The two numbers are the database and extract numbers: 1 and 2 are X1, which S1 records at
    // session 3.
    STMPDE(words("/S1"), 1, 2, session, status);
    EXPECT_EQ(status, kStampFound);
    EXPECT_EQ(session, 3);
    // No entry of S1 is for extract 9, and the session comes back as 0 instead of keeping the 3
    // from before.
    STMPDE(words("/S1"), 1, 9, session, status);
    EXPECT_EQ(session, 0);
    STMPDE(words("/*TEAM"), 1, 1, session, status);
    EXPECT_EQ(status, kNotAStamp);
    // A reference that cannot be reached has its own status, apart from the null reference below,
    // which counts as unknown.
    STMPDE(ElementWords{8191, 999999}, 1, 1, session, status);
    EXPECT_EQ(status, kStampUnreachable);

    // Only the database number is given, and the extract number comes back with the session. S2
    // lists MODEL twice, at 5 and then 9, and the first entry wins.
    STMPDB(words("/S2"), 1, session, extract, status);
    EXPECT_EQ(status, kStampFound);
    EXPECT_EQ(session, 5);
    EXPECT_EQ(extract, 1);
    STMPDB(ElementWords{0, 0}, 1, session, extract, status);
    EXPECT_EQ(status, kStampUnknown);
}

TEST_F(Stamps, ListsBetweenStampsAndDatabases) {
    int32_t count = 0;
    int32_t error = -1;
    // S1 and S2 both give 5 and S3 gives 2. The 9 in S2 is left out, since only a stamp's first
    // entry for the database counts.
    STPSES(words("/*TEAM/MODEL"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(integers(), (std::vector<int32_t>{2, 5})) << "session 5 of two stamps once, in order";

    STPDBS(words("/*TEAM/X1"), kDatabaseType, list_, count, error);
    EXPECT_EQ(listed(count), (Names{"/S1"}));
    STPDBS(words("/*TEAM/MODEL"), kDatabaseType, list_, count, error);
    EXPECT_EQ(listed(count), (Names{"/S1", "/S2", "/S3"}));

    // The opposite direction, from a stamp to its databases, in the order of its entries.
    DBSSTP(words("/S1"), kStamp, list_, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(listed(count), (Names{"/*TEAM/MODEL", "/*TEAM/X1"}));
    // A database is refused where a stamp is expected, and the count goes back to 0.
    DBSSTP(words("/*TEAM/MODEL"), kDatabaseType, list_, count, error);
    EXPECT_EQ(error, kNotADatabaseError);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace krv::testing
