#include "module/interdb_macros.h"

namespace krv {

int32_t& interdb_macro_number() {
    static int32_t number = 0;
    return number;
}

}  // namespace krv
