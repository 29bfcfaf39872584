#pragma once
// A user's pick of a list line, an option item or a radio group's button,
// as an event script's "pick W n" gives it (n from 1). On a list the line
// becomes the current item (integer property 10): a single-choice list
// selects it (event 4); a multiple-choice list toggles it, with 4 when it
// becomes selected and 5 when it stops being so. On an option or a radio
// group the n-th item widget gets event 4 and the option or group shows it. Nothing is queued for a widget of another kind
// or an n outside its lines or items.
// Implemented in list_picks.cpp.
#include <cstdint>

namespace kandor {

void kandor_queue_pick(int32_t widget, int32_t item);

}  // namespace kandor
