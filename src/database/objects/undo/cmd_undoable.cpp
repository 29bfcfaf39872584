/*
 * Forwards undo, redo and mark to the database part and copies that part's error when one fails,
 * so returnError() answers from the step itself.
 */
#include "database/objects/undo/cmd_undoable.h"

CMD_Undoable::CMD_Undoable() { setDBPart(std::make_unique<UndoableDBPart>()); }

CMD_Undoable::CMD_Undoable(const UndoableDBPart& part) { setDBPart(std::make_unique<UndoableDBPart>(part)); }

bool CMD_Undoable::copyFailure(bool succeeded) {
    if (!succeeded) error_ = part().returnError();
    return succeeded;
}

bool CMD_Undoable::undo() { return copyFailure(part().undo()); }
bool CMD_Undoable::redo() { return copyFailure(part().redo()); }
bool CMD_Undoable::mark(const std::string& text) { return copyFailure(part().mark(text)); }

void CMD_Undoable::print(std::ostream& stream) const { stream << "CMD_Undoable  " << description() << '\n'; }

void CMD_Undoable::reMark() {
    setClosed(true);
    // Copied first, because description() hands out a reference obtained from the part that mark()
    // is about to work on.
    const std::string text = description();
    mark(text);
}
