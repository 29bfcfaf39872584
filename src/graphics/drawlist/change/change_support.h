#pragma once
// What the change routines share: changes are recorded and drawn in
// graphics mode only, the draw list's observers hear of them in the
// ordinary and the "P" module modes, and the drawn state of an element.
#include <cstdint>
#include <span>

#include "graphics/drawlist/draw_list.h"
#include "module/module_mode.h"
#include "ui/forms/input_modes.h"

namespace krv {

inline bool change_observers_told() {
    const int32_t mode = krv_module_mode();
    return mode == 1 || mode == 2;
}

// Whether the element has an entry of its own on the draw list, and its
// colour there; from the change record's copy of the entries while one is
// taken.
bool change_drawn_colour(std::span<const int32_t, 2> element, int32_t& colour);
inline bool change_on_draw_list(std::span<const int32_t, 2> element) {
    int32_t colour = 0;
    return change_drawn_colour(element, colour);
}
// Takes the copy of the entries (again, after the list changed), and drops it.
void change_take_drawn_entries();
void change_drop_drawn_entries();
// Tests alone switch off the map of the entries kept from one update to the
// next, to run one update both ways.
void set_drawn_entry_memos(bool on);

}  // namespace krv
