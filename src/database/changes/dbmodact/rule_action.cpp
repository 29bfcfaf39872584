#include "database/changes/dbmodact/rule_action.h"

#include <algorithm>
#include <span>

#include "database/access/attribute_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodact/compiled_selection.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/attribute_operand.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_queries.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using RuleActionTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kAdmitsRules = name_code("DESRUL");
constexpr int32_t kRuleSizeProperty = name_code("SIZE");
constexpr int32_t kFirstNameCode = 531442;
constexpr int32_t kReferenceKind = 5;

constexpr int32_t kRuleNotCarried = 6;
constexpr int32_t kLocked = 18;
constexpr int32_t kNoRule = 29;
constexpr int32_t kNothingSelected = 30;
constexpr int32_t kBarred = 31;
constexpr int32_t kNotAdmitted = 43;
constexpr int32_t kNoSubRule = 45;
constexpr int32_t kUnknownRuleStep = 160;
constexpr int32_t kTubeHasNoRules = 228;
constexpr int32_t kRepairNotWritable = 904;

void abandon_rule(int32_t number) {
    MOLMES(number);
    LABORT();
}

void abandon_rule_naming(int32_t number, int32_t attribute) {
    MRSHSH(1, attribute);
    abandon_rule(number);
}

void start_rule_command() {
    RuleCommandRecord& r = rule_command();
    r = RuleCommandRecord{};
    r.element = current_reference();
    r.element_type = current_element_type();
}

void take_attribute() {
    RuleCommandRecord& r = rule_command();
    r.attribute_given = true;
    int32_t status = 0;
    ATCATT(r.attribute, r.kind, r.first, r.last, r.qualifier, status);
    if (status != 0) return abandon_rule_naming(status, r.attribute);
    const auto admits = [&r]() {
        bool admitted = false;
        int32_t read = 0;
        ATALOG(r.attribute, kAdmitsRules, admitted, read);
        return read == 0 && admitted;
    };
    if (r.kind == kReferenceKind && !admits()) return abandon_rule_naming(kNotAdmitted, r.attribute);
    if (r.kind < 1 || r.kind > 3) return;
    if (r.attribute >= kFirstNameCode) {
        int32_t size = 1;
        ATAINT(r.attribute, kRuleSizeProperty, size, status);
        if (status != 0) return abandon_rule_naming(status, r.attribute);
        if (size > 1) {
            if (!admits()) return abandon_rule_naming(kNotAdmitted, r.attribute);
            r.index = r.first;
        }
    }
    if (rules_barred(r.attribute, MDBTYP(current_reference()))) abandon_rule_naming(kBarred, r.attribute);
}

// The finished rule expression, taken before a selection's own expressions
// replace it.
void take_expression() {
    RuleCommandRecord& r = rule_command();
    if (!r.set || r.remove || !r.code.empty()) return;
    std::vector<int32_t> code(kCodeStreamWords);
    int32_t status = 0;
    EXGTST(code, r.result_type, status);
    if (status != 0 || code[0] < 1 || code[0] > kCodeStreamWords) return;
    r.code.assign(code.begin(), code.begin() + code[0]);
}

struct Target {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

// The elements the command works on; false when it was abandoned.
bool targets(std::vector<Target>& found) {
    RuleCommandRecord& r = rule_command();
    if (r.current_only) {
        if (CETUBI() != 0) {
            abandon_rule(kTubeHasNoRules);
            return false;
        }
        if (r.attribute_given && !QATTAL(r.attribute)) {
            abandon_rule_naming(kRuleNotCarried, r.attribute);
            return false;
        }
        found.push_back({current_reference(), current_element_type()});
        return true;
    }
    int32_t status = 0;
    evaluate_compiled_selection(status);
    if (status != 0) {
        abandon_rule_naming(status, r.attribute);
        return false;
    }
    r.selection_evaluated = true;
    for (const SelectedElement& e : evaluated_elements()) {
        if (e.type != kImpliedTubeType) found.push_back({e.reference, e.type});
    }
    if (found.empty()) {
        abandon_rule(kNothingSelected);
        return false;
    }
    return true;
}

void report(int32_t status, const Target& t, int32_t attribute) {
    const RuleCommandRecord& r = rule_command();
    if (status == 0 || status == kLocked) return;
    if ((status == kNoRule || status == kNoSubRule) && (!r.current_only || r.all_attributes)) return;
    MRSREF(1, t.element);
    MRSHSH(1, attribute);
    MRSINT(1, r.index);
    MOLMES(status);
}

void carry_out() {
    RuleCommandRecord& r = rule_command();
    take_expression();
    if (!r.remove && r.index < 0) r.index = 1;
    std::vector<Target> elements;
    if (!targets(elements)) return;
    std::vector<int32_t> collected;  // element, type, attribute
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    for (const Target& t : elements) {
        DGOTO(t.element);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        std::vector<int32_t> attributes;
        std::vector<int32_t> on;
        if (r.all_attributes) {
            attributes.assign(500, 0);
            on.assign(500, 0);
            int32_t count = 0;
            int32_t status = 0;
            QATTRU(true, attributes, on, count, status);
            db_clear_error();
            if (status != 0) continue;
            attributes.resize(static_cast<std::size_t>(count));
            on.resize(static_cast<std::size_t>(count));
        } else {
            if (!QATTAL(r.attribute)) continue;
            attributes.push_back(r.attribute);
            on.push_back(-1);
        }
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            if (on[i] == 0) continue;
            const int32_t attribute = std::abs(attributes[i]);
            DGOTO(t.element);
            db_clear_error();
            int32_t status = 0;
            bool consistent = true;
            if (r.set && !r.remove) {
                SARSET(attribute, r.kind, r.index, r.code, r.result_type, false, r.mode, status);
            } else if (r.verify) {
                SARVER(t.element, t.type, attribute, true, consistent, status);
            } else if (r.execute) {
                collected.insert(collected.end(), {t.element[0], t.element[1], t.type, attribute});
            } else if (r.remove) {
                SARDEL(t.element, t.type, attribute, r.all_attributes ? 0 : r.kind, r.index, status);
            }
            report(status, t, attribute);
        }
    }
    if (r.execute && !collected.empty()) {
        std::vector<int32_t> order;
        int32_t status = 0;
        SARSRT(collected, static_cast<int32_t>(collected.size() / 4), order, status);
        for (const int32_t n : order) {
            const auto k = 4 * (static_cast<std::size_t>(n) - 1);
            const Target t{{collected[k], collected[k + 1]}, collected[k + 2]};
            DGOTO(t.element);
            if (db_last_error() != 0) {
                db_clear_error();
                continue;
            }
            SAREXE(t.element, t.type, collected[k + 3], status);
            if (status == 0) SARDEP(t.element, t.type, collected[k + 3], status);
            report(status, t, collected[k + 3]);
        }
    }
    DRESTO(saved);
    db_clear_error();
}

void change_mode() {
    const RuleCommandRecord& r = rule_command();
    int32_t status = 0;
    SARSDY(r.element, r.element_type, r.attribute, r.mode, status);
    if (status != 0) abandon_rule_naming(status, r.attribute);
}

void execute_hierarchy() {
    if (CETUBI() != 0) return abandon_rule(kTubeHasNoRules);
    SARXAL(current_reference());
}

// The options of one RULE CHECK: print, repair, execute.
struct CheckOptions {
    bool print = true;
    bool repair = false;
    bool execute = false;
};
CheckOptions& check_options() {
    static CheckOptions options;
    return options;
}

}  // namespace

RuleCommandRecord& rule_command() {
    static RuleCommandRecord record;
    return record;
}

void SARULE(int32_t& step) {
    const RuleActionTrace trace("dbmodact/SARULE");
    RuleCommandRecord& r = rule_command();
    switch (step) {
        case 1: return start_rule_command();
        case 2: r.set = true; return;
        case 3: r.verify = true; return;
        case 4: r.execute = true; return;
        case 5: r.remove = true; return;
        case 6: return take_attribute();
        case 7: r.all_attributes = true; return;
        case 8:
            take_expression();
            r.current_only = false;
            return;
        case 9: return carry_out();
        case 10: r.mode = 1; return;
        case 11: return change_mode();
        case 12: return execute_hierarchy();
        case 13: r.mode = 0; return;
        default:
            MSSAGE(2, kUnknownRuleStep, true);
            LABORT();
    }
}

void CKRULS(int32_t& step) {
    const RuleActionTrace trace("dbmodact/CKRULS");
    CheckOptions& o = check_options();
    switch (step) {
        case 2: o.repair = true; return;
        case 4: o.execute = true; return;
        case 3: {
            std::array<int32_t, 2> reference{};
            int32_t type = 0;
            int32_t status = 0;
            IDGTEV(reference, type, status);
            if (status != 0) return MOLMES(status);
            int32_t errors = 0;
            SARCHK(reference, true, o.print, o.repair, false, o.execute, errors, 0, status);
            // The check has said why it could not repair.
            if (status != 0 && status != kRepairNotWritable) MOLMES(status);
            return;
        }
        default: o = CheckOptions{}; return;
    }
}

}  // namespace krv
