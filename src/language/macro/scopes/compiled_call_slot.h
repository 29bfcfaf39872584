#pragma once
// A variable a compiled method-call line names, local or global: its name in
// capitals, the token it was last found by, and the type it had on the
// proving pass.
#include <cstdint>
#include <string>

namespace krv {

struct CompiledCallSlot {
    std::string name;
    int32_t token = 0;
    int32_t type = -1;
    bool global = false;
};

}  // namespace krv
