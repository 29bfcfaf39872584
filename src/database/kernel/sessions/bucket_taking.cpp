// Handing buckets of element references out of a bucket page.
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/sessions/bucket_page.h"
#include "database/kernel/sessions/bucket_users.h"
#include "database/kernel/sessions/session_files.h"

namespace krv {
namespace {

namespace hd = db_header;

// The next bucket number of a master's header page, checked: 504 when none
// is left.
bool next_bucket_number(const Db2HeldPage& header, int32_t not_master, int32_t& number) {
    if (header[hd::kParent] != kDbNoParent) return db2_fail(not_master);
    number = header[hd::kNextBucket];
    if (number >= kDb2BucketLimit) return db2_fail(kDb2NoBucketNumberLeft);
    if (number < 1) {
        db_consistency_error("The next bucket number on page 0 is %d", number);
        return false;
    }
    return true;
}

// Whether a block of this process hands out references of the bucket.
bool bucket_in_use_here(int32_t database, int32_t first_word) {
    for (const db_block& block : db2_state().dblu) {
        if (block.in_use() && block.dbno == database && block.next_reference[0] == first_word) return true;
    }
    return false;
}

}  // namespace

bool db2_get_next_extref(int32_t database, int32_t extract, std::span<int32_t, 2> reference) {
    const Db5Section section("2.5.0", "db2_get_next_extref");
    if (!db2_real_numbers(database, extract) || !db2_claims_not_reset(database, extract)) {
        return false;
    }
    const int32_t user_number = db5_control().user_number;
    Db2BucketPage buckets;
    if (!buckets.read_fresh(database, extract)) return false;
    // The user number is the session's slot, which no live session shares:
    // an entry already under it was left by a session of the slot that
    // ended without giving it back, and its recorded reference is as far as
    // that session's saved work went. Only this process's own holding is a
    // contradiction.
    if (const int32_t left = buckets.entry_of_user(user_number); left >= 0) {
        if (bucket_in_use_here(database, buckets.first_word(left))) {
            db_consistency_error("There is already an entry on page 1 for user %d", user_number);
            return false;
        }
        reference[0] = buckets.first_word(left);
        reference[1] = buckets.sequence(left);
        return true;
    }
    if (const int32_t free = buckets.entry_of_user(0); free >= 0) {
        buckets.user(free) = user_number;
        if (!buckets.write_in_place()) return false;
        reference[0] = buckets.first_word(free);
        reference[1] = buckets.sequence(free);
        return true;
    }

    Db2HeldPage header;
    int32_t number = 0;
    if (!header.read(database, {kDbHeaderPage, extract}) ||
        !next_bucket_number(header, kDb2NotMasterForTake, number)) {
        return false;
    }
    for (int32_t entry = 0; entry < buckets.count(); ++entry) {
        if (db_ref_bucket(buckets.first_word(entry)) == number) {
            db_consistency_error("There is already an entry on page 1 for bucket number %d", number);
            return false;
        }
    }
    const int32_t first = db_ref_word(database, number);
    if (!buckets.append(first, 1, user_number)) return false;
    header[hd::kNextBucket] = number + 1;
    header[hd::kHeaderChangeCount] += 1;
    if (!header.write_in_place() || !buckets.write_in_place()) return false;
    reference[0] = first;
    reference[1] = 1;
    return true;
}

bool db2_find_unused_bucket(int32_t database, int32_t extract, std::span<int32_t, 2> reference,
                            int32_t switch_mode) {
    const Db5Section section("2.5.4", "db2_find_unused_bucket");
    if (!db2_real_numbers(database, extract)) return false;
    Db2ExclusiveFile file;
    if (switch_mode == 1) {
        int32_t working = 0;
        if (!file.take(database, extract) || !db2_real_numbers(database, working) ||
            !db2_claims_not_reset(database, working)) {
            return false;
        }
    }
    Db2HeldPage header;
    Db2BucketPage buckets;
    if (!header.read_fresh(database, {kDbHeaderPage, extract}) ||
        !buckets.read_fresh(database, extract)) {
        return false;
    }
    if (const int32_t free = buckets.entry_of_user(0); free >= 0) {
        const std::array<int32_t, 2> taken{buckets.first_word(free), buckets.sequence(free)};
        buckets.remove(free);
        header[hd::kHeaderChangeCount] += 1;
        if (!buckets.write_in_place() || !header.write_in_place()) return false;
        reference[0] = taken[0];
        reference[1] = taken[1];
    } else {
        int32_t number = 0;
        if (!next_bucket_number(header, kDb2NotMasterForFind, number)) return false;
        header[hd::kNextBucket] = number + 1;
        header[hd::kHeaderChangeCount] += 1;
        if (!header.write_in_place()) return false;
        reference[0] = db_ref_word(database, number);
        reference[1] = 1;
    }
    header.release();
    return file.give_back();
}

}  // namespace krv
