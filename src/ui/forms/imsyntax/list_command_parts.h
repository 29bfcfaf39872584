#pragma once
// What the list, option and selector commands share: the start that resets
// the list's parts with the gadget's, a size rounded to whole characters and
// lines (halves upwards), and the position and labels of the new gadget.
// Implemented in list_commands.cpp.
#include <cstdint>

namespace krv {

struct FormsCommandRecord;

void start_list_command(FormsCommandRecord& record);
int32_t rounded_size(float value);
void apply_labels(int32_t gadget);

}  // namespace krv
