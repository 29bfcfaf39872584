// The rules of an element's attributes: one rule, or each numbered rule of a
// rule set, as a line with the attribute's name, whether the rule is dynamic
// and its expression's text.
#include <algorithm>
#include <array>

#include "database/access/attribute_rules.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_evaluation.h"
#include "module/current_element.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/query_frame.h"
#include "query/query_headings.h"
#include "query/queryact/text_hand_back.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using RuleTrace = RoutineTrace<kActionsFlag>;

constexpr std::size_t kRuleWords = 1000;
constexpr std::size_t kRuleText = 1000;
constexpr int32_t kDynamicWord = 1;
constexpr int32_t kRuleSetForm = 10;
constexpr int32_t kRulesHeading = 169;

using RuleArray = std::array<int32_t, kRuleWords>;

// The rule array of the attribute; count 0 when it has none.
int32_t read_rule(int32_t attribute, RuleArray& rule) {
    // The count goes in as the room the array gives.
    int32_t count = static_cast<int32_t>(rule.size());
    // The negated code asks for the attribute's rule. Taking the absolute value first means a
    // caller may pass the code with either sign.
    DGETIA(-std::abs(attribute), rule, count);
    // The outcome is noted before the error is cleared; asked for afterwards it would always look
    // like success.
    const bool failed = db_last_error() != 0;
    db_clear_error();
    if (failed) return 0;
    // Callers take the first count words of the array as a span, so a count beyond the array's
    // room must not get through.
    return std::clamp<int32_t>(count, 0, static_cast<int32_t>(kRuleWords));
}

// Falls back to the word form of the attribute's code when the dictionary gives no name, so a rule
// line still says which attribute it belongs to.
void append_name(int32_t attribute) {
    std::array<int32_t, 120> name{};
    int32_t length = 0;
    int32_t status = 0;
    ATATXT(std::abs(attribute), kAttributeNameProperty, name, static_cast<int32_t>(name.size()), length, status);
    if (status != 0 || length <= 0) return QADHS1(std::abs(attribute));
    QADASC(name, length);
}

// The text of the stream at the start of the words; false when it cannot
// be read back.
bool rule_text(std::span<const int32_t> stream, std::array<char, kRuleText>& text, int32_t& length) {
    int32_t status = 0;
    // The length is set before the empty check, so a caller that ignores the result still sees a
    // text of length 0.
    length = 0;
    if (stream.empty()) return false;
    EXRTXT(stream, text, length, status);
    length = std::clamp<int32_t>(length, 0, static_cast<int32_t>(kRuleText));
    return status == 0;
}

// The common tail of a single rule's line and of a numbered rule's line. It also ends the line, so
// whatever comes before the words has to be appended first.
void append_rule_words(bool dynamic, const std::array<char, kRuleText>& text, int32_t length) {
    QADCHN(dynamic ? " Dynamic Rule " : " Static Rule ");
    QADAS1(' ');
    QADCHL(std::string_view(text.data(), text.size()), length);
    QADNL();
}

}  // namespace

// Prints the rules of the attributes that QATTRU lists, one attribute after another through
// QPTRL1. For an implied tube it returns at once, without even the heading.
void QPTRUL(bool heading) {
    const RuleTrace trace("queryact/QPTRUL");
    if (CETUBI() != 0) return;
    if (heading) {
        int32_t mode = 0;
        QUXMOD(mode);
        if (mode == 1) {
            append_heading(kRulesHeading);
        } else {
            QADNL();
        }
    }
    std::array<int32_t, kAttributeListRoom> list{};
    std::array<int32_t, kAttributeListRoom> on{};
    int32_t count = 0;
    int32_t status = 0;
    QATTRU(true, list, on, count, status);
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
    int32_t shown = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Only the lowest bit decides: a value of 3 is taken and a value of 2 is skipped.
        if ((on[static_cast<std::size_t>(i)] & 1) == 0) continue;
        int32_t rule_status = 0;
        QPTRL1(list[static_cast<std::size_t>(i)], true, rule_status);
        // Counts the attributes whose rules were printed, not those listed. If every listed
        // attribute turns out to have no readable rule, the heading is still followed by "none".
        if (rule_status == 0) ++shown;
    }
    if (heading && shown == 0) {
        QADCHS("  none");
        QADNL();
    }
}

// The first word of a rule tells whether it is dynamic, and the second is 10 for a rule set. In a
// single rule the expression's stream starts at the third word. With no rule, status becomes
// kNoRule, nothing is printed and the attribute is left as insert 1.
void QPTRL1(int32_t attribute, bool named, int32_t& status) {
    const RuleTrace trace("queryact/QPTRL1");
    status = 0;
    RuleArray rule{};
    const int32_t words = read_rule(attribute, rule);
    if (words == 0) {
        MRSHSH(1, std::abs(attribute));
        status = kNoRule;
        return;
    }
    const bool dynamic = rule[0] == kDynamicWord;
    const std::span<const int32_t> held = std::span<const int32_t>(rule).first(static_cast<std::size_t>(words));
    if (words >= 2 && rule[1] == kRuleSetForm) {
        int32_t count = 0;
        std::array<int32_t, kRuleWords> starts{};
        std::array<int32_t, kRuleWords> keys{};
        std::array<int32_t, kRuleWords> order{};
        QPTSRD(held, words, count, starts, keys, order);
        count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kRuleWords));
        // Order holds entry numbers from 1, and starts holds word positions, also from 1. With
        // order 2, 1 and starts 5, 9, the entry at word 9 is printed first and then the one at
        // word 5. A number outside its range ends the listing before it can be used as an index,
        // and so does an entry that fails.
        for (int32_t i = 0; i < count && status == 0; ++i) {
            const int32_t entry = order[static_cast<std::size_t>(i)];
            if (entry < 1 || entry > count) break;
            const int32_t start = starts[static_cast<std::size_t>(entry - 1)];
            if (start < 1 || start > words) break;
            QPTSRL(attribute, held, start, dynamic, named, status);
        }
        return;
    }
    std::array<char, kRuleText> text{};
    int32_t length = 0;
    // A rule of one word has no stream: the minimum keeps the subspan inside the rule and gives an
    // empty one. The result is not tested, so a single rule whose text cannot be read back still
    // gets its line, with no expression on it.
    rule_text(held.subspan(std::min<std::size_t>(2, held.size())), text, length);
    if (named) append_name(attribute);
    append_rule_words(dynamic, text, length);
}

// Prints one rule of a set. Entry is the position of its number word, counted from 1: with entry 5
// the number is rule[4] and the expression's stream starts at rule[5].
void QPTSRL(int32_t attribute, std::span<const int32_t> rule, int32_t entry, bool dynamic, bool named,
            int32_t& status) {
    const RuleTrace trace("queryact/QPTSRL");
    status = 0;
    // Besides the number there must be at least one word of stream, so an entry at the very last
    // word is refused too.
    if (entry < 1 || static_cast<std::size_t>(entry) >= rule.size()) {
        status = kNoRule;
        return;
    }
    const int32_t number = rule[static_cast<std::size_t>(entry - 1)];
    std::array<char, kRuleText> text{};
    int32_t length = 0;
    // The text is read back before anything is appended, so an entry that fails leaves no
    // half-written line in the answer.
    if (!rule_text(rule.subspan(static_cast<std::size_t>(entry)), text, length)) {
        status = kNoRule;
        return;
    }
    if (named) {
        append_name(attribute);
        QADAS1(' ');
    }
    QADCHN("NUM ");
    QADI1(number);
    QADAS1(' ');
    append_rule_words(dynamic, text, length);
}

// Gives one rule of a set to the caller as text: a new answer is started in raw mode, the line is
// printed into it and then handed back. Entry is a word position, as for QPTSRL, not the place of
// the rule among its fellows.
void QATTXS(int32_t attribute, int32_t entry, bool dynamic, bool named, std::span<int32_t> text, int32_t& length,
            int32_t& status) {
    const RuleTrace trace("queryact/QATTXS");
    QUINI();
    QURAW(true);
    status = 0;
    RuleArray rule{};
    const int32_t words = read_rule(attribute, rule);
    if (words > 0) {
        QPTSRL(attribute, std::span<const int32_t>(rule).first(static_cast<std::size_t>(words)), entry, dynamic, named,
               status);
    }
    hand_back_query_text(text, length);
}

void QATTSB(int32_t attribute, bool& dynamic, int32_t& count, std::span<int32_t> order, std::span<int32_t> numbers) {
    const RuleTrace trace("queryact/QATTSB");
    dynamic = false;
    count = 0;
    RuleArray rule{};
    const int32_t words = read_rule(attribute, rule);
    // An attribute without a rule, or with a single one, is reported as not dynamic with a count
    // of 0, and the caller's arrays are left untouched.
    if (words < 2 || rule[1] != kRuleSetForm) return;
    dynamic = rule[0] == kDynamicWord;
    std::array<int32_t, kRuleWords> starts{};
    std::array<int32_t, kRuleWords> keys{};
    std::array<int32_t, kRuleWords> sorted{};
    QPTSRD(std::span<const int32_t>(rule).first(static_cast<std::size_t>(words)), words, count, starts, keys, sorted);
    // Cut to the smaller of the caller's two arrays, since both are filled in step. A set of 12
    // rules with room for 10 and 8 is returned as 8, and the rest are dropped.
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(std::min(order.size(), numbers.size())));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        order[i] = sorted[i];
        numbers[i] = keys[i];
    }
}

}  // namespace krv
