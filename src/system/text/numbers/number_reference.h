#pragma once
// The number engine's reference paths, which its fast paths must agree with
// byte for byte: reals written from their exact decimal expansion alone
// (number_writing.cpp) and reals read by the full scan of the engine's own
// grammar (number_reading.cpp). Kept for the tests and the benchmark.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv::number_detail {

// SYFREL without the standard library's digits.
int32_t format_real_exactly(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field);
int32_t format_real_exactly(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field);

// SYRREL without handing plain decimal texts to the standard library.
bool read_real_scanned(std::string_view text, float& value, int32_t& used);
bool read_real_scanned(std::string_view text, double& value, int32_t& used);

}  // namespace krv::number_detail
