#include "graphics/drawlist/change/change_stack.h"

#include "database/changes/frame_transforms.h"
#include "graphics/drawlist/change/change_list.h"

namespace krv {
namespace {

bool& kept_once() {
    static bool once = true;
    return once;
}

}  // namespace

void set_change_stack_kept_once(bool on) { kept_once() = on; }

ChangeStack::ChangeStack() {
    // Stands aside with the frames read afresh too: the long way as it was.
    once_ = kept_once() && frame_memos_kept();
}

// The stack as the walk found it is current again, and kept again for the
// changes that follow.
void ChangeStack::bring_back() {
    kept_.reset();
    kept_.emplace();
    restore_first_ = false;
}

ChangeStack::Change::Change(ChangeStack& stack, int32_t kind) : stack_(stack), kind_(kind) {
    if (!stack_.once_) {
        own_.emplace();
        return;
    }
    if (!stack_.kept_) {
        stack_.kept_.emplace();
        if (stack_.kept_->saved()) return;
        // Nothing was saved, so nothing comes back at this change's end,
        // as with its own guard.
        stack_.kept_.reset();
        stack_.once_ = false;
        return;
    }
    if (stack_.restore_first_) stack_.bring_back();
}

ChangeStack::Change::~Change() {
    if (stack_.kept_ && (kind_ != kChangeMoved || failed_)) stack_.restore_first_ = true;
}

void ChangeStack::Change::goto_failed() { failed_ = true; }

}  // namespace krv
