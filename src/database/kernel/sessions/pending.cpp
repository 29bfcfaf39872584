// Stand-in for the bucket-page users until sessions are built: no bucket is
// handed out to a user yet, so there is nothing to free or record.
#include "database/kernel/sessions/bucket_users.h"

namespace krv {

bool db2_update_page1_userid_or_ref(int32_t /*database*/, int32_t /*extract*/,
                                    std::span<const int32_t, 2> /*reference*/,
                                    int32_t /*user_number*/, int32_t /*action*/,
                                    bool /*drop_header*/) {
    return true;
}

}  // namespace krv
