// The marker of the current database, read from its element "/**".
#include <algorithm>
#include <array>

#include "database/project/mdblib/database_marker.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMarkerAttribute = name_code("DBMK");

// The first failing step's kernel error, then cleared, and the element that
// was current made current again.
int32_t marker_words(std::span<int32_t, 4> marker) {
    const std::array<int32_t, 4> name{3, '/', '*', '*'};
    std::array<int32_t, 2> element{};
    DENCOD(element, name, 3);
    if (const int32_t code = KERGET(); code != 0) {
        KERSET(0);
        return code;
    }
    DGOTO(element);
    if (const int32_t code = db_last_error(); code != 0) {
        db_clear_error();
        return code;
    }
    // Room for the whole array: the marker holds more words than are read.
    std::array<int32_t, 16> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(kMarkerAttribute, words, count);
    if (const int32_t code = db_last_error(); code != 0) {
        db_clear_error();
        return code;
    }
    std::copy_n(words.begin(), std::clamp(count, 0, 4), marker.begin());
    return 0;
}

}  // namespace

void GTDBMK(std::span<int32_t, 4> marker, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbgenlib/GTDBMK");
    std::ranges::fill(marker, 0);
    const ElementRef kept = current_reference();
    status = marker_words(marker);
    if (!is_null_reference(kept)) go_to_reference(kept);
}

}  // namespace krv
