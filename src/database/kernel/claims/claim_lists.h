#pragma once
// Claims of primary elements. In a multiwrite database the claim table of the
// newest saved session is shared by every user: claims and releases are
// written into it in place while the file is held for exclusive modification,
// and every user re-reads it before relying on it. The user's own claim table
// (the working block's) lists what this user claimed in the working session.
// In a database of any other access kind only the user's claim table is kept.
//
// A claim entry is keyed by the element reference; its data are the holder
// word (0 none, a positive user number, minus a child extract number) and the
// claim session word (the session from which the claim counts).
//
// Every function answers true on success and false with the kernel error set
// (db_set_error). Operations over a list of elements record each refused
// element in the error list and end with 576.
#include <cstdint>
#include <span>

namespace krv {

// Claim modes: claim, release, and a release that accepts a missing shared
// entry (used when work is quit).
inline constexpr int32_t kDb5Claim = 0;
inline constexpr int32_t kDb5Release = 1;
inline constexpr int32_t kDb5TolerantRelease = 2;

// Scopes of the unchanged test: against the session the work is based on,
// or against the owning extract.
inline constexpr int32_t kDb5AgainstBaseSession = 0;
inline constexpr int32_t kDb5AgainstOwningExtract = 1;

// Reasons a claim is refused by db5_is_prim_el_claim_ok.
inline constexpr int32_t kDb5NoClaimEntry = 1;
inline constexpr int32_t kDb5ClaimTooNew = 2;
inline constexpr int32_t kDb5HeldByOther = 3;

// Error codes of the claims.
inline constexpr int32_t kDb5ReadOnlyDatabase = 91;
inline constexpr int32_t kDb5ClaimPageLocked = 508;
inline constexpr int32_t kDb5ClaimFromLaterSession = 557;
inline constexpr int32_t kDb5ClaimHeld = 558;
inline constexpr int32_t kDb5OtherDatabase = 559;
inline constexpr int32_t kDb5ElementChanged = 560;
inline constexpr int32_t kDb5NoOwnClaim = 571;
inline constexpr int32_t kDb5NotPrimary = 573;
inline constexpr int32_t kDb5UnexpectedHolder = 574;
inline constexpr int32_t kDb5ElementsRefused = 576;
inline constexpr int32_t kDb5OverwriteExpunge = 595;
inline constexpr int32_t kDb5NoEntryToClaim = 599;
inline constexpr int32_t kDb5OwnClaimHeld = 610;
inline constexpr int32_t kDb5UserHoldsNothing = 612;
inline constexpr int32_t kDb5ClaimsReset = 620;
inline constexpr int32_t kDb5NoSessionValue = 621;

// Claims (kDb5Claim) or releases (kDb5Release) the count elements whose
// references stand two words each in references.
bool db5_claim_release_refs(int32_t dbno, std::span<const int32_t> references, int32_t mode,
                            int32_t count);

// Releases every claim of the user's claim table (dbno 0: the current
// database), mode kDb5Release or kDb5TolerantRelease.
bool db5_release_all(int32_t dbno, int32_t mode);

// Clears every claim of user (-1: of every user) in the newest session of
// the extract file open on token, and the user's buckets.
bool db5_expunge_user(int32_t dbno, int32_t extno, int32_t token, int32_t user);

// Makes the next reads of the claim table of extract extno (0: the working
// extract) of database dbno (0: the current one) come from the file;
// switch_mode 1 reads a multiwrite database's pages under a shared read lock.
bool db5_refresh_claim_list(int32_t dbno, int32_t extno = 0, int32_t switch_mode = 0);

// Checks the user's claim table against the claim table of saved session
// sesno: an element held there must be held by the kernel's user (574).
bool db5_validate_claim_lists(int32_t dbno, int32_t extno, int32_t sesno);

// One element of a multiwrite database, between the preparation and the
// finishing of a list operation; holder is the other holder that refused it.
bool db5_do_claim_release(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode,
                          int32_t& holder);

// One element of a database that is not multiwrite.
bool db5_do_singlewrite_claim_release(std::span<const int32_t, 2> reference, int32_t dbno,
                                      int32_t mode);

// Changes the shared entry of the element in the newest session of extract
// extno, for a claimer whose data reflect saved session known_session.
bool db5_test_and_do_claim_or_release(std::span<const int32_t, 2> reference, int32_t dbno,
                                      int32_t extno, int32_t mode, int32_t known_session,
                                      int32_t& holder);

// Whether holder may claim the element in the claim table of the current
// block. True: it may. False with reason 0: the kernel error says why (534:
// the element is not in the index table). False with reason kDb5NoClaimEntry,
// kDb5ClaimTooNew or kDb5HeldByOther and no error set: refused, other_holder
// then being the holder word found.
bool db5_is_prim_el_claim_ok(std::span<const int32_t, 2> reference, int32_t dbno,
                             int32_t known_session, int32_t holder, int32_t& reason,
                             int32_t& other_holder);

// Whether the user may release the element: claimed with no holder in the
// user's claim table (571, 610) and unchanged in scope (560).
bool db5_is_prim_el_release_ok(std::span<const int32_t, 2> reference, int32_t dbno, int32_t scope);

// Whether the current element and its non-primary members below it are as
// in the version that scope names; 560 when not. open_block 1 opens a block
// of that version for the test.
bool db5_is_el_unchanged(int32_t scope, int32_t open_block);

}  // namespace krv
