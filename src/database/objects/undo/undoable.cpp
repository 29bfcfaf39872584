#include "database/objects/undo/undoable.h"

#include "database/objects/db_undo.h"
#include "database/objects/undo/undoable_db_part.h"

Undoable::Undoable() = default;
Undoable::~Undoable() = default;

void Undoable::setDBPart(std::unique_ptr<UndoableDBPart> part) { db_part_ = std::move(part); }

namespace {

// The database step of an unsafe step: its error copied on failure.
bool database_step(bool (DB_Undo::*move)(), MR_Message& error) {
    DB_Undo& database = *DB_Undo::instance();
    if ((database.*move)()) return true;
    error = database.returnError();
    return false;
}

}  // namespace

bool UnSafeUndoable::undo() { return database_step(&DB_Undo::undo, error_); }
bool UnSafeUndoable::redo() { return database_step(&DB_Undo::redo, error_); }
