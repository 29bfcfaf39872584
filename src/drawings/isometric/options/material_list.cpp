// MATLLS: the material list's switches, style digits, character size, count
// and percentage.
#include <array>
#include <cstddef>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_command.h"
#include "module/sp/token_accessors.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {

using namespace iso_opt;

// Each call carries out one step. The style word is held by reference and packs several decimal
// digits, so DIGSET rewrites one digit and leaves the other settings in place.
void MATLLS(int32_t& step) {
    IsoOptions& o = ISOOPT();
    int32_t& style = iopt(kMaterialListStyle);
    switch (step) {
    case 1: if (DIGGET(style, 1, 1) == 1) DIGSET(style, 1, 1, 0); break;
    case 2: if (DIGGET(style, 1, 1) == 0) DIGSET(style, 1, 1, 1); break;
    // Stored inverted: QMATER reports the list as on when this word is 0, so step 15 switches it
    // on and step 3 off.
    case 3: case 15: iopt(kMaterialListOn) = step == 3 ? 1 : 0; break;
    case 4: case 5: iopt(kMaterialListSwitch) = step - 4; break;
    case 6: case 7: iopt(kMaterialListCode) = step - 6; break;
    case 8: case 9: iopt(kMaterialListLayout) = step - 8; break;
    case 10: case 11: case 12: {
        static constexpr std::array<int32_t, 3> kSizes = {210, 245, 280};
        // Kept twice, in hundredths and in millimetres: step 11 gives 245 and 2.45.
        iopt(kMaterialCharSize) = kSizes[static_cast<std::size_t>(step - 10)];
        ropt(kMaterialCharSize) = static_cast<float>(iopt(kMaterialCharSize)) / 100.0F;
        report_named_size({239, 12, step + 79, 240, 354}, ropt(kMaterialCharSize));
        break;
    }
    case 13:
        o.materialTableState = -1;
        iopt(kMaterialListCount) = TKVALI();
        break;
    case 14: {
        int32_t percent = NINTCL(TKVALR());
        // A percentage outside 70 to 200 becomes 100 with a message, so the step still stores a
        // usable value.
        if (percent < 70 || percent > 200) {
            percent = 100;
            MSGERR(688);
        }
        iopt(kMaterialListPercent) = percent;
        break;
    }
    case 16: o.materialTableState = 0; break;
    // Codes 10, 11 and 12 are the sorted forms of layouts 0, 1 and 2.
    case 17: iopt(kMaterialListLayout) = 10; break;
    case 18: iopt(kMaterialListLayout) = 11; break;
    case 19: iopt(kMaterialListLayout) = 2; break;
    case 20: iopt(kMaterialListLayout) = 12; break;
    // The tens digit indexes the spool words of material_list_commands: 0 none, 1 component, 2
    // spool, 3 all.
    case 21: DIGSET(style, 2, 1, 1); break;
    case 22: DIGSET(style, 2, 1, 0); break;
    case 23: DIGSET(style, 2, 1, 2); break;
    case 29: DIGSET(style, 2, 1, 3); break;
    case 24: case 25: DIGSET(style, 3, 1, step == 24 ? 1 : 0); break;
    case 26:
        // Spool mode 3 needs the hundreds digit set by step 24. It takes no prefix, so an earlier
        // one is dropped.
        if (DIGGET(style, 3, 1) == 1) {
            iopt(kSpoolMode) = 3;
            o.spoolPrefix.clear();
            o.spoolPrefixKind = 0;
        }
        break;
    case 28: {
        const float size = TKVALR();
        ropt(kMaterialCharSize) = size;
        iopt(kMaterialCharSize) = NINTCL(size * 100.0F);
        break;
    }
    default: break;
    }
}

}  // namespace krv
