// CHECK CONNECTIONS: the connection check of an element and of everything
// below it, with corrections when asked.
#include <array>

#include "database/changes/element_history.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "module/krvact/commands/module_commands.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

ConnectionCheckRecord& connection_check_record() {
    static ConnectionCheckRecord record;
    return record;
}

void CKCONS(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/CKCONS");
    ConnectionCheckRecord& record = connection_check_record();
    switch (step) {
        case 2:
            record.corrections = true;
            return;
        case 3: {
            record.below = true;
            std::array<int32_t, 2> element{};
            int32_t type = 0;
            if (!catalogue_identification::identified_element(element, type)) return;
            const std::array<int32_t, 2> no_messages{};
            int32_t errors = 0;
            int32_t status = 0;
            CKCONN(element, record.below, record.second, record.corrections, no_messages, errors, status);
            return;
        }
        default:
            // A new command: the second option always on, no corrections.
            record.second = true;
            record.corrections = false;
            return;
    }
}

}  // namespace krv
