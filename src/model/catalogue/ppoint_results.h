#pragma once
// The p-point and p-line phrases of a command: compiled by the phrase actions
// (ppoint_actions.h) into one shared buffer of 500 words, each finished
// phrase a stream whose first word is its own length, and handed to the
// expression, position and identification actions that embed it.
//
// Errors of the buffer: 251 a negative p-point number, 255 the buffer full
// (nothing of the token or block that would not fit is written), 260 nothing
// compiled since PPAINI, 561 a position or direction of the wrong kind, and
// the errors of the identifications and expressions taken in. The first
// failure of a phrase stays and is what PPGTST answers.
// Implemented in ppointact/.
#include <array>
#include <cstdint>
#include <span>

#include "language/values/pline_operands.h"

namespace krv {

inline constexpr int32_t kPpointCodeWords = 500;

inline constexpr int32_t kNegativePpointNumber = 251;
inline constexpr int32_t kPpointBufferFull = 255;
inline constexpr int32_t kNoPhraseCompiled = 260;
inline constexpr int32_t kWrongPointKind = 561;

// Save-stack tags of a phrase's nesting: the start (its fill) and the error
// and kind.
inline constexpr int32_t kPhraseStartTag = 31;
inline constexpr int32_t kPhraseStateTag = 32;

// Result kinds of a phrase: the operand type (operand_types.h) of its value.
namespace phrase_kind {
inline constexpr int32_t kPlain = 3;  // a phrase starts as this kind: a text
}  // namespace phrase_kind

struct PpointCompileRecord {
    int32_t error = kNoPhraseCompiled;       // the current error
    int32_t last_error = kNoPhraseCompiled;  // that of the last finished phrase
    std::array<int32_t, kPpointCodeWords + 1> code{};  // positions 1 to 500
    int32_t fill = 1;                        // the last position written
    int32_t kind = 0;
    int32_t last_kind = 0;
};
PpointCompileRecord& ppoint_compile();

// The last finished phrase's stream (at most the room of block) and its
// result kind; status 0, or the phrase's error (block and kind then left).
void PPGTST(std::span<int32_t> block, int32_t& kind, int32_t& status);
// An empty buffer with nothing compiled (260).
void PPAINI();

// The last p-point phrase evaluated at once: the p-point number and the
// element it names (with the current identification's tube switch).
void PPGTPP(int32_t& number, std::span<int32_t, 2> element, int32_t& type, int32_t& status);
// The last p-line phrase evaluated at once: the request of the p-line it
// names (pline_operands.h).
void PPGTL2(std::span<int32_t, kPlineRequestWords> request, int32_t& status);

}  // namespace krv
