// ---- Session queries of another location --------------------------------------------
// The driver carries no session queries yet: every request is answered with
// no reply, so remote sessions stay unknown.
#include "database/project/plzdblib/multi_location_driver.h"

namespace krv {

void plz_driver_request(std::string_view /*location*/, std::string_view /*session*/, int32_t /*operation*/,
                        int32_t& /*context*/, std::span<char> /*reply*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

}  // namespace krv
