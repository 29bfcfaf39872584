#pragma once
// The object layer's front to the kernel's database undo: counts the marks
// set through it, keeps a text and the then-current element for each, makes
// the current element follow an undo or redo, and tells the database
// listeners what each step changes, before and after it.
// Implemented in db_undo.cpp.
#include <cstdint>
#include <map>
#include <string>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_Undo {
public:
    static DB_Undo* instance();
    DB_Undo(const DB_Undo&) = delete;
    DB_Undo& operator=(const DB_Undo&) = delete;

    // Back to the previous mark; false with (43, 27) when there is none or a
    // kernel step fails.
    bool undo();
    // Forward to the next mark; false with (43, 28) when there is none or a
    // kernel step fails.
    bool redo();
    // Sets a mark when a writable database changed since the last one; true
    // without a mark when nothing changed.
    bool mark();
    // As mark, then names the latest mark (index -1 when there is none).
    bool mark(const std::string& text);
    // Sets a kernel mark whatever changed; (43, 29) when refused.
    bool lowLevelMark();
    // The text of the mark with that index; false at or above the mark number.
    bool getMark(int index, std::string& text) const;
    // Drops the latest mark and keeps the changes made since; (43, 31) with
    // no mark, (43, 30) when the kernel refuses.
    bool clearMark();
    // Drops every mark; on a refusal other than "no mark left" the marks
    // not yet dropped stay, with (43, 30).
    bool clearAllMarks();
    // Forgets the marks without telling the kernel.
    void reinitialiseMarks();
    bool changedSinceLastMark() const;
    // One kernel step inside a stack guard; the caches are cleared after a
    // success; (43, 27) or (43, 28) on failure.
    bool mrbUndo();
    bool mrbRedo();

    int markNumber() const { return mark_number_; }
    const MR_Message& returnError() const { return error_; }

private:
    DB_Undo() = default;
    void saveRef();
    void restoreRef() const;
    bool setKernelError(int number);
    // The kernel step in a stack guard, then clearCache; (43, failure) when
    // the kernel refuses.
    bool kernelStep(int32_t (*step)(), int failure);

    std::map<int, std::string> mark_texts_;
    std::map<int, DB_Element> mark_elements_;
    int mark_number_ = 0;
    MR_Message error_;
};
