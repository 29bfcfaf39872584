#pragma once
// The undo step of the MARK command: its database half and a description.
// Implemented in cmd_undoable.cpp.
#include "database/objects/undo/undoable.h"
#include "database/objects/undo/undoable_db_part.h"

class CMD_Undoable final : public Undoable {
public:
    CMD_Undoable();
    // Holds a copy of the part.
    explicit CMD_Undoable(const UndoableDBPart& part);

    bool undo() override;
    bool redo() override;
    bool mark(const std::string& text) override;
    bool isValid() override { return true; }
    bool changedSinceMark() override { return part().changedSinceMark(); }
    void rememberCurrentElement() override { part().rememberCurrentElement(); }
    bool clearMark() override { return part().clearMark(); }
    std::unique_ptr<Undoable> copy() const override { return std::make_unique<CMD_Undoable>(part()); }
    void print(std::ostream& stream) const override;
    const MR_Message& returnError() const override { return error_; }
    const std::string& description() const override { return part().description(); }
    void reMark() override;

private:
    UndoableDBPart& part() const { return *dbPart(); }
    // The part's result, its error copied on failure.
    bool copyFailure(bool succeeded);

    MR_Message error_;
};
