#pragma once
// The undo step each changing command opens before it changes anything, so
// that one UNDO takes the whole command back.
// Implemented in command_undo.cpp.
#include <string_view>

namespace krv {

// Opens a command undo step with the description; a failure to mark is
// reported by the undo manager and the command goes on without one.
void open_command_undo(std::string_view description);

// Takes back what the command did since its step opened, when it failed
// part-way, so that no half-done change is left; the step is not kept for
// REDO.
void undo_failed_command();

}  // namespace krv
