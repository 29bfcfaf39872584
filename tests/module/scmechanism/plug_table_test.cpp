// The plug table: stores and fetches by slot and number with their statuses,
// and the current module's slot fixed at the first lookup that finds one.
#include <gtest/gtest.h>

#include <cstdint>

#include "database/project/files/db_module_table.h"
#include "module/scmechanism/plug_table.h"

namespace krv {
namespace {

int calls = 0;
void count_call() { ++calls; }
int other_calls = 0;
void count_other_call() { ++other_calls; }

int32_t module_code(char code) { return static_cast<unsigned char>(code); }

// Each case starts from a process that has stored no plug and has no current
// module yet.
class PlugTable : public ::testing::Test {
protected:
    void SetUp() override {
        plug_table() = PlugTableRecord{};
        set_current_module(kUnsetModuleCode);
        calls = 0;
        other_calls = 0;
    }
};

TEST_F(PlugTable, AFetchBeforeAnyStoreFindsNothingAndLeavesTheValue) {
    set_current_module(module_code('N'));
    PlugValue value{7, 8};
    bool found = true;
    GTPLUG('?', found, value);
    EXPECT_FALSE(found);
    EXPECT_EQ(value, (PlugValue{7, 8}));

    int32_t status = -1;
    GTMPLU(1, 0, value, status);
    EXPECT_EQ(status, kPlugEmpty);
    EXPECT_EQ(value, (PlugValue{7, 8}));
}

TEST_F(PlugTable, StoresByNumberAndSlotWithTheirStatuses) {
    struct Case {
        const char* what;
        int32_t n;
        int32_t slot;
        int32_t status;
    };
    const Case cases[] = {
        {"a first store", 5, 10, 0},
        {"the same entry again", 5, 10, kPlugReplaced},
        {"plug 0", 0, 10, kPlugNumberOutOfRange},
        {"plug 80", 80, 10, kPlugNumberOutOfRange},
        {"plug -1 and slot 86", -1, 86, kPlugNumberOutOfRange},
        {"slot 86", 79, 86, kPlugSlotOutOfRange},
        {"slot -1", 1, -1, kPlugSlotOutOfRange},
        {"the last plug of the last slot", 79, 85, 0},
        {"the first plug of slot 0", 1, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t status = -1;
        STMPLU(c.n, c.slot, PlugValue{c.n, c.slot + 1}, status);
        EXPECT_EQ(status, c.status) << c.what;
    }
    PlugValue value{};
    int32_t status = -1;
    GTMPLU(79, 85, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, (PlugValue{79, 86}));
    GTMPLU(6, 10, value, status);
    EXPECT_EQ(status, kPlugEmpty) << "an empty entry of an initialised table";
    EXPECT_EQ(value, (PlugValue{0, 0}));
    value = {3, 3};
    GTMPLU(80, 10, value, status);
    EXPECT_EQ(status, kPlugNumberOutOfRange);
    GTMPLU(5, 86, value, status);
    EXPECT_EQ(status, kPlugSlotOutOfRange);
    EXPECT_EQ(value, (PlugValue{3, 3})) << "out of range: the value is untouched";
}

TEST_F(PlugTable, EitherWordMakesAnEntrySetAndTwoZeroWordsEmptyIt) {
    int32_t status = -1;
    STMPLU(2, 3, PlugValue{0, 1}, status);
    PlugValue value{};
    GTMPLU(2, 3, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, (PlugValue{0, 1}));
    STMPLU(2, 3, PlugValue{0, 0}, status);
    EXPECT_EQ(status, kPlugReplaced);
    GTMPLU(2, 3, value, status);
    EXPECT_EQ(status, kPlugEmpty);
}

TEST_F(PlugTable, NothingIsKeptWithoutACurrentModule) {
    // No module is current yet: the store is dropped and the slot not fixed.
    STPLUG(10, plug_value(count_call));
    bool found = true;
    PlugValue value{};
    GTPLUG(10, found, value);
    EXPECT_FALSE(found);

    set_current_module(module_code('N'));
    STPLUG(10, plug_value(count_call));
    GTPLUG(10, found, value);
    ASSERT_TRUE(found);
    plug_routine<void()>(value)();
    EXPECT_EQ(calls, 1);
    int32_t status = -1;
    GTMPLU(10, 'N', value, status);
    EXPECT_EQ(status, 0) << "the current module's code is its slot";
}

TEST_F(PlugTable, TheSlotStaysWhereTheFirstLookupFoundIt) {
    set_current_module(module_code('N'));
    STPLUG('@', plug_value(count_call));
    set_current_module(module_code('S'));
    STPLUG('A', plug_value(count_other_call));
    bool found = false;
    PlugValue value{};
    GTPLUG('@', found, value);
    EXPECT_TRUE(found) << "the plugs did not move with the current module";
    int32_t status = -1;
    GTMPLU('A', 'N', value, status);
    EXPECT_EQ(status, 0);
    GTMPLU('A', 'S', value, status);
    EXPECT_EQ(status, kPlugEmpty);

    for (const int32_t n : {0, 80}) {
        STPLUG(n, plug_value(count_call));
        GTPLUG(n, found, value);
        EXPECT_FALSE(found) << n;
    }
}

}  // namespace
}  // namespace krv
