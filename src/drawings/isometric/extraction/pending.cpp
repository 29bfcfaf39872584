// ---- Bolt item codes from numbered attributes ------------------------------------------
// Item codes are not read from numbered attributes yet: the item code comes
// from the specification component.
#include "drawings/isometric/extraction/bolt_report.h"

namespace krv {

bool BLTITC(std::span<const int32_t, 2> /*catalogue*/, int32_t /*attribute*/, std::string& text) {
    text.clear();
    return false;
}

}  // namespace krv

// ---- Spool runs ------------------------------------------------------------------------
// The spool runs draw nothing: each entry of the spool add list is reported
// as not drawn.
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

void report_spool_entries(int32_t count) {
    const int32_t list = iso_shared().detailList[kSpoolAddListIndex];
    for (int32_t k = 0; k < count && list != 0; ++k) {
        const std::array<int32_t, 2> reference{HGETI1(list, kDetailEntryWords * k + 1), HGETI1(list, kDetailEntryWords * k + 2)};
        MRSREF(1, reference);
        MSGERR(160);
    }
}

}  // namespace

void SPLISO(int32_t count) { report_spool_entries(count); }
void SPLSYS(int32_t count) { report_spool_entries(count); }

}  // namespace krv

// ---- Spool detection -----------------------------------------------
// Not built: no component or tube is left out of a spool, no spool joint or
// connection text is written, and no branch end leads into a spool.
#include "drawings/isometric/extraction/spool_detection.h"

namespace krv {

void DETSPL(bool /*tube*/, bool& /*new_chain*/, std::span<const float, 3> /*position*/,
            std::span<const float, 3> /*direction*/, std::array<int32_t, 2>& /*connected*/,
            std::array<int32_t, 2>& /*own*/, bool& skip) {
    skip = false;
}
bool CONSPL(bool /*start_end*/, const std::array<int32_t, 2>& /*connected*/, const std::array<int32_t, 2>& /*own*/) {
    return false;
}
void IWJREC(bool /*tube*/, int32_t /*ppoint_attribute*/) {}
void IJWREC(const std::array<int32_t, 2>& /*element*/, int32_t /*element_type*/, int32_t /*end_number*/) {}
bool LCKNXT(const std::array<int32_t, 2>& /*branch*/, const std::array<int32_t, 2>& /*connected*/) { return true; }

}  // namespace krv
