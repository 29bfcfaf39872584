#pragma once
// What the model export keeps from the module start-up: its settings and the
// memory area of its exclusion list.
// Implemented in export/export_settings.cpp.
#include <cstdint>

namespace krv {

// The export settings to their defaults.
void DEXINI();
// The area ("Export exclude") in which the exclusion list is kept.
void set_export_exclude_area(int32_t area);

}  // namespace krv
