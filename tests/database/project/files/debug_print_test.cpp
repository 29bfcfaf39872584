// The debug print of an open database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/project/files/db_db.h"
#include "runtime/output/query_buffer.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using DebugPrint = SystemDatabase;

TEST_F(DebugPrint, AnOpenDatabaseIsPrintedLineByLine) {
    make_database_file("abc001", 1, 0);
    MR_Message error;
    Owned database(DB_DB::construct(make_db(DbFields("/*TEAM/MODEL")), error));
    ASSERT_NE(database, nullptr) << error.Format();
    database->printDebug();
    EXPECT_TRUE(debug.lines.empty()) << "nothing while closed";

    ASSERT_TRUE(database->openRead(0)) << database->returnError().Format();
    database->printDebug();
    const std::vector<std::string>& lines = debug.lines;
    const std::vector<std::string> labels = {
        "database1", "Current session number = ", "Last session number = ", "Date last modified = ",
        "Modified this session = 0", "Description = ", "Date = ", "Username = ", "Primary flag = ",
        "Owning session = ", "Extract File size = ", "Previous session = ", "dbele = ", "number = 1",
        "name = *TEAM/MODEL", "fino = 1", "concurrency = 2", "foreign = 0", "area = 0", "project = ABC",
        "access = 0", "claim mode = 1", "open mode = READ", "type = 1", "filetoken = ", "extract number = 1", ""};
    ASSERT_EQ(lines.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, labels[i].size()), labels[i]) << i;
    }
    const DB_Element element = database->dbele();
    EXPECT_EQ(lines[12], "dbele = " + std::to_string(element->asPointer()[0]) + " " +
                             std::to_string(element->asPointer()[1]));
    const int32_t latest = database->latestSession();
    std::string description, user, date;
    database->description(latest, description);
    database->username(latest, user);
    database->date(latest, date);
    EXPECT_EQ(lines[1], "Current session number = " + std::to_string(database->currentSession()));
    EXPECT_EQ(lines[2], "Last session number = " + std::to_string(latest));
    EXPECT_EQ(lines[3], "Date last modified = " + date);
    EXPECT_EQ(lines[5], "Description = " + description);
    EXPECT_EQ(lines[6], "Date = " + date);
    EXPECT_EQ(lines[7], "Username = " + user);
    EXPECT_EQ(date.size(), 17u) << date;
    EXPECT_EQ(lines[24], "filetoken = " + std::to_string(database->fileToken()));

    QU_Buffer buffer(false);
    buffer << *database;
    EXPECT_EQ(buffer.c_str(), "name = *TEAM/MODEL");
    EXPECT_TRUE(database->close());
    QU_Buffer closed(false);
    closed << *database;
    EXPECT_EQ(closed.c_str(), "");
}

}  // namespace
}  // namespace krv::testing
