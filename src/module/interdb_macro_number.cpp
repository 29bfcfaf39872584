#include "module/interdb_macros.h"

namespace krv {

int32_t& interdb_macro_number() {
    static int32_t number = 0;
    return number;
}

bool pending_interdb_macro(int32_t& number) {
    number = interdb_macro_number();
    return number != 0;
}

}  // namespace krv
