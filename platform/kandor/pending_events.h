#pragma once
// Events whose toolkit side is not built yet: a pick of a list or option item
// and the queued answers of alerts. Stand-ins in pending.cpp until the lists
// and the alerts answer them.
#include <cstdint>
#include <string_view>

namespace kandor {

// A user's pick of item n (1 upwards) of a list or option widget.
void kandor_queue_pick(int32_t widget, int32_t item);
// The next alert's answer: 1, 2 or 12 (the buttons), or a text typed into it.
void kandor_queue_alert_answer(int32_t answer);
void kandor_queue_alert_text(std::string_view text);

}  // namespace kandor
