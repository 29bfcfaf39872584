// Stand-ins until claims are built: a multiwrite database cannot be saved
// yet, and the save that asks switches its file back as on any failure.
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

constexpr int32_t kNotAvailable = 41;

bool not_available() {
    db_set_error(kNotAvailable, "5SW:Multiwrite save not available");
    return false;
}

}  // namespace

bool db5_refresh_claim_list(int32_t, int32_t, int32_t) { return not_available(); }

bool db5_release_all(int32_t, int32_t) { return not_available(); }

bool db5_validate_claim_lists(int32_t, int32_t, int32_t) { return not_available(); }

}  // namespace krv
