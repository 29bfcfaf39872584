#pragma once
// The members of a FORMAT that the number conversions read, with their
// defaults, taken once; and the value-to-text core that writes a REAL under
// them, for callers that format many values under one FORMAT.
// Implemented in number_formats.cpp.
#include <cstdint>
#include <string>

namespace krv {

struct PxNumberFormat {
    // The members of the FORMAT variable (token 0: every default); the units
    // default follows the current distance unit.
    explicit PxNumberFormat(int32_t format);

    std::string dimension;  // "NONE", "L", "L2", "L3" (or what was set)
    std::string units;
    int32_t decimals = 2;
    std::string label;
    bool fraction = false;
    int32_t denominator = 32;
    bool zeros = true;
    std::string inch_separator = " ";
    std::string feet_label = "'";
    bool pad_fractions = false;
};

// The text of the value under the format; 0, or the token of the error that
// stopped it.
int32_t px_format_value(double value, const PxNumberFormat& format, std::string& text);
// Tests only: false reduces a fraction of an inch through IGCD's divisions, the old way.
void px_set_halving_gcd(bool on);
// Tests only: false copies every piece of the text in by copy_n and
// reduces a power-of-two denominator by halving, the old way.
void px_set_text_in_place(bool on);

}  // namespace krv
