#include "drawings/isometric/extraction/event_plugs.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "language/expressions/expression_evaluation.h"
#include "module/font_setup.h"
#include "module/logical_words.h"
#include "system/files/binary_files.h"
#include "system/files/file_utilities.h"
#include "system/files/work_files.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {
namespace {

constexpr int32_t kWriteMode = 2;

// Saved work writes the queue as a macro; unsaved work drops it with the file.
void end_submodule(int32_t not_saved) {
    IsoSharedRecord& shared = iso_shared();
    if (!is_true_word(not_saved)) ISOMAC();
    int32_t status = 0;
    if (shared.macroWorkToken > 0) {
        BREND(shared.macroWorkToken);
        FWDEL(shared.macroWorkToken, status);
        shared.macroWorkToken = 0;
    }
    close_run_files();
    if (in_graphics_mode()) FWSEND();
}

}  // namespace

void close_run_files() {
    IsoSharedRecord& shared = iso_shared();
    int32_t status = 0;
    MESCLS(status);
    // The token word is -1 while no transfer work file is open: there is
    // nothing to delete then, and after the first end there never is.
    if (shared.transferToken > 0) {
        FWDEL(shared.transferToken, status);
        shared.transferToken = kNoFileToken;
    }
}

void VISSFF(int32_t not_saved) { end_submodule(not_saved); }

void VISSFI(int32_t not_saved, int32_t& status) {
    status = 0;
    end_submodule(not_saved);
}

void VISSCM() {
    const ElementRef current = current_reference();
    ISOMAC();
    go_to_reference(current);
    const int32_t token = iso_shared().macroWorkToken;
    if (token <= 0) return;
    int32_t status = 0;
    FISWIT(token, kWriteMode, status);
    BWINIT(token);
}

void VISSLA() { MLAINI(); }

void VISSMV(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {
    if (in_graphics_mode()) KRVDBP();
}

void VISSPR() { FONINI(); }

}  // namespace krv
