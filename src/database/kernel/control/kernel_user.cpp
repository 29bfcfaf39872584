// The user on whose behalf the kernel works, and the cache statistics.
#include <algorithm>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

bool db5_set_user(std::span<const int32_t> user_words, int32_t word_count, int32_t user_number) {
    const Db5Section section("5.1.3a", "db5_set_user");
    // A longer name would run past the field into the rest of the record.
    if (word_count < 0 || word_count > kDb5UserNameWords) {
        db_set_error(kDb5UserNameTooLong);
        return false;
    }
    Db5Control& control = db5_control();
    const std::size_t words = std::min(static_cast<std::size_t>(word_count), user_words.size());
    control.user_name = {};
    std::copy_n(user_words.begin(), words, control.user_name.begin());
    control.user_name_words = static_cast<int32_t>(words);
    control.user_number = user_number;
    return true;
}

bool db5_get_statistics(std::span<int32_t, 5> element_counts, std::span<int32_t, 2> page_counts) {
    const Db5Section section("5.1.3a", "db5_get_statistics");
    Db5Statistics& counts = db5_control().statistics;
    element_counts[0] = counts.found_as_current;
    element_counts[1] = counts.found_on_current_stack;
    element_counts[2] = counts.found_in_other_stack;
    element_counts[3] = counts.found_in_reference_cache;
    element_counts[4] = counts.found_the_hard_way;
    // The page layer keeps its own counts, where it answers each request.
    Db1PageCounts& pages = db1_page_counts();
    page_counts[0] = pages.hits;
    page_counts[1] = pages.reads;
    counts = {};
    pages = {};
    return true;
}

}  // namespace krv
