/*
 * Reads and writes the integer lists that hold attribute rules and their dependencies, and
 * supplies the small lookups that rule code shares. A record is read whole by read_record and then
 * taken apart either by sub_rules, as keyed pieces, or by plain_code, as a single piece. The
 * dependency lists are parallel arrays, two words per dependant against one master and one rule,
 * so they must be read, changed and written together. Errors from reading records and lists are
 * cleared here and become an empty or false result.
 */
#include <algorithm>
#include <vector>

#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_queries.h"
#include "language/expressions/operand_list.h"
#include "runtime/messages/message_routines.h"

namespace krv::xrules {

// The rule of an attribute is read under the attribute's negated number, so callers pass the
// number itself, unnegated. On failure the record is left empty, not filled with zeros.
bool read_record(int32_t attribute, RuleRecord& record, int32_t room) {
    record.words.assign(static_cast<std::size_t>(std::max(room, 1)), 0);
    int32_t count = room;
    DGETIA(-attribute, record.words, count);
    if (db_last_error() != 0) {
        db_clear_error();
        record.words.clear();
        return false;
    }
    // The vector was sized to the room offered; cutting it to the count returned lets later code
    // trust size() as the number of words read.
    record.words.resize(static_cast<std::size_t>(std::clamp(count, 0, room)));
    return true;
}

// After the count at index 2 come the pieces, each a key word, a length word that counts itself,
// and the code. With 2, 10, 3, x, y, 20, 2, z from index 2 on, key 10 takes the span at 4 to 6,
// key 20 the span at 8 to 9, and the walk ends at 10. When a piece does not fit, complete stays
// false and the pieces before it are still returned.
std::vector<SubRule> sub_rules(std::span<const int32_t> record, int32_t length, bool& complete) {
    std::vector<SubRule> found;
    complete = false;
    const int32_t held = std::clamp(length, 0, static_cast<int32_t>(record.size()));
    if (held < 3) return found;
    const int32_t count = record[2];
    int32_t at = 3;  // 0-based position of the next key word
    for (int32_t n = 0; n < count; ++n) {
        if (at + 1 >= held) return found;
        const int32_t words = record[static_cast<std::size_t>(at) + 1];
        // The length word is part of its own count, so 1 is the least valid value; a smaller one
        // would stall the walk or move it backwards.
        if (words < 1 || words > held - at - 1) return found;
        found.push_back({record[static_cast<std::size_t>(at)], at + 1,
                         record.subspan(static_cast<std::size_t>(at) + 1, static_cast<std::size_t>(words))});
        at += 1 + words;
    }
    complete = true;
    return found;
}

// The word at index 2 is again a length that counts itself, and the span returned starts with it.
// It points into the record's words, so it is valid only while they are neither resized nor
// destroyed.
std::span<const int32_t> plain_code(const RuleRecord& record) {
    if (record.words.size() < 3) return {};
    const int32_t words = record.words[2];
    if (words < 1 || static_cast<std::size_t>(words) > record.words.size() - 2) return {};
    return std::span<const int32_t>(record.words).subspan(2, static_cast<std::size_t>(words));
}

void DependencyLists::append(Element dependant, int32_t master, int32_t rule) {
    dependants.push_back(dependant[0]);
    dependants.push_back(dependant[1]);
    masters.push_back(master);
    rules.push_back(rule);
}

// The index is a 0-based entry number: entry 3 removes words 6 and 7 of the dependants but word 3
// of the masters and of the rules.
void DependencyLists::erase(int32_t index) {
    const auto i = static_cast<std::ptrdiff_t>(index);
    dependants.erase(dependants.begin() + 2 * i, dependants.begin() + 2 * i + 2);
    masters.erase(masters.begin() + i);
    rules.erase(rules.begin() + i);
}

bool has_dependants() {
    std::array<int32_t, 2 * kMostEntries> references;
    int32_t count = kMostEntries;
    DGETFA(kDependants, references, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return count > 0;
}

// A list that cannot be read counts as empty. The lists are returned as read even when they
// disagree; equal tells the caller whether they can be used by index, as with 6 dependant words
// against 3 masters and 3 rules.
DependencyLists read_lists(int32_t capacity, bool& equal) {
    DependencyLists lists;
    const int32_t room = std::clamp(capacity, 0, kMostEntries);
    lists.dependants.assign(2 * static_cast<std::size_t>(room), 0);
    int32_t references = room;
    DGETFA(kDependants, lists.dependants, references);
    if (db_last_error() != 0) {
        db_clear_error();
        references = 0;
    }
    references = std::clamp(references, 0, room);
    lists.dependants.resize(2 * static_cast<std::size_t>(references));
    const auto words = [room](int32_t attribute) {
        std::vector<int32_t> list(static_cast<std::size_t>(room));
        int32_t count = room;
        DGETIA(attribute, list, count);
        if (db_last_error() != 0) {
            db_clear_error();
            count = 0;
        }
        list.resize(static_cast<std::size_t>(std::clamp(count, 0, room)));
        return list;
    };
    lists.masters = words(kMasterAttributes);
    lists.rules = words(kRuleAttributes);
    equal = lists.masters.size() == lists.rules.size() && 2 * lists.masters.size() == lists.dependants.size();
    return lists;
}

// One count goes with all three puts, so the lists must describe the same number of entries. The
// first refusal ends the sequence.
bool write_lists(Element element, int32_t type, const DependencyLists& lists) {
    bool ok = false;
    BPUTFA(kDependants, lists.dependants, lists.count(), element, type, ok);
    if (!ok) return false;
    BPUTWA(kMasterAttributes, lists.masters, lists.count(), element, type, ok);
    if (!ok) return false;
    BPUTWA(kRuleAttributes, lists.rules, lists.count(), element, type, ok);
    return ok;
}

// The limit applies to everything in masters, including what the caller already had there: with 8
// held and a limit of 10, the third operand with an element gives false, and the two before it
// stay appended.
bool append_operands(std::vector<Master>& masters, int32_t most) {
    // One more than allowed tells a list that is too long.
    const auto room = static_cast<std::size_t>(most) + 1;
    std::vector<int32_t> attributes(room);
    std::vector<int32_t> references(2 * room);
    std::vector<int32_t> types(room);
    int32_t count = 0;
    bool simple = false;
    EXATST(attributes, references, types, count, simple);
    count = std::clamp(count, 0, static_cast<int32_t>(room));
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::array<int32_t, 2> element{references[2 * k], references[2 * k + 1]};
        // An operand without an element depends on nothing and does not use up the limit.
        if (is_null_reference(element)) continue;
        if (static_cast<int32_t>(masters.size()) >= most) return false;
        masters.push_back({attributes[k], element});
    }
    return true;
}

void set_rule_inserts(int32_t attribute, Element element) {
    MRSHSH(1, attribute);
    MRSREF(1, element);
}

void print_rule_message(int32_t number, int32_t attribute, Element element) {
    set_rule_inserts(attribute, element);
    MSSAGE(2, number, true);
}

// The answer depends on the type of the current element, so the caller must be on the element it
// asks about.
bool rules_barred_here(int32_t attribute) {
    return rules_barred(attribute, MDBTYP(current_reference()));
}

// The sign of the stored type is dropped, and 0 is the answer when it cannot be read, which SARVER
// takes as nothing to compare.
int32_t attribute_kind(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kTypeProperty, kind, status);
    return status == 0 ? std::abs(kind) : 0;
}

int32_t attribute_size(int32_t attribute) {
    int32_t size = 1;
    int32_t status = 0;
    ATAINT(attribute, kSizeProperty, size, status);
    return status == 0 ? size : 1;
}

std::vector<int32_t> ruled_attributes() {
    std::vector<int32_t> attributes(kMostRecordWords);
    std::vector<int32_t> on(kMostRecordWords);
    int32_t count = 0;
    int32_t status = 0;
    QATTRU(true, attributes, on, count, status);
    db_clear_error();
    std::vector<int32_t> flagged;
    // Statuses 0 and 1 both come with a usable list; any other gives an empty result. The two
    // arrays run in parallel, and an attribute is kept only when its word in the second is not
    // zero.
    if (status != 0 && status != 1) return flagged;
    for (int32_t i = 0; i < count; ++i) {
        if (on[static_cast<std::size_t>(i)] != 0) flagged.push_back(attributes[static_cast<std::size_t>(i)]);
    }
    return flagged;
}

}  // namespace krv::xrules
