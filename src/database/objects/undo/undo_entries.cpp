/*
 * Adapts the undo manager to integer arguments and results. Mark entries build a command step,
 * mark the database through it and hand it to the manager; the other manager entries forward to
 * the single instance. The start-up entries create their listeners on first call, and the update
 * entry passes the change flag on to the forms.
 */
#include "database/objects/undo/undo_entries.h"

#include <algorithm>
#include <memory>
#include <string>

#include "database/objects/undo/cmd_undoable.h"
#include "database/objects/undo/fm_db_change_handler.h"
#include "database/objects/undo/undo_manager.h"
#include "database/objects/undo/zek_undo_observer.h"
#include "ui/forms/tracked_names.h"

namespace krv {
namespace {

constexpr std::size_t kMostMarkCharacters = 256;

int32_t truth(bool value) { return value ? 1 : 0; }

int32_t add_command_step(const std::string& text) {
    auto step = std::make_unique<CMD_Undoable>();
    // The mark is made before the manager sees the step. If it fails, the step is destroyed here,
    // both stacks stay as they were, and the error is kept for UMERR to output.
    if (!step->mark(text)) {
        UndoManager::instance().returnError() = step->returnError();
        return 0;
    }
    UndoManager::instance().add(std::move(step));
    return 1;
}

}  // namespace

int32_t UMUNDO() { return truth(UndoManager::instance().undo()); }
int32_t UMREDO() { return truth(UndoManager::instance().redo()); }
int32_t UMDISC() { return truth(UndoManager::instance().discardLast()); }

int32_t UMCLRA() {
    UndoManager::instance().clearAll();
    return 1;
}

int32_t UMCHNG() { return truth(UndoManager::instance().changedSinceMark()); }

int32_t UMEND() {
    UndoManager::instance().markEnd();
    return 1;
}

int32_t UMDESC(int32_t index, std::span<int32_t> text, int32_t capacity, int32_t& length) {
    length = 0;
    std::string description;
    if (!UndoManager::instance().getDescription(index, description)) return 0;
    // The negative test comes before the cast, since -1 as an unsigned size would be huge. With a
    // span of 80, a capacity of 20 and a description of 30 characters, 20 are copied.
    const std::size_t room = std::min(text.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    const std::size_t copied = std::min(room, description.size());
    // Going through unsigned char keeps characters above 127 positive in the integer field.
    for (std::size_t i = 0; i < copied; ++i) text[i] = static_cast<unsigned char>(description[i]);
    length = static_cast<int32_t>(copied);
    return 1;
}

void UMERR() { UndoManager::instance().returnError().OutputError(); }

int32_t UMMARK() { return add_command_step(""); }

int32_t UMMRKT(std::span<const int32_t> text, int32_t length) {
    const std::size_t count =
        std::min({text.size(), static_cast<std::size_t>(std::max(length, 0)), kMostMarkCharacters});
    std::string description;
    for (std::size_t i = 0; i < count; ++i) description += static_cast<char>(text[i]);
    return add_command_step(description);
}

void UMZOBS() { static ZEK_UndoObserver observer; }

void FMDBCI() { static FM_DBChangeHandler handler; }

void FMDBCU() {
    FormsDBChangeRecord& record = forms_db_change_record();
    if (record.database_changed) FCHTKA("DBCHANGED", 9);
    // Cleared after the forms are told, so the next update reports only changes noted after this
    // one.
    record.database_changed = false;
}

}  // namespace krv
