// ---- Start-up of the selection library ----------------------------------------
// Selections are not built yet: no area or buffer is kept for them.
#include "query/selection_start.h"

namespace krv {

void SELINI() {}

void clear_selection_actions() {}

}  // namespace krv

// ---- Export start-up ---------------------------------------------------------------
// No export command exists yet: the settings have no reader and the exclusion
// list no writer.
#include "query/export_start.h"

namespace krv {

void DEXINI() {}
void set_export_exclude_area(int32_t /*area*/) {}

}  // namespace krv

// ---- Compiled selections ------------------------------------------------------------
// No SELECT clause is compiled yet: there is never a selection to take.
#include "query/selection_results.h"

namespace krv {

void ATGTST(std::span<int32_t> /*words*/, int32_t& status) { status = 533; }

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
