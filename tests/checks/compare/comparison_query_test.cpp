// The comparison query's listings answered into the query buffer on ABC
// with its schematic selected: the name-map columns, an empty table, the
// settings without headings outside mode 1, and element exclusion lists
// whose stored lengths cannot be trusted.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checks/compare/cminit/start_record.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "comparison_module_start.h"
#include "map_entries.h"
#include "project_commands_fixture.h"
#include "query_answer.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace comparison_query_checks {

// The model-side exclusion list holding the words given, word 1 first.
void model_exclusions(std::initializer_list<int32_t> words) {
    const int32_t list = comparison_start_record().model_exclusions;
    HLENIR(list, static_cast<int32_t>(words.size()));
    int32_t at = 1;
    for (const int32_t w : words) HPUTI1(list, at++, w);
}

int query_checks() {
    start_comparison_in_module();
    check_output_line("--- checks");
    const int32_t table = MGOPTS().reference_map;
    entered_map(table, "SIZE", "CMPSIZE", " ");
    entered_map(table, "LONGATTRIBUTE-1", "ABCDEFGHIJKLMNOPQR", " ");
    check_output_line("map [" + answered(1, [&] { QPMAPP(table); }) + "]");
    check_output_line("map values [" + answered(2, [&] { QPMAPP(table); }) + "]");
    check_output_line("empty [" + answered(1, [&] { QPMAPP(MGOPTS().model_map); }) + "]");
    check_output_line("settings [" + answered(2, [] { QPOPTS(); }) + "]");
    check_output_line("headed [" + answered(1, [] { QPTOPO(); QPRSLT(); }) + "]");
    model_exclusions({1});
    check_output_line("no exclusions [" + answered(2, [] { QEXCLE(false); }) + "]");
    // A selection that gives itself no length, and one longer than the list.
    model_exclusions({4, 0, 0, 0});
    check_output_line("length 0 [" + answered(2, [] { QEXCLE(false); }) + "]");
    model_exclusions({3, 99, 5});
    check_output_line("past the end [" + answered(2, [] { QEXCLE(false); }) + "]");
    model_exclusions({1});
    check_output_line("--- end");
    return 0;
}

class ComparisonQuery : public ProjectCommands {};

TEST_F(ComparisonQuery, ListingsAnswerTheirColumnsAndSurviveDamagedLists) {
    const Outcome outcome = check_on_design(query_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Two heading lines; a Name of 18 characters shows 15 and "..."
              // and one blank, as does a From of 15; the listing ends with an
              // empty line, and an empty table shows its message.
              "map [P+ID attributes map: |Name          From          Edit |----          ----          ---- |"
              "CMPSIZE       SIZE          ...|ABCDEFGHIJKLMNO... LONGATTRIBUTE-1 ...||]\n"
              "map values [CMPSIZE       SIZE          ...|ABCDEFGHIJKLMNO... LONGATTRIBUTE-1 ...||]\n"
              "empty [3D design attributes map: |No entries ||]\n"
              "settings [*TEAM/SCHEM|ON |OFF |OFF |OFF |None |Long |Short |]\n"
              "headed [Topology check: ON |Results: OFF |]\n"
              "no exclusions [Excluded elements: |No entries |]\n"
              "length 0 [Excluded elements: |]\n"
              "past the end [Excluded elements: |]\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace comparison_query_checks
}  // namespace krv::testing
