#pragma once
// The undo manager: whole operations kept as undo steps on an undo and a redo
// stack, stamped with their time, an old undo confirmed by the user, and
// database changes made outside any step noticed through a database listener.
// Implemented in undo_manager.cpp.
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "database/objects/db_db_plugger.h"
#include "database/objects/undo/undo_observer.h"
#include "database/objects/undo/undoable.h"
#include "runtime/messages/mr_message.h"

class UndoManager;

class UndoDBMngrListener final : public DB_DBMngr {
public:
    explicit UndoDBMngrListener(UndoManager* manager);
    ~UndoDBMngrListener() override;
    UndoDBMngrListener(const UndoDBMngrListener&) = delete;
    UndoDBMngrListener& operator=(const UndoDBMngrListener&) = delete;
    void handleUserChanges(const DB_UserChanges& changes) override;
    void clearAllMarks() override;

private:
    UndoManager* manager_;
};

class UndoManager {
public:
    using ConfirmCallback = bool (*)(const std::string& question);
    // The undo stack keeps at most this many steps, dropping the oldest.
    static constexpr std::size_t kMostUndoSteps = 1000;
    // An undo of an open step older than this (seconds) is confirmed first.
    static constexpr std::time_t kConfirmAfterSeconds = 10;

    static UndoManager& instance();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    // Steps still stacked are destroyed as they stand: nothing is undone or
    // cleared.
    virtual ~UndoManager();

    void setConfirmCallback(ConfirmCallback callback) { confirm_ = callback; }
    // Not owned; told in the order added.
    void addObserver(UndoObserver* observer) { observers_.push_back(observer); }
    // An observer that goes before the manager is told no more.
    void removeObserver(UndoObserver* observer) { std::erase(observers_, observer); }
    // Takes over a started step.
    void add(std::unique_ptr<Undoable> step);
    bool undo();
    bool redo();
    // Whether a step waits on the undo, or the redo, stack.
    bool canUndo() const { return !undo_stack_.empty(); }
    bool canRedo() const { return !redo_stack_.empty(); }
    void markEnd();
    bool discardLast();
    bool changedSinceMark();
    void clearAll();
    // Drops the steps an undo put by for REDO (a failed command's own step).
    void clearRedoStack();
    void handleUserChanges();
    void clearAllMarks();
    // 0 is the oldest undo step.
    bool getDescription(int index, std::string& text) const;
    bool lastUndoDescription(std::string& text) const;
    bool lastRedoDescription(std::string& text) const;
    std::string undoPrompt() const;
    MR_Message& returnError() { return error_; }
    std::string errorText() const;
    void print() const;

private:
    UndoManager();
    void push(std::unique_ptr<Undoable> step);
    void clearUndoStack();
    std::string describe() const;
    // The top step's age in seconds.
    std::time_t age() const;
    // A copy of the step with its time stamp, closed flag and current element.
    static std::unique_ptr<Undoable> copyForOtherStack(const Undoable& step);

    std::deque<std::unique_ptr<Undoable>> undo_stack_;
    std::deque<std::unique_ptr<Undoable>> redo_stack_;
    std::vector<UndoObserver*> observers_;
    MR_Message error_;
    std::unique_ptr<UndoDBMngrListener> listener_;
    ConfirmCallback confirm_ = nullptr;
    bool started_ = false;
    bool end_marked_ = false;
};
