#pragma once
// The number engine's reference paths, which its fast paths must agree with
// byte for byte: reals written from their exact decimal expansion alone
// (number_writing.cpp). Kept for the tests and the benchmark.
#include <cstdint>
#include <span>

namespace krv::number_detail {

// SYFREL without the standard library's digits.
int32_t format_real_exactly(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field);
int32_t format_real_exactly(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field);

}  // namespace krv::number_detail
