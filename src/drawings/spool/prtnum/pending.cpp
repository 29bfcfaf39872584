// ---- Part numbering command ---------------------------------------------------------
// Not built yet: the command does nothing.
#include "drawings/spool/prtnum/part_numbering_command.h"

namespace krv {

void PRTNU(int32_t& /*step*/) {}
void PRTGID() {}
void PRTRUN() {}
void PRTREM() {}

}  // namespace krv

// ---- Numbering message store ----------------------------------------------------------
// Not built yet: nothing is stored.
#include "drawings/spool/prtnum/numbering_messages.h"

namespace krv {

void SPRTEL() {}
void PRTERR(int32_t /*module*/, int32_t /*number*/, int32_t /*flag*/) {}
void QPARTN(int32_t& /*step*/) {}
int32_t numbering_message_count() { return 0; }

}  // namespace krv

// ---- Numbering services -----------------------------------------------------------------
// Not built yet: no stored number, spool 1, every part numbered normally.
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_services.h"

namespace krv {

void PRTGTN(int32_t /*attribute*/, const std::array<int32_t, 2>& /*element*/, int32_t /*type*/, int32_t& number,
            int32_t& status) {
    number = 0;
    status = 0;
}
void PRTGTA(int32_t /*attribute*/, const std::array<int32_t, 2>& /*element*/, int32_t /*type*/,
            std::array<int32_t, kMaxBoltItems>& values, int32_t& count) {
    values = {};
    count = 0;
}
void PRTPTN(int32_t /*attribute*/, const std::array<int32_t, 2>& /*element*/, int32_t /*type*/, int32_t /*number*/) {}
void PRTPTA(int32_t /*attribute*/, const std::array<int32_t, 2>& /*element*/, int32_t /*type*/,
            const std::array<int32_t, kMaxBoltItems>& /*values*/, int32_t& /*count*/) {}
void PRTMTO(int32_t /*attribute*/, int32_t& value) { value = numbering_names::kMtoNormal; }
bool PRTIGN(int32_t /*element_type*/) { return false; }
int32_t PRTSPL(const std::array<int32_t, 2>& /*element*/, int32_t /*spool_text_attribute*/, int32_t /*part_class*/) {
    return 1;
}

}  // namespace krv

// ---- Number check ------------------------------------------------------------------------
// Not built yet: nothing is collected or reported.
#include "drawings/spool/prtnum/number_check.h"

namespace krv {

void add_check_tuple(int32_t /*attribute*/, int32_t /*number*/, const std::array<int32_t, 2>& /*element*/,
                     int32_t /*index*/) {}
void PRTCHK() {}
bool PRTDUP(const std::array<int32_t, 2>& /*element1*/, const std::array<int32_t, 2>& /*element2*/,
            int32_t /*attribute1*/, int32_t /*attribute2*/) {
    return false;
}

}  // namespace krv

// ---- Number removal -----------------------------------------------------------------------
// Not built yet: nothing is walked or cleared.
#include "drawings/spool/prtnum/number_removal.h"

namespace krv {

void PRTSCN(NumberingVisit /*routine*/) {}
void PRTCLR() {}

}  // namespace krv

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
