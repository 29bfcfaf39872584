// The sub-mode's set-up for generation runs: the font-file fields, the names
// of the transfer and return files, the macro work file of the stand-alone
// sub-module, and the error handler of every isometric area.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/font_setup.h"
#include "module/fatal_handler.h"
#include "runtime/console/console.h"
#include "system/files/binary_files.h"
#include "system/files/file_types.h"
#include "system/files/work_files.h"
#include "system/process/system_queries.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace {

constexpr int32_t kTransferPrefixType = '/';
constexpr int32_t kMacroWorkType = 22;
constexpr int32_t kNewWorkFile = 2;
constexpr std::size_t kHandlerLineChars = 120;
constexpr std::size_t kFontFieldChars = 11;
constexpr std::size_t kFontAttributeChars = 8;
// The character mode of a project whose texts are multibyte.
constexpr int32_t kMultibyteText = 2;

// The font file of a slot: its own file, else the first file the built-in
// table gives for its number and style; without a leading "/", cut to the
// field. False when the slot names none.
bool slot_font_file(const IsoFontSlot& slot, std::array<char, kFontFieldChars>& field) {
    std::string name;
    if (slot.file.count > 0) {
        for (int32_t i = 0; i < std::min(slot.file.count, slot.file.capacity()); ++i) {
            name.push_back(static_cast<char>(slot.file.chars[static_cast<std::size_t>(i)]));
        }
    } else {
        int32_t type = 0;
        std::array<char, 4 * kFontFieldChars> names{};
        std::array<char, 4 * kFontAttributeChars> attributes{};
        if (!LGTFFD(slot.number, slot.style, type, names, static_cast<int32_t>(kFontFieldChars), attributes,
                    static_cast<int32_t>(kFontAttributeChars))) {
            return false;
        }
        name.assign(names.data(), kFontFieldChars);
    }
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    field.fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), field.size()), field.begin());
    return true;
}

}  // namespace

void FNTNAM() {
    IsoSharedRecord& shared = iso_shared();
    std::copy(kNoFontFileField.begin(), kNoFontFileField.end(), shared.fontFile1.begin());
    std::copy(kNoFontFileField.begin(), kNoFontFileField.end(), shared.fontFile6.begin());
    const IsoOptions& options = ISOOPT();
    slot_font_file(options.fontSlots[1], shared.fontFile1);
    if (UQMBYT() == kMultibyteText) slot_font_file(options.fontSlots[kIsoFontSlots], shared.fontFile6);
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
