// Q RULE and QUERY RULESET: a rule's parts, an owner's rule sets and a
// rule's value as query lines; the working rules, the rules that apply and
// the planes rules choose into an array variable.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/router_command_values.h"
#include "piping/router/router/rule_commands.h"
#include "piping/router/router/rule_lookup.h"
#include "piping/router/router/working_rule_lists.h"
#include "query/selection_text.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kRuleQueryModule = 62;
constexpr int32_t kSelectionLine = 751;
constexpr int32_t kTestLine = 752;
constexpr int32_t kActionLine = 753;
constexpr int32_t kNoWorkingRules = 755;
constexpr int32_t kRuleSetLine = 756;
constexpr int32_t kValueLine = 757;
constexpr int32_t kUnsetText = 220;
constexpr int32_t kRuleLineEnd = 10;
constexpr int32_t kNotAGroup = 563;
constexpr int32_t kPlaneGroup = name_code("RPLG");
// The selection printer's room serves the expression printer too.
constexpr auto kPrintedTextRoom = static_cast<std::size_t>(kSelectionTextRoom);


void line_of(int32_t message, std::string_view text) {
    QADMSG(message, kRuleQueryModule);
    QADCHN(text);
    QADAS1(kRuleLineEnd);
}

void unset_line(int32_t message) {
    QADMSG(message, kRuleQueryModule);
    QADMSG(kUnsetText, kRuleQueryModule);
    QADAS1(kRuleLineEnd);
}

// The printed text without the blanks around it.
std::string_view field_text(std::span<const char> field, int32_t length) {
    std::string_view text(field.data(), static_cast<std::size_t>(std::clamp(length, 0, static_cast<int32_t>(field.size()))));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rule's stored words under the attribute; empty when it has none (the
// single word 0 included).
std::vector<int32_t> stored_words(int32_t attribute) {
    std::vector<int32_t> words = read_integers(attribute, routing::kListRoom);
    db_clear_error();
    if (!words.empty() && words[0] <= 0) words.clear();
    return words;
}

using Printer = void (*)(std::span<const int32_t>, std::span<char>, int32_t&, int32_t&);

// The stored words as the printer writes them; false, with the status
// printed and the command abandoned, when they cannot be printed.
bool printed_text(Printer printer, std::span<const int32_t> words, std::string& text) {
    std::array<char, kPrintedTextRoom> field{};
    int32_t length = 0;
    int32_t status = 0;
    printer(words, field, length, status);
    if (status != 0) {
        abandon_with(status);
        return false;
    }
    text = field_text(field, length);
    return true;
}

// A line of a part of the current rule: its message and its text, or Unset.
void part_line(int32_t message, int32_t attribute, Printer printer) {
    const std::vector<int32_t> words = stored_words(attribute);
    if (words.empty()) return unset_line(message);
    std::string text;
    if (printed_text(printer, words, text)) line_of(message, text);
}

void rule_set_lines() {
    if (!current_element_is(routing::kCarriers)) return;
    std::vector<int32_t> words;
    std::vector<routing::CriteriaEntry> entries;
    if (!routing::read_criteria(words, entries)) return abandon_with(routing::kUnusable);
    if (entries.empty()) return unset_line(kRuleSetLine);
    for (const routing::CriteriaEntry& entry : entries) {
        std::string line;
        if (!printed_text(ATTRTX, entry.selection, line)) return;
        line += entry.priority == routing::kHighPriority ? " HIGH" : " LOW";
        line_of(kRuleSetLine, line);
    }
}

void value_line() {
    float value = 0.0F;
    int32_t status = 0;
    GRREAL(current_reference(), TKWRD6(), value, status);
    if (status != 0) return abandon_with(status);
    MRSREL(1, value);
    QADMSG(kValueLine, kRuleQueryModule);
    QADAS1(kRuleLineEnd);
}

// QUERY RULESET's variable between its steps, and the purpose asked for.
struct RuleSetQuery {
    std::vector<int32_t> descriptor;
    int32_t purpose = kAnyRulePurpose;
};

RuleSetQuery& rule_set_query() {
    static RuleSetQuery query;
    return query;
}

std::string reference_text(std::span<const int32_t, 2> reference) {
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

bool store_line(std::string_view text) {
    if (store_text(rule_set_query().descriptor, std::string(text))) return true;
    LABORT();
    return false;
}

void list_working_rules() {
    const std::vector<routing::PrioritisedRule> rules = routing::working_rules();
    if (rules.empty()) {
        ERROR(kRuleQueryModule, kNoWorkingRules, true);
        return LABORT();
    }
    for (const routing::PrioritisedRule& entry : rules) {
        if (!store_line(reference_text(entry.rule) + (entry.priority == routing::kHighPriority ? " HIGH" : " LOW"))) return;
    }
}

// Each applicable rule once, in search order, with its test's outcome. A
// rule met again would start the same round once more: the list ends there.
void list_applying_rules() {
    std::vector<std::array<int32_t, 2>> listed;
    std::array<int32_t, 2> rule{};
    for (;;) {
        int32_t status = 0;
        GRGTRL(rule_set_query().purpose, rule, status);
        if (status != 0) return abandon_with(status);
        if (is_null_reference(rule) || std::find(listed.begin(), listed.end(), rule) != listed.end()) return;
        listed.push_back(rule);
        bool passed = true;
        GRTEST(rule, passed, status);
        if (status != 0) return abandon_with(status);
        if (!store_line(reference_text(rule) + (passed ? " PASS" : " FAIL"))) return;
    }
}

void list_chosen_planes() {
    std::array<int32_t, 2> group{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(group, type)) return LABORT();
    if (type != kPlaneGroup) return abandon_with(kNotAGroup);
    std::array<int32_t, 2> travel{};
    std::array<int32_t, 2> entry{};
    std::array<int32_t, 2> exit{};
    int32_t status = 0;
    GRUPLN(current_reference(), group, travel, entry, exit, status);
    if (status != 0) return abandon_with(status);
    if (store_line(reference_text(travel) + " TRAV") && store_line(reference_text(entry) + " ENTR")) {
        store_line(reference_text(exit) + " EXIT");
    }
}

}  // namespace

void QGRUL(int32_t& step) {
    const Trace trace("router/QGRUL");
    switch (step) {
        case 1: current_element_is(std::array{routing::kRuleType}); return;
        case 2: return part_line(kSelectionLine, routing::kRuleSelection, ATTRTX);
        case 3: return part_line(kTestLine, kRuleTest, EXRTXT);
        case 4: return part_line(kActionLine, kRuleAction, EXRTXT);
        case 5: return rule_set_lines();
        case 6: return value_line();
        default: return;
    }
}

void QGRSET(int32_t& step) {
    const Trace trace("router/QGRSET");
    RuleSetQuery& query = rule_set_query();
    switch (step) {
        case 1:
            if (!prepared_array(query.descriptor)) LABORT();
            return;
        case 4: query.purpose = TKWRD6(); return;
        case 5: query.purpose = kAnyRulePurpose; return;
        case 2: return list_working_rules();
        case 3: return list_applying_rules();
        case 6: return list_chosen_planes();
        default: return;
    }
}

}  // namespace krv
