// File names of ordinary databases in the project area, foreign databases
// included.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/project/files/db_db.h"
#include "support/temp_dir.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using FileNames = SystemDatabase;

constexpr int32_t kX = 'X', kY = 'Y', kZ = 'Z';

TEST_F(FileNames, FileNumberOrDatabaseAndExtractNumbersInTheArea) {
    struct Case {
        DbFields fields;
        const char* file;
    };
    const Case cases[] = {
        {DbFields("/A").fino(7), "/%ABC000%/abc007"},
        {DbFields("/B").fino(42).area(7), "/%ABC007%/abc042"},
        {DbFields("/C").fino(123).area(12), "/%ABC012%/abc123"},
        {DbFields("/D").fino(1000).area(123), "/%ABC123%/abc1000"},
        {DbFields("/E").dbno(12).fino(0).extno(3), "/%ABC000%/abc0012_0003"},
        {DbFields("/F").dbno(8000).fino(0).area(5).extno(0), "/%ABC005%/abc8000_0001"},
        {DbFields("/G").fino(7).proj({'A', '1', 'C'}), "/%A1C000%/a1c007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.name);
        DB_DBGen database;
        ASSERT_TRUE(database.setFromDbele(make_db(c.fields)));
        EXPECT_EQ(database.getFileName(), c.file);
    }
}

TEST_F(FileNames, AForeignDatabaseTakesTheFormWhoseFileExists) {
    const std::filesystem::path area = set_area("XYZ005", "xyz005");
    struct Case {
        bool numberFile;
        bool extractFile;
        const char* file;
    };
    int made = 0;
    const Case cases[] = {
        {false, false, "/%XYZ005%/xyz007"},
        {false, true, "/%XYZ005%/xyz0009_0002"},
        {true, true, "/%XYZ005%/xyz007"},
        {true, false, "/%XYZ005%/xyz007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.numberFile << c.extractFile);
        std::filesystem::remove(area / "xyz007");
        std::filesystem::remove(area / "xyz0009_0002");
        if (c.numberFile) write_whole_file(area / "xyz007", std::string(512, '\0'));
        if (c.extractFile) write_whole_file(area / "xyz0009_0002", std::string(512, '\0'));
        DB_DBGen database;
        ASSERT_TRUE(database.setFromDbele(
            make_db(DbFields("/*TEAM/FOREIGN" + std::to_string(++made)).dbno(9).fino(7).area(5).extno(2).proj({kX, kY, kZ}))));
        EXPECT_TRUE(database.foreign());
        EXPECT_EQ(database.project(), "XYZ");
        EXPECT_EQ(database.getFileName(), c.file);
        EXPECT_TRUE(std::filesystem::exists(area / "xyz007") == c.numberFile) << "the test leaves files as they were";
    }
}

}  // namespace
}  // namespace krv::testing
