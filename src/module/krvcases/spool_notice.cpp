/*
 * Decides from a type's classification list, and in one case from the attribute too, whether the
 * spool state is forgotten; outside the spool module it does nothing.
 */
#include <algorithm>

#include "database/project/files/db_module_table.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/plug_support.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// A list holding 6 marks the spool data types whose caches only their
// spool number touches.
constexpr int32_t kSpoolDataClass = 6;
constexpr int32_t kSpoolType = name_code("SPOOL");
constexpr int32_t kSpoolNumberAttribute = name_code("SPLNUM");

}  // namespace

void SCSPOL(int32_t type, int32_t attribute) {
    const PlugTrace trace("krvcases/SCSPOL");
    if (current_module_code() != kSpoolModule) return;
    int32_t status = 0;
    const std::vector<int32_t> list = classification_list(type, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    const bool spool_data = std::find(list.begin(), list.end(), kSpoolDataClass) != list.end();
    // A list starting 2, 6 forgets for every attribute, one starting with 6 only for SPLNUM of
    // SPOOL, and an empty list never does.
    if ((!list.empty() && list.front() != kSpoolDataClass) ||
        (spool_data && type == kSpoolType && attribute == kSpoolNumberAttribute)) {
        forget_spool_state();
    }
}

}  // namespace krv
