// Clearing the claims of a user, or of every user, in the newest session of
// an extract file: the claims of a process that will not give them back.
#include <algorithm>
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/sessions/bucket_users.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

constexpr int32_t kEveryUser = -1;

// The holder word an entry keeps once the user's claims are cleared; child
// extracts still listed in the header page keep theirs when every user's
// claims go.
int32_t holder_after(int32_t holder, int32_t user, std::span<const int32_t> children) {
    if (user != kEveryUser) return holder == user ? 0 : holder;
    if (holder > 0 || holder == -1) return 0;
    if (holder < 0 && std::find(children.begin(), children.end(), -holder) == children.end()) return 0;
    return holder;
}

// Passes over the claim table of the current block, changing entries in
// place.
bool clear_holders(int32_t dbno, int32_t user, std::span<const int32_t> children) {
    const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
    return db5_walk_claim_table(dbno, lowest, 1, [&](Db5ClaimEntry& entry) {
        const int32_t holder = holder_after(entry.data[0], user, children);
        if (holder == entry.data[0]) return true;
        entry.data[0] = holder;
        return db3_change_table_entry(kDbClaimTable, dbno, entry.key, entry.data, kDb3Replace, 0);
    });
}

// The expunge with the file's token registered.
bool expunge(int32_t dbno, int32_t extno, int32_t user, Db2HeldPage& header, Db2HeldPage& newest) {
    if (!header.read_fresh(dbno, {kDbHeaderPage, extno})) return false;
    if (!db2_header_is_sound(dbno, extno, header.words())) return false;
    if (header[db_header::kAccess] == kDbAccessOverwrite) {
        db_set_error(kDb5OverwriteExpunge, "%s", "");
        return false;
    }
    Db2PageId pgid{};
    if (!db2_newest_session_pgid(dbno, extno, header.words(), pgid) || !newest.read_fresh(dbno, pgid) ||
        !db2_is_session_page(dbno, newest, 0)) {
        return false;
    }
    if (!db5_drop_claim_pages(dbno, extno, pgid[0], newest[sp::kLastPage])) return false;
    const int32_t session = newest[sp::kSession];
    if (!db2_create_db_block(dbno, extno, session, 1, 1, 0, 0)) return false;
    const std::array<int32_t, 2> first_new{newest[sp::kLastPage] + 1, newest[sp::kLastPage + 1]};
    bool direct = db1_set_update_db_direct(dbno, extno, first_new, pgid);
    const auto children = header.words().subspan(db_header::kChildren,
                                                 static_cast<std::size_t>(header[db_header::kChildCount]));
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    bool done = direct && clear_holders(dbno, user, children) && db2_get_db_arr_att(dbno, kDbSelClaimRoot, root, size);
    const int32_t last = direct ? db1_return_last_page() : 0;
    // The changed claim pages reach the disc before the session page and
    // the header page name them.
    done = done && db1_write_update_db_pages() && db1_flush(dbno, extno);
    if (done) {
        newest[sp::kLastPage] = last;
        newest[sp::kClaimRoot] = root[0];
        newest[sp::kClaimRoot + 1] = root[1];
        db1_set_update_flag_on_page(newest.frame());
        if (user == kEveryUser) {
            header[db_header::kClaimResetCount] += 1;
            done = db1_write_page(header.frame());
        }
        done = done && db1_write_update_db_pages();
    }
    // Pages changed in core and not written go with the file's token.
    if (direct) db1_unset_update_db_direct(0);
    {
        const Db2FirstError cause;
        const bool deleted = db2_delete_db_block(dbno, extno, session);
        if (done && !deleted) return false;
    }
    if (!done) return false;
    if (db2_update_page1_userid_or_ref(dbno, extno, std::array<int32_t, 2>{-1, -1}, user, 0, false)) return true;
    if (db_last_error() == kDb5UnexpectedHolder) db_set_error(kDb5UserHoldsNothing, "%s", "");
    return false;
}

}  // namespace

bool db5_expunge_user(int32_t dbno, int32_t extno, int32_t token, int32_t user) {
    const Db5Section section("5.2.7", "db5_expunge_user");
    if (!db1_open_extract_file(dbno, extno, token, -1)) return false;
    Db2HeldPage header;
    Db2HeldPage newest;
    const bool done = expunge(dbno, extno, user, header, newest);
    newest.release();
    header.release();
    if (!done) {
        const Db2FirstError cause;
        db1_unset_token(dbno, extno);
        return false;
    }
    return db1_unset_token(dbno, extno);
}

}  // namespace krv
