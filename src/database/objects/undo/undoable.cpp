#include "database/objects/undo/undoable.h"

#include "database/objects/db_undo.h"
#include "database/objects/undo/undoable_db_part.h"

Undoable::Undoable() = default;
Undoable::~Undoable() = default;

void Undoable::setDBPart(std::unique_ptr<UndoableDBPart> part) { db_part_ = std::move(part); }

bool UnSafeUndoable::undo() {
    DB_Undo& database = *DB_Undo::instance();
    if (database.undo()) return true;
    error_ = database.returnError();
    return false;
}

bool UnSafeUndoable::redo() {
    DB_Undo& database = *DB_Undo::instance();
    if (database.redo()) return true;
    error_ = database.returnError();
    return false;
}
