// Writing a new master file, alone or above an existing file.
#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/new_pages.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

// The values index NewMaster::pages, and kMasterPages sizes that array. The pages are made in this
// order. The index, claim and session pages are found through page numbers stored in other pages,
// but a file's header and bucket are read at the fixed numbers kDbHeaderPage and kDbBucketPage, so
// those two must stay in front.
enum MasterPage { kHeader, kBucket, kIndex, kClaims, kSession, kMasterPages };

struct NewMaster {
    int32_t dbno;
    int32_t extno;
    int32_t old_extno;  // above 0: the existing file below the new master
    std::array<Db2HeldPage, kMasterPages> pages;
    // Tells db2_create_master's failure path that the old file's token still has to be taken back;
    // old_switched does the same for its exclusive mode. Each is set right after its step
    // succeeds.
    bool old_registered = false;
    bool old_switched = false;
};

// Makes all pages before filling one, because the header needs the session page's number and the
// session needs those of the index and claim pages. On failure the pages already made stay held,
// and the caller releases them.
bool fill_master_pages(NewMaster& master, const Db2Template& schema, int32_t access,
                       std::span<const int32_t> array) {
    for (Db2HeldPage& page : master.pages) {
        if (!page.make_new()) return false;
    }
    Db2HeldPage& header = master.pages[kHeader];
    db2_fill_new_header(header, master.dbno, master.extno, array);
    header[db_header::kAccess] = access;
    header[db_header::kParent] = kDbNoParent;
    header[db_header::kTemplateType] = schema.type;
    header[db_header::kTemplateVersion] = schema.version;
    header[db_header::kNewestSessionPage] = master.pages[kSession].pgid()[0];
    header[db_header::kNewestSessionPage + 1] = master.extno;
    header[db_header::kNextBucket] = master.extno + 1;
    // The first word is dbno with 1 added at bit kDbRefBucketShift, the second starts at 0. For a
    // master above an existing file, place_above replaces this pair and the bucket counter with
    // the old file's values.
    header[db_header::kNextReference] = master.dbno + (1 << kDbRefBucketShift);
    header[db_header::kNextReference + 1] = 0;
    header[db_header::kFillingPage] = -1;
    header[db_header::kFillingPage + 1] = -1;

    db2_fill_bucket_page(master.pages[kBucket]);
    db2_fill_empty_table(master.pages[kIndex], kDbIndexTable);
    db2_fill_empty_table(master.pages[kClaims], kDbClaimTable);

    Db2HeldPage& session = master.pages[kSession];
    db2_fill_first_session(session, master.extno);
    session[db_session_page::kLinkedSession] = -1;
    session[db_session_page::kIndexRoot] = master.pages[kIndex].pgid()[0];
    session[db_session_page::kIndexRoot + 1] = master.extno;
    session[db_session_page::kClaimRoot] = master.pages[kClaims].pgid()[0];
    session[db_session_page::kClaimRoot + 1] = master.extno;
    session[db_session_page::kUserTableCount] = 0;
    return true;
}

// The existing file becomes an extract of the new master: the master takes
// over its bucket counter, reference pair and bucket page, and its sessions
// now follow the master's first session.
bool place_above(NewMaster& master, int32_t old_token) {
    const int32_t dbno = master.dbno;
    const int32_t old_extno = master.old_extno;
    // The old file is still the top of its chain here, so its expected parent is -1, as for the
    // last file in open_files.
    if (!db1_open_extract_file(dbno, old_extno, old_token, -1)) return false;
    master.old_registered = true;
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno, old_extno)) return false;
    master.old_switched = true;

    Db2HeldPage old_header;
    if (!old_header.read_fresh(dbno, {kDbHeaderPage, old_extno}) ||
        !db2_header_is_sound(dbno, old_extno, old_header.words())) {
        return false;
    }
    Db2HeldPage& header = master.pages[kHeader];
    // Moves the counters rather than copying them: if the old file's next bucket is 9, the master
    // gets 9 in place of extno + 1 and the old header keeps 0, so one file alone hands out
    // numbers.
    for (const int32_t word : {db_header::kNextBucket, db_header::kNextReference,
                               db_header::kNextReference + 1}) {
        header[word] = old_header[word];
        old_header[word] = 0;
    }
    header[db_header::kChildCount] = 1;
    header[db_header::kChildren] = old_extno;
    header[db_header::kHeaderChangeCount] += 1;
    old_header[db_header::kHeaderChangeCount] += 1;
    // This word and the master's child list must agree: open_files passes the file above as the
    // expected parent and then looks for the lower extract among that file's children.
    old_header[db_header::kParent] = master.extno;
    if (!old_header.write_in_place()) return false;

    Db2HeldPage old_bucket;
    if (!old_bucket.read_fresh(dbno, {kDbBucketPage, old_extno})) return false;
    // The whole page replaces the empty bucket page made earlier. In the old page only the last
    // used word is reset, which is enough to make it count as empty.
    std::copy(old_bucket.words().begin(), old_bucket.words().end(),
              master.pages[kBucket].words().begin());
    old_bucket[db_bucket_page::kLastWordUsed] = db_bucket_page::kEmptyLastWordUsed;
    if (!old_bucket.write_in_place()) return false;
    old_bucket.release();

    Db2PageId newest{};
    // Takes the newest session from the old header's words, so the header can only be released
    // after this.
    if (!db2_newest_session_pgid(dbno, old_extno, old_header.words(), newest)) return false;
    old_header.release();
    bool written = true;
    bool stopped = false;
    const bool walked = db2_walk_sessions(
        dbno, old_extno, newest, 0,
        [&](const Db2HeldPage& session) {
            // 1 is the session number that db2_fill_first_session gives the master's first
            // session.
            session[db_session_page::kLinkedSession] = 1;
            written = session.write_in_place();
            // Returning true ends the walk at the first failed write; written carries that failure
            // out of the lambda.
            return !written;
        },
        stopped);
    if (!walked || !written) return false;

    // Cleared before the call, so that a failure here does not make the caller try the same step
    // again.
    master.old_switched = false;
    if (!db1_switch_mode(kDbModeRead, dbno, old_extno)) return false;
    master.old_registered = false;
    return db1_unset_token(dbno, old_extno);
}

}  // namespace

// Arguments and template are checked before anything is registered. After that come the token,
// direct update, the pages, and the same steps undone in reverse. An old_extno of 0 or less means
// a master that stands alone.
bool db2_create_master(int32_t dbno, int32_t token, int32_t extno, int32_t old_token,
                       int32_t old_extno, int32_t template_type, int32_t access,
                       std::span<const int32_t> array, int32_t n) {
    const Db5Section section("2.0.0", "db2_create_master");
    if (dbno < 1) {
        db_set_error(kDb2BadDatabase, "Dbno is %d", dbno);
        return false;
    }
    if (dbno > kDbMaxDatabase) return db2_fail(kDb2DatabaseTooHigh);
    const bool above = old_extno > 0;
    if (!db2_valid_number(extno) || (above && (!db2_valid_number(old_extno) || old_extno == extno))) {
        db_set_error(kDb2BadExtract, "Extract is %d", above ? old_extno : extno);
        return false;
    }
    // Only the first n words of array are stored, and 0 is allowed. db2_fill_new_header copies
    // without a length check of its own, so the limit has to hold here.
    if (n < 0 || n > kDb2CreatorArrayLimit || static_cast<std::size_t>(n) > array.size()) {
        return db2_fail(kDb2ArrayTooLong);
    }
    const Db2Template* schema = db2_find_template(template_type);
    if (schema == nullptr) return db2_fail(kDb2TemplateNotOpen);

    if (!db1_set_token(dbno, extno, token)) return false;
    const Db2PageId first{0, extno};
    if (!db1_set_update_db_direct(dbno, extno, first, first)) {
        const Db2FirstError cause;
        db1_unset_token(dbno, extno);
        return false;
    }
    NewMaster master{dbno, extno, above ? old_extno : -1, {}};
    bool made = fill_master_pages(master, *schema, access, array.first(static_cast<std::size_t>(n))) &&
                (!above || place_above(master, old_token));
    for (Db2HeldPage& page : master.pages) page.release();
    if (made) {
        made = db1_unset_update_db_direct(1);
        if (made) return db1_unset_token(dbno, extno);
    } else {
        // Keeps the error that stopped the work while the clean-up calls below run. The old file's
        // mode goes back before its token is given up.
        const Db2FirstError cause;
        if (master.old_switched) db1_switch_mode(kDbModeRead, dbno, old_extno);
        if (master.old_registered) db1_unset_token(dbno, old_extno);
        db1_unset_update_db_direct(1);
    }
    // Reached after a failed fill and also when ending direct update fails; in both cases the new
    // file's token is still set.
    const Db2FirstError cause;
    db1_unset_token(dbno, extno);
    return false;
}

}  // namespace krv
