// The decision of data access control: the user's access records, each a
// scope of elements and a rule set whose members allow or deny operations
// on element types and attributes. Every list is read into a bounded
// buffer; a rule member whose list does not fit its bound denies.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/access_control.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/claim/claim_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodlib/modification_state.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_module_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/relation_lists.h"
#include "language/expressions/expression_evaluation.h"
#include "query/element_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Element = std::span<const int32_t, 2>;

// The administration module takes no access rules.
constexpr int32_t kAdministrationModule = 1;
// Databases of this type are outside access control.
constexpr int32_t kExemptDatabaseType = 12;
constexpr int32_t kFreeUser = 2;
constexpr int32_t kSelectionNotApplicable = 111;

// The roles of the dictionary (ours): the root's switch, the attribute's
// property, the user's level and entries, the record's references, the
// scope's selection, the rule member's lists, condition and text, and the
// classification words of an element.
constexpr int32_t kRootActive = name_code("DACC");
constexpr int32_t kControlledProperty = name_code("DACATT");
constexpr int32_t kAccessLevel = name_code("SECU");
constexpr int32_t kAccessEntries = name_code("LACR");
constexpr int32_t kAccessRecordType = name_code("ACR");
constexpr int32_t kRuleSetReference = name_code("ROLREF");
constexpr int32_t kScopeReference = name_code("SCOREF");
constexpr int32_t kScopeSelection = name_code("SCOSEL");
constexpr int32_t kTypeClasses = name_code("ECLASS");
constexpr int32_t kAttributeClasses = name_code("ACLASS");
constexpr int32_t kCondition = name_code("COND");
constexpr int32_t kDenialText = name_code("ACRMES");
constexpr int32_t kClassWords = name_code("CLASW");
constexpr int32_t kDatabaseTypeNumber = name_code("TYPNO");

// The operations' rule attributes, 1 to 6.
constexpr std::array<int32_t, 6> kOperationRules = {name_code("OPCLA"), name_code("OPMOD"), name_code("OPCRE"),
                                                    name_code("OPDEL"), name_code("OPISS"), name_code("OPDRO")};
constexpr int32_t kNotApplicable = name_code("NONE");
constexpr int32_t kAllow = name_code("ALLOW");
constexpr int32_t kDeny = name_code("DENY");
// Markers of a type or attribute list: every one; the list excludes; the
// entry before is a classification word.
constexpr int32_t kAllMarker = name_code("ALL");
constexpr int32_t kExcludeMarker = name_code("NOT");
constexpr int32_t kWordMarker = name_code("WORD");

// The bounds of the lists read.
constexpr int32_t kMostEntries = 300;
constexpr int32_t kMostListed = 500;
constexpr int32_t kMostSelection = 500;
constexpr int32_t kMostClasses = 100;
constexpr int32_t kMostCondition = 500;
constexpr int32_t kMostWords = 100;
constexpr std::size_t kDenialRoom = 120;

// An integer or reference array of the current element: empty when it is
// not held; false when it does not fit the bound.
bool read_array(int32_t attribute, bool references, int32_t bound, std::vector<int32_t>& values) {
    values.assign(static_cast<std::size_t>(bound + 1) * (references ? 2 : 1), 0);
    int32_t count = bound + 1;
    if (references) {
        DGETFA(attribute, values, count);
    } else {
        DGETIA(attribute, values, count);
    }
    if (db_last_error() != 0) {
        db_clear_error();
        values.clear();
        return true;
    }
    if (count > bound) return false;
    values.resize(static_cast<std::size_t>(std::max(count, 0)) * (references ? 2 : 1));
    return true;
}

// Whether the value matches the list: empty, no match; the all marker
// first, every value; the exclusion marker first, every value the list does
// not name; otherwise the values it names. A word marker makes the entry
// before it a word matched against the classification words.
bool list_matches(const std::vector<int32_t>& list, int32_t value, std::span<const int32_t> words) {
    if (list.empty()) return false;
    if (list[0] == kAllMarker) return true;
    const bool excluding = list[0] == kExcludeMarker;
    bool match = excluding;
    for (std::size_t i = excluding ? 1 : 0; i < list.size(); ++i) {
        const bool word = list[i] == kWordMarker && i > 0 &&
                          std::find(words.begin(), words.end(), list[i - 1]) != words.end();
        if (word || list[i] == value) match = !excluding;
    }
    return match;
}

struct Decision {
    bool result = false;
    bool in_scope = false;
    bool addressed = false;
    std::string denial;
};

// The denial text of the current rule member, kept when it is the first.
void keep_denial(Decision& decision) {
    if (!decision.denial.empty()) return;
    std::array<char, kDenialRoom> text{};
    int32_t characters = static_cast<int32_t>(text.size());
    DGETS(kDenialText, text, characters);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    decision.denial.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kDenialRoom)));
}

// One rule member, current: whether it matches the element and attribute;
// denied when one of its lists does not fit.
bool member_matches(int32_t type, int32_t attribute, std::span<const int32_t> words, Element element, bool& overflow) {
    std::vector<int32_t> types;
    std::vector<int32_t> attributes;
    std::vector<int32_t> condition;
    overflow = !read_array(kTypeClasses, false, kMostClasses, types) ||
               (attribute > 0 && !read_array(kAttributeClasses, false, kMostClasses, attributes)) ||
               !read_array(kCondition, false, kMostCondition, condition);
    if (overflow) return true;
    if (!list_matches(types, type, words)) return false;
    if (attribute > 0 && !list_matches(attributes, attribute, {})) return false;
    if (condition.empty()) return true;
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return false;
    int32_t logical = 0;
    int32_t status = 0;
    EXEVLG(condition, false, logical, status);
    return status == 0 && (logical & 1) != 0;
}

// The members of the rule set, in order; the scan of this record ends at a
// denial.
void apply_rule_set(std::span<const int32_t, 2> rule_set, int32_t rule, int32_t type, int32_t attribute,
                    std::span<const int32_t> words, Element element, Decision& decision) {
    const DB_StackGuard guard;
    if (!go_to_reference(rule_set)) return;
    each_member([&] {
        int32_t value = kNotApplicable;
        DGETI(rule, value);
        if (db_last_error() != 0) {
            db_clear_error();
            value = kNotApplicable;
        }
        if (value == kNotApplicable) return true;
        decision.addressed = true;
        bool overflow = false;
        const bool matches = member_matches(type, attribute, words, element, overflow);
        if (overflow || (matches && value == kDeny)) {
            decision.result = false;
            keep_denial(decision);
            return false;
        }
        if (matches && value == kAllow) decision.result = true;
        return true;
    });
}

// One access record, current.
void apply_record(std::span<const int32_t, 2> record, int32_t rule, int32_t type, int32_t attribute,
                  std::span<const int32_t> words, Element element, Decision& decision) {
    const DB_StackGuard guard;
    if (!go_to_reference(record)) return;
    std::array<int32_t, 2> rule_set{};
    std::array<int32_t, 2> scope{};
    if (!read_reference(kRuleSetReference, rule_set) || !read_reference(kScopeReference, scope) ||
        is_null_reference(rule_set) || is_null_reference(scope)) {
        return;
    }
    std::vector<int32_t> selection;
    if (!go_to_reference(scope) || !read_array(kScopeSelection, false, kMostSelection, selection)) return;
    int32_t status = 0;
    const bool selected = LSELCE(selection, element, type, status);
    if (status == kSelectionNotApplicable) status = 0;
    if (!selected || status != 0) return;
    decision.in_scope = true;
    apply_rule_set(rule_set, rule, type, attribute, words, element, decision);
}

// The access records of the user's entries: an entry that is a record
// itself, or the records of an access list.
std::vector<std::array<int32_t, 2>> access_records(const std::vector<int32_t>& entries) {
    std::vector<std::array<int32_t, 2>> records;
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
        const std::array<int32_t, 2> entry{entries[i], entries[i + 1]};
        if (!go_to_reference(entry)) break;
        const int32_t entry_type = current_element_type();
        if (entry_type == kAccessRecordType) {
            records.push_back(entry);
            continue;
        }
        std::vector<int32_t> listed(static_cast<std::size_t>(2 * kMostListed));
        int32_t count = 0;
        int32_t error = 0;
        GATACS(entry, entry_type, listed, count, error);
        db_clear_error();
        for (int32_t k = 0; error == 0 && k < std::min(count, kMostListed); ++k) {
            records.push_back({listed[static_cast<std::size_t>(2 * k)], listed[static_cast<std::size_t>(2 * k + 1)]});
        }
    }
    return records;
}

void set_refusal(const Decision& decision, Element element, int32_t attribute, int32_t& message) {
    if (!decision.in_scope) {
        MRSREF(1, element);
        message = kAccessOutOfScope;
    } else if (!decision.addressed) {
        MRSREF(1, element);
        message = kAccessNotAddressed;
    } else if (!decision.denial.empty()) {
        MRSNCH(1, decision.denial, static_cast<int32_t>(decision.denial.size()));
        message = kAccessDenied;
    } else if (attribute > 0) {
        MRSHSH(1, attribute);
        MRSREF(1, element);
        message = kAccessAttributeRefused;
    } else {
        MRSREF(1, element);
        message = kAccessRefused;
    }
}

bool decide(int32_t operation, Element element, int32_t type, int32_t attribute, int32_t& message) {
    if (current_module_code() == kAdministrationModule || !DACSET()) return true;
    if (attribute > 0) {
        int32_t controlled = 1;
        int32_t status = 0;
        ATAINT(attribute, kControlledProperty, controlled, status);
        if (status == 0 && controlled == 0) return true;
    }
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return true;
    if (database_property(kDatabaseTypeNumber) == kExemptDatabaseType) return true;
    std::vector<int32_t> words(kMostWords + 1);
    words[0] = current_element_type();
    int32_t count = 0;
    int32_t status = 0;
    GATWRH(element, current_element_type(), kClassWords, 0, 0, 0, std::span<int32_t>(words).subspan(1), count,
           status);
    words.resize(1 + static_cast<std::size_t>(status == 0 ? std::clamp(count, 0, kMostWords) : 0));

    GOUSER();
    int32_t level = 0;
    DGETI(kAccessLevel, level);
    const bool free_user = db_last_error() == 0 && level == kFreeUser;
    db_clear_error();
    if (free_user) return true;
    const int32_t kind = operation < 0 ? -operation : operation;
    if (kind < 1 || kind > static_cast<int32_t>(kOperationRules.size())) {
        message = kAccessUnknownOperation;
        return false;
    }
    std::vector<int32_t> entries;
    if (!read_array(kAccessEntries, true, kMostEntries, entries)) entries.resize(2 * kMostEntries);
    const int32_t rule = kOperationRules[static_cast<std::size_t>(kind - 1)];
    Decision decision;
    for (const std::array<int32_t, 2>& record : access_records(entries)) {
        apply_record(record, rule, type, attribute, words, element, decision);
        if (decision.result) break;
    }
    if (!decision.result && operation >= 0) set_refusal(decision, element, attribute, message);
    return decision.result;
}

}  // namespace

bool DACCHK(int32_t operation, Element element, int32_t type, int32_t attribute, int32_t& message) {
    const RoutineTrace<kDatabaseAccessFlag> trace("daclib/DACCHK");
    message = 0;
    SELSAV();
    const bool allowed = decide(operation, element, type, attribute, message);
    db_clear_error();
    SELRES();
    return allowed;
}

bool DACSET() {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("daclib/DACSET");
    ModificationCheckRecord& record = modification_checks();
    if (!record.access_control) return false;
    if (record.root_active >= 0) return record.root_active == 1;
    const DB_StackGuard guard;
    const bool multi_location = ISPLZN();
    const std::string_view root = multi_location ? "/*GRO" : "/*RO";
    std::array<int32_t, 2> element{};
    DNTGTS(multi_location ? kMultiLocationDbno : kSystemDbno, kElementNameAttribute, root,
           static_cast<int32_t>(root.size()), element);
    int32_t active = 0;
    if (db_last_error() == 0) DGOTO(element);
    if (db_last_error() == 0) DGETL(kRootActive, active);
    const bool on = db_last_error() == 0 && (active & 1) != 0;
    db_clear_error();
    record.root_active = on ? 1 : 0;
    return on;
}

bool DACOFF() {
    const RoutineTrace<kDatabaseAccessFlag> trace("daclib/DACOFF");
    const bool before = modification_checks().access_control;
    modification_checks().access_control = false;
    return before;
}

bool DACON() {
    const RoutineTrace<kDatabaseAccessFlag> trace("daclib/DACON");
    const bool before = modification_checks().access_control;
    modification_checks().access_control = true;
    return before;
}

}  // namespace krv
