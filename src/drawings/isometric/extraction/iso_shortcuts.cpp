/*
 * Holds one process-wide switch, on from the start, until the setter overwrites it.
 */
#include "drawings/isometric/extraction/iso_shortcuts.h"

namespace krv {
namespace {

bool& shortcuts() {
    static bool on = true;
    return on;
}

}  // namespace

void iso_set_shortcuts(bool on) { shortcuts() = on; }

bool iso_shortcuts_on() { return shortcuts(); }

}  // namespace krv
