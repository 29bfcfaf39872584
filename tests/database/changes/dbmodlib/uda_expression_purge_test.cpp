// The purge of user-defined values on a group rule of the fixture's design
// database: every expression of its stored selection reads the renamed
// attributes afterwards.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kRuleSelection = name_code("RRSEL");

int32_t uda_key(std::string_view name) { return pack_name_or_key(":" + std::string(name)); }

// A stored selection with one WITH expression for each key, each reading
// that attribute of the current element.
std::vector<int32_t> selection_reading(std::initializer_list<int32_t> keys) {
    std::vector<int32_t> words{0, 100016, 1};
    for (const int32_t key : keys) {
        words.insert(words.end(), {100015, 10, 1, 106, 2, key, 1, 1, 0, 1601, 1701});
    }
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

std::vector<int32_t> stored_selection() {
    std::vector<int32_t> words(100, 0);
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(kRuleSelection, words, count);
    if (db_last_error() != 0) count = 0;
    db_clear_error();
    words.resize(static_cast<std::size_t>(std::max(count, 0)));
    return words;
}

using UdaExpressionPurge = DesignDatabase;

TEST_F(UdaExpressionPurge, AGroupRulesSelectionReadsTheRenamedAttributes) {
    DGOTO(words("/Z1"));
    DCREAT(kDbDirectionFromEnd, name_code("RLST"));
    DCREAT(kDbDirectionFromEnd, name_code("RRUL"));
    ASSERT_EQ(db_last_error(), 0);
    const std::vector<int32_t> before = selection_reading({uda_key("OLD"), uda_key("KEPT"), uda_key("OLD")});
    DPUTIA(kRuleSelection, before, static_cast<int32_t>(before.size()));
    ASSERT_EQ(db_last_error(), 0);
    const std::vector<int32_t> held{uda_key("OLD")};
    const std::vector<int32_t> current{uda_key("LOAD")};
    LXPURE(held, current, 1);
    EXPECT_EQ(stored_selection(), selection_reading({uda_key("LOAD"), uda_key("KEPT"), uda_key("LOAD")}));
}

}  // namespace
}  // namespace krv::testing
