// ---- Multi-location operations ------------------------------------------------------
// Operations between locations are not built, so none has an identifier,
// and no link takes a cancel request: outside a multi-location project that
// is said (411), inside one the link is not there (478).
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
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

// The driver is not there: the link answers ready and every request is
// answered with no reply, so remote sessions stay unknown.
void PLZINI(int32_t& state, int32_t& error) {
    state = 3;
    error = 0;
}

void plz_driver_request(std::string_view /*location*/, std::string_view /*session*/, int32_t /*operation*/,
                        int32_t& /*context*/, std::span<char> /*reply*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

int32_t GCLMEL(std::span<const int32_t, 2> /*database*/, std::span<const int32_t> /*references*/,
               int32_t /*count*/) {
    return ISPLZN() ? 478 : 411;
}

void GERRPC(int32_t status) { PRMESS(1, status); }

}  // namespace krv
