// ---- Generation run ----------------------------------------------------------------------
// The generation run is not built: the font-file fields say there is no
// font file, the file names are made as the run will use them, the
// sub-module opens no macro work file, an area error ends the module as the
// module's own handler does, and production from a saved file is refused.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/fatal_handler.h"
#include "system/files/file_types.h"
#include "system/process/system_queries.h"

namespace krv {
namespace {

constexpr int32_t kTransferPrefixType = '/';
constexpr int32_t kNoSavedFile = 286;

}  // namespace

void FNTNAM() {
    IsoSharedRecord& shared = iso_shared();
    std::copy(kNoFontFile.begin(), kNoFontFile.end(), shared.fontFile1.begin());
    std::copy(kNoFontFile.begin(), kNoFontFile.end(), shared.fontFile6.begin());
}

void FNMINI() {
    std::string prefix(119, ' ');
    FWPREF(kTransferPrefixType, prefix);
    std::string unique(20, ' ');
    SYUNQT(unique);
    const std::string name = trimmed_text("/" + trimmed_text(prefix)) + ".trn" + trimmed_text(unique);
    IsoSharedRecord& shared = iso_shared();
    shared.transferFileName.assign(name);
    shared.returnFileName.assign(shared.transferFileName.text() + "-rtn");
    shared.transferToken = kNoFileToken;
}

void MACINI() {}

void KESTROE(int32_t routine, int32_t error, std::string_view message) { FATSPL(routine, error, message); }

void PROCTF(std::span<const int32_t> /*name*/) { ERRFTL(kNoSavedFile); }

}  // namespace krv

// ---- Return file -------------------------------------------------------------------------
// The return file is not read: production leaves no records behind.
#include "drawings/isometric/extraction/return_file.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void PRRTFN(int32_t /*failed*/) { const RoutineTrace<kIsometricExtractionFlag> trace("isolib/PRRTFN"); }

}  // namespace krv

// ---- Sub-module event plugs --------------------------------------------------------------
// The stand-alone sub-module's event routines are not built: they do nothing.
#include "drawings/isometric/extraction/event_plugs.h"

namespace krv {

void VISSFF(int32_t /*finishing*/) {}
void VISSFI(int32_t /*finishing*/, int32_t& status) { status = 0; }
void VISSLA() {}
void VISSMV(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void VISSCM() {}
void VISSPR() {}

}  // namespace krv

// ---- Bolt report ---------------------------------------------------------------------------
// The bolt report is not built: nothing is written into it.
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/options/iso_options.h"
#include "system/files/file_errors.h"
#include "system/files/file_tokens.h"

namespace krv {

void BLTHLN(std::string_view /*pipe_name*/) {}
void BLTWRT(int32_t /*number*/) {}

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

// ---- Text writers --------------------------------------------------------------------------
// The text writers are not built: the highlight kinds and attribute entries
// asked for are kept in order and nothing is written.
#include "drawings/isometric/extraction/transfer_records.h"

namespace krv {

PendingTransferRecords& pending_transfer_records() {
    static PendingTransferRecords records;
    return records;
}

void HIGREC(int32_t kind) { pending_transfer_records().highlights.push_back(kind); }
void ATTREC(int32_t entry) { pending_transfer_records().attributeEntries.push_back(entry); }
void REVATT() {}
void GTPMAX() {}
void OPTXTP() {}

}  // namespace krv
