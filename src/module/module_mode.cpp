#include "module/module_mode.h"

#include "database/project/files/db_module_table.h"

namespace krv {

int32_t krv_module_mode() {
    switch (current_module_code()) {
        case 27: return 4;  // the escape code
        case 'P': return 2;
        case 'Q': return 3;
        case 'S': return 5;
        default: return 1;
    }
}

}  // namespace krv
