#pragma once
// The database half of an undo step: the database mark set when the step
// starts, undo and redo back to it, and the element to return the user to.
// Implemented in undoable_db_part.cpp.
#include <string>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_Undo;

class UndoableDBPart {
public:
    UndoableDBPart() = default;
    // The description, the element and the marked flag; the error starts empty.
    UndoableDBPart(const UndoableDBPart& other);
    UndoableDBPart& operator=(const UndoableDBPart&) = delete;

    bool mark(const std::string& text);
    // False at once, the database untouched, when never marked.
    bool undo();
    bool redo();
    bool changedSinceMark() const;
    bool clearMark();
    // The module's current element becomes the one to return to.
    void rememberCurrentElement();

    const std::string& description() const { return description_; }
    bool isMarked() const { return marked_; }
    const DB_Element& element() const { return element_; }
    const MR_Message& returnError() const { return error_; }

private:
    // The database undo or redo, then back to the remembered element.
    bool step(bool (DB_Undo::*move)());
    // After a database step: back to the remembered element, skipped silently
    // when it no longer exists.
    void returnToElement() const;

    std::string description_;
    bool marked_ = false;
    MR_Message error_;
    DB_Element element_;
};
