#pragma once
// A list operation on claims. In a multiwrite database it runs in a setting
// of its own, in which the shared claim table is changed: the working file
// held for exclusive modification, the claim list re-read from it, an
// auxiliary block of the session after the newest one (whose claim table is
// the shared one) and direct update mode on the file, so that changed claim
// pages go after the newest session's last page. The setting is undone on
// every exit that does not finish it.
#include <cstdint>
#include <span>

#include "database/kernel/databases/held_page.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

class Db5SharedClaimWork {
public:
    // access: the database's access kind. target: the extract file whose
    // newest session's claim table is changed, 0 for the working extract;
    // any access kind shares the claim table of an extract's file.
    Db5SharedClaimWork(int32_t dbno, int32_t access, int32_t target = 0)
        : dbno_(dbno), access_(access), target_(target) {}
    ~Db5SharedClaimWork();
    Db5SharedClaimWork(const Db5SharedClaimWork&) = delete;
    Db5SharedClaimWork& operator=(const Db5SharedClaimWork&) = delete;

    // Sets everything up; on failure what was set up is undone.
    bool prepare();
    // Records the claim table's new pages in the newest session page and
    // writes them, then undoes the setting; 576 when an element of the list
    // was refused.
    bool finish();

    // The file changed and the session of the auxiliary block on it.
    int32_t extno() const { return extno_; }
    int32_t aux_session() const { return aux_sesno_; }

private:
    bool shared() const { return access_ == kDbAccessMultiwrite || target_ != 0; }
    bool finish_shared();
    void undo();

    int32_t dbno_;
    int32_t access_;
    int32_t target_;
    int32_t extno_ = 0;
    int32_t working_extno_ = 0;
    int32_t working_sesno_ = 0;
    int32_t aux_sesno_ = 0;
    bool switched_ = false;
    bool block_made_ = false;
    bool direct_ = false;
    Db2HeldPage newest_;
};

// Direct update mode on the working file again after the user's own claim
// table was changed on temporary pages: new pages after last_page, the
// newest session page and those after it changed in place.
bool db5_resume_direct_claim_update(int32_t dbno, int32_t extno, int32_t last_page);

// The element belongs to database dbno (559 when not).
bool db5_same_database(std::span<const int32_t, 2> reference, int32_t dbno);

// The element's type is primary (573 when not), read in the current block on
// a stack saved around it.
bool db5_is_primary(std::span<const int32_t, 2> reference);

// Makes the block of (dbno, extno, sesno) current again on every way out.
class Db5CurrentBlockKept {
public:
    Db5CurrentBlockKept(int32_t dbno, int32_t extno, int32_t sesno) : dbno_(dbno), extno_(extno), sesno_(sesno) {}
    ~Db5CurrentBlockKept();
    Db5CurrentBlockKept(const Db5CurrentBlockKept&) = delete;
    Db5CurrentBlockKept& operator=(const Db5CurrentBlockKept&) = delete;

private:
    int32_t dbno_;
    int32_t extno_;
    int32_t sesno_;
};

// The errors that refuse one element of a list operation, which goes on
// with the next; any other failure ends it.
bool db5_refuses_element(int32_t code);

// One element of a list operation in a database of access kind access: a
// refused element is recorded in the error list with its error (and the
// other holder for 558) and the error cleared. False only when the list
// operation must end.
bool db5_claim_or_release_one(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode,
                              int32_t access);

}  // namespace krv
