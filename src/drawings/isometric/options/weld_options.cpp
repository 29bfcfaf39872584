// WELOPT: weld numbering, weld type, weld identification and the weld file.
#include <algorithm>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_command.h"
#include "drawings/isometric/options/option_files.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {

using namespace iso_opt;

namespace {

// The weld numbering word packs several settings as decimal digits. The size takes five digits
// from position 4, in hundredths, so 1.82 is held as 182.
constexpr int32_t kSizePosition = 4;
constexpr int32_t kSizeDigits = 5;
constexpr int32_t kDefaultWeldSize = 182;
constexpr int32_t kWeldFileLines = 55;
constexpr int32_t kFewestLines = 10;
constexpr int32_t kRaisedMode = 2;

void set_size(int32_t hundredths) { DIGSET(iopt(kWeldNumbering), kSizePosition, kSizeDigits, hundredths); }

}  // namespace

// Each group of options owns a band of twenty steps and receives its step counted from 1: step 23
// becomes WELTYP(3). Steps outside 1 to 80 do nothing.
void WELOPT(int32_t& step) {
    if (step >= 1 && step <= 20) WELNUM(step);
    if (step >= 21 && step <= 40) WELTYP(step - 20);
    if (step >= 41 && step <= 60) WELID(step - 40);
    if (step >= 61 && step <= 80) WELTFN(step - 60);
}

void WELNUM(int32_t step) {
    int32_t& word = iopt(kWeldNumbering);
    IsoSharedRecord& shared = iso_shared();
    switch (step) {
    case 1: DIGSET(word, 1, 1, 0); break;
    case 2:
        DIGSET(word, 1, 1, 1);
        // The default size is filled in only when none is held, so switching numbering off and on
        // again keeps a size chosen earlier. The digits and the real value must change together.
        if (DIGGET(word, kSizePosition, kSizeDigits) == 0) {
            set_size(kDefaultWeldSize);
            ropt(kWeldNumbering) = 1.82F;
        }
        break;
    case 3: {
        const float size = TKVALR();
        DIGSET(word, 1, 1, 1);
        set_size(NINTCL(size * 100.0F));
        ropt(kWeldNumbering) = size;
        break;
    }
    case 4: case 5: case 6: DIGSET(word, 2, 1, step - 4); break;
    case 7:
        DIGSET(word, 3, 1, 0);
        shared.weldNumbersOn = 0;
        shared.weldJointMode = 0;
        shared.weldNumberSetting = 4;
        break;
    case 8: DIGSET(word, 3, 1, kRaisedMode); break;
    case 9: case 10:
        // Once this digit is 2, steps 9 and 10 are refused with a message until step 7, or one of
        // the named sizes, resets the word.
        if (DIGGET(word, 3, 1) == kRaisedMode) {
            ISSMES(kIsoMessageModule, 243, 0, 0);
        } else {
            DIGSET(word, 3, 1, step - 9);
        }
        break;
    case 11: case 12: case 13: {
        static constexpr std::array<float, 3> kSizes = {1.54F, 1.82F, 2.1F};
        ropt(kWeldNumbering) = kSizes[static_cast<std::size_t>(step - 11)];
        // This replaces the whole word, dropping the digits that steps 4 to 10 stored, so the size
        // has to be set after it.
        word = 1;
        set_size(NINTCL(ropt(kWeldNumbering) * 100.0F));
        // The third message number follows the size: steps 11, 12 and 13 give 89, 90 and 91.
        report_named_size({239, 88, step + 78, 240, 88, 354}, ropt(kWeldNumbering));
        break;
    }
    case 14: shared.weldJointMode = 0; break;
    case 15: case 16:
        shared.weldJointMode = -1;
        shared.weldNumberSetting = step == 15 ? 4 : 0;
        break;
    case 17:
        shared.weldJointMode = 0;
        shared.weldNumberSetting = 4;
        break;
    case 18: shared.weldNumberSetting = TKVALI(); break;
    default: break;
    }
}

// Steps 1 to 5 store types 0 to 4; any other step leaves the type as it was.
void WELTYP(int32_t step) {
    if (step >= 1 && step <= 5) iopt(kWeldType) = step - 1;
}

void WELID(int32_t step) {
    if (step == 1) ISOOPT().weldIdOn = (TKONOF() & 1) != 0 ? -1 : 0;
}

void WELTFN(int32_t step) {
    IsoOptions& o = ISOOPT();
    switch (step) {
    case 1:
        // A name that can't be read leaves the flag and the line count alone. A successful read
        // puts the count back to 55, so a count given by step 4 lasts only if it comes after the
        // name.
        if (read_file_name(o.weldFileName)) {
            o.weldFileSet = -1;
            o.weldFileCount = kWeldFileLines;
        }
        break;
    case 2: o.weldFileSet = 0; break;
    case 3: {
        int32_t status = 0;
        if (!delete_named_file(o.weldFileName, status)) o.weldFileSet = 0;
        break;
    }
    case 4: {
        const int32_t lines = TKVALI();
        // Ten lines are accepted, nine are not. A refused count is reported with the limit beside
        // it, and the earlier count stays in force.
        if (lines < kFewestLines) {
            MRSINT(1, lines);
            MRSINT(2, kFewestLines);
            MSGERR(290);
            CISKIP();
            return;
        }
        o.weldFileCount = lines;
        break;
    }
    default: break;
    }
}

}  // namespace krv
