// The rules held on elements: the rule array that the kernel keeps under the
// negated attribute key is read here; storing, running, checking and
// propagating are the rule routines', run on the element made current.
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
constexpr int kMostRuleMasters = 100;
constexpr int kRuleKernelModule = 6;
constexpr int kRuleRoutineModule = 2;
constexpr int kRuleUnread = 201;

// The current element's rule array of the attribute key; false (the kernel
// error left for the caller) when there is none.
bool read_rule_words(int key, std::vector<int32_t>& words) {
    words.assign(kRuleWords, 0);
    int32_t count = kRuleWords;
    if (krv::db_get_int_array(-key, words, count) != 1) return false;
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kRuleWords)));
    return true;
}

}  // namespace

bool DB_ElementActual::getRule(const DB_Attribute& attribute, DB_Rule& rule) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::getRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    std::vector<int32_t> words;
    if (!read_rule_words(attribute.hashValue(), words)) {
        const int32_t number = krv::db_last_error();
        krv::db_clear_error();
        setError(kRuleKernelModule, number);
        return false;
    }
    rule.dynamic = words.empty() ? 0 : words[0];
    rule.type = words.size() < 2 ? 0 : words[1];
    rule.expression = DB_Expression(std::vector<int>(words.begin() + std::min<std::ptrdiff_t>(2, std::ssize(words)),
                                                     words.end()));
    return true;
}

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
    count = std::clamp(count, 0, kMostRuleMasters);
    elements.reserve(elements.size() + static_cast<std::size_t>(count));
    attributes.reserve(attributes.size() + static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const DB_Attribute* master = ATT_UNKNOWN;
        DB_Attribute::findAttribute(keys[static_cast<std::size_t>(i)], master);
        attributes.push_back(master);
        elements.emplace_back(DB_Ref(references[static_cast<std::size_t>(2 * i)],
                                     references[static_cast<std::size_t>(2 * i + 1)]));
    }
    return true;
}

namespace {

std::span<const int32_t, 2> rule_element(const DB_ElementActual& element) {
    return std::span<const int32_t, 2>(element.asPointer(), 2);
}

}  // namespace

// A rule routine's status as the element's error.
struct DB_ElementRuleSteps {
    static bool done(const DB_ElementActual& element, int32_t status) {
        if (status == 0) return true;
        element.setErrorFromRoutineLayer(kRuleRoutineModule, status);
        return false;
    }
};

bool DB_ElementActual::putRule(const DB_Attribute& attribute, const DB_Rule& rule) {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::putRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    const std::vector<int>& stream = rule.expression.asVector();
    const std::vector<int32_t> code(stream.begin(),
                                    stream.begin() + std::min<std::ptrdiff_t>(kRuleWords, std::ssize(stream)));
    int32_t status = 0;
    krv::SARSET(attribute.hashValue(), attribute.type(), 0, code, rule.type, false, -1, status);
    if (status == 0) krv::SARSDY(rule_element(*this), hashValue(), attribute.hashValue(), rule.dynamic, status);
    return DB_ElementRuleSteps::done(*this, status);
}

bool DB_ElementActual::deleteRule(const DB_Attribute& attribute) {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::deleteRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    int32_t status = 0;
    krv::SARDEL(rule_element(*this), hashValue(), attribute.hashValue(), attribute.type(), 1, status);
    return DB_ElementRuleSteps::done(*this, status);
}

bool DB_ElementActual::executeRule(const DB_Attribute& attribute) {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::executeRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    int32_t status = 0;
    krv::SAREXE(rule_element(*this), hashValue(), attribute.hashValue(), status);
    return DB_ElementRuleSteps::done(*this, status);
}

bool DB_ElementActual::verifyRule(const DB_Attribute& attribute) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::verifyRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    bool consistent = true;
    int32_t status = 0;
    krv::SARVER(rule_element(*this), hashValue(), attribute.hashValue(), false, consistent, status);
    return DB_ElementRuleSteps::done(*this, status) && !consistent;
}

bool DB_ElementActual::existRule(const DB_Attribute& attribute) const {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::existRule()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    std::vector<int32_t> words;
    if (read_rule_words(attribute.hashValue(), words)) return true;
    krv::db_clear_error();
    return false;
}

bool DB_ElementActual::executeAllRules() {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::executeAllRules()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    krv::SARXAL(rule_element(*this));
    return true;
}

bool DB_ElementActual::changeStatus(const DB_Attribute& attribute, int status) {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::changeStatus()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    int32_t outcome = 0;
    krv::SARSDY(rule_element(*this), hashValue(), attribute.hashValue(), status, outcome);
    return DB_ElementRuleSteps::done(*this, outcome);
}

bool DB_ElementActual::propagateRules(const DB_Attribute& attribute) {
    const MTR_Entry trace(kRuleChannel, "DB_ElementActual::propagateRules()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    int32_t status = 0;
    krv::SARDEP(rule_element(*this), hashValue(), attribute.hashValue(), status);
    return DB_ElementRuleSteps::done(*this, status);
}
