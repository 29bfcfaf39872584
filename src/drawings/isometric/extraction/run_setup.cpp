// The sub-mode's set-up for generation runs: the font-file fields, the names
// of the transfer and return files, the macro work file of the stand-alone
// sub-module, and the error handler of every isometric area.
#include <algorithm>
#include <string>

#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/fatal_handler.h"
#include "runtime/console/console.h"
#include "system/files/binary_files.h"
#include "system/files/file_types.h"
#include "system/files/work_files.h"
#include "system/process/system_queries.h"

namespace krv {
namespace {

constexpr int32_t kTransferPrefixType = '/';
constexpr int32_t kMacroWorkType = 22;
constexpr int32_t kNewWorkFile = 2;
constexpr std::size_t kHandlerLineChars = 120;

}  // namespace

// The option record keeps no font slots, so no slot names a font file: both
// fields say there is none, and the option dump writes no font record.
void FNTNAM() {
    IsoSharedRecord& shared = iso_shared();
    std::copy(kNoFontFileField.begin(), kNoFontFileField.end(), shared.fontFile1.begin());
    std::copy(kNoFontFileField.begin(), kNoFontFileField.end(), shared.fontFile6.begin());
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

void MACINI() {
    int32_t token = 0;
    int32_t status = 0;
    FWOPEN(kNewWorkFile, 0, token, kMacroWorkType, status);
    if (status != 0) {
        iso_shared().macroWorkToken = 0;
        return;
    }
    BINIT(-1);
    BWINIT(token);
    iso_shared().macroWorkToken = token;
}

void KESTROE(int32_t routine, int32_t error, std::string_view message) {
    std::string line = "FATAL error in KESTRO: " + trimmed_text(message);
    line.resize(std::min(line.size(), kHandlerLineChars));
    CONOUT(" ");
    CONOUT(line);
    FATSPL(routine, error, message);
}

}  // namespace krv
