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

// ---- Joint bolts ---------------------------------------------------------------------------------
// Not built yet: no joint is bolted.
#include "drawings/spool/prtnum/joint_bolts.h"

namespace krv {

void PRTBAL(int32_t /*position*/, int32_t /*index_word*/, std::span<const int32_t, kMaxBoltItems> /*existing_numbers*/,
            const std::array<int32_t, 2>& /*owner*/) {}
void PRTCMB(int32_t /*position*/, int32_t /*index_word*/, const std::array<int32_t, 2>& /*bolt_item*/,
            int32_t /*bolt_item_index*/, int32_t /*first_valid_item*/, const std::array<int32_t, 2>& /*owner*/) {}
void PRTBIN(int32_t /*which_flange*/, int32_t /*ppoint*/) {}
void PRTGFL(std::string_view /*search_name*/, int32_t /*leave_attribute*/, int32_t /*arrive_attribute*/,
            int32_t /*direction*/, int32_t /*member_type*/, int32_t& mating_mto) {
    mating_mto = 0;
}
void PRTGBL(std::array<std::array<int32_t, 2>, kMaxBoltItems>& bolt_items, int32_t& count) {
    bolt_items = {};
    count = 0;
}
void PRTGBF(const std::array<int32_t, 2>& /*flange*/, int32_t /*ppoint*/, std::array<int32_t, 2>& bolt_reference,
            std::array<int32_t, 2>& specification, bool& error) {
    bolt_reference = {};
    specification = {};
    error = true;
}
void PRTBSP(const std::array<int32_t, 2>& /*bolt_reference*/, const std::array<int32_t, 2>& /*first_specification*/,
            const std::array<int32_t, 2>& /*second_specification*/, std::array<int32_t, 2>& bolt_item) {
    bolt_item = {};
}

}  // namespace krv

// ---- Sorting and number assignment ------------------------------------------------------------------
// Not built yet: no entry is given a number.
#include "drawings/spool/prtnum/number_assignment.h"

namespace krv {

void PRTSRT() {}
void PRTSGR(int32_t /*entry*/, int32_t /*group*/) {}
void PRTSEM(int32_t /*entry*/) {}
void SRTLST(int32_t /*list*/, int32_t& /*count*/, int32_t /*key_word*/) {}
void PRTREF(int32_t /*entry*/, bool /*tube*/, std::array<int32_t, 2>& reference) { reference = {}; }
void PRTSTU() {}
void PRTSFV(int32_t /*group*/) {}
void PRTSTW(int32_t /*group*/) {}
void PRTSBL() {}
void PRTSIN() {}
void PRTSEX() {}

}  // namespace krv
