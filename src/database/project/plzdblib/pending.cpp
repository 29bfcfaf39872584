// ---- Multi-location operations ------------------------------------------------------
// Operations between locations are not built, so none has an identifier.
#include "database/project/plzdblib/operation_identifiers.h"

namespace krv {

void PLZUID(std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 470;
}

}  // namespace krv
