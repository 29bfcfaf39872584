// The walks over the MDB's databases: by type forwards and backwards, what a
// done walk does next, a walk begun at the current element's database, and
// the comparisons of walks and predicates. The MDB holds databases 1 and 3
// of type 1 and database 2 of type 2, listed 1, 2, 3.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "database/objects/db_mdb_iterator.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"

namespace krv::testing {
namespace {

class MdbIterator : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {"/S1"}}, {2, 2, "update", {}}, {3, 1, "update", {"/S3"}}};
        layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    }
    static int number(const DB_MDBIterator& walk) { return walk.isDone() ? 0 : (*walk)->number(); }
    // The numbers the walk stands on from first (or last) to done.
    static std::vector<int> forwards(DB_MDBIterator walk) {
        std::vector<int> seen;
        for (walk.first(); !walk.isDone(); walk.next()) seen.push_back(number(walk));
        return seen;
    }
    static std::vector<int> backwards(DB_MDBIterator walk) {
        std::vector<int> seen;
        for (walk.last(); !walk.isDone(); walk.previous()) seen.push_back(number(walk));
        return seen;
    }
};

TEST_F(MdbIterator, AWalkStopsOnlyAtTheDatabasesOfItsTypes) {
    EXPECT_EQ(forwards(DB_MDBIterator()), (std::vector<int>{1, 2, 3})) << "no predicate: every database";
    EXPECT_EQ(forwards(DB_MDBIterator(DB_MDBPredicate(1))), (std::vector<int>{1, 3}));
    EXPECT_EQ(backwards(DB_MDBIterator(DB_MDBPredicate(1))), (std::vector<int>{3, 1}));
    EXPECT_EQ(forwards(DB_MDBIterator(DB_MDBPredicate(std::vector<int>{2, 8}))), (std::vector<int>{2}));
    // No database of the type: first and last leave the walk done.
    DB_MDBIterator none{DB_MDBPredicate(8)};
    none.first();
    EXPECT_TRUE(none.isDone());
    none.last();
    EXPECT_TRUE(none.isDone());
}

TEST_F(MdbIterator, ADoneWalkStartsAgainForwardsAndStaysDoneBackwards) {
    DB_MDBIterator walk{DB_MDBPredicate(1)};
    walk.last();
    walk.next();
    EXPECT_TRUE(walk.isDone()) << "next after the last accepted database";
    walk.next();
    EXPECT_EQ(number(walk), 1) << "next on a done walk starts at the first accepted";
    walk.previous();
    EXPECT_TRUE(walk.isDone());
    walk.previous();
    EXPECT_TRUE(walk.isDone()) << "previous on a done walk stays done";
}

// current stands on the current element's database whatever its type; the
// next step moves on to an accepted one.
TEST_F(MdbIterator, TheCurrentDatabaseNeedNotPassThePredicate) {
    DB_MDBIterator walk{DB_MDBPredicate(2)};
    walk.current();
    ASSERT_FALSE(walk.isDone());
    const int current = number(walk);
    EXPECT_NE(current, 0);
    walk.next();
    if (current < 2) {
        EXPECT_EQ(number(walk), 2);
    } else {
        EXPECT_TRUE(walk.isDone());
    }
}

TEST_F(MdbIterator, WalksAreEqualOnTheSameDatabaseWithPredicatesOfOneKind) {
    DB_MDBIterator ones{DB_MDBPredicate(1)};
    DB_MDBIterator twos{DB_MDBPredicate(2)};
    EXPECT_TRUE(DB_MDBPredicate(1) == DB_MDBPredicate(2)) << "the types are not compared";
    EXPECT_TRUE(ones == twos) << "both done, predicates of one kind";
    ones.first();
    EXPECT_TRUE(ones != twos);
    twos = ones;
    EXPECT_TRUE(ones == twos) << "a copy stands where its original does";
    EXPECT_TRUE(DB_MDBIterator() != DB_MDBIterator(DB_MDBPredicate(1))) << "one walk without a predicate";
    // The exported pair hands out and frees through this library.
    DB_MDBPredicate* predicate = DB_MDBPredicate::create(1);
    DB_MDBIterator* made = DB_MDBIterator::create(*predicate);
    made->first();
    EXPECT_EQ(number(*made), 1);
    DB_MDBIterator::destroy(made);
    DB_MDBPredicate::destroy(predicate);
    DB_MDBPredicate::destroy(nullptr);
}

}  // namespace
}  // namespace krv::testing
