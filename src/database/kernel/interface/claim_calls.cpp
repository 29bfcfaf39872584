#include "database/kernel/interface/claim_calls.h"

#include "database/kernel/claims/claim_lists.h"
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
