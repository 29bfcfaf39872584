// The static lookups, the kinds of the administration databases and the chain
// of parent extracts.
#include <gtest/gtest.h>

#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/files/db_db.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using Lookups = SystemDatabase;

// An ordinary database whose parent chain and registration the test drives.
class Extract : public DB_DBGen {
public:
    using DB_DB::addToDBLookup;
    using DB_DB::constructParentExtract;
};

TEST_F(Lookups, AdministrationKindsAnswerByTheirTable) {
    struct Case {
        Owned database;
        int32_t number, type, access;
        const char* name;
        const char* file;
    };
    Case cases[] = {
        {std::make_unique<DB_DBSystem>(), 8191, 10, 1, "System DB", "/%ABC000%/abcsys"},
        {std::make_unique<DB_DBPlurion>(), 8188, 11, 1, "Plurion DB", "/%ABC000%/abcplz"},
        {std::make_unique<DB_DBComms>(), 8190, 3, 2, "Communication DB", "/%ABC000%/abccom"},
        {std::make_unique<DB_DBMisc>(), 8189, 5, 2, "Miscellaneous DB", "/%ABC000%/abcmis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DB_DB& database = *c.database;
        EXPECT_EQ(database.number(), c.number);
        EXPECT_EQ(database.type(), c.type);
        EXPECT_EQ(database.access(), c.access);
        EXPECT_EQ(database.concurrency(), 3);
        EXPECT_EQ(database.extractNumber(), 1);
        EXPECT_EQ(database.name(), c.name);
        EXPECT_EQ(database.printName(), c.name);
        EXPECT_EQ(database.fino(), c.number);
        EXPECT_FALSE(database.foreign());
        EXPECT_EQ(database.area(), 0);
        EXPECT_EQ(database.project(), "ABC");
        EXPECT_TRUE(database.dbele().isNull());
        EXPECT_EQ(database.getFileName(), c.file);
        EXPECT_FALSE(database.isOpen());
        EXPECT_EQ(DB_DB::findDB(c.number), &database);
        EXPECT_EQ(DB_DB::findDB(c.name), &database);
        EXPECT_EQ(DB_DB::findType(c.type), &database);
    }
    const DB_DBSystem located("LON");
    EXPECT_EQ(located.getFileName(), "/%ABC000%/abcsys_lon");
    EXPECT_EQ(DB_DB::findDB(8191), &located) << "registering again replaces the entry";
}

TEST_F(Lookups, OnlyLettersOfTheProjectCodeChangeCase) {
    const std::array<int32_t, 3> code{'A', '1', 'C'};
    USPROJ(code);
    const DB_DBMisc misc;
    EXPECT_EQ(misc.getFileName(), "/%A1C000%/a1cmis");
}

TEST_F(Lookups, MissesAreNullAndTheMessageFormsSayWhy) {
    const DB_DBComms comms;
    for (const int32_t number : {0, -1, 1, 8192, 2147483647}) {
        SCOPED_TRACE(number);
        MR_Message error;
        EXPECT_EQ(DB_DB::findDB(number), nullptr);
        EXPECT_EQ(DB_DB::findDB(number, error), nullptr);
        EXPECT_EQ(error.ModuleNumber(), 43);
        EXPECT_EQ(error.MessageNumber(), 62);
        EXPECT_EQ(error.Int(1), number);
        EXPECT_EQ(DB_DB::findDB(number, 1), nullptr);
    }
    for (const int32_t token : {0, -1, 7, 513}) {
        MR_Message error;
        EXPECT_EQ(DB_DB::findDBFromToken(token, error), nullptr);
        EXPECT_EQ(error.MessageNumber(), 61);
        EXPECT_EQ(error.Int(1), token);
    }
    MR_Message untouched;
    EXPECT_EQ(DB_DB::findDB(8190, untouched), &comms);
    EXPECT_EQ(untouched.MessageNumber(), 0);
    EXPECT_EQ(DB_DB::findDB("communication db"), nullptr) << "case counts";
    EXPECT_EQ(DB_DB::findDB("Communication DB "), nullptr) << "blanks count";
    EXPECT_EQ(DB_DB::findType(10), nullptr);
}

TEST_F(Lookups, ElementsGiveTheirDatabasesOnceInNumberOrder) {
    const DB_DBSystem system;
    const DB_DBMisc misc;  // no element of it in the list
    const DB_Element element = make_db(DbFields("/*TEAM/MODEL"));
    std::vector<DB_DB*> result{nullptr};
    DB_DB::findDB({world(), DB_Element(), element, team()}, result);
    ASSERT_EQ(result.size(), 2u) << "appended, not cleared";
    EXPECT_EQ(result[0], nullptr);
    EXPECT_EQ(result[1], &system);
}

TEST_F(Lookups, ParentExtractsAreBuiltUpToTheMasterAndFoundByExtractNumber) {
    const DB_Element master = make_db(DbFields("/*TEAM/MODEL"));
    const DB_Element second = make_db(DbFields("/*TEAM/MODEL-X2").fino(0).extno(2).extown(master));
    const DB_Element third = make_db(DbFields("/*TEAM/MODEL-X3").fino(0).extno(3).extown(second));
    Extract leaf;
    ASSERT_TRUE(leaf.setFromDbele(third));
    EXPECT_TRUE(leaf.isExtract());
    EXPECT_EQ(leaf.getFileName(), "/%ABC000%/abc0001_0003");
    leaf.addToDBLookup();
    EXPECT_EQ(DB_DB::findDB(1, 2), nullptr) << "no chain yet";
    ASSERT_TRUE(leaf.constructParentExtract()) << leaf.returnError().Format();
    ASSERT_TRUE(leaf.constructParentExtract()) << "built once";

    const DB_DB* parent = leaf.parentExtract();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->extractNumber(), 2);
    EXPECT_EQ(parent->childExtract(), &leaf);
    EXPECT_EQ(parent->getFileName(), "/%ABC000%/abc0001_0002");
    ASSERT_NE(parent->parentExtract(), nullptr);
    EXPECT_EQ(parent->parentExtract()->extractNumber(), 1);
    EXPECT_FALSE(parent->parentExtract()->isExtract());
    EXPECT_EQ(parent->parentExtract()->parentExtract(), nullptr);

    EXPECT_EQ(DB_DB::findDB(1, 0), &leaf);
    EXPECT_EQ(DB_DB::findDB(1, 3), &leaf);
    EXPECT_EQ(DB_DB::findDB(1, 2), parent);
    EXPECT_EQ(DB_DB::findDB(1, 1), parent->parentExtract());
    EXPECT_EQ(DB_DB::findDB(1, 4), nullptr);
    EXPECT_EQ(DB_DB::findDB("*TEAM/MODEL"), nullptr) << "parents are not registered";
    EXPECT_EQ(DB_DB::findDBAny("*TEAM/MODEL"), parent->parentExtract());
}

TEST_F(Lookups, AChainThatComesBackToItselfFails) {
    const DB_Element first = make_db(DbFields("/*TEAM/LOOP1").fino(0).extno(2));
    const DB_Element second = make_db(DbFields("/*TEAM/LOOP2").fino(0).extno(3).extown(first));
    // first names second as its parent: a loop.
    ASSERT_TRUE(first->elGoto());
    const std::array<int32_t, 2> words{second->asPointer()[0], second->asPointer()[1]};
    ASSERT_TRUE(db_put_reference(name_code("EXTOWN"), words));
    Extract leaf;
    ASSERT_TRUE(leaf.setFromDbele(second));
    EXPECT_FALSE(leaf.constructParentExtract());
    EXPECT_EQ(leaf.returnError().ModuleNumber(), 43);
    EXPECT_EQ(leaf.returnError().MessageNumber(), 44);
}

}  // namespace
}  // namespace krv::testing
