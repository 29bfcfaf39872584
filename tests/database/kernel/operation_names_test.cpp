/*
 * Checks the table that gives each kernel operation two names, a short one in capitals and a long
 * one in lower case. Operation k has them at indexes 2k - 1 and 2k, behind a blank entry at index
 * 0. The lookup from name to index is checked while compiling; the spelling, uniqueness and
 * placing of the names are checked when the tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "database/kernel/interface/operation_names.h"

namespace {

using krv::db_operation_index;
using krv::db_operation_names;

static_assert(db_operation_index("DAFTER") == 1);
static_assert(db_operation_index("db_set_end_of_list") == 2);
// The last pair, operation 228: 2 * 228 - 1 = 455 and 2 * 228 = 456.
static_assert(db_operation_index("DMARKS") == 455);
static_assert(db_operation_index("db_mark_ses") == 456);

bool is_reference_style(std::string_view name) {
    return !name.empty() && name.size() <= 6 && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because these character functions are undefined for a negative char
        // other than EOF.
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
    });
}

bool is_value_style(std::string_view name) {
    return name.starts_with("db") && std::all_of(name.begin(), name.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
               c == '_';
    });
}

TEST(OperationNames, HoldsTheBlankEntryAndOnePairPerOperation) {
    // One blank and 228 pairs: 1 + 2 * 228 = 457.
    ASSERT_EQ(db_operation_names.size(), 457u);
    EXPECT_EQ(db_operation_names[0], " ");
    std::set<std::string_view> distinct;
    for (std::size_t i = 1; i < db_operation_names.size(); ++i) {
        const std::string_view name = db_operation_names[i];
        if (i % 2 == 1) {
            EXPECT_TRUE(is_reference_style(name)) << i << " " << name;
        } else {
            EXPECT_TRUE(is_value_style(name)) << i << " " << name;
        }
        distinct.insert(name);
    }
    // No name may occur twice, not even among the dummies, which is why those are numbered.
    EXPECT_EQ(distinct.size(), 456u);
}

TEST(OperationNames, PairsSitAtTheirNumbers) {
    struct Pair {
        int k;
        std::string_view reference_style;
        std::string_view value_style;
    };
    const Pair pairs[] = {
        {1, "DAFTER", "db_set_end_of_list"},
        {4, "DCLERR", "db_clear_error"},
        {15, "DCONFG", "db_dummy_11"},
        {40, "DGETI", "db_get_integer"},
        {94, "DRSERR", "db_restore_error"},
        {97, "DSTTRC", "db_set_tracing"},
        {98, "DSVERR", "db_save_error"},
        {111, "DNTGTA", "db_dummy_1"},
        {120, "DFINDA", "db_dummy_10"},
        {138, "DGTERS", "db_get_error_string"},
        {170, "DINIT", "db_dummy_13"},
        {192, "DEORAB", "db_release_all_but_in_owning_extract"},
        {228, "DMARKS", "db_mark_ses"},
    };
    for (const Pair& pair : pairs) {
        // Operation 40, for example, is read at indexes 79 and 80.
        EXPECT_EQ(db_operation_names[static_cast<std::size_t>(2 * pair.k - 1)], pair.reference_style);
        EXPECT_EQ(db_operation_names[static_cast<std::size_t>(2 * pair.k)], pair.value_style);
    }
}

TEST(OperationNames, TwelveDummiesStandInForMissingValueStyleForms) {
    std::set<std::string> dummies;
    for (std::size_t i = 2; i < db_operation_names.size(); i += 2) {
        if (db_operation_names[i].starts_with("db_dummy_")) dummies.emplace(db_operation_names[i]);
    }
    // A dummy's number is not its operation's number: db_dummy_11 belongs to operation 15. The
    // numbers run from 1 to 11 and then jump to 13, which makes twelve.
    std::set<std::string> expected{"db_dummy_13"};
    for (int n = 1; n <= 11; ++n) expected.insert("db_dummy_" + std::to_string(n));
    EXPECT_EQ(dummies, expected);
}

TEST(OperationNames, AnIndexOutsideTheTableHasNoName) {
    EXPECT_EQ(krv::db_operation_name(-1), "");
    // 457 is the table's size, so the first index past its end.
    EXPECT_EQ(krv::db_operation_name(457), "");
    EXPECT_EQ(krv::db_operation_name(79), "DGETI");
}

}  // namespace
