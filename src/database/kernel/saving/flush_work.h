#pragma once
// What the flushes, refreshes and abandons between extracts share: the
// setting they make (the working file held for writing, the working
// version's blocks, the owning file maybe held too, direct writing), and its
// end, the same after success and failure: the blocks deleted, the working
// block again on the newest session of its file in the multiwrite form with
// the claim table root it had, and the files let go.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/kernel/databases/held_page.h"
#include "database/kernel/merge/merge_context.h"
#include "database/kernel/saving/saving.h"

namespace krv {

class Db5FlushWork {
public:
    explicit Db5FlushWork(int32_t dbno) : dbno_(dbno) {}
    ~Db5FlushWork();
    Db5FlushWork(const Db5FlushWork&) = delete;
    Db5FlushWork& operator=(const Db5FlushWork&) = delete;

    // Reads the working extract and session and keeps the claim table root.
    bool begin();
    // Works on another extract of the database's chain than the working
    // one (0: the working one): its file is the one held and its newest
    // session the working version, on a read block of its own, while the
    // working block stays as it is. 2 when the chain has no such extract.
    bool work_on(int32_t extno);
    // The preparation of db5_prepare_for_flush_refresh, made part of this
    // work so that its end undoes it.
    bool prepare(Db5MergeList list, int32_t count, int32_t sesno);

    // A block of the database, deleted at the end.
    bool make_block(const Db5Version& version, int32_t open_mode, int32_t next_session, int32_t direct);
    // Holds the owning extract's file for writing until the end.
    bool hold_owner(int32_t owning);
    // Stops direct writing, writing what is pending when write is set.
    bool end_direct(bool write);
    void direct_on() { direct_ = true; }

    // Leaves what was set up as it is, for a caller that goes on with it.
    void keep() { ended_ = true; }
    // The end of the operation; false when ok was and ending failed.
    bool end(bool ok);

    // The working block's session word, which the block is known by.
    bool set_working_session(int32_t sesno);

    int32_t dbno() const { return dbno_; }
    int32_t extno() const { return extno_; }
    int32_t sesno() const { return sesno_; }
    const std::array<int32_t, 2>& kept_index_root() const { return index_root_; }

private:
    bool restore_working_block();

    int32_t dbno_;
    int32_t extno_ = 0;       // the extract worked on
    int32_t main_extno_ = 0;  // the working extract, whose block is the database's
    bool other_ = false;      // the two differ
    int32_t sesno_ = 0;       // the working session, positive
    int32_t main_sesno_ = 0;  // the working block's session word meanwhile
    std::array<int32_t, 2> claim_root_{};
    std::array<int32_t, 2> index_root_{};
    std::vector<Db5Version> blocks_;
    int32_t owner_held_ = 0;
    bool working_held_ = false;
    bool direct_ = false;
    bool begun_ = false;
    bool ended_ = false;
};

// Drops and re-reads the header page and the newest session page of a file,
// whose claim table pages from the newest session page on are dropped too
// (508 when one is locked). newest holds the newest session page.
bool db5_reread_newest(int32_t dbno, int32_t extno, Db2HeldPage& newest);

// The owning extract's session chain holds the source extract's flush of
// the expected base session (613 when not; 631 when that flush was refused).
bool db5_check_flush_chain(int32_t dbno, int32_t owning, int32_t source, int32_t expected_base);

// The session page of the current block's file, by the kernel's user; the
// element page being filled belongs to the session and is let go first.
bool db5_write_flush_session(int32_t dbno, std::span<const int32_t> comment, const Db5SessionPageValues& values);

// The extract that owns extno (header word 6).
bool db5_owning_extract(int32_t dbno, int32_t extno, int32_t& owning);

}  // namespace krv
