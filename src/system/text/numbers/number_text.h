#pragma once
// Numbers to and from blank-padded texts through the number engine.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// An integer by the format word (blank: "I" with placement M). Answers the
// characters used with placement M, else the width of the field written.
int32_t SYFMTI(int32_t value, std::string_view format, std::span<char> field);

// A real by the format word (blank: "G6" with placement M). With an integer
// form the value is rounded to the nearest integer, halves away from zero;
// one beyond the 32-bit range gives "/".
int32_t SYFMTR(float value, std::string_view format, std::span<char> field);

// Reads an integer or a real from the start of the text; a character after the
// number must be a blank. On failure the value is 0 and the keyword status NAN.
bool TXTTOI(std::string_view text, int32_t& value);
bool TXTTOR(std::string_view text, float& value);

}  // namespace krv
