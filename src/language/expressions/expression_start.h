#pragma once
// The start-up of the expression language: the library itself and the
// built-in value types it adds to the macro language.
// Implemented in pending.cpp.
namespace krv {

// The library's start, once at module start: limits, stacks and settings.
void EXINI();
// Registers the built-in value object types and their methods, once at
// module registration (after the system object types).
void CXINI();

}  // namespace krv
