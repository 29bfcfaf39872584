// Stand-in for the merge layer until it is built: the multiwrite branches of
// save, refresh and quit are refused.
#include "database/kernel/interface/error_state.h"
#include "database/kernel/merge/multiwrite_merge.h"

namespace krv {
namespace {

constexpr int32_t kNotAvailable = 41;

bool not_available() {
    db_set_error(kNotAvailable, "5SW:Multiwrite save not available");
    return false;
}

}  // namespace

bool db5_multiwrite_merge_work(int32_t, int32_t, int32_t, std::span<const int32_t>, int32_t,
                               int32_t) {
    return not_available();
}

}  // namespace krv
