// Evaluating a rule into a value of its attribute's kind.
#include <algorithm>
#include <cmath>
#include <limits>

#include "database/access/attribute_rules.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/catalogue_parameters.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace xrules;

// An attribute above this code is asked for its size; the others have room for one value.
constexpr int32_t kFirstArrayCode = 531441;

// The nesting count of element operands starts afresh for every rule.
class NestingReset {
public:
    // Both ends reset the count, so early returns are covered as well. Copying is barred because
    // the end of a copy would reset the count in the middle of a rule.
    NestingReset() { EXPNSV(1, 0); }
    ~NestingReset() { EXPNSV(1, 0); }
    NestingReset(const NestingReset&) = delete;
    NestingReset& operator=(const NestingReset&) = delete;
};

// Two ways of having no unit become the plain one, the dimension scale_plain_numbers looks for.
int32_t reported_dimension(int32_t dimension) {
    return dimension == kDefaultDimension || dimension == kNoUnitGiven ? kPlainDimension : dimension;
}

void print_sub_rule(int32_t number, int32_t attribute, Element element, int32_t key) {
    set_rule_inserts(attribute, element);
    MRSINT(1, key);
    MSSAGE(2, number, true);
}

}  // namespace

bool xrules::rounds_to_integer(float real, int32_t& integer) {
    // The bounds are compared as doubles, which hold them exactly. 2147483648.0F is one too many
    // and is refused, though as a float the upper bound would round to that same number. Halves go
    // away from zero: 2.5 gives 3 and -2.5 gives -3. On false the integer is untouched.
    const double rounded = std::round(static_cast<double>(real));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    integer = static_cast<int32_t>(rounded);
    return true;
}

// Evaluates the rule of the current element, so the caller must have moved there. The value is
// emptied first and nothing is put; SAREXE does that afterwards.
void SARGRL(int32_t attribute, int32_t kind, RuleValue& value, int32_t& status) {
    const RuleTrace trace("xrules/SARGRL");
    value = RuleValue{};
    value.dimension = kDefaultDimension;
    status = 0;
    const NestingReset nesting;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    RuleRecord record;
    if (!read_record(attribute, record, kMostReadWords) || rules_barred_here(attribute)) {
        set_rule_inserts(attribute, element);
        status = kNoRule;
        return;
    }
    value.dynamic = record.dynamic();
    const int32_t size = attribute > kFirstArrayCode ? std::max(attribute_size(attribute), 1) : 1;
    const std::span<const int32_t> code = plain_code(record);
    // Starts as a failure, so an empty code or a kind without a case ends as one simply by leaving
    // the switch.
    int32_t evaluated = kEvaluationFailed;
    switch (kind) {
        case 1:
        case 2: {
            if (record.keyed()) {
                SARXSB(attribute, size, element, type, record.words, static_cast<int32_t>(record.words.size()), value,
                       status);
                evaluated = status;
                break;
            }
            if (code.empty()) break;
            float real = 0.0F;
            EXEVRE(code, false, real, value.dimension, evaluated);
            value.dimension = reported_dimension(value.dimension);
            value.reals.assign(1, real);
            break;
        }
        case 7:
        case 8:
        case 9:
            if (code.empty()) break;
            EXEVPE(code, false, value.position, evaluated);
            value.position_count = 3;
            break;
        case 3:
            if (code.empty()) break;
            EXEVLG(code, false, value.logical, evaluated);
            break;
        case 4: {
            if (code.empty()) break;
            // Word 0 is kept for the length and the characters start at word 1: a text of five
            // characters ends as six words with 5 in front, the form put_value hands on.
            value.text.assign(kMostText + 1, 0);
            int32_t length = 0;
            EXEVTX(code, false, std::span<int32_t>(value.text).subspan(1), length, evaluated);
            length = std::clamp(length, 0, kMostText);
            value.text.resize(static_cast<std::size_t>(length) + 1);
            value.text[0] = length;
            break;
        }
        case 5: {
            if (code.empty()) break;
            int32_t reference_type = 0;
            EXEVF(code, false, value.reference, reference_type, evaluated);
            break;
        }
        default: break;
    }
    if (evaluated != 0) {
        status = kEvaluationFailed;
        return;
    }
    status = 0;
    // A value that no integer holds is no value to put.
    if (kind == 1 && !value.reals.empty() && !rounds_to_integer(value.reals.front(), value.integer)) {
        status = kEvaluationFailed;
    }
}

// Begins with the values the attribute holds and lets each sub-rule replace the one at its key,
// counted from 1, so the result is the whole array with the other places unchanged.
void SARXSB(int32_t attribute, int32_t size, std::span<const int32_t, 2> element, int32_t type,
            std::span<const int32_t> record, int32_t length, RuleValue& value, int32_t& status) {
    const RuleTrace trace("xrules/SARXSB");
    status = 0;
    value.keys.clear();
    const int32_t room = std::max(size, 1);
    value.reals.assign(static_cast<std::size_t>(room), 0.0F);
    int32_t count = room;
    DGETRA(attribute, value.reals, count);
    if (db_last_error() != 0) {
        db_clear_error();
        // When the held values cannot be read, the array counts as empty and the keys have to
        // start at 1.
        count = 0;
    }
    count = std::clamp(count, 0, room);
    bool complete = false;
    const std::vector<SubRule> subs = sub_rules(record, length, complete);
    std::vector<std::size_t> order(subs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Ascending keys let an array grow step by step: with three values held and room for five,
    // sub-rules stored as 5, 4 run as 4, 5 and both fit. Equal keys keep their stored order, so
    // the later one gives the final value.
    std::stable_sort(order.begin(), order.end(),
                     [&subs](std::size_t a, std::size_t b) { return subs[a].key < subs[b].key; });
    for (const std::size_t i : order) {
        const int32_t key = subs[i].key;
        // A sub-rule may add one value after those held, and never one
        // before the first or past the attribute's room.
        if (key < 1 || key > count + 1 || key > room) {
            print_sub_rule(kKeyOutside, attribute, element, key);
            continue;
        }
        float real = 0.0F;
        int32_t dimension = 0;
        int32_t evaluated = 0;
        EXEVRE(subs[i].code, false, real, dimension, evaluated);
        if (evaluated != 0) {
            print_sub_rule(kNoSubRule, attribute, element, key);
            // The held value stays and the other sub-rules still run, but the status remains
            // failed. The count does not grow either: if key 4 fails with three values held, key 5
            // is then outside.
            status = kEvaluationFailed;
            continue;
        }
        value.reals[static_cast<std::size_t>(key) - 1] = real;
        value.keys.push_back(key);
        count = std::max(count, key);
        if (attribute == kDesignParameters) {
            // Later sub-rules read the parameters computed before them.
            GTPINI();
            GTSETP(element, type, attribute, std::span<const float>(value.reals).first(static_cast<std::size_t>(count)),
                   count);
        }
    }
    value.reals.resize(static_cast<std::size_t>(count));
    // With no key evaluated there is nothing new to put, even if every key was only out of range.
    if (value.keys.empty()) status = kEvaluationFailed;
}

}  // namespace krv
