// Recording in a bucket page how far the references of a bucket were given
// out, and freeing the buckets of users whose work ended.
#include <algorithm>

#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/sessions/bucket_page.h"
#include "database/kernel/sessions/bucket_users.h"
#include "database/kernel/sessions/session_files.h"

namespace krv {
namespace {

namespace hd = db_header;

constexpr int32_t kAnyone = -1;

// Bucket 1: the single counter of a database that is not multiwrite, kept in
// header words 14 and 15 and, while an update database is open, its block.
bool record_in_bucket_one(int32_t dbno, Db2HeldPage& header, int32_t access,
                          std::span<const int32_t, 2> reference) {
    db_block* block = db2_find_current_block(dbno);
    if (access != kDbAccessUpdate || block == nullptr) {
        // The counter on page 0 only rises: with 40 recorded, a reference of 35 returns without a
        // write, and 52 is stored and written.
        if (header[hd::kNextReference + 1] >= reference[1]) return true;
        header[hd::kNextReference + 1] = reference[1];
        return header.write_in_place();
    }
    // While an update database is open, its block holds the counter in force, so only memory
    // changes here and page 0 is not written.
    block->next_reference[1] = std::max(block->next_reference[1], reference[1]);
    return true;
}

// Searches the whole page for the reference's first word. The first entry found keeps the higher
// of its own sequence and the given one, later entries with the same word are removed, and a
// bucket not listed gets a new entry.
bool record_in_entry(int32_t dbno, int32_t extno, Db2HeldPage& header,
                     std::span<const int32_t, 2> reference) {
    Db2BucketPage buckets;
    if (!buckets.read_fresh(dbno, extno)) return false;
    bool found = false;
    for (int32_t entry = 0; entry < buckets.count();) {
        if (buckets.first_word(entry) != reference[0]) {
            ++entry;
        } else if (!found) {
            found = true;
            buckets.sequence(entry) = std::max(buckets.sequence(entry), reference[1]);
            ++entry;
        } else {
            // The index stays where it is, because remove moves the next entry into this place and
            // that one has to be tested too.
            buckets.remove(entry);
        }
    }
    if (!found) {
        const int32_t user_number = db5_control().user_number;
        // The bucket is not on the page, yet the kernel's user holds a different one there; this
        // is reported as a contradiction instead of adding a second entry.
        if (buckets.entry_of_user(user_number) >= 0) {
            db_consistency_error("There is already an entry on page 1 for user %d", user_number);
            return false;
        }
        if (!buckets.append(reference[0], reference[1], 0)) return false;
        const int32_t bucket = db_ref_bucket(reference[0]);
        // Only a file without a parent numbers buckets, so only there does a newly listed bucket
        // push the number on. Bucket 7 with a next number of 5 makes it 8, so that 7 is not handed
        // out again.
        if (header[hd::kParent] == kDbNoParent && bucket >= header[hd::kNextBucket]) {
            header[hd::kNextBucket] = bucket + 1;
        }
    }
    header[hd::kHeaderChangeCount] += 1;
    return buckets.write_in_place() && header.write_in_place();
}

}  // namespace

bool db2_update_page1_userid_or_ref(int32_t database, int32_t extract,
                                    std::span<const int32_t, 2> reference, int32_t user_number,
                                    int32_t action, bool drop_header) {
    const Db5Section section("2.5.1", "db2_update_page1_userid_or_ref");
    // A reference of two zeros means that no bucket is involved, which counts as success without
    // reading a page.
    if (reference[0] == 0 && reference[1] == 0) return true;
    if (!db2_real_numbers(database, extract)) return false;
    Db2BucketPage buckets;
    if (!buckets.read_fresh(database, extract)) return false;
    bool matched = false;
    for (int32_t entry = 0; entry < buckets.count(); ++entry) {
        // Both tests must pass, and the loop goes on after a match: user 5 with a reference word
        // of -1 and action 0 frees every entry that user 5 holds.
        if ((user_number != kAnyone && buckets.user(entry) != user_number) ||
            (reference[0] != kAnyone && buckets.first_word(entry) != reference[0])) {
            continue;
        }
        matched = true;
        if (action == kDb2RecordBucketReference) {
            buckets.first_word(entry) = reference[0];
            // The sequence is stored as given, not as the higher of two as in record_in_entry, so
            // it can also go down.
            buckets.sequence(entry) = reference[1];
        } else {
            buckets.user(entry) = 0;
        }
    }
    // Finding nothing is an error only for a named user. For any user it is allowed, and the
    // change is still counted and both pages written.
    if (!matched && user_number != kAnyone) {
        db_set_error(kDb2NoBucketEntry, "Page 1 entry not found");
        return false;
    }
    Db2HeldPage header;
    const Db2PageId pgid{kDbHeaderPage, extract};
    if (!(drop_header ? header.read_fresh(database, pgid) : header.read(database, pgid))) {
        return false;
    }
    header[hd::kHeaderChangeCount] += 1;
    return header.write_in_place() && buckets.write_in_place();
}

bool db2_create_or_update_bucket_entry(int32_t database, int32_t extract,
                                       std::span<const int32_t, 2> reference) {
    const Db5Section section("2.5.2", "db2_create_or_update_bucket_entry");
    if (!db2_bucket_reference_is_sound(reference) || !db2_real_numbers(database, extract)) {
        return false;
    }
    Db2HeldPage header;
    if (!header.read_fresh(database, {kDbHeaderPage, extract})) return false;
    // Controlled access is handled as update access, so that bucket 1 is then also counted in the
    // open database's block.
    const int32_t access =
        header[hd::kAccess] == kDbAccessControlled ? kDbAccessUpdate : header[hd::kAccess];
    if (db_ref_bucket(reference[0]) == 1) {
        return record_in_bucket_one(database, header, access, reference);
    }
    return record_in_entry(database, extract, header, reference);
}

bool db2_adjust_bucket_entry(int32_t database, int32_t extract,
                             std::span<const int32_t, 2> reference) {
    const Db5Section section("2.5.3", "db2_adjust_bucket_entry");
    if (!db2_bucket_reference_is_sound(reference) || !db2_real_numbers(database, extract)) {
        return false;
    }
    Db2ExclusiveFile file;
    if (!file.take(database, extract) || !db2_claims_not_reset(database, extract) ||
        !db2_create_or_update_bucket_entry(database, extract, reference)) {
        return false;
    }
    Db2HeldPage header;
    // Read only after the entry is recorded, because that step may itself have changed and written
    // page 0.
    if (!header.read(database, {kDbHeaderPage, extract})) return false;
    const int32_t bucket = db_ref_bucket(reference[0]);
    // record_in_entry raises the number only for a new entry in a file without a parent. Here it
    // is raised whenever the bucket reaches it, also for an entry that was already there.
    if (bucket >= header[hd::kNextBucket]) {
        header[hd::kNextBucket] = bucket + 1;
        header[hd::kHeaderChangeCount] += 1;
        if (!header.write_in_place()) return false;
    }
    // The page is let go before the file is given back, so that it is not held beyond the
    // exclusive use of the file.
    header.release();
    return file.give_back();
}

bool db2_add_bucket(int32_t database, int32_t extract, int32_t token,
                    std::span<const int32_t, 2> reference) {
    const Db5Section section("2.5.7", "db2_add_bucket");
    if (!db2_valid_number(database) || !db2_valid_number(extract)) {
        db_set_error(kDb2BadExtract, "Dbno is %d,extno is %d", database, extract);
        return false;
    }
    if (!db1_open_extract_file(database, extract, token, -1)) return false;
    const bool recorded = db2_create_or_update_bucket_entry(database, extract, reference);
    // Keeps the error of a failed recording while the token is released, which happens whether or
    // not the recording worked.
    const Db2FirstError cause;
    db1_unset_token(database, extract);
    return recorded;
}

}  // namespace krv
