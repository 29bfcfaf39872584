#pragma once
// The buckets of element references. A multiwrite database gives each
// writing user a bucket from its master's bucket page (page 1), where every
// entry keeps the bucket's first reference word, the next sequence number as
// last recorded and the user holding it (0: free). The bucket and header
// pages are shared by every user of the database: each operation here drops
// them from memory, reads them afresh and writes them back in place at once.
// Implemented in bucket_taking.cpp and bucket_entries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The actions of db2_update_page1_userid_or_ref.
inline constexpr int32_t kDb2FreeBucketEntry = 0;
inline constexpr int32_t kDb2RecordBucketReference = 1;

// Hands the kernel's user a bucket: a free entry (its reference as
// recorded), else a new bucket numbered from header word 12 (sequence 1).
bool db2_get_next_extref(int32_t database, int32_t extract, std::span<int32_t, 2> reference);

// Frees the bucket entries of the user (action 0 or 2) or records the
// reference reached in them (action 1), then counts the change in the header
// page; the header page is read afresh when drop_header is set. User -1
// stands for any user, a reference word of -1 for any bucket.
bool db2_update_page1_userid_or_ref(int32_t database, int32_t extract,
                                    std::span<const int32_t, 2> reference, int32_t user_number,
                                    int32_t action, bool drop_header);

// Records that references up to this one are taken: bucket 1 in header words
// 14 and 15 (or the open update database's block), any other bucket in its
// entry, made free when there is none. The caller holds the file as needed.
bool db2_create_or_update_bucket_entry(int32_t database, int32_t extract,
                                       std::span<const int32_t, 2> reference);

// The same under exclusive modify, also raising the next bucket number past
// the reference's bucket.
bool db2_adjust_bucket_entry(int32_t database, int32_t extract,
                             std::span<const int32_t, 2> reference);

// Takes a free bucket out of the bucket page (or a new one from a master's
// header word 12); switch_mode 1 holds the file in exclusive modify mode.
bool db2_find_unused_bucket(int32_t database, int32_t extract, std::span<int32_t, 2> reference,
                            int32_t switch_mode);

// Records the reference in the file open on token, which need not belong to
// an open database.
bool db2_add_bucket(int32_t database, int32_t extract, int32_t token,
                    std::span<const int32_t, 2> reference);

}  // namespace krv
