// The colour-rule query and the rules written back as macro lines.
#include <algorithm>
#include <array>
#include <string_view>

#include "graphics/drawlist/colsel/rule_numbers.h"
#include "language/expressions/expression_evaluation.h"
#include "module/element_identification.h"
#include "query/selection_text.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kBlank = ' ';

void on_off(bool on) { QADCHS(on ? "On" : "Off"); }

// Values of one answer stand apart.
void separated() {
    // The length of the answer so far decides: the first value gets no leading blank, so colour 5
    // followed by translucency 40 reads "5 40".
    int32_t length = 0;
    QULENG(length);
    if (length > 0) QADAS1(kBlank);
}

// A printer's text, or the fallback when it could not print one.
template <typename Printer>
void printed(Printer print, std::string_view fallback) {
    std::array<char, kSelectionTextRoom> text{};
    int32_t length = 0;
    int32_t status = 0;
    print(text, length, status);
    // A non-zero status discards whatever the printer left in the text; only the fallback is
    // written.
    if (status != 0) {
        QADCHS(fallback);
        return;
    }
    // The length comes from the printer, so it is held between 0 and the room of the array; a
    // larger one would make the view read past the end.
    const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kSelectionTextRoom));
    QADCHS(std::string_view(text.data(), used));
}

void query_element(ColourRuleRecord& record) {
    // Cleared before anything can fail, so that steps 5 to 7 never answer with the colour of an
    // element asked about earlier.
    record.query_found = false;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) {
        record.query_found = AUTCO2(element, record.current_set, record.query_colour, record.query_translucency,
                                    record.query_edges);
    }
    // Also the answer when the current set is switched off or has no rules, because AUTCO2 then
    // returns false at once.
    if (!record.query_found) QADCHS("none");
}

}  // namespace

// Writes a rule without its command word, which RECCL2 puts in front. Numbers count from 1, so
// rule 1 is read from index 0.
void QCOLRU(int32_t number) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/QCOLRU");
    const ColourRuleSet& set = colour_rule_set(colour_rule_record().current_set);
    if (number < 1 || static_cast<std::size_t>(number) > set.rules.size()) return;
    const ColourRule& rule = set.rules[static_cast<std::size_t>(number - 1)];
    const auto expression = [](const std::vector<int32_t>& code) {
        // The printer holds a reference to the code, not a copy. This works because the code
        // belongs to a rule in the set, which outlives the call.
        return [&code](std::span<char> text, int32_t& length, int32_t& status) { EXRTXT(code, text, length, status); };
    };
    printed([&rule](std::span<char> text, int32_t& length, int32_t& status) { ATTRTX(rule.selection, text, length, status); },
            "invalid rule");
    QADCHS(" COLOUR");
    QADAS1(kBlank);
    printed(expression(rule.colour), "invalid expression");
    // Edges are written only along with a translucency, as apply_rules switches them on only when
    // a translucency expression gives a valid value.
    if (!rule.translucency.empty()) {
        QADCHS(" TRANSLUCENCY");
        QADAS1(kBlank);
        printed(expression(rule.translucency), "invalid expression");
        if (rule.edges) QADCHS(" EDGES ON");
    }
    QADNL();
}

void QCOLSL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/QCOLSL");
    ColourRuleRecord& record = colour_rule_record();
    const ColourRuleSet& set = colour_rule_set(record.current_set);
    // Steps 5 to 7 read what step 4 stored in the record, so step 4 has to come first; when it
    // found no colour they add nothing to the answer.
    switch (step) {
        case 1: on_off(set.on); break;
        case 2:
            separated();
            QADI1(static_cast<int32_t>(set.rules.size())); break;
        case 3: {
            const int32_t number = token_rule_number(set);
            // A 0 means that the command has already been refused with its message, so nothing
            // more is written.
            if (number != 0) QCOLRU(number);
            break;
        }
        case 4: query_element(record); break;
        case 5:
            if (record.query_found) {
                separated();
                QADI1(record.query_colour);
            }
            break;
        case 6:
            if (record.query_found) {
                separated();
                QADI1(record.query_translucency);
            }
            break;
        case 7:
            if (record.query_found) {
                separated();
                on_off(record.query_edges);
            }
            break;
        case 8: on_off(set.update); break;
        default: refuse_unknown_step(); break;
    }
}

// Writes the resets of both sets, then the rules in number order, then the on/off states. The rule
// order matters: when an element is coloured, the first rule with a valid colour normally decides.
void RECCL2() {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/RECCL2");
    ColourRuleRecord& record = colour_rule_record();
    QADCHS("AUTOCOLOUR RESET");
    QADNL();
    QADCHS("EXPORT AUTOCOLOUR RESET");
    QADNL();
    for (const int32_t set : {kExportRuleSet, kDisplayRuleSet}) {
        // QCOLRU takes no set argument and reads the current set from the record, so this must be
        // stored before the first rule is written.
        record.current_set = set;
        const std::size_t count = colour_rule_set(set).rules.size();
        for (std::size_t n = 1; n <= count; ++n) {
            QADCHS(set == kExportRuleSet ? "EXPORT AUTOCOLOUR " : "AUTOCOLOUR ");
            QCOLRU(static_cast<int32_t>(n));
        }
    }
    for (const int32_t set : {kExportRuleSet, kDisplayRuleSet}) {
        if (set == kExportRuleSet) {
            QADCHS("EXPORT");
            QADAS1(kBlank);
        }
        QADCHS("AUTOCOLOUR");
        QADAS1(kBlank);
        on_off(colour_rule_set(set).on);
        QADNL();
    }
    // The display set is current afterwards, whichever set was chosen before the call.
    record.current_set = kDisplayRuleSet;
}

}  // namespace krv
