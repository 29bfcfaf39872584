#pragma once
// The start-up of the macro language's built-in object types: DATETIME, FILE
// and the system object types.
// Implemented in pending.cpp.
namespace krv {

void DTOINI();
void FOINI();
void PXINIT();
// Registers the report object types (collection, expression, column, table,
// column format, report, date format, undoable); called by CXINI.
void PXRPTI();

}  // namespace krv
