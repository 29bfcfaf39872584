#pragma once
// The nine guarded operations behind the engine's entries: each reads the
// options, runs one editor operation and hands back 0, or the code of the
// exception it caught; no exception leaves them.
// Implemented in spool_operations.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class DB_Object;

int32_t spoolOpExtremity(DB_Object* object, bool implied_tube, DB_Ref& element, bool& element_tube);
int32_t spoolOpAddItem(DB_Object* component, bool implied_tube, DB_Object* drawing);
int32_t spoolOpRemoveItem(DB_Object* component, bool implied_tube);
int32_t spoolOpRemovePiece(DB_Object* piece);
int32_t spoolOpCreate(DB_Object* drawing, bool allow_others);
int32_t spoolOpUpdate(DB_Object* object, bool implied_tube, bool welds, bool joints);
int32_t spoolOpCheck(DB_Object* drawing);
int32_t spoolOpCheckWelds(DB_Object* drawing, bool welds, bool joints);
int32_t spoolOpClear(DB_Object* drawing);
