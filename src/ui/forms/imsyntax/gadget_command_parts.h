#pragma once
// What every gadget command does at its start and at its creating step: the
// gadget fields of the forms command record reset, the gadget created on the
// current form under the command's own name, and, once its own parts are set,
// placed with the error line of a placement that failed.
// Implemented in gadget_command_parts.cpp.
#include <cstdint>

namespace krv {

// How the command's start treats the view shape.
enum class StartShape { none, empty, one_line };

void start_gadget_command(StartShape shape);
// The gadget of the kind under the command's own name, now the current
// gadget; 0 after (61, 566), which abandons the command when abort is set.
int32_t create_gadget(int32_t kind, bool abort);
// Position, then (after the caller's own parts) pixmaps and the controlled
// flag as collected.
void apply_position(int32_t gadget);
void apply_pixmaps(int32_t gadget);
void apply_anchor_and_docking(int32_t gadget);
// The popup menu named on the gadget's line, made by the reference when it
// is not yet defined; a menu that cannot be a popup is reported.
void apply_popup(int32_t gadget);
// Finish and place; a failed placement writes (61, 603) with the gadget's
// toolkit name and does not abandon the command.
void FZGPER(int32_t gadget);
void finish_gadget(int32_t gadget);

// SIZE w h of a view: the pair becomes the view shape and the current
// gadget's size. A view of a form being edited changes size only when the
// form may be resized, and is then resized on it; else (61, 601), and the
// command goes on.
void size_view(void (*resize)(int32_t form, int32_t view));

}  // namespace krv
