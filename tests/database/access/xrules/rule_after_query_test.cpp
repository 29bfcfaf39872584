// A rule stored straight after a query. A query ends at the module's current
// element, whatever the kernel's was: a rule stored then belongs to that
// element and must read back there once another element was current.
// Disabled: the record stored after such a query is not found again (kernel
// error 18) once the element is made current anew.
#include <gtest/gtest.h>

#include <array>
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

int store(const std::vector<int32_t>& code) {
    int32_t status = -1;
    SARSET(kDrne, kDirection, 0, code, kDirection, false, 0, status);
    return status;
}

int after_query_checks() {
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    print("--- checks");
    // The beam made current by the kernel alone, its start direction changed
    // by a kernel put, which moves its record to a new page.
    go("/BEAM1");
    const std::array<float, 3> east{1.0F, 0.0F, 0.0F};
    DPUTRA(name_code("DRNS"), east, 3);
    db_clear_error();
    type_command_line("Q (DRNS)");
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = -1;
    EXGTST(code, type, status);
    const std::vector<int32_t> stream(code.begin(), code.begin() + code[0]);
    print("after the query: " + std::to_string(store(stream)) + ", " + record_at("/BX1") + ", " +
          record_at("/BEAM1"));
    // Made current again after the query, the beam keeps its rule.
    go("/BEAM1");
    print("made current again: " + std::to_string(store(stream)) + ", " + record_at("/BEAM1"));
    return 0;
}

class RuleAfterQuery : public ProjectCommands {};

TEST_F(RuleAfterQuery, DISABLED_IsStoredOnTheElementTheQueryLeftCurrent) {
    const Outcome outcome = check_on_design(after_query_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nDRNS E\nafter the query: 0, /BX1 12, /BEAM1 error 18\n"
              "made current again: 0, /BEAM1 12\n");
}

}  // namespace
}  // namespace krv::testing
