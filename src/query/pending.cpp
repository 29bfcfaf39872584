// ---- Export start-up ---------------------------------------------------------------
// No export command exists yet: the settings have no reader and the exclusion
// list no writer.
#include "query/export_start.h"

namespace krv {

void DEXINI() {}
void set_export_exclude_area(int32_t /*area*/) {}

}  // namespace krv
