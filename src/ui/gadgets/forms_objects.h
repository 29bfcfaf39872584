#pragma once
// The forms object kinds of the macro language, and the user-interface
// toolkit's version.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Registers the forms object kinds and their methods with the macro language.
void FVSINI();
// The toolkit's version text, blank-padded; status 0.
void UIVRSN(std::span<char> text, int32_t& status);

}  // namespace krv
