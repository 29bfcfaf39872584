#pragma once
// The start-up of the expression language: the library itself and the
// built-in value types it adds to the macro language.
// EXINI and EXBANN are implemented in exprlib/, CXINI in cxlib/.
#include <cstdint>
#include <span>

namespace krv {

// The library's start, once at module start: limits, stacks, the kept
// operand list and the nominal-bore mode.
void EXINI();
// "EXPRLIB 1.1", blank-padded, and its length (11).
void EXBANN(std::span<char> text, int32_t& length);
// Registers the plant value object types and their methods, once at module
// registration (after the system object types), and creates the global CE
// as an unset DBREF when there is none.
void CXINI();

// The limits the library reads: the largest decimal exponent of a real, the
// largest real, the largest argument of the exponential and the largest
// array index.
struct ExpressionLimitsRecord {
    int32_t largest_exponent = 38;
    float largest_real = 1e38f;
    float largest_exponential = 87.49823f;
    int32_t largest_index = 2147483647;
    int32_t longest_hashed_word = 4;
};
ExpressionLimitsRecord& expression_limits();

}  // namespace krv
