// ---- Multi-location operations ------------------------------------------------------
// Operations between locations are not built, so none has an identifier,
// and no link takes a cancel request: outside a multi-location project that
// is said (411), inside one the link is not there (478).
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/operation_identifiers.h"
#include "runtime/messages/message_routines.h"

namespace krv {

void PLZUID(std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 470;
}

void GCANCL(std::span<const char> /*identifier*/, int32_t /*length*/, std::span<const int32_t, 2> /*transaction*/,
            bool /*current_only*/, int32_t& status) {
    status = ISPLZN() ? 478 : 411;
    PRMESS(1, status);
}

}  // namespace krv
