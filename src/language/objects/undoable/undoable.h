#pragma once
// UNDOABLE of the macro language: a macro's own step for the module's undo
// manager. The macro object keeps a description and three command texts;
// each ADD hands the manager a new record built from them, which returns the
// database to its mark on UNDO (or forward on REDO) and then runs the text
// the macro gave for that.
// Implemented in undoable.cpp.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "database/objects/undo/undoable.h"
#include "database/objects/undo/undoable_db_part.h"
#include "language/macro/variable/base_object.h"
#include "runtime/messages/mr_message.h"

namespace krv {

class ZEKUndoable : public ZEKBaseObject {
public:
    ZEKUndoable() = default;

    // The description alone: the actions belong to the macro that set them.
    void assign(const ZEKUndoable& source) { description = source.description; }
    // Marks the database under the description and hands a new record with
    // copies of the actions to the undo manager, which owns it from then on.
    void add() const;
    // Closes the manager's newest step and marks its end.
    static void endUndoable();

    std::string description = "unset";
    std::string undoAction;
    std::string redoAction;
    std::string clearAction;
};

// The record on the undo manager's stacks.
class ZEK_Undoable final : public Undoable {
public:
    ZEK_Undoable(std::string undoAction, std::string redoAction, std::string clearAction);
    // With a copy of the mark record: its description, element and marked flag.
    ZEK_Undoable(const UndoableDBPart& markRecord, std::string undoAction, std::string redoAction,
                 std::string clearAction);

    // The database back to (or on from) the mark, then the macro's action; a
    // failing action raises its error, yet the step counts as done.
    bool undo() override;
    bool redo() override;
    bool mark(const std::string& text) override;
    bool isValid() override { return true; }
    bool changedSinceMark() override;
    void rememberCurrentElement() override;
    bool clearMark() override;
    std::unique_ptr<Undoable> copy() const override;
    void print(std::ostream& stream) const override;
    const MR_Message& returnError() const override { return message_; }
    const std::string& description() const override;
    void reMark() override;

    const std::string& undoAction() const { return undoAction_; }
    const std::string& redoAction() const { return redoAction_; }
    const std::string& clearAction() const { return clearAction_; }

private:
    UndoableDBPart& markRecord() const { return *dbPart(); }
    // The part's answer, its error kept on failure and the action run on
    // success.
    bool finish(bool succeeded, const std::string& action);

    MR_Message message_;
    std::string undoAction_;
    std::string redoAction_;
    std::string clearAction_;
};

// Runs the text as one command line in a callback scope of its own; a text
// that fails, or that holds a line end and so would be several commands,
// raises (147, 310). False then.
bool zek_run_undo_action(std::string_view text);

}  // namespace krv
