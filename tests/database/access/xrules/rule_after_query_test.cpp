// A rule stored straight after a query. A query ends at the module's current
// element, whatever element the kernel alone was moved to before it: a rule
// stored then belongs to the module's element and reads back there, and the
// element the kernel had been moved to gains nothing until it is made current
// again.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

constexpr int32_t kDirection = 7;
constexpr int32_t kDrne = name_code("DRNE");

// The rule record of DRNE at the element: its length, or the kernel's error.
std::string record_at(std::string_view element) {
    go(element);
    std::array<int32_t, 500> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(-kDrne, words, count);
    const int32_t error = db_last_error();
    db_clear_error();
    return std::string(element) + (error != 0 ? " error " + std::to_string(error) : " " + std::to_string(count));
}

// Stores the rule on the kernel's current element; the status, then the
// record as read back at each element after the others were current.
std::string stored(const std::vector<int32_t>& code, std::initializer_list<std::string_view> elements) {
    int32_t status = -1;
    SARSET(kDrne, kDirection, 0, code, kDirection, false, 0, status);
    std::string text = std::to_string(status);
    for (const std::string_view element : elements) text += ", " + record_at(element);
    return text;
}

int after_query_checks() {
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    print("--- checks");
    // The beam made current by the kernel alone, its start direction changed
    // by a kernel put, which moves its record to a page of its own.
    go("/BEAM1");
    const std::array<float, 3> east{1.0F, 0.0F, 0.0F};
    DPUTRA(name_code("DRNS"), east, 3);
    db_clear_error();
    const std::vector<int32_t> start = compiled("(DRNS)");
    print("after the query: " + stored(start, {"/BEAM1", "/BX1", "/BEAM1"}));
    go("/BEAM1");
    print("made current again: " + stored(start, {"/BX1", "/BEAM1"}));
    return 0;
}

class RuleAfterQuery : public ProjectCommands {};

TEST_F(RuleAfterQuery, IsStoredOnTheElementTheQueryLeftCurrent) {
    const Outcome outcome = check_on_design(after_query_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nDRNS E\nafter the query: 0, /BEAM1 error 18, /BX1 12, /BEAM1 error 18\n"
              "made current again: 0, /BX1 12, /BEAM1 12\n");
}

}  // namespace
}  // namespace krv::testing
