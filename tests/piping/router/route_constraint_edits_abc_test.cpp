// RCONSTRAINT's delete and move steps on the stored constraint list of the
// sample's /B1: a sound list loses or reorders its entries, and a list
// whose used length claims more than its 2,000 words is refused as damaged
// and left as it was stored. Run in a child that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/route_constraints.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using List = std::array<int32_t, kIntersectionListWords>;
using Steps = std::vector<std::pair<int32_t, int32_t>>;

// Three point entries of four words, told apart by their last word.
List three_points(int32_t used) {
    List list{};
    std::size_t at = 2;
    for (const int32_t mark : {101, 102, 103}) {
        for (const int32_t word : {4, intersection::kPoint, 7, 9, mark}) list[at++] = word;
    }
    list[0] = used;
    list[1] = 3;
    return list;
}

List stored() {
    List list{};
    int32_t status = 0;
    RDINCO(list, status);
    return list;
}

std::string marks(const List& list) {
    std::string text;
    for (std::size_t p = 6; p < 17; p += 5) text += " " + std::to_string(list[p]);
    return text;
}

int edit_checks() {
    check_output_line("--- checks");
    const ElementRef branch = sample_element("/B1");
    struct Edit {
        const char* what;
        int32_t used;
        Steps steps;
    };
    for (const Edit& edit : std::vector<Edit>{
             {"delete 2", 17, {{1, 0}, {14, 2}}},
             {"move 1 after 2", 17, {{1, 0}, {19, 1}, {21, 2}}},
             {"move 3 before 1", 17, {{1, 0}, {19, 3}, {20, 0}, {21, 1}}},
             {"damaged: delete 2", 2001, {{1, 0}, {14, 2}}},
             {"damaged: delete 3", 63829, {{1, 0}, {14, 3}}},
             {"damaged: move 1 after 2", 2001, {{1, 0}, {19, 1}, {21, 2}}},
             {"damaged: move 3 before 1", 2001, {{1, 0}, {19, 3}, {20, 0}, {21, 1}}},
         }) {
        DGOTO(branch);
        int32_t status = -1;
        const List before = three_points(edit.used);
        WRINCO(before, status);
        // Each step runs at the branch, whether or not an earlier one
        // refused (a refusal returns the position to the module's current
        // element, which here is not the branch).
        for (const auto& [s, number] : edit.steps) {
            DGOTO(branch);
            int32_t step = s;
            TKSVLI(number);
            ROCON(step);
        }
        DGOTO(branch);
        const List after = stored();
        check_output_line(std::string(edit.what) + ": [" + std::to_string(after[0]) + ", " +
                          std::to_string(after[1]) + "]" + marks(after) + (after == before ? " unchanged" : ""));
    }
    check_output_line("--- end");
    return 0;
}

class RouteConstraintEditsOnAbc : public ProjectCommands {};

TEST_F(RouteConstraintEditsOnAbc, DeleteAndMoveChangeASoundListAndRefuseADamagedOne) {
    const Outcome outcome = check_on_design(edit_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // On the damaged list the opening step and every later one say so.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "delete 2: [12, 2] 101 103 0\n"
              "move 1 after 2: [17, 3] 102 101 103\n"
              "move 3 before 1: [17, 3] 103 101 102\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "damaged: delete 2: [2001, 3] 101 102 103 unchanged\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "damaged: delete 3: [63829, 3] 101 102 103 unchanged\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "damaged: move 1 after 2: [2001, 3] 101 102 103 unchanged\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "(2,565)   The intersection-point list is damaged or has no such entry or field\n"
              "damaged: move 3 before 1: [2001, 3] 101 102 103 unchanged\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
