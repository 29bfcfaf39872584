#pragma once
// The diagnostics every conversion writes at trace level 2 and above: the
// header line, then its input and its output under fixed labels.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr std::string_view kInputInternal = "Input (Internal format)";
inline constexpr std::string_view kInputLocal = "Input (Local format)";
inline constexpr std::string_view kOutputLocal = "Output (Local format)";
inline constexpr std::string_view kOutputInternal = "Output (Internal format)";

// True when the conversions write their diagnostics.
bool conversion_diagnostics();

// The header line and the input's dump, when the diagnostics are on.
void begin_conversion_dump(std::string_view routine, std::string_view input_label,
                           std::span<const int32_t> input);
void begin_conversion_dump(std::string_view routine, std::string_view input_label, std::string_view input);

// The output's dump, when the diagnostics are on.
void end_conversion_dump(std::string_view output_label, std::span<const int32_t> output);
void end_conversion_dump(std::string_view output_label, std::string_view output);

}  // namespace krv
