#include "database/kernel/control/kernel_shortcuts.h"

namespace krv {
namespace {

bool& shortcuts() {
    static bool on = true;
    return on;
}

}  // namespace

void db_set_kernel_shortcuts(bool on) { shortcuts() = on; }

bool db_kernel_shortcuts_on() { return shortcuts(); }

}  // namespace krv
