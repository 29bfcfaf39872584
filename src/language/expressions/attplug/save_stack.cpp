// The compile actions' stack of tagged words: 200 entries; a push beyond
// them abandons the command rather than growing the stack or ending the
// program, and a pop that names the wrong tag leaves the stack as it was.
#include "language/expressions/save_stack.h"

#include <array>

#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using SaveTrace = RoutineTrace<kLibrariesFlag, 2>;

struct SaveStackEntry {
    int32_t value = 0;
    int32_t tag = 0;
};

struct SaveStackRecord {
    std::array<SaveStackEntry, kSaveStackEntries> entries{};
    int32_t count = 0;
};

SaveStackRecord& save_stack() {
    static SaveStackRecord record;
    return record;
}

}  // namespace

void ATPUSH(int32_t value, int32_t tag) {
    const SaveTrace trace("attplug/ATPUSH");
    SaveStackRecord& stack = save_stack();
    if (stack.count >= kSaveStackEntries) {
        MOLMES(kCommandTooDeeplyNested);
        LABORT();
        return;
    }
    stack.entries[static_cast<std::size_t>(stack.count++)] = {value, tag};
}

void ATPOP(int32_t& value, int32_t tag, int32_t& status) {
    const SaveTrace trace("attplug/ATPOP");
    SaveStackRecord& stack = save_stack();
    if (stack.count == 0) {
        status = kSaveStackEmpty;
        return;
    }
    const SaveStackEntry& top = stack.entries[static_cast<std::size_t>(stack.count - 1)];
    if (top.tag != tag) {
        status = kSaveStackWrongTag;
        return;
    }
    value = top.value;
    --stack.count;
    status = 0;
}

void ATPINI() {
    const SaveTrace trace("attplug/ATPINI");
    save_stack().count = 0;
}

}  // namespace krv
