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
