#pragma once
// The kernel's stack kept around each change of the change list while an
// update walks it. A successful goto leaves one entry, the element's, however
// the stack stood, and a move's steps read the databases in the blocks they
// stand in: after a move the next change's goto starts from whatever the move
// left, and the stack is kept once around the walk instead of once a change.
// After any other change, and after a goto that failed, the stack kept is
// brought back before the next goto, as it would have been. The stack is
// first saved by the first change, as each change would save it; when the
// kernel has no stack record left for it, that save fails as the first
// change's own would, and every change after keeps its own, so each failing
// save is still made and reported. While a trace shows the stack's saves,
// and while the frames are read afresh, every change keeps its own.
#include <cstdint>
#include <optional>

#include "database/kernel/interface/stack_guard.h"

namespace krv {

class ChangeStack {
public:
    ChangeStack();
    ChangeStack(const ChangeStack&) = delete;
    ChangeStack& operator=(const ChangeStack&) = delete;

    // The stack of one change, made before its goto and kept until its work
    // is done.
    class Change {
    public:
        Change(ChangeStack& stack, int32_t kind);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        // The goto failed: the change goes no further.
        void goto_failed();

    private:
        ChangeStack& stack_;
        int32_t kind_;
        bool failed_ = false;
        std::optional<DB_StackGuard> own_;
    };

private:
    void bring_back();

    bool once_ = false;
    std::optional<DB_StackGuard> kept_;
    bool restore_first_ = false;
};

// Tests alone switch off keeping the stack once around the walk, to run one
// update both ways.
void set_change_stack_kept_once(bool on);

}  // namespace krv
