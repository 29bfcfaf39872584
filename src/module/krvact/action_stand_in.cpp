#include "module/krvact/action_stand_in.h"

#include <string>

#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {

void action_not_available(std::string_view routine) {
    QU_Buffer name;
    const std::string text(routine);
    name.Append(text.c_str());
    mr_routine_message()->Text(1, name);
    ERROR(61, 899, true);
    LABORT();
}

}  // namespace krv
