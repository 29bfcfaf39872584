// The numeric-value action: the number graphs call it token by token while a
// number typed as digits, feet and inches, fractions or decimals is parsed;
// the value, its sign and its integer part are left in the token cells for
// the actions that take the number.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "database/project/command_abort.h"
#include "language/macro/valact/value_actions.h"
#include "module/sp/token_accessors.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"

namespace krv {

namespace {

constexpr float kInchesPerFoot = 12.0f;
constexpr float kIntegerLimit = 1e8f;

// The text of the current number token.
struct NumberText {
    std::array<char, kNumberCharacters> field{};
    std::string_view text;

    NumberText() { text = trim_right(std::string_view(field.data(), static_cast<std::size_t>(TKNUMT(field)))); }
    bool negative() const { return !text.empty() && text.front() == '-'; }
};

void abandon(int32_t module, int32_t number) {
    ERROR(module, number, true);
    LABORT();
}

// The number text as a real; a text that does not convert abandons the
// command.
bool number_value(std::string_view text, float& value) {
    if (TXTTOR(text, value)) return true;
    abandon(47, 41);
    return false;
}

// The scanner refuses a zero denominator; one set by other means is refused
// the same way rather than divided by.
bool fraction_value(float& value, int32_t& numerator) {
    int32_t denominator = 0;
    TKFRAC(numerator, denominator);
    if (denominator == 0) {
        abandon(47, 5);
        return false;
    }
    value = static_cast<float>(numerator) / static_cast<float>(denominator);
    return true;
}

void start_value(float sign) {
    TKSSGN(sign);
    TKSVLR(0.0f);
    value_actions().feet = false;
}

}  // namespace

ValueActionsRecord& value_actions() {
    static ValueActionsRecord record;
    return record;
}

void VAL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("valact/VAL");
    float x = 0.0f;
    int32_t numerator = 0;
    switch (step) {
        case 1:
            start_value(1.0f);
            break;
        case 2:
            start_value(-1.0f);
            break;
        case 3: {  // feet
            value_actions().feet = true;
            const NumberText number;
            if (!number_value(number.text, x)) return;
            if (number.negative()) TKSSGN(-1.0f);
            TKSVLR(std::fabs(x) * kInchesPerFoot);
            break;
        }
        case 4: {  // inches after feet
            const NumberText number;
            if (!number_value(number.text, x)) return;
            TKSVLR(TKVALR() + std::fabs(x));
            break;
        }
        case 5: {  // a plain number
            const NumberText number;
            if (!number_value(number.text, x)) return;
            if (number.negative()) TKSSGN(-1.0f);
            TKSVLR(std::fabs(x));
            break;
        }
        case 6:  // a fraction
            if (!fraction_value(x, numerator)) return;
            if (numerator < 0) TKSSGN(-1.0f);
            TKSVLR(TKVALR() + std::fabs(x));
            break;
        case 7: {  // the digits after a decimal point
            const NumberText number;
            if (number.negative()) return abandon(47, 3);
            if (!number_value("." + std::string(number.text), x)) return;
            TKSVLR(TKVALR() + x);
            break;
        }
        case 8:
            TKSVLR(TKVALR() * TKSIGN());
            break;
        case 9: {  // the integer part
            const float value = TKVALR();
            if (std::fabs(value) >= kIntegerLimit) return abandon(2, 308);
            TKSVLI(static_cast<int32_t>(value));
            break;
        }
        case 10:  // an unsigned fraction
            if (!fraction_value(x, numerator)) return;
            if (numerator < 0) return abandon(47, 3);
            TKSVLR(TKVALR() + x);
            break;
        default:
            MOLMES(kStepNotKnown);
            LABORT();
            break;
    }
}

}  // namespace krv
