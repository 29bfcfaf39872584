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
