#pragma once
// The information texts that describe the application running on the forms
// layer (its name, versions, the handler of its version request) and the
// forms library's version.
// Implemented in fmhelp/information_texts.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The forms library's version, written into saved forms and plot files.
inline constexpr std::string_view kFormsLibraryVersion = "116B1.0";

// Text number (1 to 7) := the first length characters of the text, at most
// 256; another number is ignored.
void FSTINF(int32_t number, int32_t length, std::string_view text);
// Text number with its trailing blanks trimmed (empty for another number).
std::string FRTINF(int32_t number);
// The forms library's version into text (blank-padded); length := 7.
void FRTFMV(std::span<char> text, int32_t& length);

}  // namespace krv
