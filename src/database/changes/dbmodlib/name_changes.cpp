// Renaming: a piece of text replaced in every name of a hierarchy, and the
// current element's name removed.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kLongestName = 120;

// The text of a counted text: its first word the length, then one character
// a word; a length the words do not hold is cut to them.
std::span<const int32_t> counted_text(std::span<const int32_t> counted) {
    if (counted.empty()) return {};
    const auto length = static_cast<std::size_t>(std::clamp<int64_t>(counted[0], 0, kLongestName));
    return counted.subspan(1, std::min(length, counted.size() - 1));
}

// Replaces the old text by the new one in the current element's name; an
// element without a name, or whose new name would be too long, keeps its
// name.
void rename_current(std::span<const int32_t> old_text, std::span<const int32_t> new_text) {
    std::array<int32_t, kLongestName> name{};
    int32_t length = kLongestName;
    DGTNTA(kNameAttribute, name, length);
    if (db_last_error() != 0 || length <= 0) {
        db_clear_error();
        return;
    }
    const auto held = std::span<const int32_t>(name).first(static_cast<std::size_t>(std::min(length, kLongestName)));
    if (length + static_cast<int32_t>(new_text.size()) - static_cast<int32_t>(old_text.size()) > kLongestName) return;
    int32_t first = 0;
    int32_t last = 0;
    bool found = false;
    ASFIND(held, old_text, first, last, found);
    if (!found) return;
    std::array<int32_t, replace_work_area> renamed{};
    int32_t renamed_length = 0;
    ASREPL(held, old_text, new_text, 1, 0, renamed, renamed_length);
    // Every occurrence is replaced: a name holding the text twice may still
    // outgrow the limit.
    if (renamed_length <= 0 || renamed_length > kLongestName) return;
    bool ok = false;
    BPUTNA(renamed, renamed_length, current_reference(), current_element_type(), ok);
    db_clear_error();
}

}  // namespace

void RENALL(std::span<const int32_t> old_text, std::span<const int32_t> new_text) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/RENALL");
    const std::span<const int32_t> from = counted_text(old_text);
    const std::span<const int32_t> to = counted_text(new_text);
    if (from.empty()) return;
    int32_t saved = 0;
    DSAVE(saved);
    const bool held = db_last_error() == 0;
    db_clear_error();
    // The scan ends when it climbs back to the start element.
    DDEST(-1);
    DBEFOR();
    db_clear_error();
    rename_current(from, to);
    for (;;) {
        int32_t type = 0;
        int32_t status = 0;
        XTREE(type, status);
        if (status != 0 || db_last_error() != 0) break;
        rename_current(from, to);
    }
    db_clear_error();
    if (held) DRESTO(saved);
    db_clear_error();
}

void UNNAME() {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/UNNAME");
    bool ok = false;
    BPUTNA({}, 0, current_reference(), current_element_type(), ok);
}

}  // namespace krv
