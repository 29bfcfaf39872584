// At a world the counted finds and member lists run over the top-level
// elements of all the MDB's databases of its type: an MDB of two model
// databases (sites /S1, /S2 in database 1 and /S3 in database 3) with a
// catalogue database between them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

const int32_t kSite = name_code("SITE");

// Names the current element for comparison. A failed read gives "?" and clears the error, so it
// does not linger into the error checks of the tests.
std::string name_here() {
    std::array<int32_t, 2> self{};
    if (db_get_reference(name_code("REF"), self) == 0) {
        db_clear_error();
        return "?";
    }
    int32_t type = 0;
    db_get_integer(name_code("TYPE"), type);
    // The world is recognised by its type before a name is asked for.
    if (type == name_code("WORL")) return "world";
    std::array<char, 64> text{};
    int32_t length = 0;
    if (db_get_name_table(name_code("NAME"), text, length) == 0) {
        db_clear_error();
        return "?";
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
}

int32_t dbno_here() {
    int32_t number = 0;
    db_get_current_dbno(number);
    return number;
}

class WorldLists : public MdbProject {
protected:
    // Builds the project, fills the slot with its three databases and opens the MDB, in that
    // order.
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
        // Databases 1 and 3 share a type and hold the three sites. Database 2 has another type and
        // lies between them, so a list that runs from /S2 to /S3 has to pass over it.
        layout.databases = {{1, 1, "update", {"/S1", "/S2"}}, {2, 2, "multiwrite", {}}, {3, 1, "update", {"/S3"}}};
        build(layout);
        // A fatal assertion inside a called function ends only that function, so the failure is
        // tested here to stop the set-up as well.
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    }
    // The world of database 1 current.
    static void at_first_world() {
        // The database number is checked too, because the world of database 3 would give the same
        // name.
        GEWORL();
        ASSERT_EQ(db_last_error(), 0);
        ASSERT_EQ(dbno_here(), 1);
    }
};

TEST_F(WorldLists, CountedFindsAtAWorldSpanTheDatabasesOfItsType) {
    struct Case {
        bool typed;  // ELFDTY of sites, else ELFIND
        int32_t direction;
        int32_t n;
        std::string_view found;  // empty: not found, the world current again
    };
    // The sites count as one list, /S1, /S2, /S3: the third from the start and the first from the
    // end are both /S3, in the other database. A count of 4 or 5 runs past the three sites and
    // finds nothing.
    const Case cases[] = {
        {true, kDbDirectionFromStart, 3, "/S3"},  {true, kDbDirectionForward, 2, "/S2"},
        {true, kDbDirectionFromEnd, 1, "/S3"},    {true, kDbDirectionFromEnd, 2, "/S2"},
        {true, kDbDirectionFromStart, 4, ""},     {false, kDbDirectionFromStart, 3, "/S3"},
        {false, kDbDirectionFromEnd, 3, "/S1"},   {false, kDbDirectionForward, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed ? "ELFDTY " : "ELFIND ") + std::to_string(c.n));
        at_first_world();
        // Starts as the opposite of the expected answer, so a find that does not write it fails.
        bool found = c.found.empty();
        if (c.typed) {
            ELFDTY(kSite, c.direction, c.n, 0, found);
        } else {
            ELFIND(c.direction, c.n, 0, found);
        }
        EXPECT_EQ(found, !c.found.empty());
        EXPECT_EQ(name_here(), c.found.empty() ? "world" : c.found);
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(WorldLists, MemberListsAtAWorldSpanTheDatabasesAndLeaveTheWorldCurrent) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_NE(area, 0);
    for (const bool backwards : {false, true}) {
        int32_t element = 0;
        // Each direction fills an element of its own, so the second list cannot be mixed up with
        // the first.
        HCRTEL(area, 0, 0, element);
        at_first_world();
        int32_t count = -1;
        GATMEM(backwards ? kDbDirectionBackward : kDbDirectionForward, 0, element, count);
        ASSERT_EQ(count, 3);
        // Checked before the loop below, which moves the current element itself to read the names.
        EXPECT_EQ(name_here(), "world");
        EXPECT_EQ(dbno_here(), 1);
        std::vector<std::string> names;
        for (int32_t k = 0; k < count; ++k) {
            std::array<int32_t, 3> words{};
            // Each member takes three words, the two of its reference and then its type. Positions
            // count from 1, so the members start at words 1, 4 and 7.
            HGETIA(element, 3 * k + 1, words, 3);
            EXPECT_EQ(words[2], kSite);
            ASSERT_NE(db_go_to_element(std::array<int32_t, 2>{words[0], words[1]}), 0);
            names.push_back(name_here());
        }
        EXPECT_EQ(names, backwards ? (std::vector<std::string>{"/S3", "/S2", "/S1"})
                                   : (std::vector<std::string>{"/S1", "/S2", "/S3"}));
    }
    HDLTAR(area);
}

// From /S3 in database 3 the answer is the world of database 1, the first of the MDB, and not that
// of the site's own database.
TEST_F(WorldLists, TheWorldOfTheMdbIsFoundFromAnyElement) {
    std::array<int32_t, 2> site{};
    MDENCO("/S3", site);
    ASSERT_NE(db_go_to_element(site), 0);
    int32_t status = -1;
    std::array<int32_t, 2> world{};
    CGETEL(name_code("WORL"), status, world);
    EXPECT_EQ(status, 0);
    // The climb to the world leaves the site current; the test goes to the world afterwards to see
    // which one was answered.
    EXPECT_EQ(name_here(), "/S3");
    ASSERT_NE(db_go_to_element(world), 0);
    EXPECT_EQ(name_here(), "world");
    EXPECT_EQ(dbno_here(), 1);
}

}  // namespace
}  // namespace krv::testing
