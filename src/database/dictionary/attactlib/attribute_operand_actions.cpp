// The attribute operand given by name: its key from the attribute token or
// the current word, its values and kind from the dictionary, and an index
// or a range checked against its number of values.
#include <algorithm>
#include <array>
#include <cstdint>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_operand.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNoAttribute = 776966;
constexpr int32_t kSynonymProperty = 837586;
constexpr int32_t kSizeProperty = 649072;
constexpr int32_t kTypeProperty = 642215;
constexpr int32_t kSettableProperty = 929276;
// The attribute-context words of steps 10 and 11.
constexpr int32_t kDesignContext = 860359;
constexpr int32_t kParameterContext = 564289;

constexpr int32_t kQualifierProperty = name_code("QUAL");
// The qualifier kinds of QUAL, and the special-form steps that read each.
constexpr int32_t kIntegerQualifier = 1;
constexpr int32_t kIntegerOrMinusOneQualifier = 2;
constexpr int32_t kTypeQualifier = 3;
constexpr int32_t kWordQualifier = 5;
constexpr int32_t kCommandModule = 47;
constexpr int32_t kNotRecognisedHere = 15;

constexpr int32_t kOperandStepUnknown = 160;
constexpr int32_t kUserDefinedNotHere = 7;
constexpr int32_t kDebuggingOnly = 22;

// Operand statuses.
constexpr int32_t kIndexNotPositive = 3;
constexpr int32_t kRangeReversed = 4;
constexpr int32_t kBeyondValues = 5;
constexpr int32_t kNotInDictionary = 6;
constexpr int32_t kNotInThisForm = 8;
constexpr int32_t kNotAnAttribute = 152;

void operand_abandoned(int32_t message) {
    MOLMES(message);
    LABORT();
}

void operand_refused(int32_t status) {
    AttributeOperand& operand = attribute_operand();
    operand.status = status;
    if (status != kNotAnAttribute) MRSHSH(1, operand.key);
}

int32_t current_word(std::array<int32_t, 120>& letters) {
    return std::clamp(TKWRDA(letters), 0, static_cast<int32_t>(letters.size()));
}

// The key once named (steps 2, 7 and 8): its synonym, its number of values
// and its kind from the dictionary.
void describe_key(int32_t step) {
    AttributeOperand& operand = attribute_operand();
    int32_t value = 0;
    int32_t status = 0;
    ATAHAS(operand.key, kSynonymProperty, value, status);
    if (status == 0 && value != 0) operand.key = value;
    ATAINT(operand.key, kSizeProperty, operand.last, status);
    if (status != 0) {
        if (step != 2) return operand_refused(kNotInDictionary);
        operand_refused(kNotAnAttribute);
        if (operand.key > kLastPlainNameCode) operand_abandoned(kUserDefinedNotHere);
        return;
    }
    ATAINT(operand.key, kTypeProperty, value, status);
    if (status != 0) return operand_refused(kNotAnAttribute);
    operand.type = value < 0 ? -value : value;
    if (step != 7) return;
    bool settable = false;
    ATALOG(operand.key, kSettableProperty, settable, status);
    if (status != 0 || !settable) operand_refused(kNotInThisForm);
}

void single_index() {
    AttributeOperand& operand = attribute_operand();
    const int32_t index = TKVALI();
    if (index <= 0) return operand_refused(kIndexNotPositive);
    if (index > operand.last) {
        MRSINT(1, index);
        return operand_refused(kBeyondValues);
    }
    operand.first = index;
    operand.last = index;
}

void range_end() {
    AttributeOperand& operand = attribute_operand();
    int32_t values = 0;
    int32_t status = 0;
    ATAINT(operand.key, kSizeProperty, values, status);
    if (status == 0) operand.last = values;
    const int32_t end = TKVALI();
    if (end <= 0) return operand_refused(kIndexNotPositive);
    if (end < operand.first) return operand_refused(kRangeReversed);
    if (end > values) {
        MRSINT(1, end);
        return operand_refused(kBeyondValues);
    }
    operand.last = end;
}

// The qualifier after the attribute (step 13 an integer token, 14 an element
// type or word token), read as the attribute's QUAL says; a token the
// attribute takes no qualifier of fails the line as a word out of place.
void qualifier_token(bool integer) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute_operand().key, kQualifierProperty, kind, status);
    int32_t special = 0;
    if (status == 0 && integer && kind == kIntegerQualifier) special = 18;
    if (status == 0 && integer && kind == kIntegerOrMinusOneQualifier) special = 19;
    if (status == 0 && !integer && kind == kTypeQualifier) special = 65;
    if (status == 0 && !integer && kind == kWordQualifier) special = 62;
    if (special == 0) {
        PRMESS(kCommandModule, kNotRecognisedHere);
        LABORT();
        return;
    }
    // A word qualifier that the scanner took for an element type ("FRSTW
    // CATA") keeps no letters in the word buffer: the word is the type's name.
    if (special == 62 && TKTYPE() != 0) {
        std::array<int32_t, 12> letters{};
        int32_t length = 0;
        HSHTXT(TKTYPE(), letters, static_cast<int32_t>(letters.size()), length);
        int32_t code = 0;
        HSHPK4(letters, std::clamp(length, 0, 4), code);
        attribute_operand().qualifier = code;
        return;
    }
    // The digits come as they were typed: the special forms read their value.
    if (integer) {
        std::array<char, 12> digits{};
        const int32_t length = std::clamp(TKNUMT(digits), 0, static_cast<int32_t>(digits.size()));
        int64_t value = 0;
        for (int32_t i = 0; i < length && digits[static_cast<std::size_t>(i)] >= '0' &&
                            digits[static_cast<std::size_t>(i)] <= '9';
             ++i) {
            value = std::min<int64_t>(value * 10 + (digits[static_cast<std::size_t>(i)] - '0'), INT32_MAX);
        }
        TKSVLI(static_cast<int32_t>(value));
    }
    ATCSA(special);
}

}  // namespace

AttributeOperand& attribute_operand() {
    static AttributeOperand operand;
    return operand;
}

void ATCNUM(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("attactlib/ATCNUM");
    AttributeOperand& operand = attribute_operand();
    std::array<int32_t, 120> letters{};
    switch (step) {
        case 1: {
            const int32_t text_kind = operand.text_kind;
            operand = AttributeOperand{};
            operand.text_kind = text_kind;
            return;
        }
        case 2:
            operand.key = TKATTR();
            return describe_key(2);
        case 7: {
            const int32_t length = current_word(letters);
            int32_t code = 0;
            int32_t type = 0;
            bool found = false;
            ATASYN(letters, length, code, type, found);
            operand.key = found ? code : kNoAttribute;
            if (!found) return operand_refused(kNotInDictionary);
            return describe_key(7);
        }
        case 8: {
            const int32_t length = current_word(letters);
            int32_t code = 0;
            HSHPK4(letters, std::min(length, 4), code);
            operand.key = code;
            return describe_key(8);
        }
        case 4: return single_index();
        case 6: return range_end();
        case 9:
            if (trace_flag<kDebugListingFlag>() == 0) operand_abandoned(kDebuggingOnly);
            return;
        case 10: return TKSACX(kDesignContext);
        case 11: return TKSACX(kParameterContext);
        case 12:
            operand.first = -1;
            return;
        case 13: return qualifier_token(true);
        case 14: return qualifier_token(false);
        default: operand_abandoned(kOperandStepUnknown);
    }
}

void ATCATT(int32_t& key, int32_t& type, int32_t& first, int32_t& last, int32_t& qualifier, int32_t& status) {
    const AttributeOperand& operand = attribute_operand();
    key = operand.key;
    type = operand.type;
    first = operand.first;
    last = operand.last;
    qualifier = operand.qualifier == 0 && operand.qualifier_word != kNoAttribute ? operand.qualifier_word
                                                                                  : operand.qualifier;
    status = operand.status;
}

}  // namespace krv
