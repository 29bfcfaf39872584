// Placeholder bodies until the operations land.
#include "database/kernel/element_attributes/element_attributes.h"

namespace krv {
// Every body here gives the same kind of answer: false from the operations and 0 from the word
// count. None writes to its spans or reference arguments and none sets a kernel error, so after a
// false a caller finds its arguments as it passed them and db_last_error as it stood before the
// call. The signatures are what callers are compiled against. A program can hold only one
// definition of each, so a body here and a working one of the same signature exclude each other at
// link time.
int32_t db4_words_for_values(int32_t, int32_t) { return 0; }
bool db4_get_ce_att(int32_t, int32_t, int32_t, std::span<int32_t>, int32_t&) { return false; }
bool db4_get_ce_settings(int32_t, std::span<int32_t>, int32_t&) { return false; }
bool db4_set_ce_att(int32_t, int32_t, std::span<const int32_t>, int32_t&) { return false; }
bool db4_remove_ce_dyn_att(int32_t, int32_t) { return false; }
bool db4_set_ce_lock(int32_t) { return false; }
bool db4_get_ce_table_att(int32_t, int32_t, int32_t, int32_t, std::span<int32_t>, int32_t&, std::span<int32_t>,
                          int32_t&) { return false; }
bool db4_get_ce_int_table_att_entries(int32_t, std::span<int32_t>, int32_t&) { return false; }
bool db4_set_ce_table_att(int32_t, int32_t, int32_t, std::span<const int32_t>, int32_t&, std::span<const int32_t>) {
    return false;
}
bool db4_remove_ce_table_att(int32_t, int32_t, int32_t) { return false; }
bool db4_get_ce_att_default(int32_t, int32_t, int32_t, std::span<int32_t>, int32_t&) { return false; }
bool db4_check_el_type_against_ce(int32_t) { return false; }
bool db4_check_el_type_against_ref_att(std::span<const int32_t>, int32_t) { return false; }
bool db4_get_list_from_el_def(int32_t, int32_t, std::span<int32_t>, int32_t&) { return false; }
bool db4_get_att_list_for_element(int32_t, std::span<int32_t>, std::span<int32_t>, int32_t&) { return false; }
bool db4_get_element_info(int32_t, int32_t, int32_t, int32_t&) { return false; }
bool db4_get_att_info(int32_t, int32_t, int32_t, int32_t&) { return false; }
bool db4_get_uda_atts(std::span<int32_t>, std::span<int32_t>, int32_t&) { return false; }
}  // namespace krv
