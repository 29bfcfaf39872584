// A new newest session of a file whose content is that of an old session.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/new_pages.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

using Key = std::array<int32_t, 2>;
using Claims = std::map<Key, std::array<int32_t, 2>>;  // element: holder, claim session

// The files of the chain, registered for the clone and forgotten after it.
class ChainFiles {
public:
    explicit ChainFiles(int32_t dbno) : dbno_(dbno) {}
    ~ChainFiles() {
        // This runs on each way out of the clone, failures included. It unsets tokens just for the
        // files whose open succeeded, since open() records a number only then.
        const Db2FirstError cause;
        for (const int32_t extno : opened_) db1_unset_token(dbno_, extno);
    }
    ChainFiles(const ChainFiles&) = delete;
    ChainFiles& operator=(const ChainFiles&) = delete;
    bool open(int32_t extno, int32_t token) {
        // Opening stops at the first file that fails; the ones recorded before it are still unset
        // by the destructor.
        if (!db1_open_extract_file(dbno_, extno, token, -1)) return false;
        opened_.push_back(extno);
        return true;
    }

private:
    int32_t dbno_;
    std::vector<int32_t> opened_;
};

// The blocks made for the clone, deleted after it in every case, and
// direct writing ended.
class CloneBlocks {
public:
    CloneBlocks(int32_t dbno, int32_t extno) : dbno_(dbno), extno_(extno) {}
    ~CloneBlocks() {
        const Db2FirstError cause;
        if (direct_) db1_unset_update_db_direct(0);
        for (const int32_t sesno : made_) {
            // None of them is the database's own: no block of it stays current.
            if (db_block* current = db2_find_current_block(dbno_)) current->current = 0;
            db2_delete_db_block(dbno_, extno_, sesno);
        }
    }
    CloneBlocks(const CloneBlocks&) = delete;
    CloneBlocks& operator=(const CloneBlocks&) = delete;
    bool make(int32_t sesno, int32_t open_mode, int32_t next_session) {
        // Only a block opened for writing asks for direct writing, and direct_ remembers it so
        // that the destructor ends it once, before the blocks go.
        const int32_t direct = open_mode == kDb2OpenWrite ? 1 : 0;
        if (!db2_create_db_block(dbno_, extno_, sesno, open_mode, 0, next_session, direct)) return false;
        // The block is recorded under the number it will be deleted by: make(12, kDb2OpenWrite, 1)
        // records 13, while a read block with next_session 0 keeps its own number.
        made_.push_back(sesno + next_session);
        direct_ = direct_ || direct == 1;
        return true;
    }
    bool use(int32_t sesno) { return db2_change_cur_db_block(dbno_, extno_, sesno); }

private:
    int32_t dbno_;
    int32_t extno_;
    std::vector<int32_t> made_;
    bool direct_ = false;
};

// Every entry of the current block's claim table.
bool read_claims(int32_t dbno, Claims& claims) {
    // The search starts at the lowest key in both words, so that the walk covers the table from
    // its beginning.
    const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
    int32_t token = 0;
    if (!db3_start_table_search(dbno, kDbClaimTable, lowest, 1, token)) return false;
    for (;;) {
        Key key{};
        std::array<int32_t, 2> data{};
        // The sizes are set afresh on each round, so no entry is read with sizes left from the one
        // before.
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end)) {
            const Db2FirstError cause;
            db3_delete_search_token(token);
            return false;
        }
        if (end == 1) return true;
        claims[key] = data;
    }
}

// The claim entries that the new session takes over from the old one follow
// the holders of the newest session.
bool align_claims(int32_t dbno, bool master, const Claims& old_claims, const Claims& newest_claims,
                  int32_t new_sesno) {
    // The walk goes over the map read earlier, not over a search in the table, so replacing
    // entries does not disturb it. Entries are changed in place and none is added.
    for (const auto& [element, old_data] : old_claims) {
        std::array<int32_t, 2> data = old_data;
        const auto newest = newest_claims.find(element);
        // The newest session has no claim entry for this element. In a master file the holder is
        // cleared and the claim session kept; in an extract the holder stays and the claim session
        // becomes the new one.
        if (newest == newest_claims.end()) {
            if (master) {
                data[0] = 0;
            } else {
                data[1] = new_sesno;
            }
        } else {
            if (!master && newest->second == old_data) continue;
            // The holder comes from the newest session. The claim session moves only if the newest
            // entry is later: with new session 13, old {3, 5} and newest {4, 7} give {4, 13}, but
            // newest {4, 5} gives {4, 5}.
            data[0] = newest->second[0];
            if (old_data[1] < newest->second[1]) data[1] = new_sesno;
        }
        if (data == old_data) continue;
        if (!db3_change_table_entry(kDbClaimTable, dbno, element, data, kDb3Replace, 0)) return false;
    }
    return true;
}

}  // namespace

bool db5_clone_old_session(int32_t dbno, std::span<const int32_t> extracts, std::span<const int32_t> tokens,
                           int32_t count, int32_t old_sesno, std::span<const int32_t> comment,
                           int32_t primary_flag) {
    const Db5Section section("5.4.9", "db5_clone_old_session");
    // Testing count < 1 first keeps a negative count from being cast to a huge unsigned size. The
    // spans may be longer than count; the surplus is ignored.
    if (count < 1 || extracts.size() < static_cast<std::size_t>(count) ||
        tokens.size() < static_cast<std::size_t>(count)) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        return false;
    }
    ChainFiles files(dbno);
    for (int32_t i = 0; i < count; ++i) {
        if (!files.open(extracts[static_cast<std::size_t>(i)], tokens[static_cast<std::size_t>(i)])) return false;
    }
    // The first extract is the file that gets the new session; the others are only opened.
    const int32_t extno = extracts[0];
    Db2HeldPage header;
    Db2PageId newest_pgid{};
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    if (!db2_newest_session_pgid(dbno, extno, header.words(), newest_pgid)) return false;
    const bool master = header[db_header::kExtractFlag] == 0;
    int32_t newest_sesno = 0;
    int32_t newest_base = 0;
    {
        Db2HeldPage newest;
        if (!newest.read(dbno, newest_pgid) || !db2_is_session_page(dbno, newest, 0)) return false;
        if (newest[10] == 0 && newest[11] == 0) return db2_fail(kDb5SessionNotFound);
        newest_sesno = newest[sp::kSession];
        newest_base = newest[sp::kBaseSession];
    }
    // Declared after files, so destroyed before it: the blocks are deleted while the tokens of the
    // chain are still registered.
    CloneBlocks blocks(dbno, extno);
    if (!blocks.make(newest_sesno, kDb2OpenRead, 0)) return false;
    Db2PageId old_pgid{};
    bool found = false;
    if (!db2_find_session(dbno, extno, newest_pgid, old_sesno, old_pgid, found)) return false;
    if (!found) return db2_fail(kDb5SessionNotFound);
    if (!blocks.make(old_sesno, kDb2OpenRead, 0)) return false;

    Claims newest_claims;
    Claims old_claims;
    // read_claims reads whichever block is current, so each call needs its use() just before it.
    if (!blocks.use(newest_sesno) || !read_claims(dbno, newest_claims)) return false;
    if (!blocks.use(old_sesno) || !read_claims(dbno, old_claims)) return false;
    // The old session's block is still current here, so the index searched is the old one. An
    // element that someone holds in the newest session must exist there, or the clone is refused
    // before a write block is made. A holder of 0 is no claim.
    for (const auto& [element, data] : newest_claims) {
        if (data[0] == 0) continue;
        std::array<int32_t, 2> address{};
        int32_t size = 2;
        if (db3_get_table_entry(dbno, kDbIndexTable, element, address, size)) continue;
        // Only "not found" means that the element is missing; another failure of the lookup is
        // passed on under its own error.
        if (db_last_error() != kDb3NotFound) return false;
        db_set_error(kDb5ClaimedElementMissing, "5COS:Reference is %d/%d", element[0], element[1]);
        return false;
    }

    // Numbering goes on from the newest session, not the old one: cloning session 5 when 12 is
    // newest makes 13.
    const int32_t new_sesno = newest_sesno + 1;
    if (!blocks.make(newest_sesno, kDb2OpenWrite, 1)) return false;
    Db2HeldPage old_page;
    if (!old_page.read(dbno, old_pgid)) return false;
    // The roots must be taken over before align_claims, which changes the claim table of the
    // current block.
    if (!db5_take_session_roots(dbno, old_page, true)) return false;
    if (!align_claims(dbno, master, old_claims, newest_claims, new_sesno)) return false;

    Db2HeldPage session;
    if (!session.make_new()) return false;
    // The whole old page is copied first, so words not set below keep the old session's values.
    // Anything particular to the new session must be set after this.
    std::copy(old_page.words().begin(), old_page.words().end(), session.words().begin());
    old_page.release();
    const Db5Control& control = db5_control();
    session[sp::kPrimaryFlag] = primary_flag;
    db5_put_counted(session, sp::kCommentCount, comment, sp::kMaxCommentWords);
    session[sp::kLastPage] = session.pgid()[0];
    session[sp::kLastPage + 1] = session.pgid()[1];
    // The new page links back to the newest session, not to the one cloned, so the sessions in
    // between stay reachable.
    session[sp::kPreviousPage] = newest_pgid[0];
    session[sp::kPreviousPage + 1] = newest_pgid[1];
    db2_put_session_date(session);
    session[sp::kSession] = new_sesno;
    // Replacing claim entries may have moved the root of the claim table, so it is asked for again
    // instead of trusting the copied words.
    std::array<int32_t, 2> claim_root{};
    if (!db2_get_db_table_root(dbno, kDbClaimTable, claim_root)) return false;
    session[sp::kClaimRoot] = claim_root[0];
    session[sp::kClaimRoot + 1] = claim_root[1];
    db5_put_counted(session, sp::kUserNameCount,
                    std::span<const int32_t>(control.user_name.data(), static_cast<std::size_t>(control.user_name_words)),
                    sp::kMaxUserNameWords);
    // The base session comes from the newest session, replacing the value copied from the old
    // page.
    session[sp::kBaseSession] = newest_base;
    session[sp::kFlushedExtract] = 0;
    session[sp::kFlushedSession] = 0;
    session[sp::kPreviousSession] = 0;
    session[sp::kSessionKind] = db_session_kind::kClone;

    // The pages go out before the header names the new session page. If this fails, the header is
    // left untouched and still leads to the previous newest session.
    if (!db1_write_update_db_pages() || !db1_flush(dbno, extno)) return false;
    // The header words are kept as they were before the change, because db5_write_page0 is given
    // both states.
    const std::vector<int32_t> before(header.words().begin(), header.words().end());
    header[db_header::kNewestSessionPage] = session.pgid()[0];
    header[db_header::kNewestSessionPage + 1] = session.pgid()[1];
    return db5_write_page0(dbno, extno, header, before);
}

}  // namespace krv
