// The attribute operand given by one of the special attribute forms of the
// command syntax: fixed keys of fixed kinds, qualifiers from tokens or fixed
// words, and the text kind that the text forms remember from command to
// command.
#include <algorithm>
#include <array>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attactlib/special_attribute_steps.h"
#include "database/dictionary/attribute_operand.h"
#include "database/project/command_abort.h"
#include "language/values/element_identifiers.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kUnknownStep = 160;
constexpr int32_t kBelowBound = 1;
// The same number that attribute_operand_actions.cpp calls kNoAttribute: it marks a key not found
// there, and ATCATT takes a qualifier word equal to it as no qualifier. The two constants must
// stay equal.
constexpr int32_t kNoAttributeKey = 776966;
constexpr int32_t kValuesProperty = 649072;
constexpr int32_t kTextType = 4;
constexpr int32_t kReferenceType = 5;
constexpr int32_t kIntegerType = 1;

// The text kinds steps 31, 32 and 135 remember, and the keys steps 33 and
// 34 choose by them.
constexpr int32_t kNameKind = 639374;
// Kept apart from the name kind only in the remembered value: by_text_kind has no branch for it,
// so steps 33 and 34 treat it like a kind that was never set.
constexpr int32_t kListKind = 776958;
constexpr int32_t kPurposeKind = 187889385;

struct FixedQualifier {
    int32_t step;
    int32_t qualifier;
};
// These steps change the qualifier and nothing else; key, type and range stay as earlier steps
// left them.
constexpr std::array<FixedQualifier, 8> kFixedQualifiers{{{94, 889631},
                                                          {115, 916805},
                                                          {116, 916793},
                                                          {163, 82928613},
                                                          {164, 7618377},
                                                          {165, 83012098},
                                                          {166, 3616362},
                                                          {167, 857794}}};

struct KeyChange {
    int32_t from;
    int32_t to;
};
// No new key is also an old one, so applying step 105 twice gives the same key as applying it
// once.
constexpr std::array<KeyChange, 4> kQueryKeys{{{7020582, 5032599},
                                               {1301577, 5021664},
                                               {796161, 5047689},
                                               {16862653, 117305002}}};

void special_form_abandoned() {
    MOLMES(kUnknownStep);
    LABORT();
}

// The qualifier from the integer token when it is at least the bound.
void bounded_qualifier(int32_t bound) {
    // A value below the bound leaves the qualifier as it was and puts the operand's key in insert
    // 1 for the message. With bound 0 a token of 0 is accepted; with bound 10 a token of 9 sets
    // status 1.
    AttributeOperand& operand = attribute_operand();
    const int32_t value = TKVALI();
    if (value >= bound) {
        operand.qualifier = value;
        return;
    }
    operand.status = kBelowBound;
    MRSHSH(1, operand.key);
}

// The name code of the current word's first letters (fewer for a shorter
// word).
int32_t word_code(int32_t letters_used, bool six) {
    std::array<int32_t, 120> letters{};
    // The clamp keeps the length within the buffer whatever the token accessor answers, so the
    // packing below never reads past the 120 letters.
    const int32_t length = std::clamp(TKWRDA(letters), 0, static_cast<int32_t>(letters.size()));
    int32_t code = 0;
    if (six) {
        HSHPK6(letters, std::min(length, letters_used), code);
    } else {
        HSHPK4(letters, std::min(length, letters_used), code);
    }
    return code;
}

// An attribute whose number of values the dictionary gives; the status of
// that read becomes the operand's.
void counted_attribute(int32_t key, int32_t type) {
    AttributeOperand& operand = attribute_operand();
    operand.key = key;
    operand.type = type;
    int32_t values = 0;
    int32_t status = 0;
    ATAINT(key, kValuesProperty, values, status);
    // When the read fails, the previous upper index stays. The status is assigned either way, so a
    // successful read also clears a refusal kept from an earlier step.
    if (status == 0) operand.last = values;
    operand.status = status;
}

bool fixed_step(int32_t step) {
    AttributeOperand& operand = attribute_operand();
    const auto found = std::find_if(kSpecialAttributeSteps.begin(), kSpecialAttributeSteps.end(),
                                    [step](const SpecialAttributeStep& entry) { return entry.step == step; });
    if (found == kSpecialAttributeSteps.end()) return false;
    operand.key = found->key;
    operand.type = found->type;
    // A table entry with last 0 means that the upper index is left alone, not that it becomes 0.
    if (found->last != 0) operand.last = found->last;
    if (found->clears_qualifier) operand.qualifier = 0;
    return true;
}

bool fixed_qualifier(int32_t step) {
    const auto found = std::find_if(kFixedQualifiers.begin(), kFixedQualifiers.end(),
                                    [step](const FixedQualifier& entry) { return entry.step == step; });
    if (found == kFixedQualifiers.end()) return false;
    attribute_operand().qualifier = found->qualifier;
    return true;
}

// The text kind outlives the operand's reset in ATCNUM step 1, so a kind set by one command still
// decides here in a later one. After step 135, step 33 yields 208615584; after step 31, 816521;
// otherwise 817539.
int32_t by_text_kind(int32_t name, int32_t purpose, int32_t other) {
    const int32_t kind = attribute_operand().text_kind;
    return kind == kNameKind ? name : kind == kPurposeKind ? purpose : other;
}

}  // namespace

// Runs one step on the shared operand that ATCATT later hands out. The two tables are searched
// first, so a step listed in either never reaches the switch. ATCNUM's qualifier steps also come
// here, with 18, 19, 62 or 65.
void ATCSA(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("attactlib/ATCSA");
    AttributeOperand& operand = attribute_operand();
    if (fixed_step(step) || fixed_qualifier(step)) return;
    switch (step) {
        case 1:
            operand.key = kNoAttributeKey;
            operand.first = 1;
            operand.last = 1;
            operand.qualifier = 0;
            return;
        case 18: return bounded_qualifier(0);
        case 19: return bounded_qualifier(-1);
        case 137: return bounded_qualifier(10);
        case 62:
            operand.qualifier = word_code(4, false);
            return;
        case 43:
            // Goes to the separate qualifier word, which ATCATT answers only while the plain
            // qualifier is 0. Four letters are used here and six in step 145, both packed by the
            // six-letter routine.
            operand.qualifier_word = word_code(4, true);
            return;
        case 145:
            operand.qualifier_word = word_code(6, true);
            return;
        case 65:
            operand.qualifier = TKTYPE();
            return;
        case 168:
            // The negated type keeps this form distinguishable from step 65, which stores the same
            // type with its own sign.
            operand.qualifier = -TKTYPE();
            return;
        case 93:
            operand.qualifier = TKATTR();
            return;
        case 31:
            operand.text_kind = kNameKind;
            return;
        case 32:
            operand.text_kind = kListKind;
            operand.type = kTextType;
            return;
        case 135:
            operand.text_kind = kPurposeKind;
            // The kind's number serves as the key too, the same key that step 34 picks while this
            // kind is remembered.
            operand.key = kPurposeKind;
            operand.type = kTextType;
            return;
        case 33:
            operand.key = by_text_kind(816521, 208615584, 817539);
            operand.type = kTextType;
            return;
        case 34:
            operand.key = by_text_kind(639374, 187889385, 797856);
            operand.type = kTextType;
            return;
        case 101: return counted_attribute(IDQFOR() ? 580432 : 6437137, kReferenceType);
        case 147: return counted_attribute(16862653, kIntegerType);
        case 102:
            operand.first = TKVALI();
            // Both ends take the token's value, so the operand names a single value: a token of 3
            // gives 3 to 3.
            operand.last = operand.first;
            operand.key = IDQFOR() ? 534613 : 6419830;
            return;
        case 105:
            // Acts on the key an earlier step set: 16862653 from step 147 becomes 117305002. A key
            // that is not in the table stays, and type, range and qualifier are untouched.
            for (const KeyChange& change : kQueryKeys) {
                if (operand.key != change.from) continue;
                operand.key = change.to;
                break;
            }
            return;
        // Accepted without any effect on the operand; without these labels the steps would fall to
        // the default and abort the line.
        case 56:
        case 57:
        case 58:
        case 59: return;
        default: special_form_abandoned();
    }
}

}  // namespace krv
