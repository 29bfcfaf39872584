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

namespace krv {

class Db5SharedClaimWork {
public:
    // access: the database's access kind.
    Db5SharedClaimWork(int32_t dbno, int32_t access) : dbno_(dbno), access_(access) {}
    ~Db5SharedClaimWork();
    Db5SharedClaimWork(const Db5SharedClaimWork&) = delete;
    Db5SharedClaimWork& operator=(const Db5SharedClaimWork&) = delete;

    // Sets everything up; on failure what was set up is undone.
    bool prepare();
    // Records the claim table's new pages in the newest session page and
    // writes them, then undoes the setting; 576 when an element of the list
    // was refused.
    bool finish();

private:
    bool finish_shared();
    void undo();

    int32_t dbno_;
    int32_t access_;
    int32_t extno_ = 0;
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

// One element of a list operation in a database of access kind access: a
// refused element is recorded in the error list with its error (and the
// other holder for 558) and the error cleared. False only when the list
// operation must end.
bool db5_claim_or_release_one(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode,
                              int32_t access);

}  // namespace krv
