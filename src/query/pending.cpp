// ---- Export start-up ---------------------------------------------------------------
// No export command exists yet: the settings have no reader and the exclusion
// list no writer.
#include "query/export_start.h"

namespace krv {

void DEXINI() {}
void set_export_exclude_area(int32_t /*area*/) {}

}  // namespace krv

// ---- Stored selections ----------------------------------------------------------------
// Until selections are evaluated, every element lies in every scope.
#include "query/element_selection.h"

namespace krv {

bool LSELCE(std::span<const int32_t> /*selection*/, std::span<const int32_t, 2> /*element*/, int32_t /*type*/,
            int32_t& status) {
    status = 0;
    return true;
}

}  // namespace krv

// ---- Results of a selection ------------------------------------------------------------
// No selection can be evaluated yet: the result list stays empty, and is
// handed over as it stands; a plain ALL is recognised by its six words.
#include "query/selection_results.h"
#include "query/stored_selection.h"

namespace krv {

void EVAATT(std::span<const int32_t> /*selection*/, bool /*append*/, int32_t& status) { status = 533; }

int32_t EVACNT() { return 0; }

void EVAGET(int32_t /*n*/, std::span<int32_t, 2> reference, int32_t& type) {
    reference[0] = 0;
    reference[1] = 0;
    type = 0;
}

void EVASPL(int32_t& handle, int32_t& count) {
    SelectionLibraryRecord& library = selection_library();
    handle = library.result_list;
    count = handle == 0 ? 0 : library.result_count;
    library.result_list = 0;
    library.result_count = 0;
}

bool LEVALL(std::span<const int32_t> selection, int32_t& status) {
    status = 0;
    const std::span<const int32_t> words = stored_selection_words(selection);
    if (words.empty()) return false;
    status = selection_format_status(words);
    return status == 0 && words.size() == 6 && words[3] == kItemClass && words[4] == 2 && words[5] == kSubAll;
}

}  // namespace krv
