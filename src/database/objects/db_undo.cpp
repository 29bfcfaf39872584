/*
 * Keeps a mark count, texts and remembered elements in step with the kernel's marks, and turns
 * each undo or redo into three kernel steps so that the listeners hear of it on both sides. An
 * undo goes back, forward and back again; a redo goes forward, back and forward again. The count
 * names the present position: the element map is keyed by it, while the newest mark's text sits
 * one below it. A refused kernel call has its error cleared before the kernel is called again.
 */
#include "database/objects/db_undo.h"

#include <array>
#include <new>

#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/mark_calls.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_raw_changes.h"
#include "database/objects/kernel_error.h"
#include "database/objects/stack_element_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {
constexpr int kCannotUndo = 27;
constexpr int kCannotRedo = 28;
constexpr int kCannotMark = 29;
constexpr int kCannotClearMark = 30;
constexpr int kNoMark = 31;
// The kernel's answer when there is no mark left to drop.
constexpr int32_t kNoMarkLeft = 553;
}  // namespace

DB_Undo* DB_Undo::instance() {
    // Never destroyed: objects torn down at exit may still ask it for marks.
    alignas(DB_Undo) static unsigned char storage[sizeof(DB_Undo)];
    static DB_Undo* const undo = ::new (storage) DB_Undo();
    return undo;
}

void DB_Undo::saveRef() {
    std::array<int32_t, 2> words{0, 0};
    // With no current element to read, an entry saved earlier under this number stays as it was.
    if (krv::db_get_reference(ATT_REF->hashValue(), words) == 0) {
        krv::db_clear_error();
        return;
    }
    mark_elements_[mark_number_] = DB_Element(DB_Ref(words[0], words[1]));
}

void DB_Undo::restoreRef() const {
    std::array<int32_t, 2> words{0, 0};
    const auto stored = mark_elements_.find(mark_number_);
    // With nothing stored under this number the words stay 0, 0, and the kernel is still asked to
    // go there; a refusal is cleared and not reported.
    if (stored != mark_elements_.end()) words = {stored->second->ref()[0], stored->second->ref()[1]};
    if (krv::db_go_to_element(words) == 0) krv::db_clear_error();
}

// Takes the kernel's error away and records it under (43, number).
bool DB_Undo::setKernelError(int number) {
    const int32_t code = take_kernel_error();
    error_.Reset(kDatabaseMessageModule, number);
    error_.Int(1, code);
    return false;
}

bool DB_Undo::changedSinceLastMark() const {
    const DB_MDB& mdb = *DB_MDB::instance();
    for (const DB_DB* database = mdb.first(0); database != nullptr; database = mdb.next(database, 0)) {
        if (!database->isWrite()) continue;
        int32_t changed = 0;
        // A database that cannot answer is passed over as unchanged, and the remaining ones are
        // still asked.
        if (krv::db_has_db_been_changed_since_mark(database->number(), changed) == 0) {
            krv::db_clear_error();
        } else if (changed == 1) {
            return true;
        }
    }
    return false;
}

bool DB_Undo::lowLevelMark() {
    // The element is saved under the count before it rises: marking at count 2 stores entry 2 and
    // leaves the count at 3, so a later undo back to 2 finds it.
    saveRef();
    if (krv::db_set_mark() == 0) return setKernelError(kCannotMark);
    restoreRef();
    ++mark_number_;
    return true;
}

bool DB_Undo::mark() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::mark");
    // Returns before error_ is reset, so an earlier error is still readable after a call that had
    // nothing to mark.
    if (!changedSinceLastMark()) return true;
    error_.Reset(true);
    DB_DBPlugger::instance().clearPending();
    if (!lowLevelMark()) return false;
    // The new mark's index is one below the count. An undo leaves its text in place for a redo, so
    // a text from an undone mark may still lie at this index and would otherwise name the new
    // mark.
    mark_texts_.erase(mark_number_ - 1);
    return true;
}

bool DB_Undo::mark(const std::string& text) {
    if (!mark()) return false;
    // Also reached when nothing had changed and no mark was added; the text then replaces that of
    // the latest existing mark.
    mark_texts_[mark_number_ - 1] = text;
    return true;
}

bool DB_Undo::getMark(int index, std::string& text) const {
    // The map can hold texts of undone marks at or above the count; they are hidden until a redo
    // raises the count again.
    if (index >= mark_number_) return false;
    const auto stored = mark_texts_.find(index);
    text = stored == mark_texts_.end() ? std::string() : stored->second;
    return true;
}

bool DB_Undo::kernelStep(int32_t (*step)(), int failure) {
    DB_StackElementGuard guard;
    if (step() == 0) {
        // Must come before the return, because the guard's destructor runs then and the kernel may
        // not be called with an error pending.
        krv::db_clear_error();
        error_.Reset(kDatabaseMessageModule, failure);
        return false;
    }
    guard.end();
    DB_DBPlugger::instance().clearCache();
    return true;
}

bool DB_Undo::mrbUndo() { return kernelStep(krv::db_undo, kCannotUndo); }

bool DB_Undo::mrbRedo() { return kernelStep(krv::db_redo, kCannotRedo); }

bool DB_Undo::undo() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::undo");
    error_.Reset(true);
    if (mark_number_ == 0) {
        error_.Reset(kDatabaseMessageModule, kCannotUndo);
        return false;
    }
    const DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.clearPending();
    // Saved under the count being left, so that a redo arriving at this number again can return to
    // the same element.
    saveRef();
    {
        DB_StackElementGuard guard;
        if (krv::db_undo() == 0) {
            // Cleared before the stack is restored: the kernel ends the
            // process when called with an error pending.
            krv::db_clear_error();
            guard.end();
            error_.Reset(kDatabaseMessageModule, kCannotUndo);
            return false;
        }
    }
    // Lowered before restoreRef, which looks up by the count: an undo from 3 goes to the element
    // saved when the mark was set at 2.
    --mark_number_;
    restoreRef();
    plugger.clearCache();
    // Forward again, so that the listeners can be told beforehand what the
    // undo will change while the database still shows it.
    if (!mrbRedo()) {
        plugger.clearCache();
        return false;
    }
    DB_RawChanges changes;
    // The list is made while the database stands forward again, and preUndo is told the count
    // already lowered, the same number postUndo gets.
    changes.createListPreUndo();
    plugger.preUndo(changes, mark_number_);
    if (!mrbUndo()) {
        plugger.clearCache();
        return false;
    }
    plugger.postUndo(changes, mark_number_);
    krv::BTSINI();
    restoreRef();
    return true;
}

bool DB_Undo::redo() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::redo");
    error_.Reset(true);
    const DB_DBPlugger& plugger = DB_DBPlugger::instance();
    {
        DB_StackElementGuard guard;
        if (krv::db_redo() == 0) {
            // Cleared before the stack is restored: the kernel ends the
            // process when called with an error pending.
            krv::db_clear_error();
            guard.end();
            error_.Reset(kDatabaseMessageModule, kCannotRedo);
            return false;
        }
    }
    // Raised once for the whole redo; the two further kernel steps below cancel out and leave the
    // count alone. From 2 it becomes 3, and restoreRef finds the element undo saved under 3.
    ++mark_number_;
    restoreRef();
    plugger.clearCache();
    DB_RawChanges changes;
    // The changes are collected in the redone state, then the database is stepped back so that
    // preRedo runs while the old state is still shown.
    changes.createListPostRedo();
    if (!mrbUndo()) {
        plugger.clearCache();
        return false;
    }
    plugger.preRedo(changes, mark_number_);
    if (!mrbRedo()) {
        plugger.clearCache();
        return false;
    }
    plugger.postRedo(changes, mark_number_);
    restoreRef();
    return true;
}

bool DB_Undo::clearMark() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::clear");
    error_.Reset(true);
    if (mark_number_ == 0) {
        error_.Reset(kDatabaseMessageModule, kNoMark);
        return false;
    }
    {
        DB_StackElementGuard guard;
        // The return value is worked out before the guard is destroyed, so setKernelError has
        // already taken the kernel's error away when the stack is restored.
        if (krv::db_clear_mark() == 0) return setKernelError(kCannotClearMark);
    }
    --mark_number_;
    mark_texts_.erase(mark_number_);
    return true;
}

bool DB_Undo::clearAllMarks() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::clearAll");
    error_.Reset(true);
    // With a count of 0 neither the kernel nor the listeners are called.
    if (mark_number_ == 0) return true;
    int32_t code = 0;
    {
        DB_StackElementGuard guard;
        // Each mark the kernel drops is forgotten here too, so that a refusal
        // part way leaves the count matching the marks that remain.
        while (krv::db_clear_mark() != 0) {
            // Held at 0 should the kernel drop more marks than were counted here.
            if (mark_number_ > 0) --mark_number_;
            mark_texts_.erase(mark_number_);
        }
        // The loop ends only on a refusal, so there is a code to take even after full success; it
        // is taken inside the scope, before the guard is destroyed.
        code = take_kernel_error();
    }
    if (code != kNoMarkLeft) {
        error_.Reset(kDatabaseMessageModule, kCannotClearMark);
        error_.Int(1, code);
        return false;
    }
    reinitialiseMarks();
    DB_DBPlugger::instance().clearAllMarks();
    return true;
}

void DB_Undo::reinitialiseMarks() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Undo::reinitialiseMarks");
    mark_texts_.clear();
    mark_elements_.clear();
    mark_number_ = 0;
}
