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

// ---- Branch walk and spool runs ---------------------------------------------------------
// The branch walk is not built: it walks nothing and leaves the start
// branch's visit count as it is. The spool runs draw nothing: each entry of
// the spool add list is reported as not drawn, and no branch end has a tube
// specification.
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

PendingBranchWalk& pending_branch_walk() {
    static PendingBranchWalk walk = nullptr;
    return walk;
}

void PBRAN(int32_t& interrupt) {
    interrupt = 0;
    if (pending_branch_walk() != nullptr) pending_branch_walk()(interrupt);
}
void CONTUB(bool /*head*/, std::array<int32_t, 2>& specification) { specification = {}; }
void SPLISO(int32_t count) { report_spool_entries(count); }
void SPLSYS(int32_t count) { report_spool_entries(count); }

}  // namespace krv

// ---- Item generation and specification checks ----------------------------------------
// Item generation is not built: every specification gives item 0 with blank
// texts, no component is material-less and no specification check is made.
#include "drawings/isometric/extraction/item_generation.h"

namespace krv {

void GENIT1(std::span<const int32_t, 2> /*specification*/, int32_t /*itself*/, IsoItemData& data) { data = {}; }
void GENITC(std::span<const int32_t, 2> /*specification*/, std::string& code, int32_t& error) {
    code.clear();
    error = 0;
}
void GETMTO(int32_t /*attribute*/, int32_t& code) { code = 0; }
void GETPTN(int32_t /*kind_code*/, int32_t /*index*/, int32_t& /*item*/) {}
void MTLATT(int32_t /*category*/, std::span<const int32_t, 2> /*element*/,
            std::span<const int32_t, 2> /*specification*/) {}
void CHKSPC() {}
void GETWLN(int32_t& number, std::string& text, int32_t /*max_length*/) {
    number = 0;
    text.clear();
}
void WLDATT(int32_t /*number*/, std::string_view /*text*/) {}
void GENITM(std::span<const int32_t, 2> /*specification*/, int32_t /*itself*/, IsoItemData& data) { data = {}; }
void GETSPL(int32_t /*attribute*/, std::string& text, bool& changed) {
    text.clear();
    changed = false;
}
void SCAREC(std::span<const int32_t, 2> /*element*/, int32_t& /*percentage*/) {}
void TXTUNV(int32_t /*digit*/, std::string& text) { text.clear(); }
int32_t& item_counter() {
    static int32_t counter = 0;
    return counter;
}
void start_pipe_items() { item_counter() = 0; }
const std::vector<int32_t>& material_item_list() {
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace krv

// ---- Reference dimensions and detail plots ---------------------------------------------
// Not built: no component gets a reference dimension or a data point.
#include "drawings/isometric/extraction/reference_dimensions.h"

namespace krv {

void REFDM(int32_t /*selector*/, IsoPoint /*position*/, int32_t /*word*/) {}
void REFDAT(std::span<const int32_t, 2> /*element*/, int32_t /*dimension_type*/, IsoPoint /*position*/,
            int32_t /*word*/) {}
void DPLREC() {}
void DDPREC(int32_t /*index*/, int32_t /*names*/) {}

}  // namespace krv
