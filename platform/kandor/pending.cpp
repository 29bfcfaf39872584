// Until lists answer picks, a pick selects nothing.
#include "platform/kandor/pending_events.h"

namespace kandor {

void kandor_queue_pick(int32_t /*widget*/, int32_t /*item*/) {}

}  // namespace kandor
