// Client wrappers, their counted handles and the client iterator on the
// design database; the forwarding families answer as the element does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_client_element.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_tree_definition.h"
#include "database/objects/design_fixture.h"
#include "tests/database/objects/objects_resets.h"

namespace krv::testing {
namespace {

// The router's model derives its objects so; they are not registered.
class DB_RouterObject : public DB_ClientElement {
public:
    using DB_ClientElement::DB_ClientElement;
};

// Adds a leak check to every case: the number of wrappers in the registry is taken before the test
// body and must be the same after it.
class ClientElement : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        // The null element's wrapper, once made, stays for good.
        { const DB_ClientElePtr null; }
        // Taken after the null wrapper exists. Otherwise the first case to make a null handle
        // would end with one wrapper more than it began with.
        wrappers_before = client_wrappers();
    }
    // Runs after the test body has returned, so handles local to the body are gone by now. The
    // check comes before the base class takes down the database.
    void TearDown() override {
        // Every case lets go of its handles: no wrapper stays behind.
        EXPECT_EQ(client_wrappers(), wrappers_before);
        DesignDatabase::TearDown();
    }
    std::size_t wrappers_before = 0;
};

TEST_F(ClientElement, HandlesOnOneElementShareOneCountedWrapper) {
    const std::size_t before = client_wrappers();
    {
        // Two handles are made from elements and one from a plain reference. All three find the
        // same wrapper, so the registry grows by 1 while the use count reaches 3.
        const DB_ClientElePtr a(element("/E1"));
        const DB_ClientElePtr b(element("/E1"));
        const DB_ClientElePtr c(ref("/E1"));
        EXPECT_EQ(client_wrappers(), before + 1);
        EXPECT_EQ(a.operator->(), c.operator->());
        EXPECT_EQ(a->useCount(), 3);
        {
            // Copying a handle raises the count of the shared wrapper and adds no wrapper; the end
            // of the block takes the count back to 3.
            const DB_ClientElePtr d(b);
            EXPECT_EQ(a->useCount(), 4);
        }
        EXPECT_EQ(a->useCount(), 3);
        EXPECT_EQ(a->ref(), element("/E1")->ref());
        EXPECT_EQ(a.element(), element("/E1"));
        EXPECT_TRUE(a.isValid());
    }
    // No caching: the last handle takes the wrapper with it.
    EXPECT_EQ(client_wrappers(), before);
    { const DB_ClientElePtr alone(element("/B2C2")); }
    EXPECT_EQ(client_wrappers(), before);
}

TEST_F(ClientElement, AssignmentTakesTheNewWrapperBeforeLettingGoOfTheOld) {
    DB_ClientElePtr only(element("/E2"));
    DB_ClientElePtr& same = only;
    // Self-assignment with a single handle is the hard case: letting go first would bring the
    // count from 1 to 0 and take away the wrapper that is about to be used.
    only = same;
    EXPECT_EQ(only->useCount(), 1);
    EXPECT_EQ(only.element(), element("/E2"));

    DB_ClientElePtr other(element("/P1"));
    // Both handles now share the wrapper of /P1, hence the count of 2. The next assignment, from
    // an element and not from a handle, moves one of them to /S1 and brings the count back to 1.
    only = other;
    EXPECT_EQ(other->useCount(), 2);
    only = element("/S1");
    EXPECT_EQ(other->useCount(), 1);
    EXPECT_EQ(only->ref(), ref("/S1"));

    const DB_ClientElePtr none;
    // A default handle stands on the null element's wrapper, so it can be asked these questions
    // like any other.
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(none.isValid());
}

TEST_F(ClientElement, DerivedObjectsStayOutOfTheRegistry) {
    // Keeps a registered wrapper on the same element alive, to show that the derived object
    // neither replaces it nor adds to its use count.
    const DB_ClientElePtr handle(element("/B1"));
    const std::size_t registered = client_wrappers();
    {
        const DB_RouterObject router(element("/B1"));
        // No handle was made for this object, so its count is 0, and its lifetime is that of the
        // block.
        EXPECT_EQ(router.useCount(), 0);
        EXPECT_EQ(router.ref(), ref("/B1"));
        EXPECT_EQ(client_wrappers(), registered);
    }
    EXPECT_EQ(handle->useCount(), 1);
}

TEST_F(ClientElement, TheClientIteratorYieldsWhatTheIteratorDoes) {
    const DB_PredicateType components(NOUN_FLAN);
    std::vector<DB_Element> plain;
    DB_Iterator walk(element("/Z1"), db_logicalTreeDefinition);
    // This walk gives the expected sequence; the client walk below has the same root and tree, so
    // elements and order must match.
    for (walk.first(); !walk.isDone(); walk.next()) plain.push_back(*walk);
    std::vector<DB_Element> client;
    DB_ClientIterator clients(element("/Z1"), db_logicalTreeDefinition);
    for (clients.first(); !clients.isDone(); clients.next()) client.push_back(clients.current().element());
    EXPECT_EQ(client, plain);
    // Without this, two walks that both found nothing would pass as equal.
    EXPECT_GT(client.size(), 10u);
    // At the end the current handle is on the null element's wrapper.
    EXPECT_TRUE(clients.current().isNull());

    DB_ClientIterator flanges(element("/P1"), components, db_logicalTreeDefinition);
    // Copied before either walk has started. Each keeps its own place, so first has to be called
    // on both before they compare equal, and the next on one of them makes them differ.
    DB_ClientIterator again(flanges);
    flanges.first();
    EXPECT_EQ(flanges.current().element(), element("/B1C3"));
    again.first();
    EXPECT_TRUE(again == flanges);
    flanges.next();
    EXPECT_TRUE(again != flanges);
}

TEST_F(ClientElement, EachFamilyForwardsToTheElement) {
    DB_ClientElePtr branch(element("/B1"));
    const DB_Element b1 = element("/B1");
    // Reads, navigation and questions: the same answers.
    EXPECT_EQ(branch->getString(*ATT_NAME), b1->getString(*ATT_NAME));
    EXPECT_EQ(branch->owner(), element("/P1"));
    EXPECT_EQ(branch->firstMember(), b1->firstMember());
    EXPECT_EQ(branch->next(), element("/B2"));
    std::vector<DB_Element> members;
    // The member list is fetched once through the wrapper and once from the element, and the two
    // must agree in order as well as content.
    ASSERT_TRUE(branch->getAtt(*ATT_MEMB, members));
    std::vector<DB_Element> direct;
    b1->getAtt(*ATT_MEMB, direct);
    EXPECT_EQ(members, direct);
    EXPECT_EQ(branch->type(), b1->type());
    EXPECT_EQ(branch->hashValue(), b1->hashValue());
    EXPECT_TRUE(branch->isValid());
    EXPECT_EQ(branch->above(element("/B1C2")), b1->above(element("/B1C2")));
    EXPECT_EQ(branch->existRule(*ATT_NAME), b1->existRule(*ATT_NAME));
    EXPECT_EQ(branch->updateAllowed(0), b1->updateAllowed(0));

    // Changes through the wrapper are the element's.
    DB_ClientElePtr equipment(element("/E1"));
    ASSERT_TRUE(equipment->putAtt(*ATT_DESC, std::string("pump")));
    // Read back through a fresh handle on the element, which shows that the value reached the
    // database and not just the wrapper.
    EXPECT_EQ(element("/E1")->getString(*ATT_DESC), "pump");
    // The new element goes into the list directly after /E1, which is why its previous element is
    // checked next.
    const DB_Element made = equipment->createAfter(NOUN_EQUI);
    ASSERT_TRUE(made.isOK());
    EXPECT_EQ(made->prev(), element("/E1"));
    // The temporary handle lives until the end of this statement, long enough for the call. The
    // element keeps its reference when it moves, so made still leads to it afterwards.
    ASSERT_TRUE(DB_ClientElePtr(made)->reorderAfter(element("/P1")));
    EXPECT_EQ(made->prev(), element("/P1"));
    EXPECT_FALSE(equipment->claim(false));
    // The wrapper's error must be the element's own, so it is compared with the shared error of
    // DB_ElementActual right after the failed claim.
    EXPECT_EQ(equipment->returnError().ModuleNumber(), DB_ElementActual::returnError().ModuleNumber());
}

}  // namespace
}  // namespace krv::testing
