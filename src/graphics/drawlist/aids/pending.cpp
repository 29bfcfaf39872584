// Until the aids are built: the lists and settings exist, nothing is drawn.
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/drawlist_start.h"

namespace krv {

AidLists& aid_lists() {
    static AidLists record;
    return record;
}

AidSettings& aid_settings() {
    static AidSettings record;
    return record;
}

void AIDINI() { aid_settings() = AidSettings{}; }
void ALINDR(AidPoint /*start*/, AidPoint /*end*/, int32_t /*aid_number*/, int32_t /*style*/, int32_t /*colour*/) {}
void AARCDR(AidPoint /*first*/, AidPoint /*second*/, AidPoint /*third*/, int32_t /*aid_number*/, int32_t /*style*/,
            int32_t /*colour*/) {}
bool AIDSGD(int32_t /*aid_number*/, int32_t /*list*/, int32_t /*count_word*/, int32_t /*first_entry_word*/,
            int32_t /*number_offset*/, int32_t /*segment_offset*/, int32_t /*entry_size*/) {
    return false;
}
void AIDDSP(int32_t /*group*/, int32_t /*count_word*/, int32_t /*first_entry_word*/, int32_t /*list*/) {}
void AIDDEL() {}
void DRCEAR() {}

}  // namespace krv
