#pragma once
// The operators of the interpreter by family: each pops its operands (the
// last operand first) and pushes one result with a status; an operator's
// own failure is the status of its result (evaluation goes on), only the
// rotate's stops it (453).
// Implemented in logical_operators.cpp, comparison_operators.cpp,
// arithmetic_operators.cpp, numeric_operators.cpp, value_operators.cpp,
// variable_operators.cpp, text_operators.cpp and conversion_operators.cpp.
#include <cstdint>
#include <span>

namespace krv {

void run_logical_operator(int32_t opcode);      // family 3
void run_comparison(int32_t opcode);            // families 4, 5, 6
void run_set_test(int32_t opcode);              // family 7
void run_arithmetic(int32_t opcode);            // family 8
void run_trigonometric(int32_t opcode);         // family 9
void run_numeric_function(int32_t opcode);      // family 10
void run_position_operation(int32_t opcode);    // family 11
void run_variable_access(int32_t opcode);       // family 12
void run_text_operator(int32_t opcode);         // family 13
void run_conversion(int32_t opcode);            // family 14
void run_stack_operation(int32_t opcode);       // family 15
void run_validity_test(int32_t opcode);         // family 18

// Position comparisons over the coordinates flagged: every one within the
// tolerance (EXEPDO), a above b by more than it (EXGTP), b above a by at
// most it (EXGEP); 427 when no coordinate is flagged (the result stays true).
void EXEPDO(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
            bool& result, int32_t& status);
void EXGTP(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
           bool& result, int32_t& status);
void EXGEP(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
           bool& result, int32_t& status);
// The power function: 438 a negative base with a fractional exponent, 439
// out of range, 440 a zero base with an exponent not above 0.
void EXPOW(float base, float exponent, float& result, int32_t& status);

}  // namespace krv
