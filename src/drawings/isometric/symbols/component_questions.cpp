// The answer to a specification question along an element's owners: the
// answer word of the element just below the first owner that asks it.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"

#include <algorithm>
#include <array>
#include <span>

namespace krv {
namespace {

constexpr int32_t kTextAnswer = name_code("TANS");
constexpr int32_t kIntegerAnswer = name_code("ANSW");
constexpr int32_t kQuestionWord = name_code("QUES");
constexpr int32_t kOwnerReference = name_code("OWNER");

int32_t answer_word() {
    std::array<int32_t, 122> text{};
    int32_t used = static_cast<int32_t>(text.size());
    DGETTX(kTextAnswer, text, used);
    // A counted text: its length word, then one character a word.
    const int32_t length = std::clamp(text[0], 0, static_cast<int32_t>(text.size()) - 1);
    if (db_last_error() == 0 && used > 0 && length > 0) {
        int32_t code = 0;
        HSHPK4(std::span<const int32_t>(text).subspan(1), length, code);
        return code;
    }
    db_clear_error();
    // The numeric answer is held as a real: its word is the nearest integer.
    float value = 0.0F;
    DGETR(kIntegerAnswer, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    return NINTCL(value);
}

}  // namespace

void QUESTH(const std::array<int32_t, 2>& element, int32_t wanted_type, int32_t& answer) {
    answer = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t word = answer_word();
        ElementRef next{};
        if (!read_reference(kOwnerReference, next) || is_null_reference(next) || !go_to_reference(next)) return;
        int32_t question = 0;
        if (!read_integer(kQuestionWord, question)) return;
        if (question == wanted_type) {
            answer = word;
            return;
        }
    }
}

}  // namespace krv
