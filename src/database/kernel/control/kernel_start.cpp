// Starting and finishing the kernel: the control record's areas, then the
// layers in turn.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/merge/merge_steps.h"

namespace krv {
namespace {

// Items of each attribute data type in one storage word: a reference takes
// two words, logicals are bits, texts four characters to a word.
constexpr std::array<float, kDb5HighestTypeCode + 1> kItemsPerWord{
    0.0F, 0.0F, 1.0F, 1.0F, 0.5F, 32.0F, 1.0F, 1.0F, 0.5F, 32.0F, 4.0F, 0.0F, 0.5F, 0.5F, 1.0F, 4.0F, 0.5F};

// An area made afresh, zeroed, whatever a previous start left in it.
template <class T>
bool fresh_area(std::vector<T>& area, std::size_t count, std::string_view label) {
    // Cleared first because a resize keeps the entries already there; from size 0 every word is
    // value-initialised, and the sizing is traced as a malloc, not a realloc.
    area.clear();
    return db5_resize(area, count, label);
}

}  // namespace

bool db5_init(std::span<const int32_t> user_words, int32_t word_count, int32_t user_number,
              const Db5Settings& settings) {
    const Db5Section section("5.1.1", "db5_init");
    Db5Control& control = db5_control();
    // The smallest of the three bounds wins and a negative count becomes 0, so the copy overruns
    // neither the caller's words nor the name field: a count of 20 with 11 words given copies 11.
    const std::size_t words = std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(word_count, 0)), user_words.size(), control.user_name.size()});
    // Zeroed before the copy so that a shorter name leaves no words of the previous user behind
    // it.
    control.user_name = {};
    std::copy_n(user_words.begin(), words, control.user_name.begin());
    control.user_name_words = static_cast<int32_t>(words);
    control.user_number = user_number;
    control.settings = settings;

    if (!fresh_area(control.work_page, static_cast<std::size_t>(settings.page_size), "work page") ||
        !fresh_area(control.junk_area, kDb5JunkAreaWords, "junk area") ||
        !fresh_area(control.error_list, kDb5ErrorListStep, "error list")) {
        return false;
    }
    control.last_error_index = -1;
    // With the cursor at -1 the readers return nothing until the list is counted or emptied,
    // either of which sets it to 0.
    control.error_read_cursor = -1;
    control.first_temp_page_of_mark = -1;
    control.current_mark = 0;
    control.highest_mark = 0;
    control.element_list_area.clear();
    control.items_per_word = kItemsPerWord;
    control.statistics = {};
    // Reset here and not in db5_finish, so the count can still be read after the kernel has
    // finished.
    control.consistency_reports = 0;

    // The chain stops at the first layer that answers false, so no layer starts unless those
    // before it did. The control record is complete by now, because the layers read their settings
    // from it.
    return db1_init(settings.junk_token, settings.incore_pages) &&
           db2_init(settings.table_size) && db3_init() &&
           db4_init(settings.lookup_size, settings.stack_depth, settings.stack_count,
                    settings.session_cache_size);
}

// Takes the layers down in the reverse of their starting order, with the later checks released
// between layers 4 and 3.
void db5_finish() {
    const Db5Section section("5.1.2", "db5_finish");
    Db5Control& control = db5_control();
    db5_release(control.work_page, "work page");
    db5_release(control.junk_area, "junk area");
    // This area stays empty until the current-element layer grows it; the test avoids tracing a
    // free for which no malloc was traced.
    if (!control.element_list_area.empty()) db5_release(control.element_list_area, "el list area");
    db4_finish();
    db5_release_later_checks();
    db3_finish();
    db2_finish();
    db1_finish();
}

}  // namespace krv
