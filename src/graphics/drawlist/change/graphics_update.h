#pragma once
// The update after each command (the forms update plug): the changed
// elements' segments rebuilt, moved or recoloured, the current element's
// group coloured, the selectors and the host told, the observers notified.
// Implemented in graphics_update.cpp, segment_updates.cpp and
// group_colours.cpp.
#include <cstdint>
#include <span>

namespace krv {

void UPDATD();
// Walks the change list over the segments.
void UPGRPH();
// Re-sends the transformation of every drawn element below the current one.
void TRASCN();
// Tests alone switch TRASCN's counted walk of the members off, to compare it
// with the tree scan.
void set_counted_member_walks(bool on);
// Tests alone switch off taking a moved element whose type heads its list
// whatever owns it as its own list top, to compare it with the climb.
void set_list_tops_by_type(bool on);
// Opens the tube-piece segment of the element when it exists, else its own;
// found tells whether one was opened.
void SOPNDM(std::span<const int32_t, 2> name, bool& found);
// Opens the segment (through SOPNDM with the tube flag) and replaces the
// element's primitives in it.
void SADREP(std::span<const int32_t, 2> name, bool tube, bool& found, std::span<const int32_t, 2> element);

// Colours the current element's group, restoring the previous one.
void UPCACP();
// The element's own colour again (or its lowlight).
void COLRES(std::span<const int32_t, 2> element, bool lowlight, int32_t type);
// COLRES of the current element, its reference just read by the caller.
void restore_colour_of_current(std::span<const int32_t, 2> element, int32_t type);
// The current group's colour.
void COLACT(std::span<const int32_t, 2> element);

}  // namespace krv
