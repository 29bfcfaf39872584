#pragma once
// A pick of a list or option item, whose toolkit side is not built yet: a
// stand-in in pending.cpp until the lists answer it.
#include <cstdint>

namespace kandor {

// A user's pick of item n (1 upwards) of a list or option widget.
void kandor_queue_pick(int32_t widget, int32_t item);

}  // namespace kandor
