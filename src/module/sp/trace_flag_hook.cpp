/*
 * Keeps one registered routine in a function-local static, so a later registration replaces an
 * earlier one and null removes it. MTRHOK calls it with new_value for its one flag and returns at
 * once for others.
 */
#include "module/sp/trace_flag_hook.h"

#include "runtime/output/channels.h"

namespace krv {
namespace {

constexpr int32_t kTokenListingFlag = 40;

struct TraceFlagHookRecord {
    TokenListingRoutine token_listing = nullptr;
};

TraceFlagHookRecord& hook_record() {
    static TraceFlagHookRecord record;
    return record;
}

}  // namespace

void register_token_listing(TokenListingRoutine routine) { hook_record().token_listing = routine; }

void MTRHOK(int32_t flag, int32_t /*old_value*/, int32_t& new_value) {
    if (flag != kTokenListingFlag) return;
    if (hook_record().token_listing != nullptr) {
        hook_record().token_listing(new_value);
    } else {
        OCMES("This module has no token listing$/");
    }
}

}  // namespace krv
