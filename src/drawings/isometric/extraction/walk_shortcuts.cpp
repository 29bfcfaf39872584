/*
 * Keeps one switch for the whole process, on until the setter changes it.
 */
#include "drawings/isometric/extraction/walk_shortcuts.h"

namespace krv {
namespace {

bool& shortcuts() {
    static bool on = true;
    return on;
}

}  // namespace

void iso_set_walk_shortcuts(bool on) { shortcuts() = on; }

bool iso_walk_shortcuts_on() { return shortcuts(); }

}  // namespace krv
