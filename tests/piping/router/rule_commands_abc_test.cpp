// The router's rule-set commands on stored lists that are damaged or full:
// the query refuses a damaged list, an addition begins it anew, and an
// addition that would pass the list's 500 words is refused with the list
// kept. Typed in the router sub-mode in a child on the sample project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/access/family_registration.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/krvmain/router_state.h"
#include "piping/router/router/router_commands.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Words = std::vector<int32_t>;

void put_criteria(const Words& words) {
    bool ok = false;
    BPUTIA(name_code("RCRIT"), words, static_cast<int32_t>(words.size()), sample_element("/P2/B1"),
           name_code("BRAN"), ok);
    db_clear_error();
    if (!ok) check_output_line("(RCRIT not stored)");
}

std::string stored_criteria() {
    go_to_reference(sample_element("/P2/B1"));
    const Words words = read_integers(name_code("RCRIT"), 500);
    db_clear_error();
    if (words.empty()) return "none";
    return std::to_string(words.size()) + " words, first " + std::to_string(words[0]) + ", last " +
           std::to_string(words.back());
}

int rule_set_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    // The module's working lists, which the child's start-up does not make.
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t rules = 0;
    int32_t sets = 0;
    HCRTEL(area, 1, 0, rules);
    HCRTEL(area, 1, 0, sets);
    router_settings().work_elements = {rules, sets};
    int32_t version = kRouterInterfaceVersion;
    ROUMAI(version);
    type_command_line("/P2/B1");
    check_output_line("--- checks");
    // A used length past the list, a selection of length 0, one that runs
    // past the used length, a negative used length.
    for (const Words& damaged : std::vector<Words>{{600, 6, 1, 2, 3, 4, 5, 202}, {5, 0, 1, 2, 202}, {4, 9, 1, 202},
                                                   {-3, 1, 202}}) {
        put_criteria(damaged);
        type_command_line("Q RULE SETS");
    }
    type_command_line("RULESET OWNER ADD HIGH /RR1");
    type_command_line("Q RULE SETS");
    // One entry of 496 words (the selection's words are not looked into
    // by the list's reader): 498 used, no room for another selection.
    Words full{498, 496};
    full.resize(497, 7);
    full.push_back(201);
    put_criteria(full);
    type_command_line("RULESET OWNER ADD LOW /RR2");
    check_output_line("kept " + stored_criteria());
    type_command_line("RULESET HIGH ALL");
    type_command_line("RULESET STORE");
    check_output_line("nothing stored " + stored_criteria());
    return 0;
}

class RuleCommandsOnAbc : public ProjectCommands {};

TEST_F(RuleCommandsOnAbc, DamagedAndFullRuleSetLists) {
    const Outcome outcome = check_on_design(rule_set_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string damaged =
        "(2,563)   The element is not of a type that can be used here, a port, port set or connected element cannot "
        "be found or reached, or a routing criteria list is damaged\nQ RULE SETS\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n" + damaged + damaged + damaged + damaged +
                  // The damaged list is begun anew.
                  "Rule set /RR1 HIGH\n"
                  "(62,758)  A rule-set list holds at most 500 words: the selection is not added\n"
                  "RULESET OWNER ADD LOW /RR2\n"
                  "kept 498 words, first 498, last 201\n"
                  // ALL alone is refused: the working rule-set list stays
                  // empty and storing it changes nothing.
                  "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
                  "RULESET HIGH ALL\n"
                  "nothing stored 498 words, first 498, last 201\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
