#pragma once
// The macro-language engine's error entry: errors raised in the routine and
// object layers become the engine's pending error, which a handle of the
// running macro may catch; otherwise it is put out.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Puts out and clears any pending error, then makes (module, number) with the
// line text the pending error. With bit 1 (value 2) of kMacroEngineFlag set it
// also writes ".(ZEKSFT module number text)" on the standard output.
void ZEKSFT(int32_t module, int32_t number, std::string_view line);

// Puts out and clears the pending error, if there is one.
void zek_flush_pending_error();

}  // namespace krv
