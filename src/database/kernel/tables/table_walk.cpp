#include "database/kernel/tables/table_walk.h"

#include <algorithm>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/damage_report.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/entry_starts.h"

namespace krv {

int32_t db3_database(int32_t database) { return database == 0 ? db4_get_current_dbno() : database; }

bool db3_table_definition(int32_t dbno, int32_t table, std::span<const int32_t>& definition) {
    int32_t template_type = 0;
    if (!db2_get_db_int_att(dbno, kDbSelTemplateType, template_type)) return false;
    std::span<const int32_t> unused;
    return db2_get_element_details(template_type, table, 0, definition, unused);
}

bool db3_fetch_page(int32_t dbno, std::span<const int32_t, 2> pgid, int32_t lock, int32_t table,
                    const Db3Shape* parent, const char* prefix, Db3Level& level, bool ahead) {
    DbPageBuffer buffer;
    const int32_t frame = db1_get_page(dbno, pgid, lock, 0, buffer);
    if (frame == 0) {
        // A child that cannot be read is a damaged entry of its parent.
        if (parent != nullptr) {
            const int32_t code = db_last_error();
            db_consistency_error("%s:Child page %d/%d cannot be read (error %d)", prefix, pgid[0], pgid[1], code);
            db_note_damage(db3_database(dbno));
        }
        return false;
    }
    // The checks and the search that follow go from word to word of the page
    // in steps that each wait for the last: its lines are asked for together
    // first, since a page that has lain in its frame a while is rarely still
    // in the processor's caches.
    constexpr std::size_t kLineWords = 16;
    const std::size_t prefetched = ahead ? std::min<std::size_t>(buffer.size(), 64 * kLineWords) : 0;
    for (std::size_t word = 0; word < prefetched; word += kLineWords) __builtin_prefetch(buffer.data() + word);
    level.page = buffer;
    level.pgid = {pgid[0], pgid[1]};
    level.frame = lock == 1 ? frame : 0;
    level.held = frame;
    const Db3Page page(buffer);
    const bool checked = db1_page_checked(frame);
    const bool sound = parent == nullptr ? db3_check_root_page(page, table, prefix, checked)
                                         : db3_check_table_page(page, table, parent, prefix, checked);
    if (!sound) {
        db3_release_level(level);
        db_note_damage(db3_database(dbno));
        return false;
    }
    // Only a page that is walked is searched by leaps; a page found sound
    // holds its keys in order.
    if (!checked) db3_mark_page_checked(frame, buffer, !page.fixed_entries());
    level.sorted = db1_page_sorted(frame);
    return true;
}

void db3_release_level(Db3Level& level) {
    if (level.frame != 0) db1_unlock_page(level.frame);
    level.frame = 0;
}

}  // namespace krv
