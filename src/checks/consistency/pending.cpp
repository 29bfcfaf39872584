// ---- Checks not built yet ---------------------------------------------------------------
// The branch, structural and catalogue checks are not built: the walk
// reaches them and they report nothing. A structural member's walk still
// ends with its owner current, as the walk expects.
#include "checks/consistency/branch_checks.h"
#include "checks/consistency/catalogue_checks.h"
#include "checks/consistency/check_reads.h"

namespace krv {

void STBRAN() {}
void TEST(int32_t /*type*/) {}
void ENDBRA() {}

void CHKST(std::span<int32_t, 2> /*reference*/, int32_t /*type*/) {
    DCSTAT& state = check_state();
    --state.indent;
    DRETUR();
    datacon::kernel_ok();
}

void CHCATR() {}
void CHCATA(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHNBOR(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}

}  // namespace krv
