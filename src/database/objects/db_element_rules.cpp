// Reading the rules held on elements: the rule array that the kernel keeps
// under the negated attribute key, and the masters the rule machinery finds
// for it. Setting, running and checking rules belong to the rule routines.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/db_rule.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kRuleChannel = krv::kDatabaseAccessFlag;
constexpr int kRuleWords = 500;     // the longest rule array
// Sizes the output arrays in ruleMasters: 100 keys and, at two words a reference, 200 reference
// words.
constexpr int kMostRuleMasters = 100;
// Goes with the error numbers the kernel leaves behind; the module below goes with the statuses of
// the rule routines and with kRuleUnread.
constexpr int kRuleKernelModule = 6;
constexpr int kRuleRoutineModule = 2;
constexpr int kRuleUnread = 201;

// The current element's rule array of the attribute key; false (the kernel
// error left for the caller) when there is none.
bool read_rule_words(int key, std::vector<int32_t>& words) {
    // The buffer has its full length before the call, because count goes in as the room available
    // and comes back as the number of words read. After a failure the vector still holds 500
    // zeros, so callers must not use it.
    words.assign(kRuleWords, 0);
    int32_t count = kRuleWords;
    if (krv::db_get_int_array(-key, words, count) != 1) return false;
    // Cuts the buffer to what was read: a count of 7 leaves 7 words, a negative one leaves none,
    // and one above 500 leaves all 500.
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kRuleWords)));
    return true;
}

}  // namespace

// Splits the rule array into its parts: word 0 is the dynamic setting, word 1 the type, and the
// rest the expression. The caller's rule is changed only once the read has succeeded.
bool DB_ElementActual::getRule(const DB_Attribute& attribute, DB_Rule& rule) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::getRule()");
    const DB_StackGuard guard;
    // read_rule_words names no element in its call, so this element has to be made the current one
    // first.
    if (!elGoto()) return false;
    std::vector<int32_t> words;
    if (!read_rule_words(attribute.hashValue(), words)) {
        // The number is fetched before the clear, so that it can still be reported afterwards.
        const int32_t number = krv::db_last_error();
        krv::db_clear_error();
        setError(kRuleKernelModule, number);
        return false;
    }
    rule.dynamic = words.empty() ? 0 : words[0];
    rule.type = words.size() < 2 ? 0 : words[1];
    // The words 1, 3, 40, 41 give dynamic 1, type 3 and the expression words 40, 41. With a single
    // word the minimum is 1, so the range starts at its own end and the expression is empty; a
    // fixed offset of 2 would step past the end.
    rule.expression = DB_Expression(std::vector<int>(words.begin() + std::min<std::ptrdiff_t>(2, std::ssize(words)),
                                                     words.end()));
    return true;
}

// Hands over the whole array unsplit, the dynamic and type words included. A failure is reported
// with the fixed number 201 and the key, not with the kernel's number as in getRule.
bool DB_ElementActual::mrbGetRule(int key, std::vector<int>& words) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::mrbGetRule(ints)");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    std::vector<int32_t> read;
    if (!read_rule_words(key, read)) {
        krv::db_clear_error();
        setError(kRuleRoutineModule, kRuleUnread, key);
        return false;
    }
    words.assign(read.begin(), read.end());
    return true;
}

// Appends to both vectors and keeps what they held. The entries added are parallel: the nth new
// element belongs with the nth new attribute. On failure neither vector is touched.
bool DB_ElementActual::ruleMasters(const DB_Attribute& attribute, std::vector<DB_Element>& elements,
                                   std::vector<const DB_Attribute*>& attributes) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::ruleMasters()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    int32_t count = 0;
    std::array<int32_t, 2 * kMostRuleMasters> references{};
    std::array<int32_t, kMostRuleMasters> keys{};
    bool exists = false;
    bool dynamic = false;
    int32_t status = 0;
    krv::SARDPS(attribute.hashValue(), count, references, keys, exists, dynamic, status);
    if (status != 0) {
        setErrorFromRoutineLayer(kRuleRoutineModule, status);
        return false;
    }
    // Bounds the loop by the arrays above, so that no index can pass their ends.
    count = std::clamp(count, 0, kMostRuleMasters);
    elements.reserve(elements.size() + static_cast<std::size_t>(count));
    attributes.reserve(attributes.size() + static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Set afresh for every key, so that a key the lookup leaves unresolved gives ATT_UNKNOWN
        // and not the master before it. Something is appended either way, which keeps the two
        // vectors in step.
        const DB_Attribute* master = ATT_UNKNOWN;
        DB_Attribute::findAttribute(keys[static_cast<std::size_t>(i)], master);
        attributes.push_back(master);
        // Master i has its reference in words 2i and 2i + 1; master 3, for example, in words 6 and
        // 7.
        elements.emplace_back(DB_Ref(references[static_cast<std::size_t>(2 * i)],
                                     references[static_cast<std::size_t>(2 * i + 1)]));
    }
    return true;
}
