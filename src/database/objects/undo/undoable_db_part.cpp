#include "database/objects/undo/undoable_db_part.h"

#include <array>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_ref.h"
#include "database/objects/db_undo.h"
#include "module/current_element.h"

UndoableDBPart::UndoableDBPart(const UndoableDBPart& other)
    : description_(other.description_), marked_(other.marked_), element_(other.element_) {}

bool UndoableDBPart::mark(const std::string& text) {
    description_ = text;
    DB_Undo& database = *DB_Undo::instance();
    if (database.mark(text)) {
        rememberCurrentElement();
        marked_ = true;
    } else {
        error_ = database.returnError();
    }
    return marked_;
}

bool UndoableDBPart::undo() { return step(&DB_Undo::undo); }

bool UndoableDBPart::redo() { return step(&DB_Undo::redo); }

bool UndoableDBPart::step(bool (DB_Undo::*move)()) {
    if (!marked_) return false;
    DB_Undo& database = *DB_Undo::instance();
    if (!(database.*move)()) {
        error_ = database.returnError();
        return false;
    }
    returnToElement();
    return true;
}

bool UndoableDBPart::changedSinceMark() const { return DB_Undo::instance()->changedSinceLastMark(); }

bool UndoableDBPart::clearMark() { return DB_Undo::instance()->clearMark(); }

void UndoableDBPart::rememberCurrentElement() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    krv::IDGTCE(reference, type);
    element_ = DB_Element(DB_Ref(reference[0], reference[1]));
}

void UndoableDBPart::returnToElement() const {
    std::array<int32_t, 2> words{0, 0};
    if (!element_.isNull()) words = {element_->ref()[0], element_->ref()[1]};
    if (krv::db_go_to_element(words) != 0) {
        krv::NEWCE();
    } else {
        krv::db_clear_error();
    }
}
