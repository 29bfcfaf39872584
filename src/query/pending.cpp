// ---- Start-up of the selection library ----------------------------------------
// Selections are not built yet: no area or buffer is kept for them.
#include "query/selection_start.h"

namespace krv {

void SELINI() {}

void SACINI() {}

}  // namespace krv

// ---- Export start-up ---------------------------------------------------------------
// No export command exists yet: the settings have no reader and the exclusion
// list no writer.
#include "query/export_start.h"

namespace krv {

void DEXINI() {}
void set_export_exclude_area(int32_t /*area*/) {}

}  // namespace krv

// ---- Stored selections ----------------------------------------------------------------
// Until selections are compiled and evaluated, every element lies in every
// scope, and there is no current selection to keep aside.
#include "query/element_selection.h"

namespace krv {

bool LSELCE(std::span<const int32_t> /*selection*/, std::span<const int32_t, 2> /*element*/, int32_t /*type*/,
            int32_t& status) {
    status = 0;
    return true;
}

void SELSAV() {}
void SELRES() {}

}  // namespace krv

// ---- Compiled selections and their results --------------------------------------------
// No SELECT clause is compiled yet: there is never a selection to take, none
// can be evaluated, and the result list stays empty.
#include "query/selection_results.h"

namespace krv {

void ATGTST(std::span<int32_t> /*words*/, int32_t& status) { status = 533; }

void EVAATT(std::span<const int32_t> /*selection*/, bool /*append*/, int32_t& status) { status = 533; }

int32_t EVACNT() { return 0; }

void EVAGET(int32_t /*n*/, std::span<int32_t, 2> reference, int32_t& type) {
    reference[0] = 0;
    reference[1] = 0;
    type = 0;
}

}  // namespace krv

// ---- Text form of a selection ---------------------------------------------------------
// Until selections are printed back, no stored selection can be written as
// text.
#include "query/selection_text.h"

namespace krv {

void ATTRT2(std::span<const int32_t> /*selection*/, std::span<char> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 1;
}

}  // namespace krv
