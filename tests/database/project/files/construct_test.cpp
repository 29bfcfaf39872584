// Objects of ordinary databases made from their DB elements: what they take
// from the element, the registration by number, and the displacement of the
// registered object by another element of the same number.
#include <gtest/gtest.h>

#include "database/project/files/db_db.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using Construct = SystemDatabase;

DbFields model() { return DbFields("/*TEAM/MODEL"); }

TEST_F(Construct, TheDbElementGivesAnOrdinaryDatabaseOnce) {
    const DB_Element element = make_db(model());
    MR_Message error;
    Owned database(DB_DB::construct(element, error));
    ASSERT_NE(database, nullptr) << error.Format();
    ASSERT_NE(dynamic_cast<DB_DBGen*>(database.get()), nullptr);
    EXPECT_EQ(database->number(), 1);
    EXPECT_EQ(database->type(), 1);
    EXPECT_EQ(database->access(), 0);
    EXPECT_EQ(database->claimMode(), 1);
    EXPECT_EQ(database->concurrency(), 2);
    EXPECT_EQ(database->extractNumber(), 1);
    EXPECT_FALSE(database->isExtract());
    EXPECT_FALSE(database->isWorking());
    EXPECT_FALSE(database->controled());
    EXPECT_FALSE(database->plurionPrimary()) << "an unset ISPRIM reads as false";
    EXPECT_EQ(database->getFileName(), "/%ABC000%/abc001");
    EXPECT_EQ(database->name(), "/*TEAM/MODEL");
    EXPECT_EQ(database->printName(), "*TEAM/MODEL");
    EXPECT_EQ(database->fino(), 1);
    EXPECT_FALSE(database->foreign());
    EXPECT_EQ(database->project(), "ABC");
    EXPECT_EQ(database->openMode(), "CLOSED");
    EXPECT_TRUE(database->dbele() == element);

    EXPECT_EQ(DB_DB::construct(element, error), database.get());
    EXPECT_EQ(DB_DB::findDB(1), database.get());
    EXPECT_EQ(DB_DB::findDB("*TEAM/MODEL"), database.get());
    EXPECT_EQ(DB_DB::findDB("/*TEAM/MODEL"), nullptr);
    EXPECT_EQ(DB_DB::findType(1), database.get());

    database.reset();
    EXPECT_EQ(DB_DB::findDB(1), nullptr);
}

TEST_F(Construct, FieldsOfTheElementAsTheObjectReadsThem) {
    struct Case {
        DbFields fields;
        int32_t access;
        bool controlled;
        int32_t extract;
        bool primary;
    };
    const Case cases[] = {
        {DbFields("/A").access(1).primary(true), 1, false, 1, true},
        {DbFields("/B").access(2).primary(false), 2, false, 1, false},
        {DbFields("/C").access(3), 0, true, 1, false},
        {DbFields("/D").extno(0).access(7), 0, false, 1, false},
        {DbFields("/E").extno(4).access(0).controlled(true), 0, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.name);
        MR_Message error;
        Owned database(DB_DB::constructNoLookup(make_db(c.fields), error));
        ASSERT_NE(database, nullptr) << error.Format();
        EXPECT_EQ(database->access(), c.access);
        EXPECT_EQ(database->controled(), c.controlled);
        EXPECT_EQ(database->extractNumber(), c.extract);
        EXPECT_EQ(database->plurionPrimary(), c.primary);
        EXPECT_EQ(DB_DB::findDB(1), nullptr) << "constructNoLookup registers nothing";
    }
}

TEST_F(Construct, AnythingButADbElementIsRefused) {
    for (const DB_Element& element : {DB_Element(), team(), world()}) {
        MR_Message error;
        EXPECT_EQ(DB_DB::construct(element, error), nullptr);
        EXPECT_EQ(error.ModuleNumber(), 43);
        EXPECT_EQ(error.MessageNumber(), 44);
        EXPECT_EQ(DB_DB::constructNoLookup(element, error), nullptr);
        EXPECT_EQ(error.MessageNumber(), 44);
    }
    EXPECT_EQ(DB_DB::findDB(0), nullptr);
    EXPECT_EQ(DB_DB::findDB(1), nullptr);
}

TEST_F(Construct, ASecondElementOfTheNumberDisplacesTheFirstUntilItIsDeleted) {
    MR_Message error;
    Owned first(DB_DB::construct(make_db(model()), error));
    ASSERT_NE(first, nullptr) << error.Format();
    first->setRestoreMode("CLOSED");
    const DB_Element other = make_db(DbFields("/*TEAM/OTHER").fino(2).access(2));
    Owned second(DB_DB::construct(other, error));
    ASSERT_NE(second, nullptr) << error.Format();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(first->openMode(), "CLOSED");
    EXPECT_EQ(DB_DB::findDB(1), second.get());
    EXPECT_EQ(DB_DB::findDB("*TEAM/MODEL"), nullptr);
    EXPECT_EQ(second->getFileName(), "/%ABC000%/abc002");

    second.reset();
    EXPECT_EQ(DB_DB::findDB(1), first.get());
    EXPECT_EQ(first->openMode(), "CLOSED");
}

TEST_F(Construct, ADisplacedObjectDeletedFirstIsNotGivenBack) {
    MR_Message error;
    Owned first(DB_DB::construct(make_db(model()), error));
    Owned second(DB_DB::construct(make_db(DbFields("/*TEAM/SECOND").fino(2)), error));
    Owned third(DB_DB::construct(make_db(DbFields("/*TEAM/THIRD").fino(3)), error));
    ASSERT_NE(third, nullptr) << error.Format();
    second.reset();
    first.reset();
    third.reset();
    EXPECT_EQ(DB_DB::findDB(1), nullptr);
}

}  // namespace
}  // namespace krv::testing
