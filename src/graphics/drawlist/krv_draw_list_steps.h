#pragma once
// What the draw-list classes do after the routine layer has changed the
// list or its display, and the trace channel they report on.
// Implemented in krv_draw_list.cpp.
#include <array>
#include <cstdint>

#include "database/objects/db_element.h"

namespace krv {

inline constexpr int kDrawListClassTrace = 19;

// Tells the module's observers (no source); with forms, updates every form
// and view; then every view shows the pending segment changes.
void drawlist_class_finish(bool forms);
// Every view shows the pending segment changes.
void drawlist_class_flush();
// The element's two reference words.
std::array<int32_t, 2> drawlist_class_reference(const DB_Element& element);

}  // namespace krv
