// The system object over the system database of a built single-location
// project: its worlds, the Wardel module, the transaction team, the users'
// working extracts and the names of extracts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/project/session/db_system.h"
#include "system_project.h"

namespace krv::testing {
namespace {

// The text goes on from kSystemWorlds, and its indentation sets the depth, so the first lines fall
// inside the team begun there. SYSTEM has one extract of each of two databases to work in, NOBODY
// has none.
std::string system_content() {
    return std::string(kSystemWorlds) +
           "            DB /*TEAM/X1  DBNO 1  EXTNO 2  EXTOWN /*TEAM/MODEL\n"
           "            DB /*TEAM/OTHER  DBNO 2  EXTNO 1  EXTOWN null\n"
           "            DB /*TEAM/O2  DBNO 2  EXTNO 2  EXTOWN /*TEAM/OTHER\n"
           "WORL /*S\n"
           "    RFWL /MODULES\n"
           "        RUNF /KORVAL*  SMNO 78\n"
           "        RUNF /WARDEL*  SMNO 0\n"
           "        RUNF /LATER*  SMNO 0\n"
           "WORL /*U\n"
           "    USER /SYSTEM  SECU 2\n"
           "        EXTLI\n"
           "            + /*TEAM/X1\n"
           "            + /*TEAM/O2\n"
           "    USER /NOBODY  SECU 1\n"
           "WORL /*M\n"
           "WORL /*ST\n";
}

class SystemObject : public SystemProject {
protected:
    // The project is built anew for each test, so a test may close the system database without
    // harm to the next.
    void SetUp() override { build(system_content()); }

    DB_System& object() { return *DB_System::instance(); }
};

TEST_F(SystemObject, FindsTheWorldsOfASingleLocationProjectInTheSystemDatabase) {
    EXPECT_FALSE(object().isPlurion());
    EXPECT_EQ(object().systemDB(), &system());
    EXPECT_EQ(object().plurionDB(), &system()) << "the system database stands in";
    EXPECT_EQ(object().teamWorld(), element("/*T"));
    EXPECT_EQ(object().userWorld(), element("/*U"));
    EXPECT_EQ(object().statusWorld(), element("/*S"));
    EXPECT_EQ(object().plurionStatusWorld(), element("/*S"));
    EXPECT_TRUE(object().locationWorld().isNull());
    EXPECT_TRUE(object().transactionDB().isNull());
    EXPECT_TRUE(object().findLocation("LON").isNull());
    EXPECT_TRUE(object().currentLocation().isNull());
    EXPECT_TRUE(object().getTransactionTeam().isNull());
    // /WARDEL* and /LATER* both have SMNO 0 and the first of them is returned, so their order in
    // the text matters; /KORVAL* with 78 is passed over.
    EXPECT_EQ(object().getWardelModule(), element("/WARDEL*"));
}

TEST_F(SystemObject, WithoutAnOpenSystemDatabaseEveryWorldIsNull) {
    // The object is the same single instance throughout, so these answers show that it does not
    // hand out worlds of a database since closed.
    ASSERT_TRUE(system().close());
    EXPECT_EQ(object().systemDB(), nullptr);
    EXPECT_EQ(object().plurionDB(), nullptr);
    EXPECT_TRUE(object().teamWorld().isNull());
    EXPECT_TRUE(object().userWorld().isNull());
    EXPECT_TRUE(object().statusWorld().isNull());
    EXPECT_TRUE(object().getWardelModule().isNull());
    EXPECT_TRUE(object().getTransactionTeam().isNull());
    EXPECT_TRUE(object().findDBElement(1, 1).isNull());
}

TEST_F(SystemObject, WorkingExtractsTakeTheirOwnersPlaces) {
    std::vector<DB_Element> working;
    object().userExtracts(element("/SYSTEM"), working);
    EXPECT_EQ(working, (std::vector<DB_Element>{element("/*TEAM/X1"), element("/*TEAM/O2")}));
    // The list still holds SYSTEM's two extracts from the call before. It must come back empty, so
    // the call replaces the contents and does not add to them.
    object().userExtracts(element("/NOBODY"), working);
    EXPECT_TRUE(working.empty());

    const DB_Element model = element("/*TEAM/MODEL");
    const DB_Element other = element("/*TEAM/OTHER");
    // Each entry is exchanged where it stands, so order and length are kept and a repeated owner
    // is exchanged both times: MODEL, OTHER, MODEL becomes X1, O2, X1.
    std::vector<DB_Element> databases{model, other, model};
    object().substituteExtracts(element("/SYSTEM"), databases);
    EXPECT_EQ(databases, (std::vector<DB_Element>{element("/*TEAM/X1"), element("/*TEAM/O2"), element("/*TEAM/X1")}));

    std::vector<DB_Element> unrelated{element("/*TEAM/X1")};
    object().substituteExtracts(element("/SYSTEM"), unrelated);
    EXPECT_EQ(unrelated, std::vector<DB_Element>{element("/*TEAM/X1")}) << "owner not in the list";
}

TEST_F(SystemObject, ExtractNamesLoseTheirFirstCharacterAndUnknownOnesLeaveTheText) {
    std::string name = "unchanged";
    object().extractName(1, 2, name);
    EXPECT_EQ(name, "TEAM/X1");
    // An unknown extract leaves the answer of the call before in place, so a caller cannot tell
    // from the text that nothing was found.
    object().extractName(1, 99, name);
    EXPECT_EQ(name, "TEAM/X1");
}

}  // namespace
}  // namespace krv::testing
