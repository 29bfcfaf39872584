/*
 * Holds one switch, on by default, and copies each change of it into the page layer's frame view;
 * kernel tracing overrides it without altering it.
 */
#include "database/kernel/control/kernel_shortcuts.h"

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/pages/frame_view.h"

namespace krv {
namespace {

bool& shortcuts() {
    static bool on = true;
    return on;
}

}  // namespace

void db_set_kernel_shortcuts(bool on) {
    shortcuts() = on;
    db1_frame_view().updates_at_once = on;
}

bool db_kernel_shortcuts_on() { return shortcuts(); }

bool db_kernel_shortcuts_taken() { return shortcuts() && !db5_tracing().tracing_on; }

}  // namespace krv
