// The value-with-units action and the hand-over of its record: the value of
// VAL packed with an optional integer, a unit class and a unit, in the form
// the expression code stores.
#include <algorithm>
#include <cmath>

#include "database/project/command_abort.h"
#include "language/macro/valact/value_actions.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {

namespace {

// Word positions of the unit record, 1-based as the record numbers them.
constexpr int32_t kLengthWord = 1;
constexpr int32_t kValueWord = 2;
constexpr int32_t kIntegerWord = 5;
constexpr int32_t kClassWord = 6;
constexpr int32_t kSelectorWord = 7;
constexpr int32_t kTextCountWord = 8;
constexpr int32_t kTextWord = 9;

constexpr int32_t kPlainRecordWords = 6;     // no unit selector
constexpr int32_t kSelectorRecordWords = 7;

constexpr int32_t kValueUnitClass = 11;
constexpr int32_t kFeetSelector = 3;
constexpr int32_t kTextSelector = 5;
constexpr int32_t kNoUnitClass = 6;
constexpr int32_t kNoUnitFixedClass = 7;

// Turns a 1-based word position into an array index, so word(1) is record[0]. The argument must
// lie in 1 to kUnitRecordWords, since nothing here checks it.
int32_t& word(int32_t n) { return value_actions().record[static_cast<std::size_t>(n - 1)]; }

// The class comes from the shared state, so the step that chooses it (1, 4 or 5) has to run before
// the step that selects the unit.
void select_unit(int32_t selector) {
    word(kClassWord) = value_actions().unit_class;
    word(kSelectorWord) = selector;
}

// Step 10: the unit is the current number token's text.
void take_unit_text() {
    ValueActionsRecord& actions = value_actions();
    select_unit(kTextSelector);
    const ScannerValues& values = scanner_values();
    const int32_t n = values.number.length;
    // The text starts at word 9, so its last word is 8 + n: 12 characters fill the 20 words
    // exactly, while 13 would need word 21. Then nothing is copied, and the error code is left for
    // VLGTST to answer.
    if (kTextWord - 1 + n > kUnitRecordWords) {
        actions.record_error = kUnitTextTooLong;
        return;
    }
    word(kTextCountWord) = n;
    // Each character takes a word of its own, starting at record[8].
    std::copy_n(values.number.text.begin(), n, actions.record.begin() + (kTextWord - 1));
    word(kLengthWord) = kTextWord - 1 + n;
}

}  // namespace

void VLEXUN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("valact/VLEXUN");
    ValueActionsRecord& actions = value_actions();
    switch (step) {
        case 1: {
            // Step 1 has to come first: the record outlives a command, and this clears the error
            // and class left by the previous value. The feet flag is copied because VAL resets it
            // when it starts another number.
            actions.record_error = 0;
            actions.unit_class = kValueUnitClass;
            actions.record_feet = actions.feet;
            const auto value = actions.record.begin() + (kValueWord - 1);
            // The three parts land in words 2 to 4.
            RLSPLT(TKVALR(), value[0], value[1], value[2]);
            break;
        }
        case 2:
            word(kIntegerWord) = 0;
            break;
        case 3:
            word(kIntegerWord) = TKVALI();
            break;
        case 4:
            actions.unit_class = 12;
            break;
        case 5:
            actions.unit_class = 13;
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            // Steps 6 to 9 become selectors 1 to 4; step 8, for instance, gives 3, the same
            // selector as kFeetSelector.
            select_unit(step - 5);
            word(kLengthWord) = kSelectorRecordWords;
            break;
        case 10:
            take_unit_text();
            break;
        case 11:
            // No unit was named. A value typed in feet still gets a selector, and so seven words;
            // any other gets six, and word 7 then keeps its old content outside the stated length.
            if (actions.record_feet) {
                word(kLengthWord) = kSelectorRecordWords;
                word(kClassWord) = kValueUnitClass;
                word(kSelectorWord) = kFeetSelector;
            } else {
                word(kLengthWord) = kPlainRecordWords;
                word(kClassWord) = kNoUnitClass;
            }
            break;
        case 12:
            word(kClassWord) = kNoUnitFixedClass;
            word(kLengthWord) = kPlainRecordWords;
            break;
        default:
            MOLMES(kStepNotKnown);
            LABORT();
            break;
    }
}

void VLGTST(std::span<int32_t> record, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("valact/VLGTST");
    const ValueActionsRecord& actions = value_actions();
    if (actions.record_error != 0) {
        status = actions.record_error;
        return;
    }
    // The clamp keeps a length word outside 0 to 20 from reading beyond the array. A record still
    // at its initial zeros copies no words and answers status 0.
    const auto length = static_cast<std::size_t>(std::clamp(actions.record[0], 0, kUnitRecordWords));
    // A shorter span receives the leading words only, but word 1 still states the full length.
    std::copy_n(actions.record.begin(), std::min(length, record.size()), record.begin());
    status = 0;
}

}  // namespace krv
