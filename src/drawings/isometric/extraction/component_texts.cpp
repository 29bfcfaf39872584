#include "drawings/isometric/extraction/component_texts.h"

#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"

namespace krv {
namespace {

constexpr int32_t kSpoolTextKind = -28;
constexpr int32_t kDrawingSpoolMode = 3;
constexpr int32_t kComparisonRun = 1;

}  // namespace

void SPLREC(int32_t spool_word, std::string_view text, bool changed) {
    const IsoOptions& options = ISOOPT();
    if (is_true_word(iso_shared().equipmentTrim) || options.IOPT[39] != kDrawingSpoolMode) return;
    if (spool_word % 10 != 1) return;
    TXTREC(kSpoolTextKind, text, kPipeSection);
    if (changed && options.IOPT[88] == kComparisonRun) HIGREC();
}

}  // namespace krv
