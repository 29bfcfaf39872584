#pragma once
// The module's forms plugs and database-event plugs, installed by the module
// start-up, and the two routines through which the graphics manager's
// database observer tells the module of elements that appear or go through
// undo, redo and getting work. Each notification that may change what the
// database selector or the host shows sets the database-changed flag of the
// draw-list record (draw_list.h).
// Implemented in krvmain/ and krvcases/.
#include <cstdint>
#include <span>

namespace krv {

void KRVPLG();
void DEMPGI();
// The database-event plugs of an abandoned command and of an entered MDB.
void VKRVLA();
void VKRVMI();

// An element that reappeared through undo, redo or getting work: onto the
// draw lists with its colour rules; always true.
bool KRVCRT(std::span<const int32_t, 2> element, int32_t type);
// An element about to go through undo, redo or getting work: off the draw
// lists, with the colour rules that depend on it re-evaluated.
void KRVDLG(std::span<const int32_t, 2> element, int32_t type);

// The references of the draw list's elements that still exist, as pairs in a
// new scratch memory-area element; the number of pairs.
int32_t GTDRWL(int32_t& element);

}  // namespace krv
