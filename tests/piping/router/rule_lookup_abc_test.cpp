// The governing rule of an element on the sample project: /RR1 (INLINE)
// applies to valves, /RR2 (BENDS) to elbows, /RR3 made here for valves too.
// The lookup through the rule sets above the element or the working rule
// list, and the evaluation of tests and actions at /P2-V1. Run in a child
// on the sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/expressions/compiled_results.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "module/krvmain/router_state.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_lookup.h"
#include "project_commands_fixture.h"
#include "query/selection_results.h"
#include "rule_words.h"
#include "working_rules.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Words = std::vector<int32_t>;

Words criteria(const std::vector<std::pair<Words, int32_t>>& entries) {
    Words list{0};
    for (const auto& [words, priority] : entries) {
        list.insert(list.end(), words.begin(), words.end());
        list.push_back(priority);
    }
    list[0] = static_cast<int32_t>(list.size());
    return list;
}

void put_rules(std::string_view name, std::string_view attribute, const std::vector<std::string_view>& rules) {
    Words words;
    for (const std::string_view rule : rules) {
        const ElementRef r = sample_element(rule);
        words.insert(words.end(), r.begin(), r.end());
    }
    bool ok = false;
    BPUTFA(pack_name(attribute), words, static_cast<int32_t>(rules.size()), sample_element(name),
           rule_element_type(name), ok);
    db_clear_error();
}

std::string rule_name(std::span<const int32_t, 2> rule) {
    if (is_null_reference(rule)) return "null";
    for (const char* name : {"/RR1", "/RR2", "/RR3"}) {
        const ElementRef r = sample_element(name);
        if (r[0] == rule[0] && r[1] == rule[1]) return name;
    }
    return "?";
}

// The rules GRGTRL gives one after another at the element, up to a null one.
std::string lookup(std::string_view name, std::string_view purpose = "ALL") {
    go_to_reference(sample_element(name));
    std::string text;
    ElementRef rule{};
    for (int i = 0; i < 5; ++i) {
        int32_t status = -1;
        GRGTRL(pack_name(purpose), rule, status);
        text += (text.empty() ? "" : " ") + rule_name(rule);
        if (status != 0) text += " status " + std::to_string(status);
        if (status != 0 || is_null_reference(rule)) break;
    }
    return text;
}

std::string position_of(std::string_view name) {
    go_to_reference(sample_element(name));
    std::array<float, 3> position{};
    int32_t count = 3;
    DGETRA(name_code("POS"), position, count);
    db_clear_error();
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f %.0f %.0f)", position[0], position[1], position[2]);
    return text;
}

std::string main_entry(std::string_view name, std::string_view purpose, bool test_only) {
    bool passed = false;
    int32_t status = -1;
    GRMAIN(sample_element(name), pack_name(purpose), test_only, passed, status);
    return std::string(passed ? "passed" : "failed") + " status " + std::to_string(status) + " at " +
           position_of(name);
}

// The governing rule of the purpose at the element and its test.
std::string tested(std::string_view name, std::string_view purpose) {
    go_to_reference(sample_element(name));
    ElementRef rule{};
    int32_t status = -1;
    GRGTRL(pack_name(purpose), rule, status);
    bool passed = false;
    GRTEST(rule, passed, status);
    return rule_name(rule) + " " + (passed ? "passed" : "failed") + " status " + std::to_string(status);
}

std::string real_value(std::string_view name, std::string_view purpose) {
    float value = -1.0F;
    int32_t status = -1;
    GRREAL(sample_element(name), pack_name(purpose), value, status);
    return std::to_string(static_cast<int>(value)) + " status " + std::to_string(status);
}

// RULEMETHOD of the rule object type: the result is whether the element
// told in CEREF is a valve.
int32_t valve_rule(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    double type = 0;
    ZEKGOR(ZEKGSM(arguments[0], "CEREF"), "TYPE", type);
    ZEKSOB(arguments[0], "RESULT", static_cast<int32_t>(type) == name_code("VALV"));
    return 0;
}

// RULEMETHOD of the action's rule object: counts the elements it was run
// for.
int moves_run = 0;
int32_t move_rule(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) {
    ++moves_run;
    return 0;
}

void define_rule_objects() {
    ZEKDFO("VALVERULE");
    ZEKDMB("CEREF", "DBREF");
    ZEKDMB("RESULT", "BOOLEAN");
    ZEKEDO();
    zek_define_method("RULEMETHOD", "VALVERULE", "", valve_rule);
    ZEKDFO("NOREFRULE");
    ZEKDMB("RESULT", "BOOLEAN");
    ZEKEDO();
    zek_define_method("RULEMETHOD", "NOREFRULE", "", valve_rule);
    ZEKDFO("MOVERULE");
    ZEKDMB("CEREF", "DBREF");
    ZEKEDO();
    zek_define_method("RULEMETHOD", "MOVERULE", "", move_rule);
}

void make_third_rule() {
    go_to_reference(sample_element("/P2-RULES"));
    const std::string name = "/RR3";
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(name_code("RRUL"), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
}

// A new element of the type below the named one (or the current one).
ElementRef make(int32_t type, std::string_view name) {
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(type, kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    return current_reference();
}

// The group /RG below /E1 with the planes given, those marked PREX entry or
// exit planes.
// Each group's names begin with its own prefix.
ElementRef make_group(const std::string& prefix, const std::vector<std::pair<std::string_view, bool>>& planes) {
    go_to_reference(sample_element("/E1"));
    const ElementRef group = make(name_code("RPLG"), prefix);
    for (const auto& [name, entry_or_exit] : planes) {
        go_to_reference(group);
        const ElementRef made = make(name_code("RPLA"), prefix + std::string(name));
        bool ok = false;
        if (entry_or_exit) BPUTI(name_code("PURP"), name_code("PREX"), made, name_code("RPLA"), ok);
        db_clear_error();
    }
    return group;
}

std::string plane_name(const std::string& prefix, std::span<const int32_t, 2> plane) {
    if (is_null_reference(plane)) return "-";
    for (const char* name : {"/PL1", "/PL2", "/PX1", "/PX2"}) {
        const ElementRef r = sample_element(prefix + name);
        if (r[0] == plane[0] && r[1] == plane[1]) return name;
    }
    return "?";
}

std::string planes(const std::vector<std::pair<std::string_view, bool>>& members) {
    static int groups = 0;
    const std::string prefix = "/RG" + std::to_string(++groups);
    const ElementRef group = make_group(prefix, members);
    ElementRef travel{};
    ElementRef entry{};
    ElementRef exit{};
    int32_t status = -1;
    GRUPLN(sample_element("/P2-V1"), group, travel, entry, exit, status);
    return "TRAV " + plane_name(prefix, travel) + " ENTR " + plane_name(prefix, entry) + " EXIT " +
           plane_name(prefix, exit) + " status " + std::to_string(status);
}

int lookup_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    make_third_rule();
    const Words valves = compiled_selection("ALL VALV");
    const Words selection_valve = valves;
    const Words elbows = compiled_selection("ALL ELBO");
    const Words second = compiled_selection("ALL RRUL FOR /RR2");
    const Words all_rules = compiled_selection("ALL RRUL");
    const Words first = compiled_selection("ALL RRUL FOR /RR1");
    const Words third = compiled_selection("ALL RRUL FOR /RR3");
    type_command_line("/P2-V1");
    const Words passing = compiled_expression("(ABOR GT 40)");
    const Words failing = compiled_expression("(ABOR GT 400)");
    const Words doubled = compiled_expression("(ABOR * 2)");
    const Words moved = compiled_expression("(E 100 N 200 U 300)");
    const Words by_object = compiled_expression("('VALVERULE')");
    const Words by_mover = compiled_expression("('MOVERULE')");
    const Words moved_far = compiled_expression("(E 500 N 500 U 500)");
    const Words without_reference = compiled_expression("('NOREFRULE')");
    const Words unknown_type = compiled_expression("('NOSUCHTYPE')");
    // The second travel plane of the sixth group made below.
    const Words second_plane = compiled_expression("(NAME EQ '/RG6/PL2')");
    define_rule_objects();
    check_output_line("--- checks");
    put_rule_words("/RR1", "RRSEL", valves);
    put_rule_words("/RR2", "RRSEL", elbows);
    put_rule_words("/RR3", "RRSEL", valves);
    put_rule_purpose("/RR3", "INLINE");
    put_rule_words("/P2", "RCRIT", criteria({{all_rules, 202}}));

    RTSHIE(1);
    check_output_line("pipe's sets " + lookup("/P2-V1"));
    check_output_line("of the purpose " + lookup("/P2-V1", "INLINE") + ", of another " + lookup("/P2-V1", "BENDS"));
    // The branch's own sets hold no rule for valves: the pipe's are not
    // consulted.
    put_rule_words("/P2/B1", "RCRIT", criteria({{second, 201}}));
    check_output_line("branch's sets " + lookup("/P2-V1"));
    put_rule_words("/P2/B1", "RCRIT", {0});
    put_rule_words("/P2", "RCRIT", criteria({{third, 202}, {first, 201}}));
    check_output_line("high first " + lookup("/P2-V1"));
    put_rules("/P2-V1", "RLEX", {"/RR1"});
    check_output_line("excluded " + lookup("/P2-V1"));
    put_rules("/P2-V1", "RLDIR", {"/RR2"});
    check_output_line("direct of another purpose " + lookup("/P2-V1", "INLINE") + ", of its purpose " +
                      lookup("/P2-V1", "BENDS"));
    put_rules("/P2-V1", "RLEX", {});
    put_rules("/P2-V1", "RLDIR", {});
    check_output_line("pipe itself " + lookup("/P2"));

    make_working_list();
    RTSHIE(0);
    check_output_line("no working rules " + lookup("/P2-V1"));
    set_working({{"/RR3", 202}, {"/RR2", 202}, {"/RR1", 201}});
    check_output_line("working list " + lookup("/P2-V1"));
    put_rules("/P2-V1", "RLEX", {"/RR3"});
    check_output_line("working list, excluded " + lookup("/P2-V1"));
    put_rules("/P2-V1", "RLEX", {});
    set_working({{"/RR1", 201}});

    // Tests and actions of /RR1 at the valve.
    check_output_line("no test " + main_entry("/P2-V1", "INLINE", false));
    put_rule_words("/RR1", "RRTST", passing);
    check_output_line("passing " + main_entry("/P2-V1", "INLINE", false));
    put_rule_words("/RR1", "RRTST", failing);
    put_rule_words("/RR1", "RRACT", {0});
    check_output_line("no action " + main_entry("/P2-V1", "INLINE", false) + ", real " +
                      real_value("/P2-V1", "INLINE"));
    put_rule_words("/RR1", "RRACT", doubled);
    check_output_line("not a position purpose " + main_entry("/P2-V1", "INLINE", false) + ", real " +
                      real_value("/P2-V1", "INLINE"));
    put_rule_purpose("/RR1", "LOCA");
    put_rule_words("/RR1", "RRACT", moved);
    check_output_line("test only " + main_entry("/P2-V1", "LOCA", true));
    check_output_line("applied " + main_entry("/P2-V1", "LOCA", false));
    check_output_line("no rule " + main_entry("/P2-E1", "LOCA", false) + ", real " + real_value("/P2-E1", "LOCA"));
    // The preparation and finishing rules evaluate their action and put it
    // nowhere; a rule object's method does their work, and an action that
    // gives no position answers its status.
    for (const char* purpose : {"PRPR", "POPR"}) {
        put_rule_purpose("/RR1", purpose);
        put_rule_words("/RR1", "RRACT", moved_far);
        check_output_line(std::string(purpose) + " position " + main_entry("/P2-V1", purpose, false));
        put_rule_words("/RR1", "RRACT", by_mover);
        moves_run = 0;
        const std::string line = main_entry("/P2-V1", purpose, false);
        check_output_line(std::string(purpose) + " object " + line + ", method run " + std::to_string(moves_run));
        put_rule_words("/RR1", "RRACT", doubled);
        check_output_line(std::string(purpose) + " real " + main_entry("/P2-V1", purpose, false));
    }
    // Tests by a rule object: at the valve, at an elbow, without CEREF, of
    // a type the engine does not know.
    put_rule_purpose("/RR1", "INLINE");
    put_rule_words("/RR1", "RRSEL", valves);
    set_working({{"/RR1", 201}, {"/RR2", 201}});
    for (const auto& [label, test] : std::vector<std::pair<std::string, Words>>{
             {"object", by_object}, {"object without CEREF", without_reference}, {"unknown type", unknown_type}}) {
        put_rule_words("/RR1", "RRTST", test);
        put_rule_words("/RR2", "RRTST", test);
        check_output_line(label + ": valve " + tested("/P2-V1", "INLINE") + ", elbow " + tested("/P2-E1", "BENDS"));
    }
    // Plane choice without plane rules, then with a travel rule whose test
    // picks /PL2.
    check_output_line("planes " + planes({{"/PX1", true}, {"/PL1", false}}));
    check_output_line("two travel planes " + planes({{"/PL1", false}, {"/PX1", true}, {"/PL2", false}}));
    check_output_line("no entry plane " + planes({{"/PL1", false}}));
    check_output_line("no travel plane " + planes({{"/PX1", true}}));
    check_output_line("two entry planes " + planes({{"/PL1", false}, {"/PX1", true}, {"/PX2", true}}));
    put_rule_purpose("/RR3", "TRAV");
    put_rule_words("/RR3", "RRSEL", selection_valve);
    put_rule_words("/RR3", "RRTST", second_plane);
    set_working({{"/RR3", 201}});
    check_output_line("by rule " + planes({{"/PL1", false}, {"/PX1", true}, {"/PL2", false}}));
    put_rule_words("/RR3", "RRTST", {0});
    check_output_line("rule without test " + planes({{"/PL1", false}, {"/PX1", true}}));
    check_output_line("--- end");
    return 0;
}

class RuleLookupOnAbc : public ProjectCommands {};

TEST_F(RuleLookupOnAbc, GoverningRuleTestsAndActions) {
    const Outcome outcome = check_on_design(lookup_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "pipe's sets /RR1 /RR3 null\n"
              "of the purpose /RR1 /RR3 null, of another null\n"
              "branch's sets null\n"
              "high first /RR1 /RR3 null\n"
              "excluded /RR3 null\n"
              "direct of another purpose /RR3 null, of its purpose /RR2 null\n"
              "pipe itself null status 563\n"
              "no working rules null\n"
              "working list /RR1 /RR3 null\n"
              "working list, excluded /RR1 null\n"
              "no test passed status 0 at (937 2000 1000)\n"
              "passing passed status 0 at (937 2000 1000)\n"
              "no action failed status 579 at (937 2000 1000), real 0 status 579\n"
              "not a position purpose failed status 0 at (937 2000 1000), real 100 status 0\n"
              "test only failed status 0 at (937 2000 1000)\n"
              "applied failed status 0 at (100 200 300)\n"
              "no rule passed status 0 at (0 2000 1000), real 0 status 0\n"
              // The position stays where the last put left it.
              "PRPR position failed status 0 at (100 200 300)\n"
              "PRPR object failed status 0 at (100 200 300), method run 1\n"
              "PRPR real failed status 425 at (100 200 300)\n"
              "POPR position failed status 0 at (100 200 300)\n"
              "POPR object failed status 0 at (100 200 300), method run 1\n"
              "POPR real failed status 425 at (100 200 300)\n"
              "object: valve /RR1 passed status 0, elbow /RR2 failed status 0\n"
              // The error raised is shown once the line is written: the
              // second test's.
              "(2,580)   The rule object type of RRUL /RR2 has no member CEREF or OBSREF\n"
              "object without CEREF: valve /RR1 passed status 580, elbow /RR2 passed status 580\n"
              // A text that names no object type makes no object: the
              // evaluator's answer stands.
              "unknown type: valve /RR1 passed status 425, elbow /RR2 passed status 425\n"
              "planes TRAV /PL1 ENTR /PX1 EXIT /PX1 status 0\n"
              "two travel planes TRAV /PL1 ENTR /PX1 EXIT /PX1 status 576\n"
              "no entry plane TRAV /PL1 ENTR - EXIT - status 577\n"
              "no travel plane TRAV - ENTR - EXIT - status 575\n"
              "two entry planes TRAV /PL1 ENTR - EXIT - status 578\n"
              "by rule TRAV /PL2 ENTR /PX1 EXIT /PX1 status 0\n"
              // A plane rule without test ends the choice with no planes.
              "rule without test TRAV - ENTR - EXIT - status 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
