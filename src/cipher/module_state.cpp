#include "cipher/module_state.h"

namespace ciphra {

ModuleState& module_state() {
    static ModuleState state;
    return state;
}

}  // namespace ciphra
