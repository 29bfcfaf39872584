// The selection library's start-up and the save and restore of the decoded
// counts around an evaluation nested inside another.
#include "module/fatal_handler.h"
#include "query/element_selection.h"
#include "query/select/decoded_selection.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {

void SELINI() {
    const RoutineTrace<kSelectFlag> trace("select/SELINI");
    SelectionLibraryRecord& library = selection_library();
    HCRTAR(" ", library.area);
    HTAGAR(library.area, "Selection lib");
    HPLGER(library.area, FATSPL);
    library.result_list = 0;
    library.result_count = 0;
    library.version = kSelectionVersion;
    library.sub_version = kSelectionSubVersion;
}

void SELSAV() {
    SelectionLibraryRecord& library = selection_library();
    library.saved = library.decoded;
    keep_decoded_selection();
}

void SELRES() {
    SelectionLibraryRecord& library = selection_library();
    library.decoded = library.saved;
    restore_decoded_selection();
}

}  // namespace krv
