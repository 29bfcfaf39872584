// The copy of one element's attribute values and rules onto another: which
// attributes go by their copy kind and the module's veto, all values read
// into value records before any is written.
#include <algorithm>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_copies.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kRuleKindProperty = name_code("ITYP");
constexpr int32_t kRecheckRule = 2;

// COPATT fills this twice: once with the types its caller gave, for the values, and once with the
// creation types read from the elements, for the rules. Only the veto of kind 4 looks at the
// types, so the two can differ in outcome for that kind alone.
struct Ends {
    CopyElement source;
    int32_t source_type;
    CopyElement target;
    int32_t target_type;
};

// Whether the attribute's copy kind lets it go. Kind 5 is tested only when
// asked; the module's veto of kind 4 is asked with the given types.
bool passes(int32_t attribute, const Ends& ends, bool skip_kind_1, bool guarded, bool test_kind_5) {
    // An attribute whose copy kind cannot be read is held back, while a kind outside 1 to 5, such
    // as 0, passes. Kind 5 is refused only when both flags are set: a guarded copy drops the
    // value, yet the rule pass, which calls with test_kind_5 false, lets the same attribute
    // through.
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kCopyKindProperty, kind, status);
    if (status != 0) return false;
    switch (kind) {
        case 1: return !skip_kind_1;
        case 2:
        case 3: return false;
        case 4:
            return LGCPAT(attribute, ends.source, ends.source_type, ends.target, ends.target_type, 0);
        case 5: return !(test_kind_5 && guarded);
        default: return true;
    }
}

}  // namespace

// Works in a fixed order: list both elements, choose what goes, clear the target, take every
// record from the source, then write them all. The current element moves between source and target
// on the way and is left changed, so a caller that needs it kept holds a DB_StackGuard, as
// copy_onto does.
void COPATT(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t skip_kind_1,
            int32_t rules, int32_t guarded, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPATT");
    status = 0;
    if (same_element(source, target)) {
        status = kSameElement;
        return;
    }
    const bool skip = is_set(skip_kind_1);
    const bool with_rules = is_set(rules);
    const bool guard = is_set(guarded);
    DGOTO(source);
    // An element that cannot be reached ends the copy with status still 0, so a zero status alone
    // does not tell that values were written.
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    const int32_t source_creation = creation_type();
    // A reference into the kept lists, not a copy. Fetching the target's list below leaves it
    // valid because map entries do not move, but a call of COPINI during this routine would
    // destroy both lists.
    const std::vector<int32_t>& source_list = defined_attributes(source_creation);
    int32_t read = 0;
    RuleList source_rules;
    if (with_rules) source_rules = rule_list(read);

    DGOTO(target);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    const int32_t target_creation = creation_type();
    const std::vector<int32_t>& target_list = defined_attributes(target_creation);
    const RuleList target_rules = rule_list(read);
    db_clear_error();

    const Ends given{source, source_type, target, target_type};
    std::vector<int32_t> kept;
    for (int32_t a : source_list) {
        // A value goes only when both types define the attribute. With source attributes {10, 20,
        // 30} and target attributes {20, 30, 40}, only 20 and 30 reach the copy kind test.
        if (!contains(target_list, a) || !passes(a, given, skip, guard, true)) continue;
        kept.push_back(a);
        // A user-defined value the source does not hold must not stay.
        if (a > kDbHighestOrdinaryName) {
            // The target is still current here, so the removal acts on it. An error left by one
            // removal is dropped and the loop goes on.
            DRMUDA(a);
            db_clear_error();
        }
    }
    const Ends created{source, source_creation, target, target_creation};
    std::vector<int32_t> kept_rules;
    // Without the rules flag source_rules is empty, so no rule is carried over, but the loop below
    // still removes the target's rules.
    for (int32_t a : source_rules.attributes) {
        if (contains(target_list, a) && passes(a, created, skip, guard, false)) kept_rules.push_back(a);
    }
    for (int32_t a : target_rules.attributes) {
        // Only rules on attributes about to receive a value are removed; one on an attribute that
        // is not copied stays on the target.
        if (!contains(kept, a)) continue;
        int32_t rule_kind = 0;
        int32_t property = 0;
        ATAINT(a, kRuleKindProperty, rule_kind, property);
        SARDEL(target, target_type, a, rule_kind, 0, status);
        // A failed removal ends the copy before any value is taken or written; removals already
        // made remain.
        if (status != 0) return;
        DGOTO(target);
    }

    DGOTO(source);
    std::vector<int32_t> records;
    // COPFR is given no element and reads from the current one, which is why the source is made
    // current first. A record of 0 or a non-zero answer means nothing to write, and the attribute
    // is skipped.
    const auto take = [&](int32_t attribute) {
        int32_t record = 0;
        int32_t taken = 0;
        COPFR(attribute, record, taken);
        if (taken == 0 && record != 0) records.push_back(record);
    };
    for (int32_t a : kept) take(a);
    // The negated attribute asks for the rule instead of the value. Rules are taken after all
    // values and are therefore also written after them.
    for (int32_t a : kept_rules) take(-a);
    db_clear_error();

    bool reporting = true;
    // The flag is off only while records are written and then gets back the value it had, not
    // simply true. A return added between the two BPSETF calls would leave it off for later code.
    BPGETF(reporting);
    BPSETF(false);
    DGOTO(target);
    db_clear_error();
    for (int32_t record : records) {
        if (guard) {
            COPTO(record, target, target_type);
        } else {
            COPTO2(record);
        }
    }
    db_clear_error();
    BPSETF(reporting);
}

void COPRUL(CopyElement source, CopyElement copy) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPRUL");
    int32_t status = 0;
    DGOTO(source);
    const RuleList source_rules = rule_list(status);
    if (status != 0 || db_last_error() != 0) {
        db_clear_error();
        return;
    }
    DGOTO(copy);
    const RuleList copy_rules = rule_list(status);
    if (status != 0 || db_last_error() != 0) {
        db_clear_error();
        return;
    }
    const int32_t type = current_element_type();
    // The two lists of a RuleList run in parallel, so index i gives an attribute and its on-flag.
    // Rules switched off on the copy, and those the source lacks, are passed over. The answer in
    // again is not examined, so one failing rule does not stop the others.
    for (std::size_t i = 0; i < copy_rules.attributes.size(); ++i) {
        const int32_t a = copy_rules.attributes[i];
        if (copy_rules.on[i] == 0 || !contains(source_rules.attributes, a)) continue;
        int32_t again = 0;
        SARSDY(copy, type, a, kRecheckRule, again);
        db_clear_error();
    }
}

namespace {

// The attribute-only copies: after the permission check for copying onto
// the target, with the current element kept.
void copy_onto(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type,
               int32_t skip_kind_1, int32_t rules, int32_t guarded, bool reactivate, int32_t& status) {
    const DB_StackGuard kept;
    status = 0;
    DGOTO(target);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    // BTSELE takes no element, hence the move to the target above. A refusal returns with status 0
    // and nothing copied.
    if (!BTSELE(kCopyOntoCode, true)) return;
    // Must come before COPATT, which holds references into the lists that this call discards.
    COPINI();
    COPATT(source, source_type, target, target_type, skip_kind_1, rules, guarded, status);
    if (status == 0 && reactivate) COPRUL(source, target);
    db_clear_error();
}

}  // namespace

void COPELE(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t skip_kind_1,
            int32_t rules, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPELE");
    // The -1 has its lowest bit set, so is_set makes the copy guarded and the records go through
    // COPTO. The rules are rechecked only when they were asked for.
    copy_onto(source, source_type, target, target_type, skip_kind_1, rules, -1, is_set(rules), status);
}

void COPSIM(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPSIM");
    // Here kind 1 is not skipped, rules are on (-1) and guarded is 0, so kind 5 passes and the
    // records are written by COPTO2.
    copy_onto(source, source_type, target, target_type, 0, -1, 0, true, status);
}

}  // namespace krv
