// ---- Spool store ---------------------------------------------------------------------
// The spool engine is not built: no spool drawing may be numbered, and its
// store takes no record.
#include "drawings/spool/spool_store.h"

namespace krv {

void SPDCHK(const std::array<int32_t, 2>& /*drawing*/, int32_t& status) { status = 1; }
void PTNPUT(const std::array<int32_t, 2>& /*element*/, int32_t /*type*/, int32_t /*number*/, int32_t& status) {
    status = 9;
}
void ABPPUT(int32_t /*attribute*/, const std::array<int32_t, 2>& /*element*/, int32_t /*type*/,
            const std::array<int32_t, 20>& /*values*/, int32_t& status) {
    status = 9;
}
void ABPDEL() {}

}  // namespace krv
