#pragma once
// Undo steps: the abstract step that the undo manager keeps, and the step
// that stands for database changes made by ordinary commands after a closed
// step. The slot order of Undoable is kept: graphics and macro-language steps
// derive from it.
// Implemented in undoable.cpp.
#include <ctime>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/messages/mr_message.h"

class UndoableDBPart;

class Undoable {
public:
    virtual ~Undoable();
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    virtual bool mark(const std::string& text) = 0;
    virtual bool isValid() = 0;
    virtual bool changedSinceMark() = 0;
    virtual void rememberCurrentElement() = 0;
    virtual bool clearMark() = 0;
    virtual std::unique_ptr<Undoable> copy() const = 0;
    virtual void print(std::ostream& stream) const = 0;
    virtual const MR_Message& returnError() const = 0;
    virtual const std::string& description() const = 0;
    virtual void setTimeStamp(std::time_t stamp) { time_stamp_ = stamp; }
    virtual const std::time_t& timeStamp() const { return time_stamp_; }
    virtual bool isClosed() const { return closed_; }
    virtual void setClosed(bool closed) { closed_ = closed; }
    virtual void reMark() = 0;
    virtual void setUndoState() {}
    virtual void setRedoState() {}

protected:
    Undoable();
    Undoable(const Undoable&) = delete;
    Undoable& operator=(const Undoable&) = delete;
    // The kinds that have a database half set it in their constructors.
    void setDBPart(std::unique_ptr<UndoableDBPart> part);
    UndoableDBPart* dbPart() const { return db_part_.get(); }

private:
    bool closed_ = false;
    std::time_t time_stamp_ = 0;
    std::unique_ptr<UndoableDBPart> db_part_;  // null for the kinds without one
};

class UnSafeUndoable final : public Undoable {
public:
    explicit UnSafeUndoable(std::string description) : description_(std::move(description)) {}

    bool undo() override;
    bool redo() override;
    bool mark(const std::string& /*text*/) override { return true; }
    bool isValid() override { return true; }
    bool changedSinceMark() override { return true; }
    void rememberCurrentElement() override {}
    bool clearMark() override { return true; }
    std::unique_ptr<Undoable> copy() const override { return std::make_unique<UnSafeUndoable>(description_); }
    void print(std::ostream& /*stream*/) const override {}
    const MR_Message& returnError() const override { return error_; }
    const std::string& description() const override { return description_; }
    void reMark() override {}

private:
    MR_Message error_;
    std::string description_;
};
