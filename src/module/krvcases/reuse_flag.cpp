// The reuse expressions are held as attribute rules (the compiled code under
// the negated attribute code, after the rule's status and form words), so
// that whatever writes them, the catalogue commands or the rule command,
// leaves them in one form.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/expression_checks.h"
#include "module/krvcases/plug_support.h"
#include "module/reuse_flag.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kReusableType = name_code("SCOM");
constexpr std::array<int32_t, 2> kReuseExpressions{name_code("REUSEA"), name_code("REUSEB")};
constexpr int32_t kReuseFlag = name_code("REUSE");
constexpr std::size_t kLongestRule = 1000;
// A rule record: its status, its form, then the compiled code.
constexpr std::size_t kRuleCodeWord = 2;
// The kernel's error for more values than an attribute holds.
constexpr int32_t kTooManyValues = 23;

}  // namespace

bool is_reuse_expression(int32_t attribute) {
    return std::ranges::find(kReuseExpressions, attribute) != kReuseExpressions.end();
}

std::span<const int32_t, 2> reuse_expressions() { return kReuseExpressions; }

std::vector<int32_t> reuse_expression_code(int32_t attribute) {
    std::vector<int32_t> record(kLongestRule);
    int32_t count = static_cast<int32_t>(record.size());
    DGETIA(-attribute, record, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    count = std::clamp(count, 0, static_cast<int32_t>(kLongestRule));
    if (static_cast<std::size_t>(count) <= kRuleCodeWord) return {};
    return {record.begin() + kRuleCodeWord, record.begin() + count};
}

void put_reuse_expression(int32_t attribute, std::span<const int32_t> code, int32_t result_type,
                          std::span<const int32_t, 2> element, int32_t type, bool& ok) {
    ok = false;
    if (code.empty() || code[0] <= 0 || static_cast<std::size_t>(code[0]) > code.size()) return;
    const auto length = static_cast<std::size_t>(code[0]);
    if (length + kRuleCodeWord > kLongestRule) {
        // Refused before the kernel sees it, yet reported as the put reports
        // a record too long, so the command does not end in silence.
        db_set_error(kTooManyValues);
        BPUERR(attribute);
        return;
    }
    // An active rule of the expression's result type, as the rule command
    // stores one.
    std::vector<int32_t> record{0, result_type};
    record.insert(record.end(), code.begin(), code.begin() + static_cast<std::ptrdiff_t>(length));
    BPUTIA(-attribute, record, static_cast<int32_t>(record.size()), element, type, ok);
}

void SCRUSE(std::span<const int32_t, 2> element) {
    const PlugTrace trace("krvcases/SCRUSE");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return db_clear_error();
    if (current_element_type() != kReusableType) return;
    bool held = false;
    bool shared = true;
    for (const int32_t attribute : kReuseExpressions) {
        const std::vector<int32_t> code = reuse_expression_code(attribute);
        if (code.empty() || code[0] <= 0) continue;
        held = true;
        bool textual = false;
        bool foreign = false;
        bool badattr = false;
        int32_t operand = 0;
        CATCHK(element, code, textual, foreign, badattr, operand);
        if (textual || foreign || badattr) shared = false;
    }
    bool ok = false;
    BPUTI(kReuseFlag, held && shared ? 1 : 0, element, kReusableType, ok);
}

}  // namespace krv
