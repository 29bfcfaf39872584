// Routing rules on the sample project: /P2 finds its rules through a
// criteria list of all rules (low priority), /RR1 applies to valves, /RR2 to
// elbows, and a third rule /RR3 made here to valves too. Selections are
// compiled by the SELECT clause of Q and stored through the guarded puts.
// Run in a child on the sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/routing_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "project_commands_fixture.h"
#include "query/selection_results.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Words = std::vector<int32_t>;

constexpr int32_t kRule = name_code("RRUL");

// Runs the selection as a Q line, then fetches what that line compiled through ATGTST, so nothing
// may run between the two calls. A status other than 0 gives an empty list.
Words compiled(std::string_view selection) {
    const std::string line = "Q " + std::string(selection) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    Words words(2000);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) return {};
    // The first word is the used length and counts itself, so the cut leaves just the selection,
    // ready to be joined into a criteria list.
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

// A criteria list of (selection, priority) entries, its used length first.
Words criteria(const std::vector<std::pair<Words, int32_t>>& entries) {
    // The 0 holds the place of the length word until the entries are in. A selection {3, a, b} of
    // priority 202 gives {5, 3, a, b, 202}: 1 + 3 + 1 words.
    Words list{0};
    for (const auto& [selection, priority] : entries) {
        list.insert(list.end(), selection.begin(), selection.end());
        list.push_back(priority);
    }
    list[0] = static_cast<int32_t>(list.size());
    return list;
}

// Moves the current element to the named one and leaves it there, so callers that care where they
// stand must go to their element again.
int32_t holder_type(std::string_view name) {
    go_to_reference(sample_element(name));
    return current_element_type();
}

// The count handed over is the vector's own size, whatever its first word claims; the damaged
// lists further down depend on that. The kernel error is cleared so that a refused put shows only
// in the result and not in the next check.
bool put_words(std::string_view name, std::string_view attribute, const Words& words) {
    bool ok = false;
    BPUTIA(pack_name(attribute), words, static_cast<int32_t>(words.size()), sample_element(name), holder_type(name), ok);
    db_clear_error();
    return ok;
}

// Each reference is two words, but the count passed is that of the references: two rules make four
// words and a count of 2. Duplicates are passed on as given, and an empty list passes a count of
// 0.
bool put_rules(std::string_view name, std::string_view attribute, const std::vector<std::string_view>& rules) {
    Words words;
    for (const std::string_view rule : rules) {
        const ElementRef r = sample_element(rule);
        words.insert(words.end(), r.begin(), r.end());
    }
    bool ok = false;
    BPUTFA(pack_name(attribute), words, static_cast<int32_t>(rules.size()), sample_element(name), holder_type(name), ok);
    db_clear_error();
    return ok;
}

// The answer is printed text, so an unexpected rule shows as "?" in the comparison. /RR3 is looked
// up last, after the two rules that are there from the start.
std::string rule_name(std::span<const int32_t, 2> rule) {
    if (is_null_reference(rule)) return "null";
    for (const char* name : {"/RR1", "/RR2", "/RR3"}) {
        const ElementRef r = sample_element(name);
        if (r[0] == rule[0] && r[1] == rule[1]) return name;
    }
    return "?";
}

// The rules ROGTRL gives one after another at the element, up to a null one
// (at most five).
std::string search(std::string_view name, std::string_view kind = "ALL") {
    go_to_reference(sample_element(name));
    std::string text;
    // Starts null and is handed to each call holding the rule given before. It must therefore live
    // outside the loop.
    ElementRef rule{};
    for (int i = 0; i < 5; ++i) {
        int32_t status = -1;
        ROGTRL(pack_name(kind), rule, status);
        // The null rule is written before the loop stops: a text that ends in "null" is a finished
        // search, while five names without it mean the limit was met.
        text += (text.empty() ? "" : " ") + rule_name(rule);
        if (status != 0) text += " status " + std::to_string(status);
        if (status != 0 || is_null_reference(rule)) break;
    }
    return text;
}

// The buffer holds two words a rule, so its size sets how many fit. With room for 1 the branch's
// two rules give status 154 and a count of 1, and the loop prints just the one stored.
std::string collected(std::string_view name, std::size_t room = 1000) {
    Words rules(2 * room);
    int32_t count = -1;
    int32_t status = -1;
    GRBRRU(sample_element(name), holder_type(name), rules, count, status);
    std::string text = "status " + std::to_string(status) + " count " + std::to_string(count);
    for (int32_t i = 0; i < count; ++i) text += " " + rule_name(std::span<const int32_t, 2>(rules.data() + 2 * i, 2));
    return text;
}

// The text comes back one character a word. A length left at -1 prints as empty brackets.
std::string criteria_text(std::string_view name) {
    std::array<int32_t, 1000> words{};
    int32_t length = -1;
    int32_t status = -1;
    QROSRU(sample_element(name), words, length, status);
    std::string text;
    for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return "status " + std::to_string(status) + " [" + text + "]";
}

// CRNOUN is given no owner, so the current element must be /P2-RULES first. A failure prints a
// line of its own, which the exact comparison then shows.
void make_third_rule() {
    go_to_reference(sample_element("/P2-RULES"));
    const std::string name = "/RR3";
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(kRule, kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    if (!done) check_output_line("(/RR3 not made)");
}

// Runs in the child. The checks build on each other: every stored list stays in force until a
// later put replaces it, so moving or adding a put changes the lines after it. It returns 0
// whatever the checks find; the verdict lies in the printed text.
int rule_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    const Words all_rules = compiled("ALL RRUL");
    const Words valves = compiled("ALL VALV");
    const Words elbows = compiled("ALL ELBO");
    const Words first_rule = compiled("ALL RRUL FOR /RR1");
    // Printed after the first four selections are compiled, as compiling can print a listing; the
    // expected text begins at this marker.
    check_output_line("--- checks");
    // The puts are joined by &&, so a refused one skips those after it and prints "no".
    check_output_line(std::string("stored ") +
                      (put_words("/RR1", "RRSEL", valves) && put_words("/RR2", "RRSEL", elbows) &&
                               put_words("/P2", "RCRIT", criteria({{all_rules, 202}}))
                           ? "yes"
                           : "no"));
    check_output_line("text of the branch " + criteria_text("/P2/B1"));
    check_output_line("text of the pipe " + criteria_text("/P2"));
    check_output_line("text of a valve " + criteria_text("/P2-V1"));
    // The pipe's one entry finds all rules, and of these only /RR1 selects valves.
    check_output_line("valve " + search("/P2-V1"));
    check_output_line("valve, bends " + search("/P2-V1", "BENDS"));
    check_output_line("elbow, bends " + search("/P2-E1", "BENDS"));
    check_output_line("branch " + search("/P2/B1"));
    check_output_line("pipe " + search("/P2"));
    check_output_line("collected " + collected("/P2/B1"));
    check_output_line("room for one " + collected("/P2/B1", 1));
    check_output_line("collected at a valve " + collected("/P2-V1"));
    check_output_line("collected at a zone " + collected("/PZ"));
    // Through the host every rule is printed, one a line when there are more.
    for (const char* line : {"Q ROBRRU OF /P2/B1", "Q ROBRRU OF /P2-V1", "Q ROBRRU OF /PZ"}) type_command_line(line);
    type_command_line("/P2");
    type_command_line("Q RLSE");

    // The stored criteria are not touched here: "ALL RRUL" is worked out when searched, so the new
    // rule turns up at the valve once it has its selection. It must exist before its name is
    // compiled, and that listing falls after the marker, hence its place in the expected text.
    make_third_rule();
    const Words third_rule = compiled("ALL RRUL FOR /RR3");
    check_output_line(std::string("a third rule for valves, stored ") + (put_words("/RR3", "RRSEL", valves) ? "yes" : "no"));
    check_output_line("valve " + search("/P2-V1"));

    // The high entry is searched first though it comes last.
    put_words("/P2", "RCRIT", criteria({{third_rule, 202}, {first_rule, 201}}));
    // The text keeps the stored order, LOW before HIGH; only the search goes by priority, 201
    // being high and 202 low.
    check_output_line("text of two entries " + criteria_text("/P2"));
    check_output_line("high first " + search("/P2-V1"));
    // A rule that two entries find keeps its first place.
    put_words("/P2", "RCRIT", criteria({{all_rules, 201}, {first_rule, 202}, {all_rules, 202}}));
    check_output_line("found twice " + search("/P2-V1"));
    // /RR2 is here and not in the valve's search because the branch also holds an elbow.
    check_output_line("collected, found twice " + collected("/P2/B1"));

    // Direct rules apply whatever their selection; exclusions keep a rule
    // from the criteria only.
    put_rules("/P2-V1", "RLDIR", {"/RR2"});
    // /RR2 selects elbows, yet comes first at the valve, ahead of the two rules from the criteria.
    check_output_line("direct " + search("/P2-V1"));
    put_rules("/P2-V1", "RLEX", {"/RR1"});
    check_output_line("direct and excluded " + search("/P2-V1"));
    // Replaces the direct /RR2 while the exclusion of /RR1 stays. The search gives /RR1 once
    // although it is held twice; the Q RLDIR listing below shows both.
    put_rules("/P2-V1", "RLDIR", {"/RR1", "/RR1"});
    check_output_line("excluded but direct " + search("/P2-V1"));
    check_output_line("collected with direct " + collected("/P2/B1"));
    for (const char* line : {"Q RLDIR OF /P2-V1", "Q RLEX OF /P2-V1"}) type_command_line(line);

    // Clears the direct rules so that a rule found from here on could come only from the damaged
    // criteria. The exclusion of /RR1 is still stored.
    put_rules("/P2-V1", "RLDIR", {});
    // Damaged lists: a used length past the list, a length word of 0, one
    // that runs past the used length, a negative used length.
    for (const auto& [label, list] : std::vector<std::pair<std::string, Words>>{
             {"past the list", {600, 6, 1, 2, 3, 4, 5, 202}},
             {"length 0", {5, 0, 1, 2, 202}},
             {"length past the used words", {4, 9, 1, 202}},
             {"negative", {-3, 1, 202}}}) {
        put_words("/P2", "RCRIT", list);
        // The text and the search report 563 for a damaged list, while collecting over the branch
        // ends with status 0 and no rules.
        check_output_line(label + ": " + criteria_text("/P2") + ", search " + search("/P2-V1") + ", collected " +
                          collected("/P2/B1"));
    }
    return 0;
}

class RoutingRulesOnAbc : public ProjectCommands {};

TEST_F(RoutingRulesOnAbc, CriteriaDirectRulesAndExclusions) {
    const Outcome outcome = check_on_design(rule_checks);
    // Checked first so that a child that failed shows its own output instead of a long text
    // difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // One exact comparison of the whole output: a check added above needs its line here at the
    // same place.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "stored yes\n"
              "text of the branch status 0 [Unset]\n"
              "text of the pipe status 0 [LOW  ALL RRUL]\n"
              "text of a valve status 563 []\n"
              "valve /RR1 null\n"
              "valve, bends null\n"
              "elbow, bends /RR2 null\n"
              "branch null\n"
              // No branch above a pipe: a pipe's own list is never searched.
              "pipe null status 563\n"
              "collected status 0 count 2 /RR2 /RR1\n"
              "room for one status 154 count 1 /RR2\n"
              "collected at a valve status 0 count 1 /RR1\n"
              "collected at a zone status 563 count 0\n"
              "ROBRRU \n"
              " 1 /RR2\n"
              " 2 /RR1\n"
              "ROBRRU /RR1\n"
              "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
              "cannot be found or reached, or a routing criteria list is damaged\n"
              "Q ROBRRU OF /PZ\n"
              "/P2\n"
              "RLSE LOW  ALL RRUL\n"
              // The listing of the third rule's own selection.
              " \n/RR3\n"
              "a third rule for valves, stored yes\n"
              "valve /RR1 /RR3 null\n"
              "text of two entries status 0 [LOW  ALL RRUL FOR /RR3 \nHIGH  ALL RRUL FOR /RR1 ]\n"
              "high first /RR1 /RR3 null\n"
              "found twice /RR1 /RR3 null\n"
              "collected, found twice status 0 count 3 /RR2 /RR1 /RR3\n"
              "direct /RR2 /RR1 /RR3 null\n"
              "direct and excluded /RR2 /RR3 null\n"
              "excluded but direct /RR1 /RR3 null\n"
              "collected with direct status 0 count 3 /RR2 /RR1 /RR3\n"
              "RLDIR \n"
              " 1 /RR1\n"
              " 2 /RR1\n"
              "RLEX /RR1\n"
              "past the list: status 563 [], search null status 563, collected status 0 count 0\n"
              "length 0: status 563 [], search null status 563, collected status 0 count 0\n"
              "length past the used words: status 563 [], search null status 563, collected status 0 count 0\n"
              "negative: status 563 [], search null status 563, collected status 0 count 0\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
