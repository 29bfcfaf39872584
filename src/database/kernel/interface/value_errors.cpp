#include "database/kernel/interface/value_errors.h"

#include "database/kernel/control/error_list.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

int32_t db_get_dbno_from_reference(std::span<const int32_t, 2> reference, int32_t& dbno) {
    return db_value_call(db_operation_index("db_get_dbno_from_reference"),
                         [&] { dbno = db_ref_database(reference[0]); });
}

int32_t db_get_number_of_errors(int32_t& number) {
    return db_value_call(db_operation_index("db_get_number_of_errors"),
                         [&] { db5_get_no_of_errors(number); });
}

int32_t db_get_next_error(std::span<int32_t, 2> reference, int32_t& error) {
    return db_value_call(db_operation_index("db_get_next_error"),
                         [&] { db5_get_next_error(reference, error); });
}

int32_t db_get_next_claim_error(std::span<int32_t, 2> reference, int32_t& error,
                                int32_t& claim_value) {
    return db_value_call(db_operation_index("db_get_next_claim_error"),
                         [&] { db5_get_next_claim_error(reference, error, claim_value); });
}

}  // namespace krv
