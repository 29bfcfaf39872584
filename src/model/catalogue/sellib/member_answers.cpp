// Which member of a selector accepts an answer.
#include <algorithm>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"

namespace krv {
namespace {

using namespace specification;

// A numeric answer lies in a member's range within this.
constexpr float kRangeTolerance = 0.001F;

std::span<const int32_t> characters(std::span<const int32_t> text) {
    if (text.empty()) return {};
    return text.subspan(1, static_cast<std::size_t>(std::clamp<int32_t>(text[0], 0, static_cast<int32_t>(text.size()) - 1)));
}

// Whether the current element, a member, accepts the answer; given is the
// answer text's packed word.
bool accepts(int32_t question, float value, std::span<const int32_t> text, int32_t given) {
    AnswerText own;  // read_text sets the words it fills
    read_text(kTextAnswer, own);
    const int32_t word = packed_word(own);
    if (word == kCatchAll) return true;
    if (!characters(text).empty()) {
        if (std::ranges::equal(characters(text), characters(own))) return true;
        if (question != kYesNo || given == 0) return false;
        return (given == kTrueWord && word == kOwnTrueWord) || (given == kFalseWord && word == kOwnFalseWord);
    }
    float lower = read_real(kAnswerValue);
    float upper = read_real(kMaximumAnswer);
    if (is_bore(question)) {
        lower = nominal(lower);
        upper = nominal(upper);
    }
    return lower - kRangeTolerance <= value && value <= upper + kRangeTolerance;
}

}  // namespace

void ANFIND(int32_t question, float value, std::span<const int32_t> text, std::span<int32_t, 2> alternative,
            int32_t& status) {
    status = 1;
    alternative[0] = 0;
    alternative[1] = 0;
    const int32_t given = packed_word(text);
    // Members are visited by position up to the count, so that no move fails
    // past the last; the first matching one is found again by its position
    // rather than by a saved stack.
    int32_t state = 0;
    int32_t members = 0;
    DAFTER();
    DLOCN(state, members);
    db_clear_error();
    int32_t first = 0;
    for (int32_t position = 1; position <= members; ++position) {
        DFIND(kDbDirectionFromStart, position);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        const bool takes = read_integer(kDbSettingHardType) != kSkippedType && accepts(question, value, text, given);
        if (takes && first != 0) {
            const Reference second = own_reference();
            alternative[0] = second[0];
            alternative[1] = second[1];
        }
        if (takes && first == 0) first = position;
        DRETUR();
        if (db_last_error() != 0 || !is_null(alternative)) break;
    }
    db_clear_error();
    if (first == 0) return;
    DFIND(kDbDirectionFromStart, first);
    if (db_last_error() == 0) status = 0;
    db_clear_error();
}

}  // namespace krv
