// The dependency lists of masters: registering a dynamic rule with the
// elements it reads, taking it out again, and reading and writing the lists.
#include <algorithm>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace xrules;

// The operand pairs of every code stream of the record, each evaluated as a
// real whatever its outcome; false when there are more than the most.
bool record_operands(std::span<const int32_t> record, int32_t length, std::vector<Master>& masters) {
    // first() needs a count within the span, so the length is held to it: 50 given for a record of
    // 40 words reads 40, and a negative length reads none.
    const std::span<const int32_t> held = record.first(static_cast<std::size_t>(std::clamp(
        length, 0, static_cast<int32_t>(record.size()))));
    // The real, its dimension and the status are dropped: the stream is evaluated for the operands
    // it reads, which append_operands then takes into masters. A stream that fails to evaluate
    // still gets that far.
    const auto evaluate = [&masters](std::span<const int32_t> code) {
        float value = 0.0F;
        int32_t dimension = 0;
        int32_t status = 0;
        EXEVRE(code, false, value, dimension, status);
        return append_operands(masters);
    };
    // The size is tested before the second word is read, so a record of one word or none takes the
    // plain path.
    if (held.size() >= 2 && held[1] == kKeyedForm) {
        bool complete = false;
        for (const SubRule& sub : sub_rules(held, static_cast<int32_t>(held.size()), complete)) {
            if (!evaluate(sub.code)) return false;
        }
        return true;
    }
    RuleRecord plain{{held.begin(), held.end()}};
    const std::span<const int32_t> code = plain_code(plain);
    // A record without plain code gives true and adds no masters, so it registers nothing and is
    // no error; rule_masters counts the same case as a failed evaluation.
    return code.empty() || evaluate(code);
}

void print_skipped(int32_t attribute, Element element, const Master& master) {
    set_rule_inserts(attribute, element);
    MRSHSH(2, master.attribute);
    MRSREF(2, master.element);
    MSSAGE(2, kMasterSkipped, true);
}

// Appends the entry to the current master's lists; 0, 36 or 37.
int32_t register_entry(Element dependant, int32_t master_attribute, int32_t rule_attribute) {
    // Works on the current element, which the caller has moved to the master. No equal entry is
    // looked for, so registering a rule twice gives two entries; SARRDL takes out both.
    bool equal = true;
    DependencyLists lists = read_lists(kMostEntries, equal);
    if (!lists.dependants.empty() && !equal) return kUnequalLists;
    // Unequal lists without dependants are begun again from empty. With dependants they were
    // refused above, since their entries can no longer be paired up by index.
    if (!equal) lists = DependencyLists{};
    if (lists.count() >= kMostEntries) return kCannotRegister;
    lists.append(dependant, master_attribute, rule_attribute);
    const ElementRef master = current_reference();
    return write_lists(master, current_element_type(), lists) ? 0 : kCannotRegister;
}

}  // namespace

// Enters one rule in the lists of the masters its record reads. A master that cannot be reached or
// lacks the attribute is printed and passed over with status 0. A failed registration ends the
// loop, and entries already written stay: with the third of four masters full, the first two keep
// theirs and the fourth is not tried.
void SARSDL(int32_t attribute, std::span<const int32_t, 2> element, int32_t /*type*/,
            std::span<const int32_t> record, int32_t length, int32_t& status) {
    const RuleTrace trace("xrules/SARSDL");
    status = 0;
    std::vector<Master> masters;
    if (!record_operands(record, length, masters)) {
        status = kCannotRegister;
        return;
    }
    const GetterFrame frame;
    for (const Master& pair : masters) {
        if (!go_to_reference(pair.element)) {
            print_skipped(attribute, element, pair);
            continue;
        }
        // The two world attributes are not entered under their own codes: one such operand becomes
        // two entries, one for each substitute. QATTAL is asked about the first substitute alone.
        const bool substituted = pair.attribute == kWorldPosition || pair.attribute == kWorldOrientation;
        const int32_t first = substituted ? kFirstSubstitute : pair.attribute;
        if (!QATTAL(first)) {
            print_skipped(attribute, element, {first, pair.element});
            continue;
        }
        status = register_entry(element, first, attribute);
        if (status == 0 && substituted) status = register_entry(element, kSecondSubstitute, attribute);
        if (status != 0) return;
    }
}

// The masters to visit come from the operands of the record passed in, so it must be the rule as
// it was registered; entries at masters this record does not read are left alone.
void SARRDL(int32_t attribute, std::span<const int32_t, 2> element, int32_t /*type*/,
            std::span<const int32_t> record, int32_t length, int32_t& status) {
    const RuleTrace trace("xrules/SARRDL");
    status = 0;
    std::vector<Master> masters;
    if (!record_operands(record, length, masters)) {
        status = kUnequalLists;
        return;
    }
    const GetterFrame frame;
    for (const Master& pair : masters) {
        if (!go_to_reference(pair.element)) continue;
        bool equal = true;
        DependencyLists lists = read_lists(kMostEntries, equal);
        // Tested before the equality, so a master without dependants is passed over rather than
        // ending the loop with an error.
        if (lists.dependants.empty()) continue;
        if (!equal) {
            status = kUnequalLists;
            return;
        }
        bool removed = false;
        // Runs backwards because erase closes the gap: after entry 2 of four goes, the old entry 3
        // sits at 2 and has already been looked at.
        for (int32_t i = lists.count() - 1; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            // The master attribute is not compared, so both substitute entries and any duplicates
            // go in one pass. A later operand on the same element then finds nothing and causes no
            // second write.
            if (lists.dependants[2 * k] == element[0] && lists.dependants[2 * k + 1] == element[1] &&
                lists.rules[k] == attribute) {
                lists.erase(i);
                removed = true;
            }
        }
        if (!removed) continue;
        const ElementRef master = current_reference();
        if (!write_lists(master, current_element_type(), lists)) {
            int32_t error = 0;
            BPGETE(error);
            db_clear_error();
            MRSINT(1, error);
            status = kDatabaseError;
            return;
        }
    }
}

void SARRML(std::span<const int32_t, 2> element, int32_t type, bool& ok) {
    const RuleTrace trace("xrules/SARRML");
    ok = true;
    std::vector<int32_t> attributes(kMostRecordWords);
    std::vector<int32_t> on(kMostRecordWords);
    int32_t count = 0;
    int32_t status = 0;
    QATTRU(true, attributes, on, count, status);
    if (status != 0) {
        db_clear_error();
        ok = false;
        return;
    }
    // The first failure ends the loop: with ok false, rules handled earlier are already out of
    // their masters' lists and later ones are still in.
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (on[k] == 0) continue;
        RuleRecord stored;
        if (!read_record(attributes[k], stored) || !stored.dynamic()) continue;
        SARRDL(attributes[k], element, type, stored.words, static_cast<int32_t>(stored.words.size()), status);
        if (status != 0) {
            ok = false;
            return;
        }
    }
}

void SARRDS(int32_t capacity, std::span<const int32_t, 2> element, int32_t& count, std::span<int32_t> dependants,
            std::span<int32_t> masters, std::span<int32_t> rules, int32_t& status) {
    const RuleTrace trace("xrules/SARRDS");
    count = 0;
    status = 0;
    const GetterFrame frame;
    if (!go_to_reference(element)) {
        status = kCannotRegister;
        return;
    }
    bool equal = true;
    const DependencyLists lists = read_lists(capacity, equal);
    if (!equal) {
        status = kUnequalLists;
        return;
    }
    // The smallest room decides, and a dependant takes two words: ten entries with 12 words for
    // dependants give count 6, if the other spans hold that many.
    const std::size_t n = std::min({static_cast<std::size_t>(lists.count()), dependants.size() / 2, masters.size(),
                                    rules.size()});
    std::copy_n(lists.dependants.begin(), 2 * n, dependants.begin());
    std::copy_n(lists.masters.begin(), n, masters.begin());
    std::copy_n(lists.rules.begin(), n, rules.begin());
    count = static_cast<int32_t>(n);
}

void SARWTS(std::span<const int32_t, 2> element, int32_t count, std::span<const int32_t> dependants,
            std::span<const int32_t> masters, std::span<const int32_t> rules, int32_t& status) {
    const RuleTrace trace("xrules/SARWTS");
    status = 0;
    const GetterFrame frame;
    // The move comes first because current_element_type below reads the element it reaches. A
    // negative count is refused before the casts, which would turn -1 into a huge size. A count of
    // 0 passes and writes empty lists.
    if (!go_to_reference(element) || count < 0 || dependants.size() < 2 * static_cast<std::size_t>(count) ||
        masters.size() < static_cast<std::size_t>(count) || rules.size() < static_cast<std::size_t>(count)) {
        status = kCannotRegister;
        return;
    }
    DependencyLists lists;
    const auto n = static_cast<std::size_t>(count);
    lists.dependants.assign(dependants.begin(), dependants.begin() + static_cast<std::ptrdiff_t>(2 * n));
    lists.masters.assign(masters.begin(), masters.begin() + static_cast<std::ptrdiff_t>(n));
    lists.rules.assign(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(n));
    if (!write_lists(element, current_element_type(), lists)) status = kCannotRegister;
}

}  // namespace krv
