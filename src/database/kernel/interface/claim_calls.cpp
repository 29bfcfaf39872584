#include "database/kernel/interface/claim_calls.h"

#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/extract_claims.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"

namespace krv {

void DCLMEL(int32_t dbno, std::span<const int32_t> references, int32_t count) {
    db_call_frame(db_operation_index("DCLMEL"),
                  [&] { db5_claim_release_refs(dbno, references, kDb5Claim, count); });
}

void DRLSEL(int32_t dbno, std::span<const int32_t> references, int32_t count) {
    db_call_frame(db_operation_index("DRLSEL"),
                  [&] { db5_claim_release_refs(dbno, references, kDb5Release, count); });
}

void DEXPUS(int32_t dbno, int32_t extno, int32_t token, int32_t user) {
    db_call_frame(db_operation_index("DEXPUS"), [&] { db5_expunge_user(dbno, extno, token, user); });
}

namespace {

bool owning_claim(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning, int32_t child,
                  int32_t known_session, std::span<int32_t> session_values) {
    return db5_clm_rls_refs_in_owning_ext(dbno, references, count, owning, child, kDb5Claim, known_session,
                                          session_values);
}

bool owning_release(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning,
                    int32_t child) {
    return db5_clm_rls_refs_in_owning_ext(dbno, references, count, owning, child, kDb5Release, 0, {});
}

bool local_release(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t local) {
    return db5_clm_rls_refs_in_local_ext(dbno, references, count, local, {}, kDb5Release);
}

}  // namespace

void DEOCLM(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning, int32_t child,
            int32_t known_session, std::span<int32_t> session_values) {
    db_call_frame(db_operation_index("DEOCLM"),
                  [&] { owning_claim(dbno, references, count, owning, child, known_session, session_values); });
}

void DEOREL(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t owning, int32_t child) {
    db_call_frame(db_operation_index("DEOREL"), [&] { owning_release(dbno, references, count, owning, child); });
}

void DEORAB(int32_t dbno, std::span<const int32_t> kept, int32_t count, int32_t owning, int32_t child) {
    db_call_frame(db_operation_index("DEORAB"),
                  [&] { db5_rls_all_but_in_owning_ext(dbno, kept, count, owning, child, 0); });
}

void DEXCLM(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t local,
            std::span<const int32_t> session_values) {
    db_call_frame(db_operation_index("DEXCLM"), [&] {
        db5_clm_rls_refs_in_local_ext(dbno, references, count, local, session_values, kDb5Claim);
    });
}

void DEXREL(int32_t dbno, std::span<const int32_t> references, int32_t count, int32_t local) {
    db_call_frame(db_operation_index("DEXREL"), [&] { local_release(dbno, references, count, local); });
}

void DEXRAL(int32_t dbno, int32_t local) {
    db_call_frame(db_operation_index("DEXRAL"), [&] { db5_rls_all_in_local_ext(dbno, local); });
}

int32_t db_claim_element_in_owning_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                           int32_t owning, int32_t child, int32_t known_session,
                                           std::span<int32_t> session_values) {
    return db_value_call(db_operation_index("db_claim_element_in_owning_extract"),
                         [&] { owning_claim(dbno, references, count, owning, child, known_session, session_values); });
}

int32_t db_release_element_in_owning_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                             int32_t owning, int32_t child) {
    return db_value_call(db_operation_index("db_release_element_in_owning_extract"),
                         [&] { owning_release(dbno, references, count, owning, child); });
}

int32_t db_release_all_but_in_owning_extract(int32_t dbno, std::span<const int32_t> kept, int32_t count,
                                             int32_t owning, int32_t child) {
    return db_value_call(db_operation_index("db_release_all_but_in_owning_extract"),
                         [&] { db5_rls_all_but_in_owning_ext(dbno, kept, count, owning, child, 0); });
}

int32_t db_claim_element_in_local_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                          int32_t local, std::span<const int32_t> session_values) {
    return db_value_call(db_operation_index("db_claim_element_in_local_extract"), [&] {
        db5_clm_rls_refs_in_local_ext(dbno, references, count, local, session_values, kDb5Claim);
    });
}

int32_t db_release_element_in_local_extract(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                            int32_t local) {
    return db_value_call(db_operation_index("db_release_element_in_local_extract"),
                         [&] { local_release(dbno, references, count, local); });
}

int32_t db_release_all_in_local_extract(int32_t dbno, int32_t local) {
    return db_value_call(db_operation_index("db_release_all_in_local_extract"),
                         [&] { db5_rls_all_in_local_ext(dbno, local); });
}

int32_t db_claim_element(int32_t dbno, std::span<const int32_t> references, int32_t count) {
    return db_value_call(db_operation_index("db_claim_element"),
                         [&] { db5_claim_release_refs(dbno, references, kDb5Claim, count); });
}

int32_t db_release_element(int32_t dbno, std::span<const int32_t> references, int32_t count) {
    return db_value_call(db_operation_index("db_release_element"),
                         [&] { db5_claim_release_refs(dbno, references, kDb5Release, count); });
}

int32_t db_release_all(int32_t dbno) {
    return db_value_call(db_operation_index("db_release_all"), [&] { db5_release_all(dbno, kDb5Release); });
}

int32_t db_expunge_user(int32_t dbno, int32_t extno, int32_t token, int32_t user) {
    return db_value_call(db_operation_index("db_expunge_user"),
                         [&] { db5_expunge_user(dbno, extno, token, user); });
}

int32_t db_refresh_claim_list(int32_t dbno, int32_t extno) {
    return db_value_call(db_operation_index("db_refresh_claim_list"),
                         [&] { db5_refresh_claim_list(dbno, extno, 1); });
}

}  // namespace krv
