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

// ---- Flange bolting ---------------------------------------------------------------------
// Not built: no joint is bolted.
#include "drawings/isometric/extraction/flange_bolting.h"

namespace krv {

void BOLTS(int32_t /*ppoint*/, int32_t /*search_move*/, int32_t /*facing_attribute*/, int32_t /*far_attribute*/) {}
void BLTEND(int32_t /*back_move*/, int32_t /*move*/, int32_t /*arrive_attribute*/, int32_t /*leave_attribute*/,
            const std::array<int32_t, 2>& /*branch*/) {}
void BLTOFL(int32_t /*ppoint*/) {}

}  // namespace krv
