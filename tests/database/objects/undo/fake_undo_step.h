/*
 * Lets the undo manager be tested without a database. The calls that a test checks go through
 * record, which writes the call and the step's description into a StepLog and returns the result
 * the log's flags ask for. The test owns the log and each step holds a reference to it, so the log
 * must outlive the steps: even their destructors write to it. The observer is independent of this
 * and keeps its own list in the order it is told.
 */
#pragma once
// An undo step that writes what is done to it into a log the test reads, and
// fails its undo or redo on demand; and an observer logging what it is told.
#include <memory>
#include <string>
#include <vector>

#include "database/objects/undo/undo_observer.h"
#include "database/objects/undo/undoable.h"

namespace krv::testing {

// The flags are read when undo or redo is called, so a test can make steps fail that were added
// long before.
struct StepLog {
    std::vector<std::string> calls;
    bool undo_fails = false;
    bool redo_fails = false;
};

class FakeUndoStep final : public Undoable {
public:
    FakeUndoStep(StepLog& log, std::string description) : log_(log), description_(std::move(description)) {}
    // Lets a test tell a step that was only dropped from one whose mark was cleared first.
    ~FakeUndoStep() override { log_.calls.push_back("destroy " + description_); }

    bool undo() override { return record("undo", !log_.undo_fails); }
    bool redo() override { return record("redo", !log_.redo_fails); }
    bool mark(const std::string& /*text*/) override { return record("mark", true); }
    bool isValid() override { return true; }
    bool changedSinceMark() override { return true; }
    void rememberCurrentElement() override {}
    bool clearMark() override { return record("clearMark", true); }
    // A copy shares the log, so its calls and its end are logged there too.
    std::unique_ptr<Undoable> copy() const override { return std::make_unique<FakeUndoStep>(log_, description_); }
    void print(std::ostream& stream) const override { stream << "fake " << description_ << '\n'; }
    const MR_Message& returnError() const override { return error_; }
    const std::string& description() const override { return description_; }
    void reMark() override {}

private:
    // The call is logged before its result counts, so a failed undo appears as well. A failure
    // sets the message 43, 999, by which a test knows the step's own error, and a later success
    // does not take it away.
    bool record(const std::string& call, bool succeeds) {
        log_.calls.push_back(call + " " + description_);
        if (!succeeds) error_.Reset(43, 999);
        return succeeds;
    }

    StepLog& log_;
    std::string description_;
    MR_Message error_;
};

class LoggingObserver final : public UndoObserver {
public:
    std::vector<std::string> told;
    void postMark(const std::string& text) override { told.push_back("mark " + text); }
    void postUndo(const std::string& text) override { told.push_back("undo " + text); }
    void postRedo(const std::string& text) override { told.push_back("redo " + text); }
    void postClearMark() override { told.push_back("clearMark"); }
    void postClearAll() override { told.push_back("clearAll"); }
};

}  // namespace krv::testing
