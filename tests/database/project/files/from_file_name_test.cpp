// Objects made from the name of an existing database file, and the
// displacement of a registered object by one of another file or element.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "database/project/files/db_db.h"
#include "support/temp_dir.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using FromFileName = SystemDatabase;

TEST_F(FromFileName, TheHeaderGivesNumberExtractTypeAndAccess) {
    struct Case {
        const char* file;
        int32_t number;
        int32_t access;
        int32_t concurrency;
        const char* name;
    };
    const Case cases[] = {
        {"abcmis", 8189, 2, 3, "Miscellaneous DB"},
        {"abccom", 8190, 2, 3, "Communication DB"},
        {"abcplz", 8188, 1, 3, "Plurion DB"},
        {"abc001", 1, 0, 2, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        make_database_file(c.file, c.number, c.access);
        const std::string name = std::string("/%ABC000%/") + c.file;
        MR_Message error;
        Owned database(DB_DB::constructFromFileName(name, error));
        ASSERT_NE(database, nullptr) << error.Format();
        ASSERT_NE(dynamic_cast<DB_DBFile*>(database.get()), nullptr);
        EXPECT_EQ(database->number(), c.number);
        EXPECT_EQ(database->extractNumber(), 1);
        EXPECT_EQ(database->type(), 10);
        EXPECT_EQ(database->access(), c.access);
        EXPECT_EQ(database->concurrency(), c.concurrency);
        EXPECT_EQ(database->name(), c.name);
        EXPECT_EQ(database->printName(), c.name);
        EXPECT_EQ(database->fino(), 0);
        EXPECT_EQ(database->project(), "   ");
        EXPECT_EQ(database->getFileName(), name);
        EXPECT_EQ(database->openMode(), "CLOSED");
        EXPECT_EQ(DB_DB::findDB(c.number), database.get());
        EXPECT_EQ(DB_DB::constructFromFileName(name, error), database.get()) << "the same file: the same object";
    }
}

TEST_F(FromFileName, AnotherFileOfTheNumberDisplacesTheRegisteredObject) {
    make_database_file("abc001", 1, 0);
    make_database_file("abc0001_0001", 1, 0);
    MR_Message error;
    Owned first(DB_DB::constructFromFileName("/%ABC000%/abc001", error));
    ASSERT_NE(first, nullptr) << error.Format();
    ASSERT_TRUE(first->openRead(0)) << first->returnError().Format();
    first->setRestoreMode("READ");
    Owned second(DB_DB::constructFromFileName("/%ABC000%/abc0001_0001", error));
    ASSERT_NE(second, nullptr) << error.Format();
    EXPECT_EQ(first->openMode(), "CLOSED");
    EXPECT_EQ(DB_DB::findDB(1), second.get());
    second.reset();
    EXPECT_EQ(DB_DB::findDB(1), first.get());
    EXPECT_EQ(first->openMode(), "READ") << "given back in its restore mode";
    EXPECT_TRUE(first->close());
}

TEST_F(FromFileName, UnusableFilesAreRefusedAndLeftAsTheyWere) {
    const std::filesystem::path area = dir.path() / "abc000";
    const std::string good = make_database_file("abcgood", 5, 2);
    std::string random(100, '\0');
    std::mt19937 generator(20);
    for (char& c : random) c = static_cast<char>(generator());
    const std::string whole = read_whole_file(good);
    ASSERT_GT(whole.size(), 4096u);
    struct Case {
        const char* file;
        std::optional<std::string> content;  // none: not made
    };
    const Case cases[] = {
        {"abcnone", std::nullopt},
        {"abcempty", std::string()},
        {"abctext", std::string("This is not a database file.\n")},
        {"abcrandom", random},
        {"abccut", whole.substr(0, 4096)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.content) write_whole_file(area / c.file, *c.content);
        MR_Message error;
        EXPECT_EQ(DB_DB::constructFromFileName(std::string("/%ABC000%/") + c.file, error), nullptr);
        EXPECT_EQ(error.ModuleNumber(), 43);
        EXPECT_TRUE(error.MessageNumber() == 41 || error.MessageNumber() == 45) << error.MessageNumber();
        if (c.content) EXPECT_EQ(read_whole_file(area / c.file), *c.content);
        else EXPECT_FALSE(std::filesystem::exists(area / c.file));
    }
    std::filesystem::create_directory(area / "abcdir");
    MR_Message error;
    EXPECT_EQ(DB_DB::constructFromFileName("/%ABC000%/abcdir", error), nullptr);
    EXPECT_EQ(error.MessageNumber(), 41);
    const std::string longName = "/%ABC000%/" + std::string(41, 'a');
    EXPECT_EQ(DB_DB::constructFromFileName(longName, error), nullptr);
    EXPECT_EQ(error.MessageNumber(), 41) << "over 50 characters";
    EXPECT_EQ(DB_DB::findDB(5), nullptr);
    EXPECT_EQ(read_whole_file(good), whole);
}

TEST_F(FromFileName, AnObjectOpenForWritingIsNotReplaced) {
    make_database_file("abc001", 1, 0);
    MR_Message error;
    Owned first(DB_DB::construct(make_db(DbFields("/*TEAM/MODEL")), error));
    ASSERT_NE(first, nullptr) << error.Format();
    ASSERT_TRUE(first->openWrite()) << first->returnError().Format();
    EXPECT_EQ(DB_DB::construct(make_db(DbFields("/*TEAM/OTHER").fino(2)), error), nullptr);
    EXPECT_EQ(error.ModuleNumber(), 43);
    EXPECT_EQ(error.MessageNumber(), 409);
    EXPECT_EQ(error.Name(1), "*TEAM/MODEL");
    EXPECT_EQ(DB_DB::findDB(1), first.get());
    EXPECT_TRUE(first->isWrite());
    EXPECT_TRUE(first->close());
}

}  // namespace
}  // namespace krv::testing
