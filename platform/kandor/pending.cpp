// Until lists answer picks, a pick selects nothing; until alerts read their
// queued answers, an answer is dropped.
#include "platform/kandor/pending_events.h"

namespace kandor {

void kandor_queue_pick(int32_t /*widget*/, int32_t /*item*/) {}
void kandor_queue_alert_answer(int32_t /*answer*/) {}
void kandor_queue_alert_text(std::string_view /*text*/) {}

}  // namespace kandor
