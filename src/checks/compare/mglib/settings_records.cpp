// The two settings records, their start values and the routines that read
// them: flags, levels, maps, the exclusion list and the selection.
#include <algorithm>

#include "checks/compare/comparison_items.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/word_packing.h"

namespace krv {

using namespace settings_status;

// Holds the options and the working state of a comparison in two function-local static records
// that last as long as the process, and fills and reads them. MGINIT comes first: it has MGINAT
// create the three map tables, selects a database when exactly one candidate is counted, and
// creates the exclusion list. The query routines then copy values out of the records or hand out
// the table handles themselves, so callers share the same tables. MGEXIT clears the selection and
// the current item and leaves the maps and the exclusion list in the records.
ComparisonOptions& MGOPTS() {
    static ComparisonOptions record;
    return record;
}

ComparisonWork& MGWORK() {
    static ComparisonWork record;
    return record;
}

// Word 0 takes the count PACKTX returns and the text starts at word 1, so counted needs at least
// kMapTextWords + 1 words. Longer text is cut at four characters a word, and the fill removes what
// a longer earlier text left behind.
void put_map_text(std::span<int32_t> counted, std::string_view text) {
    std::ranges::fill(counted, 0);
    counted[0] = PACKTX(text.substr(0, 4 * kMapTextWords), counted.subspan(1, kMapTextWords));
}

// The result points into field and is valid no longer than that buffer. Clamping the count keeps a
// bad word 0 from reaching past the text words.
std::string_view map_text(std::span<const int32_t> counted, std::span<char> field) {
    const auto words = static_cast<std::size_t>(std::clamp(counted[0], 0, kMapTextWords));
    const int32_t n = UNPKTX(counted.subspan(1, words), field);
    return {field.data(), static_cast<std::size_t>(n)};
}

std::array<int32_t, 2> comparison_current_item() { return MGWORK().current_item; }

void MGINAT(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGINAT");
    ComparisonOptions& options = MGOPTS();
    for (int32_t* table : {&options.reference_map, &options.model_map, &options.copy_map}) {
        *table = 0;
        // The key is a count and its text words; the data has one word more, for the edit program
        // that follows the text.
        DXCREA(10, kMapTextWords + 1, kMapTextWords + 2, *table, status);
        if (status != 0) {
            *table = 0;
            // Whatever DXCREA reports becomes kMemory here. Tables created in earlier rounds keep
            // their handles in the record.
            status = kMemory;
            return;
        }
    }
}

void MGINIT(int32_t area, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGINIT");
    ComparisonWork& work = MGWORK();
    ComparisonOptions& options = MGOPTS();
    put_padded(work.reference_display, "P+ID");
    work.reference_display_length = static_cast<int32_t>(trim_right(view_of(work.reference_display)).size());
    put_padded(work.model_display, "3D design");
    work.model_display_length = static_cast<int32_t>(trim_right(view_of(work.model_display)).size());
    MGINAT(status);
    if (status != 0) return;
    work.map_from[0] = 0;
    work.map_name[0] = 0;
    work.edit_string[0] = 0;
    options.selected_name[0] = 0;
    options.selected_database = 0;
    // Without an MDB (the module starts before a project is open) nothing
    // is selected, and the rest of the start still runs: a failure of the
    // selection is answered only at the end.
    int32_t count = 0;
    int32_t only = 0;
    int32_t selection = 0;
    MGQREF(false, count, only, selection);
    // With a count of 0 or 2 nothing is selected and the start can still succeed.
    if (selection == 0 && count == 1) {
        int32_t required = 0;
        int32_t found = 0;
        MGSELE(only, required, found, selection);
    }
    options.topology_check = true;
    options.second_flag = true;
    options.missing_attribute = false;
    options.extra_attribute = false;
    work.exclusion_list = 0;
    HCRTEL(area, 0, 0, work.exclusion_list);
    if (work.exclusion_list == 0) {
        status = kMemory;
        return;
    }
    work.current_item = {0, 0};
    work.reporting = reporting_level::kLongErrors;
    work.summary = summary_level::kShort;
    status = selection;
}

// The shortest of the three lengths wins and a negative count copies nothing: 10 words asked for,
// with a source of 6 and a destination of 8, copies 6.
void MGCOPY(std::span<const int32_t> source, std::span<int32_t> destination, int32_t words) {
    const auto n = std::min({static_cast<std::size_t>(std::max(words, 0)), source.size(), destination.size()});
    std::copy_n(source.begin(), n, destination.begin());
}

// This query can change the record: without a selected name it also clears the database, so the
// two agree afterwards.
bool MGCREF() {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGCREF");
    ComparisonOptions& options = MGOPTS();
    if (options.selected_name[0] > 0) return true;
    options.selected_database = 0;
    return false;
}

void MGEXIT() {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGEXIT");
    MGOPTS().selected_name[0] = 0;
    MGOPTS().selected_database = 0;
    MGWORK().current_item = {0, 0};
}

void MGEXCL(int32_t& list, int32_t& status) {
    list = MGWORK().exclusion_list;
    status = 0;
}

void MGFLAG(std::span<bool, 4> flags, int32_t& status) {
    const ComparisonOptions& options = MGOPTS();
    flags[0] = options.topology_check;
    flags[1] = options.second_flag;
    flags[2] = options.missing_attribute;
    flags[3] = options.extra_attribute;
    status = 0;
}

int32_t MGMRAT() { return MGOPTS().reference_map; }
int32_t MGMTAT() { return MGOPTS().model_map; }

// The reporting level is handed over before the summary level is checked. With a bad summary level
// the caller gets kInternal, a new reporting value and its own summary unchanged.
void MGSTAT(int32_t& reporting, int32_t& summary, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSTAT");
    const ComparisonWork& work = MGWORK();
    using namespace reporting_level;
    if (work.reporting != kFull && work.reporting != kLongErrors && work.reporting != kShortErrors &&
        work.reporting != kOff) {
        status = kInternal;
        return;
    }
    reporting = work.reporting;
    if (work.summary != summary_level::kLong && work.summary != summary_level::kShort &&
        work.summary != summary_level::kOff) {
        status = kInternal;
        return;
    }
    summary = work.summary;
    status = 0;
}

}  // namespace krv
