// Until the interaction manager's start is built, the start-up state only
// holds what it was given.
#include "ui/forms/iminit/start_picture.h"

namespace krv {

StartupState& startup_state() {
    static StartupState state;
    return state;
}

int32_t QSPLSH() { return startup_state().graphics; }

}  // namespace krv
