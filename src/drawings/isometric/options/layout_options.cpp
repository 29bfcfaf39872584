// BOLTED, COORD, DIMELE, SKEWBX, BENRAD and FITAPS: the bolting, coordinate,
// elevation, skew-box, bend-radius and tapping options.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <cstddef>

#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/layout_options.h"
#include "module/logical_words.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {

using namespace iso_opt;

namespace {

// Has bit 0 set, which is the bit the flag tests in BENRAD look at.
constexpr int32_t kTrue = -1;

}  // namespace

// Step 2 restores mode 0 with bolting on and kind 1. Steps 3 to 5 give modes 0 to 2, and a step
// without its own case gives mode 3. The on flag and the kind are changed separately from the
// mode.
void BOLTED(int32_t& step) {
    IsoOptions& o = ISOOPT();
    switch (step) {
    case 2:
        iopt(kBoltingMode) = 0;
        o.boltingFlags[0] = kTrue;
        o.boltingFlags[1] = 1;
        break;
    case 3: case 4: case 5: iopt(kBoltingMode) = step - 3; break;
    case 6: case 7: o.boltingFlags[0] = step == 6 ? kTrue : 0; break;
    case 8: case 9: o.boltingFlags[1] = step - 8; break;
    case 10: {
        // The kind is set together with the name, because boltingName belongs to kind 2.
        o.boltingFlags[1] = 2;
        o.boltingName.assign(number_token_text());
        break;
    }
    default: iopt(kBoltingMode) = 3; break;
    }
}

// Works over several calls: step 2 or the default step leaves 0 or 1 in OPTSEL, and steps 4 to 11
// then write that choice into the flags. Step 2 followed by step 6, for example, clears flag 2.
// Step 3 sets all seven flags whatever the choice is.
void COORD(int32_t& step) {
    IsoOptions& o = ISOOPT();
    int32_t& choice = o.OPTSEL;
    switch (step) {
    case 2: choice = 0; break;
    case 3: for (int32_t k = 1; k <= 7; ++k) o.coordinateFlags[static_cast<std::size_t>(k)] = kTrue; break;
    case 4:
        // OPTSEL is a field of the shared record, so a value other than 0 or 1 leaves the flags
        // alone.
        if (choice == 0 || choice == 1) {
            for (int32_t k = 1; k <= 7; ++k) o.coordinateFlags[static_cast<std::size_t>(k)] = choice == 1 ? kTrue : 0;
        }
        break;
    case 5: case 6: case 7: case 8: case 9: case 10: case 11:
        if (choice == 0 || choice == 1) o.coordinateFlags[static_cast<std::size_t>(step - 4)] = choice == 1 ? kTrue : 0;
        break;
    case 12: {
        // Flag changes reach the integer option at this step, so it has to come after them. The
        // copy drops the unused element 0.
        std::array<int32_t, 7> flags{};
        std::copy(o.coordinateFlags.begin() + 1, o.coordinateFlags.end(), flags.begin());
        iopt(kCoordSetting) = LOGDIG(flags);
        break;
    }
    default: choice = 1; break;
    }
}

void DIMELE(int32_t& step) { iopt(kElevationMode) = step == 2 ? 1 : step == 3 ? 2 : 0; }

// The box mode packs two things: the low two digits hold the shape, 2 or 3, and the hundreds digit
// holds two switches. The angle word holds tenths in its low two digits, with the value of step 9
// added above them. Choosing a shape in step 1, 2 or 3 overwrites the mode and so clears both
// switches.
void SKEWBX(int32_t& step) {
    IsoOptions& o = ISOOPT();
    int32_t& box = iopt(kSkewBoxMode);
    int32_t& angle = iopt(kSkewBoxAngle);
    switch (step) {
    case 1: box = 0; break;
    case 2:
        box = 2;
        iopt(kSkewBoxSize) = 130;
        angle = 1;
        ropt(kSkewBoxSize) = 130.0F;
        ropt(kSkewBoxAngle) = 0.0F;
        o.skewBoxValue = 0.0F;
        break;
    case 3:
        box = 3;
        iopt(kSkewBoxSize) = 40;
        ropt(kSkewBoxSize) = 40.0F;
        break;
    case 4: {
        const float v = TKVALR();
        // The limit is tested in tenths, so that the angle fits two digits: 4.5 is stored as 45,
        // while 10 raises the message and is held at 9.0, stored as 90.
        if (NINTCL(v * 10.0F) >= 100) {
            MRSINT(1, 9);
            MSGERR(562);
            angle = 90;
            ropt(kSkewBoxAngle) = 9.0F;
        } else if (NINTCL(v) < 0) {
            MSGERR(561);
        } else {
            angle = NINTCL(v * 10.0F);
            ropt(kSkewBoxAngle) = v;
        }
        break;
    }
    case 5: angle = 0; ropt(kSkewBoxAngle) = 0.0F; break;
    // Steps 5 and 6 both leave the real angle at 0.0; the integer word, 0 or 1, tells them apart.
    case 6: angle = 1; ropt(kSkewBoxAngle) = 0.0F; break;
    case 7: {
        const float v = TKVALR();
        // A distance already used by another kind is refused by DSTCHK, and the old size stays. An
        // accepted 13 is stored as 130 and 130.0.
        if (DSTCHK("SKEW", NINTCL(v)) == 0) {
            iopt(kSkewBoxSize) = 10 * NINTCL(v);
            ropt(kSkewBoxSize) = 10.0F * v;
        }
        break;
    }
    case 8: {
        const bool triangle = box == 3;
        iopt(kSkewBoxSize) = triangle ? 40 : 130;
        ropt(kSkewBoxSize) = triangle ? 40.0F : 130.0F;
        break;
    }
    case 9: {
        const float v = TKVALR();
        if (NINTCL(v) >= 100) {
            MRSINT(1, 99);
            MSGERR(564);
            angle += 9900;
            o.skewBoxValue = 99.0F;
        } else if (NINTCL(v) < 0) {
            MSGERR(563);
        } else {
            // Adds to the angle already in the word, so the angle has to be set first: 45 with a
            // value of 5 becomes 545, and step 10 brings it back to 45.
            angle += NINTCL(v * 100.0F);
            o.skewBoxValue = v;
        }
        break;
    }
    case 10: angle %= 100; o.skewBoxValue = 0.0F; break;
    case 11: case 12: {
        // 11 adds the first switch (0 to 1, 2 to 3), 12 the second (0 to 2, 1 to 3).
        const int32_t hundreds = (box / 100) % 10;
        const int32_t added = step == 11 ? 1 : 2;
        // Adds a switch if it is not yet on, so repeating a step changes nothing: mode 2 becomes
        // 102 with step 11 and then 302 with step 12, while a second step 11 finds digit 3 and
        // leaves it.
        if (hundreds == 0 || hundreds == 3 - added) box += 100 * added;
        break;
    }
    // Turns both switches off and keeps the shape: 302 becomes 2.
    case 13: box %= 100; break;
    default: break;
    }
}

// The default step starts afresh with the first flag on and no value. Step 2 stores the number as
// given, even a negative one; step 3 or 4 afterwards raises a negative value to 0. Step 5 clears
// the first flag and keeps the value.
void BENRAD(int32_t& step) {
    IsoOptions& o = ISOOPT();
    switch (step) {
    case 2:
        o.bendRadiusFlags[1] = kTrue;
        o.bendRadiusValue = TKVALR();
        break;
    case 3:
        o.bendRadiusFlags[2] = kTrue;
        if ((o.bendRadiusFlags[1] & 1) != 0 && o.bendRadiusValue < 0.0F) o.bendRadiusValue = 0.0F;
        break;
    case 4:
        if ((o.bendRadiusFlags[1] & 1) != 0 && o.bendRadiusValue < 0.0F) o.bendRadiusValue = 0.0F;
        break;
    case 5: o.bendRadiusFlags[0] = 0; break;
    default:
        o.bendRadiusFlags = {kTrue, 0, 0};
        o.bendRadiusValue = 0.0F;
        break;
    }
}

// A step without its own case takes the tapping value from the current number token, rounded to an
// integer, and step 2 restores the default of 100. The two switches count in opposite directions:
// steps 3 and 4 give 0 and 1, steps 5 and 6 give 1 and 0.
void FITAPS(int32_t& step) {
    switch (step) {
    case 2: iopt(kTappingValue) = 100; break;
    case 3: case 4: iopt(kTappingFirst) = step - 3; break;
    case 5: case 6: iopt(kTappingSecond) = step == 5 ? 1 : 0; break;
    default: iopt(kTappingValue) = NINTCL(TKVALR()); break;
    }
}

}  // namespace krv
