// ---- Branch collection and chaining --------------------------------------------------------
// Not built yet: no branch is collected or walked.
#include "drawings/spool/prtnum/branch_chaining.h"

namespace krv {

void PRTBSC() {}
void PRTLST() {}
void PRTCRE() {}
void PRTCRB(const std::array<int32_t, 2>& /*branch*/) {}
void PRTINB() {}

}  // namespace krv

// ---- Branch head and end adjustment ---------------------------------------------------------
// Not built yet: no head part is found.
#include "drawings/spool/prtnum/branch_head.h"

namespace krv {

void PRTGCI(const std::array<int32_t, 2>& /*branch*/, const std::array<float, 3>& /*head_position*/) {}
void PRTSPH(const std::array<int32_t, 2>& /*branch*/, const std::array<float, 3>& /*head_position*/) {}
void PRTBHT(const std::array<int32_t, 2>& /*branch*/) {}
void PRTBHB(const std::array<int32_t, 2>& /*branch*/, int32_t /*bolt_item_index*/, int32_t /*first_valid_item*/) {}
void PRTADJ() {}
bool ISOLET() { return false; }

}  // namespace krv

// ---- Member walk -----------------------------------------------------------------------------
// Not built yet: no member is walked.
#include "drawings/spool/prtnum/member_walk.h"

namespace krv {

void PRTSBM(const std::array<int32_t, 2>& /*branch*/, const std::array<float, 3>& /*head_position*/,
            const std::array<float, 3>& /*head_direction*/, const std::array<float, 3>& /*tail_position*/) {}
void PRTCMN(int32_t /*position*/, int32_t /*stored_number*/) {}
void PRTTUB(int32_t /*position*/, const std::array<int32_t, 2>& /*element*/) {}
void PRTLTU(int32_t /*position*/, const std::array<int32_t, 2>& /*element*/,
            const std::array<int32_t, 2>& /*next_member*/) {}
void PRTUPT(int32_t /*position*/, int32_t /*stored_tube_number*/, const std::array<int32_t, 2>& /*element*/,
            int32_t /*type*/) {}
void PRTGSK(const std::array<int32_t, 2>& /*specification*/, int32_t /*element_type*/, int32_t /*ppoint*/,
            bool& counts_as_tube, bool& in_table, bool& mto_exception) {
    counts_as_tube = false;
    in_table = false;
    mto_exception = false;
}
void FLGCHK(int32_t /*position*/, const std::array<int32_t, 2>& /*component*/, bool& flag) { flag = false; }

}  // namespace krv

// ---- Spool drawing membership ------------------------------------------------------------------
// Not built yet: nothing belongs to a spool drawing.
#include "drawings/spool/prtnum/spool_membership.h"

namespace krv {

bool DELPRT(const std::array<int32_t, 2>& /*drawing*/, const std::array<int32_t, 2>& /*element*/,
            int32_t /*element_type*/) {
    return false;
}
bool PRTMEM(int32_t /*element_type*/) { return false; }

}  // namespace krv
