// Stand-in for the kernel's table layer until it is built: no table can be
// read, changed or searched yet.
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {
// Refuses table creation, change, lookup and search by setting kDb3NotFound and returning false,
// all through not_found. Calls that only tidy up or ask about state do nothing or succeed, so
// opening and closing can go through. Apart from the error state, the only shared state written is
// the comparison state, which db3_init sets to kDb3NoComparison.
bool not_found() {
    db_set_error(kDb3NotFound);
    return false;
}
}  // namespace

bool db3_init() {
    db3_tables().comparison_state = kDb3NoComparison;
    return true;
}

void db3_finish() {}

bool db3_create_new_table(int32_t, int32_t) { return not_found(); }
bool db3_change_table_entry(int32_t, int32_t, std::span<const int32_t>, std::span<const int32_t>,
                            int32_t, int32_t) {
    return not_found();
}
bool db3_get_table_entry(int32_t, int32_t, std::span<const int32_t>, std::span<int32_t>, int32_t&) {
    return not_found();
}
bool db3_get_table_entry_given_root(int32_t, std::span<const int32_t, 2>, int32_t,
                                    std::span<const int32_t>, std::span<int32_t>, int32_t&) {
    return not_found();
}
bool db3_get_name_table_entry(int32_t, int32_t, std::span<const int32_t>, std::span<int32_t>,
                              int32_t&) {
    return not_found();
}
bool db3_start_table_search(int32_t, int32_t, std::span<const int32_t>, int32_t, int32_t&) {
    return not_found();
}
bool db3_get_next_table_entry(int32_t, std::span<int32_t>, int32_t&, std::span<int32_t>, int32_t&,
                              int32_t& end) {
    // The end mark is set although the call fails, so a loop that tests only end stops too.
    end = 1;
    return not_found();
}
bool db3_delete_search_token(int32_t) { return not_found(); }
void db3_get_nsearch_toks_in_use(int32_t& count) { count = 0; }
bool db3_switch_needed(int32_t, int32_t, int32_t& needed) {
    // With needed at 0 a caller has no access mode to change before a search.
    needed = 0;
    return true;
}
void db3_check_table_modified(int32_t, std::span<const int32_t, 2>) {}
// True means that no search was open on the database, which holds because no token is ever handed
// out.
bool db3_remove_tokens_for_db(int32_t) { return true; }
bool db3_start_table_compare(int32_t, std::span<const int32_t, 2>, std::span<const int32_t, 2>,
                             int32_t) {
    return not_found();
}
bool db3_get_next_difference(std::span<int32_t>, int32_t&, std::span<int32_t>, int32_t&,
                             std::span<int32_t>, int32_t&, int32_t& kind) {
    // The reason for the failure is given in kind alone; unlike the other refusals, this one sets
    // no error.
    kind = kDb3NoValidComparison;
    return false;
}
void db3_invalidate_compare(int32_t, std::span<const int32_t, 2>) {}
bool db3_start_high_level_compare(int32_t, int32_t, int32_t, int32_t) { return not_found(); }
void db3_end_table_compare() {}

}  // namespace krv
