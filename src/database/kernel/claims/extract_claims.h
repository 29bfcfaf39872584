#pragma once
// Claims between extracts. Before the users of an extract may change a
// primary element, the extract as a whole claims it from its owning extract:
// there the child is the holder (its extract number negated in the holder
// word), and in the child's own claim table the element gets an entry with
// holder 0 and the first session of the child that includes the owner's
// claim. The caller makes the two steps: the owning side first, whose claim
// session words it hands to the local side.
//
// Both sides change the claim table of the newest session of the file
// concerned in place, that file held for exclusive modification meanwhile.
// The list operations record each refused element in the error list and end
// with 576; modes are those of claim_lists.h (kDb5TolerantRelease accepts a
// missing entry in the owning extract and a changed element locally).
#include <cstdint>
#include <span>

namespace krv {

// Claims (mode kDb5Claim) or releases the count elements (two words each)
// for child extract child in the claim table of owning extract owning.
// known_session: the owning extract's session the child's data rest on.
// Claiming fills session_values (count of them) with each entry's claim
// session word.
bool db5_clm_rls_refs_in_owning_ext(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                    int32_t owning, int32_t child, int32_t mode, int32_t known_session,
                                    std::span<int32_t> session_values);

// One element of that list, the auxiliary block on the owning extract's
// newest session current. holder: the other holder that refused a claim.
bool db5_clm_rls_el_in_owning_ext(std::span<const int32_t, 2> reference, int32_t dbno, int32_t owning,
                                  int32_t child, int32_t mode, int32_t known_session, int32_t& session_value,
                                  int32_t& holder);

// Enters (claiming, with the owning side's session values) or removes the
// elements in the claim table of local extract local. The database is that
// of the first reference.
bool db5_clm_rls_refs_in_local_ext(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                   int32_t local, std::span<const int32_t> session_values, int32_t mode);

// One element of that list, the auxiliary block on the local extract's
// newest session current.
bool db5_clm_rls_el_in_local_ext(std::span<const int32_t, 2> reference, int32_t dbno, int32_t session_value,
                                 int32_t mode);

// Releases every entry of the local extract's claim table that nobody in it
// holds; entries held by a user or a further child are recorded with 610.
// dbno 0: the current database.
bool db5_rls_all_in_local_ext(int32_t dbno, int32_t local);

// Releases in the owning extract every claim of the child but the kept
// elements. dbno 0: the current database.
bool db5_rls_all_but_in_owning_ext(int32_t dbno, std::span<const int32_t> kept, int32_t count, int32_t owning,
                                   int32_t child, int32_t known_session);

}  // namespace krv
