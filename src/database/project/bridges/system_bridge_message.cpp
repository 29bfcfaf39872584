// The system bridge message: where the members of the family leave the
// failure of the object they called, until SYSERR or SYSMSN hands it on.
#include "database/project/bridges/system_bridges.h"
#include "runtime/messages/mr_message.h"

namespace krv {

MR_Message& system_bridge_message() {
    static MR_Message message;
    return message;
}

void SYSERR() { system_bridge_message().OutputError(); }

int32_t SYSMSN(int32_t& module, int32_t& number) {
    module = system_bridge_message().ModuleNumber();
    number = system_bridge_message().MessageNumber();
    return number;
}

}  // namespace krv
