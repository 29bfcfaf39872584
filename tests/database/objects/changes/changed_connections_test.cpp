// The changed connections need an extract: a master database's elements,
// changed or not, lead nowhere, and the recursive search hands back the
// examined elements only when asked to keep them.
#include <gtest/gtest.h>

#include <vector>

#include "database/dictionary/element_types.h"
#include "database/objects/db_changed_connections.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "system_area.h"

namespace krv::testing {
namespace {

class ChangedConnections : public SystemArea {
protected:
    void SetUp() override {
        SystemArea::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        team = world->mrbCreate(0, NOUN_TEAM);
        ASSERT_TRUE(team.isOK());
        ASSERT_TRUE(system->saveWork("made"));
        ASSERT_TRUE(describe(team, "changed"));
    }

    DB_Element team;
};

TEST_F(ChangedConnections, AMasterDatabaseLeadsNowhereInEitherSearch) {
    ASSERT_FALSE(system->isExtract());
    DB_ChangedConnectionsAll all;
    all.setElements({world, team});
    std::vector<DB_Element> found{world};
    all.extractChangedConnections(found);
    EXPECT_EQ(found, std::vector<DB_Element>{world});

    struct Case {
        DB_ChangedConnections::Kind kind;
        bool keep;
        std::size_t count;
    };
    using Kind = DB_ChangedConnections::Kind;
    for (const Case& c : {Case{Kind::all, false, 0}, Case{Kind::claim, false, 0}, Case{Kind::noclaim, true, 2}}) {
        std::vector<DB_Element> connected;
        DB_ChangedConnections::extractChangedConnectionsRecursive({team, world}, c.kind, c.keep, connected);
        ASSERT_EQ(connected.size(), c.count) << c.keep;
        // Kept examined elements come in element order, not the given one.
        if (c.keep) {
            EXPECT_TRUE(connected[0] < connected[1]);
        }
    }
}

}  // namespace
}  // namespace krv::testing
