// The router's rule and specification services on the sample's /P2, whose
// rule set chooses /RR1: a logical test the rule engine cannot set up
// counts as passed, a flange width the rule gives below 0 is ignored, and
// a component's choice from its specification.
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/services/rule_services.h"
#include "project_commands_fixture.h"
#include "rule_words.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// RULEMETHOD of a rule object type that has no CEREF to be told the
// element in: never reached.
int32_t rs_never_told(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) { return 0; }

std::string rs_names(const std::vector<DB_Ref>& chosen) {
    std::string names;
    for (const DB_Ref& reference : chosen) names += " " + DB_Element(reference)->asPrintString();
    return names;
}

int rule_service_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    const RuleWords failing = compiled_expression("(ABOR GT 400)");
    const RuleWords by_object = compiled_expression("('RSNOCEREF')");
    const RuleWords flanges = compiled_selection("ALL FLAN");
    const RuleWords negative = compiled_expression("(0 - 5)");
    const RuleWords positive = compiled_expression("(45)");
    ZEKDFO("RSNOCEREF");
    ZEKDMB("RESULT", "BOOLEAN");
    ZEKEDO();
    zek_define_method("RULEMETHOD", "RSNOCEREF", "", rs_never_told);
    // The engine's reports below end with the line typed last.
    type_command_line("/P2-V1");
    // The rules are looked for through the rule sets above the element.
    RTSHIE(1);
    check_output_line("--- checks");

    // /RR1 governs the valve; the pipe lies in no branch, where the lookup
    // fails. The router's own report names itself on the error stream
    // while debugging. A rule object without CEREF is the engine's to
    // report: the rule counts as passed.
    struct TestCase {
        const char* label;
        const char* element;
        const RuleWords& test;
    };
    rr_debugFlags() = 1 << kDebugProgress;
    for (const TestCase& c : {TestCase{"failing test", "/P2-V1", failing},
                              TestCase{"no branch above", "/P2", failing},
                              TestCase{"object without CEREF", "/P2-V1", by_object}}) {
        put_rule_words("/RR1", "RRTST", c.test);
        const bool passed = rr_testRule(named(c.element), name_code("INLINE"));
        // What the engine raised is shown first, as after a typed command.
        zek_report_pending_error();
        std::fflush(stdout);
        check_output_line(std::string(c.label) + ": " + std::to_string(passed));
    }
    rr_debugFlags() = 0;

    // /RR1 becomes the flange-width rule of every flange: the trial flange
    // after the valve is measured by it.
    put_rule_purpose("/RR1", "FLWD");
    put_rule_words("/RR1", "RRSEL", flanges);
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    for (const RuleWords* action : {&positive, &negative}) {
        put_rule_words("/RR1", "RRACT", *action);
        check_output_line("flange width " + rounded(static_cast<float>(rr_getFlangeWidth(named("/P2-V1")))));
    }
    RTSWRD(kRouterReportKey, name_code("AUTO"));

    // Without a bore answer the valve's own answers choose; all the
    // candidates are the one that fits them.
    const DB_ClientElement valve(named("/P2-V1"));
    std::vector<DB_Ref> one;
    const bool first = rr_chooseComponent(valve, 0.0, 1, one);
    std::vector<DB_Ref> all;
    int count = -1;
    const bool every = rr_chooseComponents(valve, 0.0, 1, nullptr, all, count);
    check_output_line("no bore: first " + std::to_string(first) + rs_names(one) + "; all " + std::to_string(every) +
                      " " + std::to_string(count) + rs_names(all));
    {
        // A second component's specification is the one its SPOW names,
        // which the sample's dictionary cannot give: the first choice's
        // candidates stay, the answer is false.
        const DB_ClientElement flange(named("/P2-FL1"));
        std::vector<DB_Ref> both;
        int found = -1;
        rr_debugFlags() = 1 << kDebugProgress;
        const bool chosen = rr_chooseComponents(valve, 0.0, 1, &flange, both, found);
        rr_debugFlags() = 0;
        check_output_line("with a second component " + std::to_string(chosen) + " " + std::to_string(found) +
                          rs_names(both));
    }
    check_output_line("--- end");
    return 0;
}

class RuleServicesOnAbc : public ProjectCommands {};

TEST_F(RuleServicesOnAbc, RuleTestsFlangeWidthsAndSpecificationChoices) {
    const Outcome outcome = check_on_design(rule_service_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "failing test: 0\n"
              "(2,563) The element is not of a type that can be used here, a port, port set or connected element "
              "cannot be found or reached, or a routing criteria list is damaged\n"
              "/P2-V1\n"
              "no branch above: 1\n"
              "(2,580)   The rule object type of RRUL /RR1 has no member CEREF or OBSREF\n"
              "/P2-V1\n"
              "object without CEREF: 1\n"
              "flange width 45\n"
              "The flange-width rule of VALV /P2-V1 gave a negative width: it is ignored\n"
              "flange width 0\n"
              "no bore: first 1 /A1-VALV-50; all 1 1 /A1-VALV-50\n"
              "with a second component 0 1 /A1-VALV-50\n"
              "--- end\n")
        << outcome.err;
    // Only the failed lookup is the router's to report.
    EXPECT_EQ(outcome.err, "Unable to apply logical test of rule\nGATRF1() failed for SPOW\n");
}

}  // namespace
}  // namespace krv::testing
