// AUTOCOLOUR typed into the module's command entry on the sample project
// ABC, with the rules applied to its equipment: colours from an expression
// as elements are added, the bounds and rounding of colour and
// translucency, first match and later replacement, the owner chain, moved
// rules, refusals that leave the set as it was, the query and the macro
// lines that read back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "graphics/drawlist/draw_list_fixture.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "graphics/drawlist/draw_list.h"
#include "project_commands_fixture.h"
#include "runtime/output/query_append.h"

namespace krv::testing {
namespace {

// Drives the display rule set through typed commands and compares everything printed with one
// expected transcript. The helpers change the set by typing lines and read it back by calling the
// rule functions directly, so both routes meet in the one set kDisplayRuleSet. Most sections start
// from reset_with, but the refusals begin with the three rules the moving section leaves, so those
// two must stay in that order. The checks run as a function handed to check_on_design, and the
// test reads their output afterwards.
std::string applied(std::string_view name) {
    int32_t colour = -1;
    int32_t translucency = -1;
    bool edges = false;
    if (!AUTCO2(sample_element(name), kDisplayRuleSet, colour, translucency, edges)) {
        return std::string(name) + " none";
    }
    return std::string(name) + " " + std::to_string(colour) + " " + std::to_string(translucency) +
           (edges ? " edges" : "");
}

// Rules are numbered from 1, so the loop runs to the count inclusive. Each rule ends with a
// newline, which is why printing the result leaves a blank line in the transcript.
std::string rules_text() {
    std::string text;
    const QueryTextCapture capture(text);
    const auto count = static_cast<int32_t>(colour_rule_set(kDisplayRuleSet).rules.size());
    for (int32_t n = 1; n <= count; ++n) QCOLRU(n);
    return text;
}

void typed(std::string_view line) {
    type_command_line(line);
}

// An empty list leaves a set that is on and holds no rules, the start needed for filling it to its
// limit.
void reset_with(std::initializer_list<std::string_view> rules) {
    typed("AUTOCOLOUR RESET");
    typed("AUTOCOLOUR ON");
    for (const std::string_view rule : rules) typed("AUTOCOLOUR " + std::string(rule));
}

// Reads the colour stored in the draw list entry, where applied asks the rules afresh. The two can
// differ, since an entry holds what was decided when the element was added.
void show_entry(std::string_view name) {
    int32_t word = 0;
    int32_t colour = -1;
    int32_t translucency = -1;
    bool edges = false;
    bool visible = false;
    LADALL(sample_element(name), word, colour, translucency, edges, visible);
    check_output_line(std::string(name) + " entry " + std::to_string(colour));
}

int colour_rule_checks() {
    start_draw_list();
    check_output_line("--- checks");
    check_output_line("- by expression, as elements are added");
    // The expression is worked out for each element: the expected entries are 2 for /VESSEL and 4
    // for /PUMP from this single rule.
    typed("AUTOCOLOUR ALL EQUI COLOUR (POS[2] / 1000)");
    typed("AUTOCOLOUR ON");
    drawlist_add_element(sample_element("/VESSEL"));
    drawlist_add_element(sample_element("/PUMP"));
    show_entry("/VESSEL");
    show_entry("/PUMP");
    // The list is emptied so that both elements are added again with colouring off. Their entries
    // then show 194 instead of a rule colour.
    REMALL();
    typed("AUTOCOLOUR OFF");
    drawlist_add_element(sample_element("/VESSEL"));
    drawlist_add_element(sample_element("/PUMP"));
    show_entry("/VESSEL");
    show_entry("/PUMP");
    // The rule is still in the set here, but a set that is off gives no colour.
    check_output_line(applied("/VESSEL"));
    REMALL();

    check_output_line("- bounds and rounding");
    // 0.9 gives no colour although it would round to 1, so the lower bound applies before
    // rounding. 255.4 passes as 255, while 255.6 would round to 256 and is refused. The division
    // by zero also ends as no colour.
    for (const char* value : {"0.9", "1.0", "1.4", "1.5", "255.4", "255.6", "(1 / 0)"}) {
        reset_with({std::string("ALL EQUI COLOUR ") + value});
        check_output_line(std::string(value) + ": " + applied("/VESSEL"));
    }
    reset_with({"ALL EQUI COLOUR 3 TRANSLUCENCY 100.0 EDGES ON"});
    check_output_line(applied("/VESSEL"));
    // Just over the limit, the colour 3 still applies but translucency falls to 0 and the edges
    // are lost, unlike the case of exactly 100.
    reset_with({"ALL EQUI COLOUR 3 TRANSLUCENCY 100.01 EDGES ON"});
    check_output_line(applied("/VESSEL"));
    // The first rule matches only in part, so the search goes on. The colour 0 gives nothing, and
    // the third rule, complete in all its parts, replaces the first: 9 20 edges.
    reset_with({"ALL EQUI COLOUR 3 TRANSLUCENCY 100.01", "ALL EQUI COLOUR 0", "ALL EQUI COLOUR 9 TRANSLUCENCY 20 EDGES ON"});
    check_output_line(applied("/VESSEL"));
    // A rule whose colour is out of range is passed over, then the first good one wins: 5, not 6.
    reset_with({"ALL EQUI COLOUR 0", "ALL EQUI COLOUR 5", "ALL EQUI COLOUR 6"});
    check_output_line(applied("/VESSEL"));

    check_output_line("- the owner chain");
    // No rule names equipment or anything below it, so the 7 reaches all three elements from the
    // zone above them.
    reset_with({"ALL ZONE COLOUR 7"});
    check_output_line(applied("/VESSEL") + ", " + applied("/PUMP") + ", " + applied("/SHELL"));

    check_output_line("- moving");
    reset_with({"ALL COLOUR 1", "ALL COLOUR 2", "ALL COLOUR 3", "ALL COLOUR 4"});
    // The target is the place the rule has after the move: 1 2 3 4 becomes 1 3 4 2.
    typed("AUTOCOLOUR MOVE 2 TO 4");
    check_output_line(rules_text());
    reset_with({"ALL COLOUR 1", "ALL COLOUR 2", "ALL COLOUR 3", "ALL COLOUR 4"});
    typed("AUTOCOLOUR MOVE 3 TO 1");
    check_output_line(rules_text());
    // Removes colour 3, which the move put first, and leaves 1 2 4 for the refusals below.
    typed("AUTOCOLOUR DELETE 1");
    check_output_line(rules_text());

    check_output_line("- refusals");
    typed("AUTOCOLOUR DELETE 4");
    typed("AUTOCOLOUR MOVE 0 TO 1");
    typed("AUTOCOLOUR ALL EQUI COLOUR ('A')");
    // The colour is good and only the translucency is text, yet no part of the rule may be added.
    typed("AUTOCOLOUR ALL EQUI COLOUR 2 TRANSLUCENCY ('A')");
    check_output_line(rules_text());
    reset_with({});
    // The colours run from 2 to 200 and then 1, so every one is within range and only the count
    // can cause a refusal.
    for (int32_t n = 1; n <= 200; ++n) typed("AUTOCOLOUR ALL COLOUR " + std::to_string(n % 200 + 1));
    typed("AUTOCOLOUR ALL COLOUR 9");
    check_output_line("count " + std::to_string(colour_rule_set(kDisplayRuleSet).rules.size()));
    // Deleting the last rule frees one place, so the same command that was refused now fits and
    // the count returns to 200.
    typed("AUTOCOLOUR DELETE 200");
    typed("AUTOCOLOUR ALL COLOUR 9");
    check_output_line("count " + std::to_string(colour_rule_set(kDisplayRuleSet).rules.size()));

    check_output_line("- queries");
    reset_with({"ALL EQUI COLOUR (POS[2] / 1000) TRANSLUCENCY 30 EDGES ON"});
    typed("AUTOCOLOUR UPDATE ON");
    typed("Q AUTOCOLOUR");
    typed("Q AUTOCOLOUR RULES");
    typed("Q AUTOCOLOUR RULE 1");
    typed("Q AUTOCOLOUR FOR /PUMP");
    typed("Q AUTOCOLOUR UPDATE");
    typed("Q AUTOCOLOUR RULE 2");
    // The export set has its own state: it answers off, with no rules and no colour, although the
    // display set is on.
    typed("Q EXPORT AUTOCOLOUR");
    typed("Q EXPORT AUTOCOLOUR RULES");
    typed("Q EXPORT AUTOCOLOUR FOR /PUMP");

    check_output_line("- written back");
    reset_with({"ALL EQUI COLOUR (POS[2] / 1000)"});
    std::string lines;
    {
        const QueryTextCapture capture(lines);
        RECCL2();
    }
    check_output_line(lines);
    // Taken before the reset, as the text that the replayed lines must reproduce.
    const std::string before = rules_text();
    typed("AUTOCOLOUR RESET");
    std::size_t start = 0;
    // Types the captured lines one by one. The text must end with a newline, so that the last
    // start equals the size and the loop stops.
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        typed(lines.substr(start, end - start));
        start = end + 1;
    }
    check_output_line(std::string("read back ") + (rules_text() == before ? "same" : "different: " + rules_text()) +
                      (colour_rule_set(kDisplayRuleSet).on ? " on" : " off"));
    reset_with({"ALL EQUI COLOUR 3 TRANSLUCENCY (50 / 2) EDGES ON"});
    const std::string text = rules_text();
    // Another rule and a reset come between, so a match can only come from the line typed next.
    reset_with({"ALL COLOUR 1"});
    typed("AUTOCOLOUR RESET");
    // The rule text starts with a space, so it joins the command word directly. Only the part
    // before the newline is typed.
    typed("AUTOCOLOUR" + text.substr(0, text.find('\n')));
    check_output_line(std::string("translucency read back ") + (rules_text() == text ? "same" : "different: " + rules_text()));
    return 0;
}

class ColourRulesOnAbc : public ProjectCommands {};

TEST_F(ColourRulesOnAbc, RulesColourTheEquipment) {
    const Outcome outcome = check_on_design(colour_rule_checks);
    // A failed run stops here and shows its output and errors, before the transcript is compared.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- by expression, as elements are added\n"
              "/VESSEL entry 2\n"
              "/PUMP entry 4\n"
              "/VESSEL entry 194\n"
              "/PUMP entry 194\n"
              "/VESSEL none\n"
              "- bounds and rounding\n"
              "0.9: /VESSEL none\n"
              "1.0: /VESSEL 1 0\n"
              "1.4: /VESSEL 1 0\n"
              "1.5: /VESSEL 2 0\n"
              "255.4: /VESSEL 255 0\n"
              "255.6: /VESSEL none\n"
              "(1 / 0): /VESSEL none\n"
              "/VESSEL 3 100 edges\n"
              "/VESSEL 3 0\n"
              "/VESSEL 9 20 edges\n"
              "/VESSEL 5 0\n"
              "- the owner chain\n"
              "/VESSEL 7 0, /PUMP 7 0, /SHELL 7 0\n"
              "- moving\n"
              " ALL COLOUR ( 1 )\n"
              " ALL COLOUR ( 3 )\n"
              " ALL COLOUR ( 4 )\n"
              " ALL COLOUR ( 2 )\n"
              "\n"
              " ALL COLOUR ( 3 )\n"
              " ALL COLOUR ( 1 )\n"
              " ALL COLOUR ( 2 )\n"
              " ALL COLOUR ( 4 )\n"
              "\n"
              " ALL COLOUR ( 1 )\n"
              " ALL COLOUR ( 2 )\n"
              " ALL COLOUR ( 4 )\n"
              "\n"
              "- refusals\n"
              "(61,622)  There is no colour rule 4: a set holds rules 1 to its count, at most 200\n"
              "AUTOCOLOUR DELETE 4\n"
              "(61,622)  There is no colour rule 0: a set holds rules 1 to its count, at most 200\n"
              "AUTOCOLOUR MOVE 0 TO 1\n"
              "(2,404)   The expression must give a real\n"
              "AUTOCOLOUR ALL EQUI COLOUR ('A')\n"
              "(2,404)   The expression must give a real\n"
              "AUTOCOLOUR ALL EQUI COLOUR 2 TRANSLUCENCY ('A')\n"
              " ALL COLOUR ( 1 )\n"
              " ALL COLOUR ( 2 )\n"
              " ALL COLOUR ( 4 )\n"
              "\n"
              "(61,622)  There is no colour rule 201: a set holds rules 1 to its count, at most 200\n"
              "AUTOCOLOUR ALL COLOUR 9\n"
              "count 200\n"
              "count 200\n"
              "- queries\n"
              "Autocolour ON\n"
              "On 1\n"
              " ALL EQUI COLOUR ( ATTRIB POS[2 ] / 1000 ) TRANSLUCENCY ( 30 ) EDGES ON\n"
              "4 30 On\n"
              "On\n"
              "(61,622)  There is no colour rule 2: a set holds rules 1 to its count, at most 200\n"
              "Q AUTOCOLOUR RULE 2\n"
              "Autocolour OFF\n"
              "Off 0\n"
              "none\n"
              "- written back\n"
              "AUTOCOLOUR RESET\n"
              "EXPORT AUTOCOLOUR RESET\n"
              "AUTOCOLOUR ALL EQUI COLOUR ( ATTRIB POS[2 ] / 1000 )\n"
              "EXPORT AUTOCOLOUR Off\n"
              "AUTOCOLOUR On\n"
              "\n"
              "read back same on\n"
              "translucency read back same\n");
}

}  // namespace
}  // namespace krv::testing
