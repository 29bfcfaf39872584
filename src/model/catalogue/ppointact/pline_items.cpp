// The tokens of a p-line phrase: the p-line and its element, the place along
// it, its direction and the general p-line values.
#include <array>

#include "language/expressions/opcodes.h"
#include "language/expressions/compiled_results.h"
#include "model/catalogue/ppoint_actions.h"
#include "model/catalogue/ppoint_results.h"
#include "model/catalogue/ppointact/phrase_buffer.h"
#include "model/catalogue/ppointact/phrase_words.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace ppoint_phrase;
using ActionTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kPlineCode = 11;
constexpr int32_t kCutbackEndCode = 22;
constexpr int32_t kNormalCode = 32;
constexpr int32_t kExpressionCode = 23;
constexpr int32_t kAxisCode = 25;
constexpr int32_t kFromPlineCode = 26;
constexpr int32_t kOppositeCode = 27;
constexpr int32_t kDirectionKind = 2;
constexpr int32_t kPositionKind = 1;

// The result kinds of a position and a direction.
constexpr int32_t kPositionResult = 6;
constexpr int32_t kDirectionResult = 7;

constexpr std::array kAxes{name_code("X"), name_code("Y"), name_code("Z")};

// Steps 2, 3, 4, 6, 9, 11, 14, 15 and 20 of PLNPOS.
struct StepCode {
    int32_t step;
    int32_t code;
};
constexpr auto kPositionCodes = std::to_array<StepCode>(
    {{2, 33}, {3, 30}, {4, 29}, {6, 24}, {9, 28}, {11, 34}, {14, 35}, {15, 36}, {20, 37}});

void expression() {
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return fail(status);
    append_block(kExpressionCode, code);
}

// A position or direction block appended as it is, with no code before it.
void point_block(int32_t wanted) {
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code, kind, status);
    if (status != 0) return fail(status);
    if (kind != wanted) return fail(kWrongPointKind);
    const int32_t length = code[0];
    if (length < 1 || length > kPpointCodeWords) return fail(kPpointBufferFull);
    if (ppoint_compile().fill > kPpointCodeWords - length) return fail(kPpointBufferFull);
    for (int32_t i = 0; i < length; ++i) append(code[static_cast<std::size_t>(i)]);
}

// A place along the p-line makes a phrase that asks nothing else a
// position, and an axis a direction there, as the evaluator reads them.
void place_named() {
    if (ppoint_compile().kind == phrase_kind::kPlain) set_kind(kPositionResult);
}

void axis_named() {
    const int32_t kind = ppoint_compile().kind;
    if (kind == phrase_kind::kPlain || kind == kPositionResult) set_kind(kDirectionResult);
}

bool keyword_step(const PhraseWord* word) {
    if (word == nullptr) return false;
    keyword_token(*word);
    return true;
}

}  // namespace

void PLNID(int32_t& step) {
    const ActionTrace trace("ppointact/PLNID");
    switch (step) {
        case 1: return append_pair(kPlineCode, TKWRD6());
        case 2: return identification_item();
        case 3: return append(kCutbackEndCode);
        case 4: return append(kNormalCode);
        default: return unknown_step();
    }
}

void PLNPOS(int32_t& step) {
    const ActionTrace trace("ppointact/PLNPOS");
    for (const StepCode& entry : kPositionCodes) {
        if (entry.step != step) continue;
        place_named();
        return append(entry.code);
    }
    switch (step) {
        case 5: return expression();
        case 8:
            place_named();
            return append_pair(kFromPlineCode, TKWRD6());
        case 12: return point_block(kDirectionKind);
        case 13: return point_block(kPositionKind);
        default: break;
    }
    if (!keyword_step(pline_position_word(step))) unknown_step();
}

void PLNDIR(int32_t& step) {
    const ActionTrace trace("ppointact/PLNDIR");
    if (step >= 2 && step <= 4) {
        axis_named();
        return append_pair(kAxisCode, kAxes[static_cast<std::size_t>(step - 2)]);
    }
    if (step == 7) return append(kOppositeCode);
    if (!keyword_step(pline_direction_word(step))) unknown_step();
}

void PLNGEN(int32_t& step) {
    const ActionTrace trace("ppointact/PLNGEN");
    if (!keyword_step(pline_general_word(step))) unknown_step();
}

}  // namespace krv
