#pragma once
// What the session, header and bucket operations share: the extract and
// shared-read flag of an open database, the file forms over a bare token, the
// refusals they have in common, and the exclusive hold of a file around a
// header or bucket change.
#include <array>
#include <cstdint>
#include <span>

#include "database/kernel/databases/held_page.h"

namespace krv {

// Error codes of this folder beside those of held_page.h.
inline constexpr int32_t kDb2SizeTooSmall = 23;
inline constexpr int32_t kDb2NoSuchSession = 510;
inline constexpr int32_t kDb2BucketPageFull = 514;
inline constexpr int32_t kDb2NoSuchTable = 523;
inline constexpr int32_t kDb2NoBucketEntry = 574;
inline constexpr int32_t kDb2NoBucketNumberLeft = 504;
inline constexpr int32_t kDb2NotMasterForFind = 600;
inline constexpr int32_t kDb2NotMasterForTake = 601;
inline constexpr int32_t kDb2ClaimsReset = 620;

// The most buckets a database can number (header word 12 stays below it).
inline constexpr int32_t kDb2BucketLimit = 8192;

// The database number (0: the current one) made real, the extract (0: the
// working one) filled in, and shared set: 1 for a multiwrite database or an
// update database open for reading. Not open: 41.
bool db2_shared_reading(int32_t& dbno, int32_t& extno, int32_t& shared);

// The database (0: the current one) and extract (0: its working one) made
// real; numbers given in full are taken as they stand, open or not.
bool db2_real_numbers(int32_t& dbno, int32_t& extno);

// Refuses a reference that no bucket entry can record: its first word must
// carry a bucket number, its sequence must not be negative. Error 10.
bool db2_bucket_reference_is_sound(std::span<const int32_t, 2> reference);

// Refuses an item that the operation does not know: 507.
bool db2_unknown_item(int32_t item);

// size becomes required; a caller's size (or room) below it fails with 23.
bool db2_size_fits(int32_t& size, std::size_t room, int32_t required);

// The database and extract numbers of the file open on token, from the first
// words of its block 1; 38 when they cannot be read.
bool db2_token_numbers(int32_t token, int32_t& dbno, int32_t& extno);

// Runs inner(dbno, extno) with the token registered for the file's numbers,
// and forgets the token afterwards, failed or not. A pair that is already
// registered is refused by the registration and left as it was.
template <class Inner>
bool db2_with_file_token(int32_t token, Inner&& inner) {
    int32_t dbno = 0;
    int32_t extno = 0;
    if (!db2_token_numbers(token, dbno, extno)) return false;
    if (!db1_open_extract_file(dbno, extno, token, -1)) return false;
    const bool done = inner(dbno, extno);
    const Db2FirstError cause;
    db1_unset_token(dbno, extno);
    return done;
}

// Holds the file of (dbno, extno) in exclusive modify mode ("QXMO") from
// take() until it goes, then switches it back to "READ" without letting that
// switch's failure replace an earlier error.
class Db2ExclusiveFile {
public:
    Db2ExclusiveFile() = default;
    ~Db2ExclusiveFile();
    Db2ExclusiveFile(const Db2ExclusiveFile&) = delete;
    Db2ExclusiveFile& operator=(const Db2ExclusiveFile&) = delete;

    bool take(int32_t dbno, int32_t extno);
    // Switches back now; false when that fails.
    bool give_back();

private:
    int32_t dbno_ = 0;
    int32_t extno_ = 0;
    bool held_ = false;
};

// The header page of (dbno, extno) read afresh, its claim reset count
// (word 95) checked against the one the database's block recorded: 620 when
// all claims were removed since the database was opened.
bool db2_claims_not_reset(int32_t dbno, int32_t extno);

}  // namespace krv
