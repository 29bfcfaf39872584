// Storing, replacing and deleting rule records, and switching them between
// static and dynamic.
#include <algorithm>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

using namespace xrules;

// The expression result type that fits each attribute kind (0: none).
int32_t fitting_result_type(int32_t kind) {
    // Kind 4, for example, needs result type 3. Kinds not listed, 6 among them, give 0, and SARSET
    // then refuses to store a rule.
    switch (kind) {
        case 1: return 2;
        case 2: return 2;
        case 3: return 1;
        case 4: return 3;
        case 5: return 4;
        case 7: return 7;
        case 8: return 6;
        case 9: return 8;
        default: return 0;
    }
}

// A whole code stream within the span: its length word at least 1.
bool whole_stream(std::span<const int32_t> code) {
    // The length word counts itself: {3, a, b} is whole, {4, a, b} is not.
    return !code.empty() && code[0] >= 1 && static_cast<std::size_t>(code[0]) <= code.size();
}

// Puts the record under the negated code; 0, or 18 / 43 for a refused put.
int32_t put_record(Element element, int32_t type, int32_t attribute, std::span<const int32_t> record,
                   int32_t length) {
    // An empty record with length 0 goes through here as well; that is how SARDEL removes a rule.
    bool ok = false;
    BPUTIA(-attribute, record, length, element, type, ok);
    if (ok) return 0;
    int32_t error = 0;
    // The error must be fetched before it is cleared, as it decides between the two statuses.
    BPGETE(error);
    db_clear_error();
    return error == kLocked ? kLocked : kCannotStore;
}

// Registration, execution and propagation of a dynamic record just stored.
void activate(Element element, int32_t type, int32_t attribute, std::span<const int32_t> record, int32_t length,
              int32_t& status) {
    // The first non-zero status skips the remaining steps, so dependants are not updated from a
    // rule that failed to execute.
    SARSDL(attribute, element, type, record, length, status);
    if (status != 0) return;
    SAREXE(element, type, attribute, status);
    if (status != 0) return;
    SARDEP(element, type, attribute, status);
}

}  // namespace

// Builds the new record for the current element and hands it to SARST2 to be stored. A key below 1
// makes a plain record from the code; a key of 1 or more changes one sub-rule through SARSSB.
void SARSET(int32_t attribute, int32_t kind, int32_t key, std::span<const int32_t> code, int32_t result_type,
            bool delete_flag, int32_t status_word, int32_t& status) {
    const RuleTrace trace("xrules/SARSET");
    status = 0;
    if (rules_barred_here(attribute)) {
        status = kBarred;
        return;
    }
    const int32_t unsigned_kind = std::abs(kind);
    const int32_t fitting = fitting_result_type(unsigned_kind);
    // Deletion is exempt because SARDEL passes result type 0, which fits no kind.
    if (!delete_flag && (fitting == 0 || fitting != result_type)) {
        status = kWrongKind;
        return;
    }
    std::vector<int32_t> record(kMostRecordWords, 0);
    int32_t length = 0;
    if (key < 1) {
        // Two header words precede the code, so the longest plain stream is 498 words.
        if (!whole_stream(code) || code[0] + 2 > kMostRecordWords) {
            status = kTooLong;
            return;
        }
        record[0] = 0;
        // This word also tells the two forms apart. Fitting result types go no higher than 8, so a
        // plain record is not mistaken for a keyed one, which has 10 here.
        record[1] = result_type;
        std::copy_n(code.begin(), code[0], record.begin() + 2);
        length = code[0] + 2;
    } else {
        SARSSB(attribute, key, code, delete_flag, record, length, status);
        if (status != 0) return;
    }
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    // A status word of -1 means that the first word of the stored record is to be carried over;
    // any other value is written as given.
    const bool keep = status_word == -1;
    if (!keep) record[0] = status_word;
    SARST2(element, type, attribute, record, length, keep, status);
}

// Rebuilds the keyed record with one sub-rule added, replaced or left out. The layout is status
// word, 10, number of sub-rules, then a key and a code stream for each. With nothing stored, key 5
// and code {3, a, b} give {0, 10, 1, 5, 3, a, b}, length 7.
void SARSSB(int32_t attribute, int32_t key, std::span<const int32_t> code, bool delete_flag,
            std::span<int32_t> record, int32_t& length, int32_t& status) {
    const RuleTrace trace("xrules/SARSSB");
    status = 0;
    length = 0;
    std::vector<int32_t> built{0, kKeyedForm, 0};
    const auto append = [&built](int32_t sub_key, std::span<const int32_t> stream) {
        built.push_back(sub_key);
        // Copies as many words as the stream's own length word says, so a stream must be known to
        // be whole before it is passed in.
        built.insert(built.end(), stream.begin(), stream.begin() + stream[0]);
    };
    RuleRecord stored;
    if (!read_record(attribute, stored)) {
        if (delete_flag) {
            set_rule_inserts(attribute, current_reference());
            status = kNoRule;
            return;
        }
        if (!whole_stream(code)) {
            status = kTooLong;
            return;
        }
        built[2] = 1;
        append(key, code);
    } else {
        // A plain rule is replaced whole by a plain one, never read as sub-rules.
        if (!stored.keyed()) {
            status = kCannotStore;
            return;
        }
        bool complete = false;
        const std::vector<SubRule> subs =
            sub_rules(stored.words, static_cast<int32_t>(stored.words.size()), complete);
        // Rebuilding from a walk that ended early would drop the sub-rules after the break, so the
        // stored record is left alone.
        if (!complete) {
            status = kCannotStore;
            return;
        }
        bool found = false;
        // Other sub-rules are copied in record order, and a replacement takes the place of the old
        // one.
        for (const SubRule& sub : subs) {
            if (sub.key != key) {
                append(sub.key, sub.code);
                continue;
            }
            found = true;
            if (delete_flag) continue;
            if (!whole_stream(code)) {
                status = kTooLong;
                return;
            }
            append(key, code);
        }
        auto count = static_cast<int32_t>(subs.size());
        if (found && delete_flag) {
            --count;
        } else if (delete_flag) {
            // The record exists but lacks this key, as distinct from kNoRule above, where there is
            // no record at all.
            status = kNoSubRule;
            return;
        } else if (!found) {
            if (!whole_stream(code)) {
                status = kTooLong;
                return;
            }
            append(key, code);
            ++count;
        }
        built[2] = count;
    }
    // Both the fixed maximum and the caller's span must hold the result. Nothing has been written
    // to the span so far, so a refusal leaves it unchanged.
    if (built.size() > static_cast<std::size_t>(kMostRecordWords) || built.size() > record.size()) {
        status = kTooLong;
        return;
    }
    std::copy(built.begin(), built.end(), record.begin());
    length = static_cast<int32_t>(built.size());
}

// Replaces the stored record in a fixed order: unregister the old one if dynamic, put the new one,
// then activate it if dynamic. Unregistering needs the old words, which the put overwrites.
void SARST2(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> record,
            int32_t length, bool keep, int32_t& status) {
    const RuleTrace trace("xrules/SARST2");
    status = 0;
    RuleRecord stored;
    if (read_record(attribute, stored)) {
        if (stored.dynamic()) {
            SARRDL(attribute, element, type, stored.words, static_cast<int32_t>(stored.words.size()), status);
            if (status != 0) return;
        }
        // With keep, a dynamic rule stays dynamic when its code changes; where nothing was stored,
        // the new record starts with 0 and so is not dynamic.
        if (keep && !stored.words.empty() && !record.empty()) record[0] = stored.words[0];
    } else if (keep && !record.empty()) {
        record[0] = 0;
    }
    status = put_record(element, type, attribute, record, length);
    if (status != 0 || record.empty() || record[0] != kDynamic) return;
    activate(element, type, attribute, record, length, status);
}

// Deletes one sub-rule, or the whole record when it is plain, when key is below 1 or when the key
// is the last one left.
void SARDEL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t kind, int32_t key,
            int32_t& status) {
    const RuleTrace trace("xrules/SARDEL");
    status = 0;
    RuleRecord stored;
    // The read is of the current element, so the caller must already have made the given element
    // current.
    if (!read_record(attribute, stored)) {
        set_rule_inserts(attribute, element);
        status = kNoRule;
        return;
    }
    if (stored.keyed() && key >= 1) {
        bool complete = false;
        const std::vector<SubRule> subs =
            sub_rules(stored.words, static_cast<int32_t>(stored.words.size()), complete);
        // Deleting key 5 from keys 2 and 5 goes through SARSET and keeps the record; with key 5
        // alone the record itself goes, rather than staying with no sub-rules. A record that
        // cannot be walked to its end also goes to SARSET, which does not rewrite it.
        const bool only_this = complete && subs.size() == 1 && subs.front().key == key;
        if (!only_this) {
            SARSET(attribute, kind, key, {}, 0, true, -1, status);
            return;
        }
    }
    if (stored.dynamic()) {
        SARRDL(attribute, element, type, stored.words, static_cast<int32_t>(stored.words.size()), status);
        if (status != 0) {
            status = kCannotUnregister;
            return;
        }
    }
    status = put_record(element, type, attribute, {}, 0);
    // A record that stays must stay registered.
    if (status != 0 && stored.dynamic()) {
        // A separate variable, so that the caller still gets the status of the refused put.
        int32_t again = 0;
        SARSDL(attribute, element, type, stored.words, static_cast<int32_t>(stored.words.size()), again);
    }
}

// Writes new_status into the record's first word, unregistering a dynamic rule beforehand. The
// value 2 is not written: it leaves the record as it is and activates it again if it is dynamic.
void SARSDY(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t new_status,
            int32_t& status) {
    const RuleTrace trace("xrules/SARSDY");
    status = 0;
    RuleRecord stored;
    if (!read_record(attribute, stored) || stored.words.empty()) {
        set_rule_inserts(attribute, element);
        status = kNoRule;
        return;
    }
    const auto length = static_cast<int32_t>(stored.words.size());
    if (new_status != 2) {
        if (stored.dynamic()) {
            SARRDL(attribute, element, type, stored.words, length, status);
            if (status != 0) return;
        }
        stored.words[0] = new_status;
        bool ok = false;
        BPUTIA(-attribute, stored.words, length, element, type, ok);
        if (!ok) {
            db_clear_error();
            status = kStatusNotChanged;
            return;
        }
    }
    // Tests the word just written, so changing 0 to 1 activates the rule and changing 1 to 0 ends
    // with it unregistered.
    if (stored.dynamic()) activate(element, type, attribute, stored.words, length, status);
}

// Unlike the routines above, this one makes the element current itself. An unreachable element
// answers exists false with status 0.
void SARSDR(std::span<const int32_t, 2> element, int32_t attribute, bool& exists, bool& dynamic, int32_t& status) {
    const RuleTrace trace("xrules/SARSDR");
    exists = false;
    dynamic = false;
    status = 0;
    const GetterFrame frame;
    if (!go_to_reference(element)) return;
    RuleRecord stored;
    exists = read_record(attribute, stored);
    dynamic = exists && stored.dynamic();
}

// Lists a keyed record's sub-rules in record order and gives their sorted sequence separately, as
// 1-based positions into keys and starts. Keys 7, 3, 5 give order 2, 3, 1.
void QPTSRD(std::span<const int32_t> record, int32_t length, int32_t& count, std::span<int32_t> starts,
            std::span<int32_t> keys, std::span<int32_t> order) {
    const RuleTrace trace("xrules/QPTSRD");
    bool complete = false;
    std::vector<SubRule> subs = sub_rules(record, length, complete);
    // The shortest span sets the limit. Surplus sub-rules are cut before sorting, so order refers
    // to entries that were really written.
    const std::size_t room = std::min({starts.size(), keys.size(), order.size()});
    if (subs.size() > room) subs.resize(room);
    count = static_cast<int32_t>(subs.size());
    for (std::size_t i = 0; i < subs.size(); ++i) {
        keys[i] = subs[i].key;
        starts[i] = subs[i].start;
    }
    // Ascending keys, equal keys in record order.
    std::vector<int32_t> numbers(subs.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int32_t>(i) + 1;
    std::stable_sort(numbers.begin(), numbers.end(), [&subs](int32_t a, int32_t b) {
        return subs[static_cast<std::size_t>(a) - 1].key < subs[static_cast<std::size_t>(b) - 1].key;
    });
    std::copy(numbers.begin(), numbers.end(), order.begin());
}

}  // namespace krv
