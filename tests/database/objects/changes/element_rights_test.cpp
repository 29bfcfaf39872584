// The questions asked before a change, on the design database, which no
// database object of the project layer holds.
#include <gtest/gtest.h>

#include <utility>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

using ElementRights = DesignDatabase;

// Both numbers of the last error as one pair, so that a mismatch in either shows in a single
// comparison.
std::pair<int, int> message() {
    const MR_Message& error = DB_ElementActual::returnError();
    return {error.ModuleNumber(), error.MessageNumber()};
}

TEST_F(ElementRights, CreationAndInsertionFollowTheOwnersMemberTypes) {
    EXPECT_TRUE(element("/Z1")->updateAllowed(0)) << DB_ElementActual::returnError().Format();
    EXPECT_TRUE(element("/Z1")->updateAllowedOnAll(ATT_DESC->hashValue()));
    EXPECT_TRUE(element("/Z1")->isCreatable(NOUN_EQUI));
    EXPECT_TRUE(element("/P1")->isCreatable(NOUN_BRAN));
    EXPECT_FALSE(element("/Z1")->isCreatable(NOUN_BRAN));
    EXPECT_FALSE(element("/B1C1")->isCreatable(NOUN_BRAN));
    // The argument is the would-be owner. /E1X is a BOX under an EQUI, so the other EQUI takes it
    // and the PIPE does not; /B2 is a BRAN, refused by the zone just as creating one there is.
    EXPECT_TRUE(element("/E1X")->isInsertable(element("/E2")));
    EXPECT_FALSE(element("/E1X")->isInsertable(element("/P1")));
    EXPECT_FALSE(element("/B2")->isInsertable(element("/Z1")));
}

TEST_F(ElementRights, AnImpliedTubeMayNotChangeAndRecordsNothing) {
    DB_Element tube = element("/B1C2")->prev();
    ASSERT_EQ(named(tube), "tube of /B1C1");
    // A recognisable error is planted first. The refusal must leave 7, 7 standing, which tells a
    // silent refusal from one that records a message of its own.
    DB_ElementActual::returnError().Reset(7, 7);
    EXPECT_FALSE(tube->updateAllowed(0));
    EXPECT_EQ(message(), std::make_pair(7, 7));
}

TEST_F(ElementRights, ClaimsNeedTheDatabaseObject) {
    EXPECT_FALSE(element("/E1")->claim(false));
    // The refusal comes with module 43, message 62, although updateAllowed answers true for the
    // zone above this element.
    EXPECT_EQ(message(), std::make_pair(43, 62));
    EXPECT_FALSE(element("/Z1")->claimAll(true));
    EXPECT_FALSE(element("/Z1")->releaseAll());
    EXPECT_EQ(message(), std::make_pair(43, 62));
}

}  // namespace
}  // namespace krv::testing
