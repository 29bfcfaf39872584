#pragma once
// The calls of both families on claims: claiming and releasing elements,
// releasing all of the user's claims, clearing a user's claims from a file
// and re-reading a claim table. The routine layer's calls leave a failure in
// the kernel error; the object layer's answer 1 on success and 0 when the
// kernel error is set afterwards. References stand two words each; 576 says
// that refused elements are in the error list.
#include <cstdint>
#include <span>

namespace krv {

// Routine layer.
void DCLMEL(int32_t dbno, std::span<const int32_t> references, int32_t count);
void DRLSEL(int32_t dbno, std::span<const int32_t> references, int32_t count);
// user -1 clears the claims of every user.
void DEXPUS(int32_t dbno, int32_t extno, int32_t token, int32_t user);

// Claims between extracts (see claims/extract_claims.h): the owning side
// records the child extract as holder and returns each entry's claim session
// word, which the local side's claim takes.
void DEOCLM(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning, int32_t child,
            int32_t known_session, std::span<int32_t> session_values);
void DEOREL(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning, int32_t child);
void DEORAB(int32_t dbno, std::span<const int32_t> kept, int32_t count, int32_t owning, int32_t child);
void DEXCLM(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t local,
            std::span<const int32_t> session_values);
void DEXREL(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t local);
void DEXRAL(int32_t dbno, int32_t local);

// Object layer.
int32_t db_claim_element(int32_t dbno, std::span<const int32_t> references, int32_t count);
int32_t db_release_element(int32_t dbno, std::span<const int32_t> references, int32_t count);
int32_t db_release_all(int32_t dbno);
int32_t db_expunge_user(int32_t dbno, int32_t extno, int32_t token, int32_t user);
// extno 0: the working extract; a multiwrite file is read under a shared
// read lock.
int32_t db_refresh_claim_list(int32_t dbno, int32_t extno);
int32_t db_claim_element_in_owning_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                           int32_t owning, int32_t child, int32_t known_session,
                                           std::span<int32_t> session_values);
int32_t db_release_element_in_owning_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                             int32_t owning, int32_t child);
int32_t db_release_all_but_in_owning_extract(int32_t dbno, std::span<const int32_t> kept, int32_t count,
                                             int32_t owning, int32_t child);
int32_t db_claim_element_in_local_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                          int32_t local, std::span<const int32_t> session_values);
int32_t db_release_element_in_local_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                            int32_t local);
int32_t db_release_all_in_local_extract(int32_t dbno, int32_t local);

}  // namespace krv
