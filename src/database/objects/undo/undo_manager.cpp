/*
 * Keeps undoable operations on two stacks and moves them between the stacks as the user undoes and
 * redoes. A new step goes on the undo stack and empties the redo stack; undo and redo copy the top
 * step, run the original, and put the copy on the other stack. Observers are told once the stacks
 * are in their new state. A database listener reports changes made outside an open step, which
 * become steps of their own. Closing a step sets an extra database mark, which the next undo must
 * first go back over.
 */
#include "database/objects/undo/undo_manager.h"

#include <cstdio>
#include <sstream>

#include "database/objects/db_undo.h"
#include "platform/os/clock.h"
#include "runtime/console/console.h"
#include "runtime/output/query_buffer.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/forms_update.h"

namespace {

constexpr int kDatabaseMessageModule = 43;
constexpr int kNothingToUndo = 27;
constexpr int kNothingToRedo = 28;

std::time_t now() { return static_cast<std::time_t>(os::wall_clock().seconds); }

// Pending forms work is done before the database moves under it.
void finish_forms_work() {
    krv::FZEVOF();
    krv::FZXUPD();
}

}  // namespace

UndoDBMngrListener::UndoDBMngrListener(UndoManager* manager) : manager_(manager) {
    DB_DBPlugger::instance().addPlug(this);
}

// The manager is a function-local static, gone at exit before the plugger
// that was built during its construction.
UndoDBMngrListener::~UndoDBMngrListener() { DB_DBPlugger::instance().removePlug(this); }

void UndoDBMngrListener::handleUserChanges(const DB_UserChanges& /*changes*/) { manager_->handleUserChanges(); }

void UndoDBMngrListener::clearAllMarks() { manager_->clearAllMarks(); }

UndoManager& UndoManager::instance() {
    static UndoManager manager;
    return manager;
}

// The listener only stores the pointer while it is built; confirm_, started_ and end_marked_ are
// not yet initialised at that point.
UndoManager::UndoManager() : listener_(std::make_unique<UndoDBMngrListener>(this)) {}

UndoManager::~UndoManager() = default;

void UndoManager::push(std::unique_ptr<Undoable> step) {
    // The oldest step's database mark is left as it is.
    while (undo_stack_.size() >= kMostUndoSteps) undo_stack_.pop_front();
    undo_stack_.push_back(std::move(step));
}

// The redo stack is emptied and the end mark forgotten even when the step is then dropped as an
// unsafe one with nothing below it. An invalid step still stays on the stack; its error is kept
// and the observers are not told.
void UndoManager::add(std::unique_ptr<Undoable> step) {
    end_marked_ = false;
    step->setTimeStamp(now());
    clearRedoStack();
    // Changes with nothing before them to undo need no step.
    if (dynamic_cast<UnSafeUndoable*>(step.get()) != nullptr && undo_stack_.empty()) return;
    // Taken before the move. The reference stays good because push() moves the pointer, not the
    // step it owns.
    Undoable& added = *step;
    push(std::move(step));
    if (added.isValid()) {
        for (UndoObserver* observer : observers_) observer->postMark(added.description());
    } else {
        error_ = added.returnError();
    }
}

// Reads the top step without a test, so the undo stack must not be empty; undo() and undoPrompt()
// check that first.
std::time_t UndoManager::age() const { return now() - undo_stack_.back()->timeStamp(); }

// The time stamp and closed flag are set separately on the copy, so a step that is undone and
// redone keeps its original age and is confirmed by the same rule as before.
std::unique_ptr<Undoable> UndoManager::copyForOtherStack(const Undoable& step) {
    std::unique_ptr<Undoable> copy = step.copy();
    copy->setTimeStamp(step.timeStamp());
    copy->setClosed(step.isClosed());
    copy->rememberCurrentElement();
    return copy;
}

bool UndoManager::undo() {
    finish_forms_work();
    if (undo_stack_.empty()) {
        error_.Reset(kDatabaseMessageModule, kNothingToUndo);
        return false;
    }
    Undoable& top = *undo_stack_.back();
    // An open step 11 seconds old is confirmed, one 10 seconds old is not, and a closed step or a
    // missing callback skips the question. A refusal leaves both stacks and the error unchanged.
    if (age() > kConfirmAfterSeconds && !top.isClosed() && confirm_ != nullptr && !confirm_(undoPrompt())) {
        return false;
    }
    if (end_marked_) {
        // Back over the "End of" mark first; the step's own undo follows.
        DB_Undo::instance()->undo();
        end_marked_ = false;
    }
    // Copied before the undo runs, so the copy remembers the element that is current now, not the
    // one current afterwards.
    std::unique_ptr<Undoable> copy = copyForOtherStack(top);
    if (!top.undo()) {
        // The error must be copied first: clearing the stack destroys the step that top refers to.
        // All undo steps go, newest first, each clearing its mark, while the redo stack is left
        // alone.
        error_ = top.returnError();
        clearUndoStack();
        return false;
    }
    const std::string description = copy->description();
    redo_stack_.push_back(std::move(copy));
    undo_stack_.pop_back();
    for (UndoObserver* observer : observers_) observer->postUndo(description);
    return true;
}

bool UndoManager::redo() {
    if (redo_stack_.empty()) {
        error_.Reset(kDatabaseMessageModule, kNothingToRedo);
        return false;
    }
    Undoable& top = *redo_stack_.back();
    std::unique_ptr<Undoable> copy = copyForOtherStack(top);
    if (!top.redo()) {
        error_ = top.returnError();
        clearRedoStack();
        return false;
    }
    const std::string description = copy->description();
    // Uses push() rather than add(), which would empty the redo stack and so destroy the step
    // being redone and those still waiting below it.
    push(std::move(copy));
    redo_stack_.pop_back();
    for (UndoObserver* observer : observers_) observer->postRedo(description);
    return true;
}

void UndoManager::markEnd() {
    finish_forms_work();
    // From now on the step needs no confirmation, and a later user change starts a step of its own
    // instead of counting as part of this one.
    if (!undo_stack_.empty()) undo_stack_.back()->setClosed(true);
    end_marked_ = true;
    DB_Undo::instance()->mark("End of " + describe());
}

std::string UndoManager::describe() const {
    return undo_stack_.empty() ? std::string("Save Work") : undo_stack_.back()->description();
}

bool UndoManager::discardLast() {
    // With nothing to discard the result is still true, and the observers are not told.
    if (undo_stack_.empty()) return true;
    undo_stack_.back()->clearMark();
    undo_stack_.pop_back();
    for (UndoObserver* observer : observers_) observer->postClearMark();
    return true;
}

bool UndoManager::changedSinceMark() {
    // Without a step to ask, the question goes to the database's own last mark.
    if (undo_stack_.empty()) return DB_Undo::instance()->changedSinceLastMark();
    return undo_stack_.back()->changedSinceMark();
}

void UndoManager::clearAll() {
    clearUndoStack();
    clearRedoStack();
    for (UndoObserver* observer : observers_) observer->postClearAll();
}

void UndoManager::clearUndoStack() {
    while (!undo_stack_.empty()) {
        undo_stack_.back()->clearMark();
        undo_stack_.pop_back();
    }
}

void UndoManager::clearRedoStack() { redo_stack_.clear(); }

// Runs for each list of user changes. The first call only sets started_. Without a confirm
// callback later calls do nothing; with one, a change during an open step belongs to that step,
// and other changes get an unsafe step named after the one before them.
void UndoManager::handleUserChanges() {
    // The changes of opening the project and the MDB are no undo step.
    if (!started_) {
        started_ = true;
        return;
    }
    if (confirm_ == nullptr) return;
    if (!undo_stack_.empty() && !undo_stack_.back()->isClosed()) {
        // What was undone no longer follows from the changed database, so it cannot be redone.
        clearRedoStack();
        return;
    }
    auto step = std::make_unique<UnSafeUndoable>(describe());
    step->setTimeStamp(now());
    add(std::move(step));
    clearRedoStack();
}

void UndoManager::clearAllMarks() {
    // Ignored until the first user changes have arrived.
    if (started_) clearAll();
}

bool UndoManager::getDescription(int index, std::string& text) const {
    // The negative test comes first, because the cast would turn -1 into a very large index.
    if (index < 0 || static_cast<std::size_t>(index) >= undo_stack_.size()) return false;
    text = undo_stack_[static_cast<std::size_t>(index)]->description();
    return true;
}

bool UndoManager::lastUndoDescription(std::string& text) const {
    if (undo_stack_.empty()) return false;
    text = undo_stack_.back()->description();
    return true;
}

bool UndoManager::lastRedoDescription(std::string& text) const {
    if (redo_stack_.empty()) return false;
    text = redo_stack_.back()->description();
    return true;
}

std::string UndoManager::undoPrompt() const {
    if (undo_stack_.empty()) return "Error no undo to undo";
    const std::time_t seconds = age();
    char performed[64];
    // Splits the age into parts: 3725 seconds gives 3725 / 3600 = 1 hour, the remaining 125 / 60 =
    // 2 minutes, and 3725 % 60 = 5 seconds, shown as "1h 2m 5s".
    std::snprintf(performed, sizeof performed, "%lldh %dm %ds", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    return "Undo will revert back to \"" + undo_stack_.back()->description() + "\" , performed " + performed +
           " ago, accept?";
}

std::string UndoManager::errorText() const {
    QU_Buffer buffer;
    error_.Output(buffer);
    return buffer.c_str();
}

namespace {

void print_stack(std::ostream& out, const char* name, const std::deque<std::unique_ptr<Undoable>>& stack) {
    out << name;
    if (stack.empty()) {
        out << "......empty\n";
        return;
    }
    out << "......" << stack.size() << " entries\n";
    for (const std::unique_ptr<Undoable>& step : stack) step->print(out);
}

}  // namespace

void UndoManager::print() const {
    std::ostringstream out;
    out << "**************\n";
    print_stack(out, "UNDO STACK", undo_stack_);
    print_stack(out, "REDO STACK", redo_stack_);
    // The text is built whole and then split, because the console takes one line at a time.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) krv::console_output_line(line);
}
