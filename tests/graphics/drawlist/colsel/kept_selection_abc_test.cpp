// The colour rules with each rule's selection decoded once, against the same
// rules decoding at every test, over every element of the sample project
// ABC: a set of twenty rules that mixes selections kept decoded with ones
// naming elements, the redraw after a rule moved and after a rule's
// selection words changed under its kept form, and a selection that fails.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "project_commands_fixture.h"
#include "query/element_selection.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"

namespace krv::testing {
namespace {

// Twenty rules: types with and without MEMBERS, ALL, WITH expressions
// (kept) beside hierarchy and named-element items (decoded every time).
constexpr std::string_view kRules[] = {
    "ALL FOR /VESSEL COLOUR 14",
    "/PUMP MEMBERS COLOUR 13",
    "ALL BOX COLOUR 3",
    "ALL CYLI COLOUR 4",
    "ALL DISH WITH (POS[3] GT 0) COLOUR 5",
    "ALL CONE COLOUR 6",
    "ALL NOZZ COLOUR (POS[1] / 1000 + 7)",
    "ALL ELBO COLOUR 8",
    "ALL TEE COLOUR 9",
    "ALL FLAN COLOUR 10",
    "ALL TUBI COLOUR 11",
    "ALL BRAN MEMBERS COLOUR 12",
    "ALL EQUI WITH (POS[1] GT 0) COLOUR (POS[1] / 1000 + 20)",
    "ALL EQUI COLOUR 15",
    "ALL SCTN COLOUR 16",
    "ALL PIPE COLOUR 17",
    "ALL ZONE COLOUR 18",
    "ALL SITE COLOUR 19",
    "ALL STRU COLOUR 21",
    "ALL COLOUR 1",
};

void walk(std::vector<ElementRef>& elements) {
    elements.push_back(current_reference());
    if (!move_down(kDbDirectionFromStart, 1)) return;
    do {
        walk(elements);
        if (!return_up()) return;
    } while (move_down(kDbDirectionForward, 1));
}

// Every element of the design databases, sites first.
std::vector<ElementRef> every_element() {
    std::vector<ElementRef> sites;
    GEWORL();
    db_clear_error();
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        MDFIND(direction, 1);
        if (db_last_error() != 0) break;
        sites.push_back(current_reference());
    }
    db_clear_error();
    std::vector<ElementRef> elements;
    for (const ElementRef& site : sites) {
        if (go_to_reference(site)) walk(elements);
    }
    return elements;
}

// One redraw: the colour, translucency and edges every element is given.
std::string redraw(const std::vector<ElementRef>& elements, bool memos) {
    set_selection_memos(memos);
    std::string text;
    for (const ElementRef& element : elements) {
        int32_t colour = -1;
        int32_t translucency = -1;
        bool edges = false;
        const bool found = AUTCO2(element, kDisplayRuleSet, colour, translucency, edges);
        text += std::to_string(element[0]) + "/" + std::to_string(element[1]) + " " +
                (found ? std::to_string(colour) + " " + std::to_string(translucency) + (edges ? " E" : "") : "-") +
                "\n";
    }
    set_selection_memos(true);
    return text;
}

// The redraw kept and decoded afresh give the same text; the output line
// says which colours it holds, so the expected output shows the rules act.
void compare(std::string_view what, const std::vector<ElementRef>& elements) {
    const std::string kept = redraw(elements, true);
    const std::string again = redraw(elements, true);
    const std::string fresh = redraw(elements, false);
    std::string colours;
    for (const int32_t colour : {1, 3, 12, 13, 14, 15, 18, 19}) {
        if (fresh.find(" " + std::to_string(colour) + " 0\n") != std::string::npos) colours += " " + std::to_string(colour);
    }
    check_output_line(std::string(what) + (kept == fresh && again == fresh ? ": same" : ": DIFFERENT\n" + kept + "--\n" + fresh) +
                      colours);
}

// A redraw with the selection layer traced: the colours, then the trace
// lines the redraw wrote.
std::string traced_redraw(const std::vector<ElementRef>& elements, bool memos) {
    static int marks = 0;
    const std::string mark = "@redraw " + std::to_string(++marks) + "@";
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(false);
    MTRSOU(false);
    MTRSSV(true);
    MTRTXT(mark, "", true);
    MTRSFL(kSelectFlag, 1);
    std::string text = redraw(elements, memos);
    MTRSFL(kSelectFlag, 0);
    const std::string saved = trace_saved_lines();
    const std::size_t at = saved.rfind(mark);
    return text + (at == std::string::npos ? saved : saved.substr(saved.find('\n', at) + 1));
}

int kept_selection_checks() {
    check_output_line("--- checks");
    type_command_line("AUTOCOLOUR RESET");
    type_command_line("AUTOCOLOUR ON");
    for (const std::string_view rule : kRules) type_command_line("AUTOCOLOUR " + std::string(rule));
    check_output_line("rules " + std::to_string(colour_rule_set(kDisplayRuleSet).rules.size()));
    const std::vector<ElementRef> elements = every_element();
    check_output_line(elements.size() > 100 ? "many elements" : "few elements");
    compare("twenty rules", elements);

    // The catch-all first: every element takes its colour.
    type_command_line("AUTOCOLOUR MOVE 20 TO 1");
    compare("catch-all moved first", elements);
    type_command_line("AUTOCOLOUR MOVE 1 TO 20");

    // A rule's words changed in place, its kept form left as it was: the
    // zone rule now selects sites, the site rule zones.
    std::vector<ColourRule>& rules = colour_rule_set(kDisplayRuleSet).rules;
    std::swap(rules[16].selection, rules[17].selection);
    compare("selections swapped", elements);
    std::swap(rules[16].selection, rules[17].selection);

    // With the selection layer traced every test decodes, kept forms or not.
    const std::vector<ElementRef> few(elements.begin(), elements.begin() + 3);
    const std::string traced = traced_redraw(few, true);
    check_output_line(std::string("traced: ") + (traced == traced_redraw(few, false) ? "same" : "DIFFERENT") +
                      (traced.find("EVDECO") != std::string::npos ? ", decoding shown" : ", no decoding shown"));

    // A site tested against the box rule, from a zone and from itself: the
    // refusal leaves the current element where it was, kept form or not.
    go_to_reference(elements[0]);
    const int32_t site_type = current_element_type();
    for (const bool memos : {true, false}) {
        set_selection_memos(memos);
        std::string line = memos ? "refused kept:" : "refused fresh:";
        for (const std::size_t from : {std::size_t{1}, std::size_t{0}}) {
            go_to_reference(elements[from]);
            int32_t status = 0;
            const bool answer = LSELCE(rules[2].selection_memo, rules[2].selection, elements[0], site_type, status);
            line += " " + std::to_string(answer) + " " + std::to_string(status) +
                    (current_reference() == elements[from] ? " stays" : " MOVED");
        }
        check_output_line(line);
    }
    set_selection_memos(true);

    // A damaged selection gives the same status either way.
    std::vector<int32_t> damaged = rules[0].selection;
    damaged[0] += 5;
    for (const bool memos : {true, false}) {
        set_selection_memos(memos);
        int32_t status = 0;
        const bool answer = LSELCE(rules[0].selection_memo, damaged, elements[0], 0, status);
        check_output_line("damaged " + std::to_string(answer) + " " + std::to_string(status));
    }
    set_selection_memos(true);
    return 0;
}

class KeptSelectionsOnAbc : public ProjectCommands {};

TEST_F(KeptSelectionsOnAbc, KeptAndFreshColouringAgree) {
    const Outcome outcome = check_on_design(kept_selection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "rules 20\n"
              "many elements\n"
              "twenty rules: same 1 3 12 13 14 15 18 19\n"
              "catch-all moved first: same 1\n"
              "selections swapped: same 1 3 12 13 14 15 18 19\n"
              "traced: same, decoding shown\n"
              "refused kept: 0 0 stays 0 0 stays\n"
              "refused fresh: 0 0 stays 0 0 stays\n"
              "damaged 0 551\n"
              "damaged 0 551\n");
}

}  // namespace
}  // namespace krv::testing
