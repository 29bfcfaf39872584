#pragma once
// Bringing the file layer up at start-up: the keyword status, the exit
// machinery, the token table and the debug output.
#include <span>
#include <string_view>

namespace krv {

// The routine MNCNFG calls when its text lacks the configuration keyword; it
// is not expected to return.
using ConfigurationRoutine = void (*)(std::span<char> text);

// Configures the file layer. An item of text other than the configuration
// keyword aborts the process; so does a return of routine, which is called
// only when the keyword is missing. Result true when configured.
bool MNCNFG(ConfigurationRoutine routine, std::string_view text);

// MNCNFG with FLDFCF and the configuration keyword.
void MNINIT();

// The file layer's version text "MN3K6", blank-padded.
void FLDFCF(std::span<char> text);

}  // namespace krv
