// The names of the multi-location commands, operations and states, by code
// and by name.
#include <gtest/gtest.h>

#include "database/project/transactions/transaction_names.h"

namespace krv {
namespace {

TEST(TransactionNames, CommandsAreFoundByCodeAndByNameInAnyCase) {
    const DB_TransCommands& commands = DB_TransCommands::instance();
    // The assertion ends the test on a missing row, because the next line dereferences the result.
    ASSERT_NE(commands.findByCode(51), nullptr);
    EXPECT_EQ(commands.findByCode(51)->name(), "Extract Flush DB");
    // The pointers are compared, not the texts: lookup by name, lookup by code and the named
    // member must all lead to the same row.
    EXPECT_EQ(commands.findByName("extract flush db"), commands.findByCode(51));
    EXPECT_EQ(commands.extractFlushDB, commands.findByCode(51));
    EXPECT_EQ(commands.findByCode(82)->name(), "Deallocate at Site");
    // Only case is forgiven. A leading blank, a trailing blank or a mere beginning of the name
    // finds nothing.
    for (const char* missing : {" Extract Flush DB", "Extract Flush DB ", "Extract Fl"}) {
        EXPECT_EQ(commands.findByName(missing), nullptr) << missing;
    }
    for (const int32_t missing : {83, -1}) EXPECT_EQ(commands.findByCode(missing), nullptr) << missing;
    int32_t rows = 0;
    // Counting the rows also catches one added or lost at a code the checks above do not name.
    for (int32_t code = 0; code < 100; ++code) rows += commands.findByCode(code) != nullptr ? 1 : 0;
    EXPECT_EQ(rows, 83);
}

TEST(TransactionNames, OperationsKeepTheirGapsAndTheLaterOfTwoNamesDifferingInCase) {
    const DB_TransOperations& operations = DB_TransOperations::instance();
    for (const int32_t missing : {53, 54, 77, 87, 97}) EXPECT_EQ(operations.findByCode(missing), nullptr) << missing;
    EXPECT_EQ(operations.findByCode(1000)->name(), "Outward Command");
    // Codes 43 and 70 share this name apart from case. The search by name gives 70, while code 43
    // still reaches its own row.
    EXPECT_EQ(operations.findByName("Delete DB File")->code(), 70);
    EXPECT_EQ(operations.findByCode(43)->name(), "Delete DB File");
    int32_t rows = 0;
    // The scan includes 1000 itself, so that the row far above the others is counted.
    for (int32_t code = 0; code <= 1000; ++code) rows += operations.findByCode(code) != nullptr ? 1 : 0;
    EXPECT_EQ(rows, 87);
}

TEST(TransactionNames, StatesAreFoundByNameNotBySummary) {
    const DB_TransStates& states = DB_TransStates::instance();
    // A null result shows that the search compares names alone, as the name held here is "wait".
    EXPECT_EQ(states.findByName("waiting"), nullptr);
    EXPECT_EQ(states.findByName("wait"), states.wait);
    EXPECT_EQ(states.wait->code(), 10);
    EXPECT_EQ(states.findByCode(6)->summary(), "In Progress");
    EXPECT_EQ(states.cancelled->name(), "Cancelled");
    EXPECT_EQ(states.findByCode(41)->name(), "Stalled Post Operation");
}

}  // namespace
}  // namespace krv
