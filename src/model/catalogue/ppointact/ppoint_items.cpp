// The tokens of a p-point phrase: its form, its number, the element it
// belongs to, the value asked of it and the bolting qualifier.
#include <array>

#include "model/catalogue/ppoint_actions.h"
#include "model/catalogue/ppoint_results.h"
#include "model/catalogue/ppointact/phrase_buffer.h"
#include "model/catalogue/ppointact/phrase_words.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace ppoint_phrase;

constexpr int32_t kIdentificationCode = 2;
constexpr int32_t kIntegerCode = 21;

// Steps 2 to 7: the forms PA, PL, PH, PT, PP and DPP.
constexpr std::array<int32_t, 6> kForms{1, 2, 3, 5, 7, 8};
constexpr int32_t kPreviousForm = 9;
constexpr int32_t kNextForm = 10;

void ppoint_number() {
    const int32_t number = TKVALI();
    if (number < 0) fail(kNegativePpointNumber);
    append(number);
}

void identification() {
    std::array<int32_t, kIdentificationListWords> list{};
    int32_t status = 0;
    IDGTST(list, status);
    if (status != 0) return fail(status);
    append_block(kIdentificationCode, list);
}

}  // namespace

namespace ppoint_phrase {

void identification_item() { identification(); }

}  // namespace ppoint_phrase

void PPID(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("ppointact/PPID");
    if (step >= 2 && step <= 7) return append(kForms[static_cast<std::size_t>(step - 2)]);
    switch (step) {
        case 8: return ppoint_number();
        case 10: return identification();
        case 30: return append_pair(kIntegerCode, TKVALI());
        case 41: return append(kPreviousForm);
        case 42: return append(kNextForm);
        default: break;
    }
    const PhraseWord* word = ppoint_word(step);
    if (word == nullptr) return unknown_step();
    keyword_token(*word);
}

}  // namespace krv
