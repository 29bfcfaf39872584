// Plain records of the macro work file read back through a real work file: a
// damaged name length in a record's last name ends the reading there rather
// than reading every later record out of step.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "module/krvcases/macro_work_records.h"
#include "system/files/binary_files.h"
#include "system/files/file_utilities.h"
#include "system/files/work_files.h"
#include "system/files/work_file_fixture.h"

namespace krv::testing {
namespace {

class MacroWorkRecords : public WorkFileTest {
protected:
    void SetUp() override {
        WorkFileTest::SetUp();
        BINIT(-1);
        int32_t status = -1;
        FWOPEN(2, 7, token, 22, status);
        ASSERT_EQ(status, 0);
        BWINIT(token);
    }
    void TearDown() override {
        BINIT(-1);
        WorkFileTest::TearDown();
    }

    void words(std::vector<int32_t> values) {
        BWIA(values, static_cast<int32_t>(values.size()), token);
    }
    void text(std::string_view characters) {
        for (const char c : characters) BWINT(c, token);
    }
    // A plain record of R1 /A to R2 none, attribute CREF, code 0, with a
    // further attribute JOIS and reference whose name has `length` words.
    void plain_record(int32_t length, std::string_view further_name) {
        words({8193, 5, 2});
        text("/A");
        words({0, 0, 0});
        text("CREF ");
        words({0});
        text("JOIS ");
        words({8193, 9, length});
        text(further_name);
    }
    void switch_to_read() {
        words({0, 0, 0});
        BWEND(token);
        int32_t status = -1;
        FISWIT(token, 1, status);
        ASSERT_EQ(status, 0);
        BRINIT(token);
    }

    int32_t token = 0;
};

TEST_F(MacroWorkRecords, WholePlainRecordsReadInStepToTheEndMarker) {
    plain_record(3, "/RJ");
    plain_record(0, "");
    switch_to_read();
    MacroWorkRecord record;
    ASSERT_TRUE(read_macro_work_record(token, record));
    EXPECT_EQ(record.kind, MacroRecordKind::plain);
    EXPECT_EQ(record.element_name, "/A");
    EXPECT_EQ(record.further_attribute, "JOIS");
    EXPECT_EQ(record.further_name, "/RJ");
    ASSERT_TRUE(read_macro_work_record(token, record));
    EXPECT_EQ(record.further_name, "");
    EXPECT_FALSE(read_macro_work_record(token, record));
}

TEST_F(MacroWorkRecords, DamagedLastNameLengthEndsTheReading) {
    plain_record(500, "");
    plain_record(3, "/RJ");
    switch_to_read();
    MacroWorkRecord record;
    EXPECT_FALSE(read_macro_work_record(token, record));
}

}  // namespace
}  // namespace krv::testing
