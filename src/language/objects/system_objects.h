#pragma once
// The start-up of the macro language's built-in object types: DATETIME, FILE
// and the system object types.
// Implemented in pending.cpp.
namespace krv {

void DTOINI();
void FOINI();
void PXINIT();

}  // namespace krv
