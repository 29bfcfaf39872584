// ---- Bolt report ---------------------------------------------------------------------------
// The bolt report is not built: nothing is written into it.
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/options/iso_options.h"
#include "system/files/file_errors.h"
#include "system/files/file_tokens.h"

namespace krv {

void BLTHLN(std::string_view /*pipe_name*/) {}
void BLTWRT(int32_t /*number*/) {}
void BLTRPT() {}
void BLTCLS() {}
bool BLTITC(std::span<const int32_t, 2> /*catalogue*/, int32_t /*attribute*/, std::string& text) {
    text.clear();
    return false;
}

// Until the bolt report writes into it, the file is only opened and closed.
void BLTOPN(int32_t mode, int32_t& status) {
    const std::string name = ISOOPT().boltFileName.text();
    int32_t token = 0;
    const std::string_view access = mode == -4 ? "OLD, APPEND" : "NEW, WRITE";
    if (!FHFIND(name, access, "ST, VAR 256", token)) {
        status = FLERRN(name.empty() ? std::string_view(" ") : std::string_view(name), 0, 0, 0);
        if (status == 0) status = -1;
        return;
    }
    FHLOSE(token, "KEEP");
    status = 0;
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

// ---- Spool detection and flange bolting -----------------------------------------------
// Not built: no component or tube is left out of a spool, no spool joint or
// connection text is written, no branch end leads into a spool, and no joint
// is bolted.
#include "drawings/isometric/extraction/flange_bolting.h"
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
void BOLTS(int32_t /*ppoint*/, int32_t /*search_move*/, int32_t /*facing_attribute*/, int32_t /*far_attribute*/) {}
void BLTEND(int32_t /*back_move*/, int32_t /*move*/, int32_t /*arrive_attribute*/, int32_t /*leave_attribute*/,
            const std::array<int32_t, 2>& /*branch*/) {}
void BLTOFL(int32_t /*ppoint*/) {}

}  // namespace krv
