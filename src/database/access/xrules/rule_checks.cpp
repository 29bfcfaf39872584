// The masters a rule reads, and the consistency check of the dependency
// lists against them in both directions.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace xrules;

constexpr int32_t kNotWritable = 904;
constexpr int32_t kRepairRefused = 374;
constexpr int32_t kMissingEntry = 370;
constexpr int32_t kEntryAdded = 371;
constexpr int32_t kFalseEntry = 372;
constexpr int32_t kEntryRemoved = 373;
// Serves both as a message number, for a master a rule reads, and as the status of SARCKM when the
// checked element itself cannot be reached.
constexpr int32_t kMasterUnreachable = 386;
constexpr int32_t kMasterLacksAttribute = 387;
constexpr int32_t kListsNotWritten = 388;
constexpr int32_t kMastersUnknown = 391;

// The errors are counted even when both flags are off, so a silent check still returns its number.
// A list of 0 means there is nowhere to collect to.
struct CheckOutput {
    bool print = false;
    bool collect = false;
    int32_t list = 0;
    int32_t errors = 0;
};

// One inconsistency, its inserts set: printed and collected by the flags.
void inconsistency(CheckOutput& out, int32_t number) {
    ++out.errors;
    if (out.collect && out.list != 0) {
        std::array<char, kMostText> text{};
        int32_t length = 0;
        MRMESL(2, number, text, length);
        // The length is used to view the array, so it is held to the array's size first.
        length = std::clamp(length, 0, kMostText);
        HADDS1(out.list, 0, std::string_view(text.data(), static_cast<std::size_t>(length)), length);
    }
    if (out.print) MSSAGE(2, number, true);
}

// Sets the inserts for messages about a rule and one of its masters. The checks call it again
// after a successful write instead of relying on inserts set before it.
void pair_inserts(int32_t attribute, Element element, const Master& master) {
    set_rule_inserts(attribute, element);
    MRSHSH(2, master.attribute);
    MRSREF(2, master.element);
}

// These two look at different sides: substituted tests the attribute a rule reads, substitute the
// attribute an entry is stored under. One operand on kWorldPosition is therefore matched by
// entries under kFirstSubstitute and kSecondSubstitute.
bool substituted(int32_t attribute) { return attribute == kWorldPosition || attribute == kWorldOrientation; }
bool substitute(int32_t attribute) { return attribute == kFirstSubstitute || attribute == kSecondSubstitute; }

// Evaluates the stream by the kind and adds what it read; false on failure.
bool evaluate_by_kind(std::span<const int32_t> code, int32_t kind) {
    // The values are thrown away here as well, but unlike in record_operands the stream is
    // evaluated in its own kind and a bad status counts. A kind without a case fails before
    // anything is evaluated.
    int32_t status = 0;
    switch (kind) {
        case 1:
        case 2: {
            float real = 0.0F;
            int32_t dimension = 0;
            EXEVRE(code, false, real, dimension, status);
            break;
        }
        case 7:
        case 8:
        case 9: {
            std::array<float, 3> position{};
            EXEVPE(code, false, position, status);
            break;
        }
        case 3: {
            int32_t logical = 0;
            EXEVLG(code, false, logical, status);
            break;
        }
        case 4: {
            std::vector<int32_t> text(kMostText);
            int32_t length = 0;
            EXEVTX(code, false, text, length, status);
            break;
        }
        case 5: {
            std::array<int32_t, 2> reference{};
            int32_t type = 0;
            EXEVF(code, false, reference, type, status);
            break;
        }
        default: return false;
    }
    return status == 0;
}

// The masters of the current element's rule of the attribute.
int32_t rule_masters(int32_t attribute, std::vector<Master>& masters, bool& exists, bool& dynamic) {
    // The rule is read from the current element, so callers must move there first. No rule at all
    // returns 0 with exists false and no masters. Both flags are set before the evaluation, so
    // they also hold when a failure is returned; masters may then keep the operands of earlier
    // sub-rules.
    masters.clear();
    exists = false;
    dynamic = false;
    RuleRecord record;
    if (!read_record(attribute, record)) return 0;
    exists = true;
    dynamic = record.dynamic();
    if (record.keyed()) {
        bool complete = false;
        const std::vector<SubRule> subs = sub_rules(record.words, static_cast<int32_t>(record.words.size()), complete);
        // A record that cannot be split up completely is refused, because masters taken from part
        // of it would make the comparison with the lists wrong.
        if (!complete) return kCannotRegister;
        for (const SubRule& sub : subs) {
            // Sub-rules are evaluated as reals whatever the attribute's kind, which matches
            // SARXSB, where they fill an array of reals.
            if (!evaluate_by_kind(sub.code, 2)) return kEvaluationFailed;
            if (!append_operands(masters)) return kCannotRegister;
        }
        return 0;
    }
    const std::span<const int32_t> code = plain_code(record);
    if (code.empty() || !evaluate_by_kind(code, attribute_kind(attribute))) return kEvaluationFailed;
    return append_operands(masters) ? 0 : kCannotRegister;
}

bool holds_entry(const DependencyLists& lists, Element dependant, int32_t master, int32_t rule) {
    // The lists must be known to be equal in length, as one index is used in all of them. The two
    // reference words, the master attribute and the rule must all agree; the first match is
    // enough.
    for (int32_t i = 0; i < lists.count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (lists.dependants[2 * k] == dependant[0] && lists.dependants[2 * k + 1] == dependant[1] &&
            lists.masters[k] == master && lists.rules[k] == rule) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives the masters of a rule of the current element. On failure the count is 0 and both spans are
// untouched. Otherwise the smaller room limits the result, with two words of elements for each
// master.
void SARDPS(int32_t attribute, int32_t& count, std::span<int32_t> elements, std::span<int32_t> attributes,
            bool& exists, bool& dynamic, int32_t& status) {
    const RuleTrace trace("xrules/SARDPS");
    count = 0;
    std::vector<Master> masters;
    status = rule_masters(attribute, masters, exists, dynamic);
    if (status != 0) return;
    const std::size_t n = std::min({masters.size(), elements.size() / 2, attributes.size()});
    for (std::size_t i = 0; i < n; ++i) {
        elements[2 * i] = masters[i].element[0];
        elements[2 * i + 1] = masters[i].element[1];
        attributes[i] = masters[i].attribute;
    }
    count = static_cast<int32_t>(n);
}

// Checks from the rules to the lists: for each ruled attribute it finds the masters and looks in
// their lists for the entry that should name this element. An entry that is added by repair still
// counts as an error, so a repaired run returns what it found, not what is left.
void SARCKM(std::span<const int32_t, 2> element, bool print, bool repair, bool collect, bool execute,
            int32_t& errors, int32_t list, int32_t& status) {
    const RuleTrace trace("xrules/SARCKM");
    errors = 0;
    status = 0;
    CheckOutput out{print, collect, list, 0};
    const GetterFrame frame;
    if (!go_to_reference(element)) {
        status = kMasterUnreachable;
        return;
    }
    const int32_t type = current_element_type();
    for (const int32_t attribute : ruled_attributes()) {
        // The round before may have left the current element on a master, and rule_masters reads
        // the rule from the current element.
        go_to_reference(element);
        std::vector<Master> masters;
        bool exists = false;
        bool dynamic = false;
        // A rule whose masters cannot be found is itself an inconsistency. The check goes on to
        // the next attribute, without executing this rule.
        if (rule_masters(attribute, masters, exists, dynamic) != 0) {
            set_rule_inserts(attribute, element);
            inconsistency(out, kMastersUnknown);
            continue;
        }
        if (!dynamic || masters.empty()) continue;
        // The pair is taken by value because its attribute is replaced by the substitutes below,
        // and the messages must name the attribute the entry is stored under.
        for (Master pair : masters) {
            if (!go_to_reference(pair.element)) {
                pair_inserts(attribute, element, pair);
                inconsistency(out, kMasterUnreachable);
                continue;
            }
            const bool twice = substituted(pair.attribute);
            if (twice) pair.attribute = kFirstSubstitute;
            if (!QATTAL(pair.attribute)) {
                pair_inserts(attribute, element, pair);
                inconsistency(out, kMasterLacksAttribute);
                continue;
            }
            // A substituted attribute needs both of its entries, so it is looked up twice: a
            // master holding the first substitute's entry alone gives one error, in the second
            // pass.
            for (int32_t pass = 0; pass < (twice ? 2 : 1); ++pass) {
                if (pass == 1) pair.attribute = kSecondSubstitute;
                go_to_reference(pair.element);
                bool equal = true;
                DependencyLists lists = read_lists(kMostEntries, equal);
                if (!equal) {
                    // Errors found so far are handed over here, since this return passes by the
                    // assignment at the end.
                    errors = out.errors;
                    status = kUnequalLists;
                    return;
                }
                if (holds_entry(lists, element, pair.attribute, attribute)) continue;
                pair_inserts(attribute, element, pair);
                inconsistency(out, kMissingEntry);
                if (!repair) continue;
                // Full lists and a refused write both come out below this block, where the failure
                // is reported and the status set; the remaining passes and masters are still
                // checked.
                if (lists.count() < kMostEntries) {
                    lists.append(element, pair.attribute, attribute);
                    if (write_lists(pair.element, current_element_type(), lists)) {
                        pair_inserts(attribute, element, pair);
                        if (print) MSSAGE(2, kEntryAdded, true);
                        continue;
                    }
                }
                db_clear_error();
                MRSREF(1, pair.element);
                if (print) MSSAGE(2, kListsNotWritten, true);
                status = kCannotRegister;
            }
        }
        if (execute) {
            go_to_reference(element);
            int32_t executed = 0;
            SAREXE(element, type, attribute, executed);
            // Dependants are brought up to date when the rule was executed without error. Neither
            // outcome reaches the caller's status, and a missing rule or a locked element is not
            // printed.
            if (executed == 0) SARDEP(element, type, attribute, executed);
            if (executed != 0 && executed != kNoRule && executed != kLocked && print) {
                set_rule_inserts(attribute, element);
                MOLMES(executed);
            }
        }
    }
    errors = out.errors;
}

// Checks the other way, from the lists to the rules: an entry is good when its dependant can be
// reached, the named rule there is dynamic and can be evaluated, and that rule reads this element.
// Anything else is a false entry, which repair removes.
void SARCKS(std::span<const int32_t, 2> element, bool print, bool repair, bool collect, int32_t& errors,
            int32_t list, int32_t& status) {
    const RuleTrace trace("xrules/SARCKS");
    errors = 0;
    status = 0;
    CheckOutput out{print, collect, list, 0};
    const GetterFrame frame;
    if (!go_to_reference(element)) {
        status = kCannotRegister;
        return;
    }
    bool equal = true;
    DependencyLists lists = read_lists(kMostEntries, equal);
    if (!equal) {
        status = kUnequalLists;
        return;
    }
    const std::array<int32_t, 2> self{element[0], element[1]};
    int32_t k = 0;
    // The count is read afresh each round and k moves on by hand, because a removal closes the
    // gap. When entry 1 of three is removed, the old entry 2 becomes 1 and is checked next with k
    // unchanged.
    while (k < lists.count()) {
        const auto i = static_cast<std::size_t>(k);
        const std::array<int32_t, 2> dependant{lists.dependants[2 * i], lists.dependants[2 * i + 1]};
        const int32_t master = lists.masters[i];
        const int32_t rule = lists.rules[i];
        bool good = false;
        if (go_to_reference(dependant)) {
            std::vector<Master> masters;
            bool exists = false;
            bool dynamic = false;
            if (rule_masters(rule, masters, exists, dynamic) == 0 && dynamic) {
                good = std::any_of(masters.begin(), masters.end(), [&](const Master& m) {
                    // An entry under either substitute is good for a rule that reads either world
                    // attribute; otherwise the codes must be equal.
                    return m.element == self &&
                           (m.attribute == master || (substituted(m.attribute) && substitute(master)));
                });
            }
        }
        if (good) {
            ++k;
            continue;
        }
        pair_inserts(rule, dependant, {master, self});
        inconsistency(out, kFalseEntry);
        if (!repair) {
            ++k;
            continue;
        }
        // The removal is tried on a copy, so that after a failed write lists still agrees with
        // what is stored and the loop can go on.
        DependencyLists kept = lists;
        kept.erase(k);
        // The current element is on the dependant at this point, so the type has to be read after
        // moving back to the master.
        if (write_lists(self, [&] {
                go_to_reference(self);
                return current_element_type();
            }(), kept)) {
            lists = std::move(kept);
            pair_inserts(rule, dependant, {master, self});
            if (print) MSSAGE(2, kEntryRemoved, true);
            continue;
        }
        db_clear_error();
        MRSREF(1, self);
        if (print) MSSAGE(2, kListsNotWritten, true);
        status = kCannotRegister;
        // After a failed write the entry is still there; without this step the loop would try the
        // same one for ever.
        ++k;
    }
    errors = out.errors;
}

void SARCHK(std::span<const int32_t, 2> element, bool hierarchy, bool print, bool repair, bool collect, bool execute,
            int32_t& errors, int32_t list, int32_t& status) {
    const RuleTrace trace("xrules/SARCHK");
    errors = 0;
    status = 0;
    const GetterFrame frame;
    if (!go_to_reference(element)) {
        status = kCannotRegister;
        return;
    }
    // Repair is refused before anything is checked if the database cannot be written. The message
    // appears even when print is false.
    if (repair && !DQWRIT()) {
        db_clear_error();
        MRSREF(1, element);
        MSSAGE(2, kRepairRefused, true);
        status = kNotWritable;
        return;
    }
    const auto check = [&](Element at) {
        int32_t found = 0;
        SARCKM(at, print, repair, collect, execute, found, list, status);
        errors += found;
        SARCKS(at, print, repair, collect, found, list, status);
        errors += found;
    };
    if (hierarchy) {
        // The elements are gathered before any is checked, because the checks move the current
        // element from which the scan steps on. The scan ends at an error, at its end or after
        // kMostTreeSteps; the top element is checked last.
        std::vector<ElementRef> below;
        for (int32_t steps = 0; steps < kMostTreeSteps; ++steps) {
            int32_t type = 0;
            int32_t over = 0;
            XTREEG(type, over);
            if (db_last_error() != 0 || over != 0) break;
            below.push_back(current_reference());
        }
        db_clear_error();
        for (const ElementRef& at : below) check(at);
    }
    check(element);
}

}  // namespace krv
