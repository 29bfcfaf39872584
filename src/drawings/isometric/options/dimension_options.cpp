// DIMENS and DIMDST: the dimensioning options and the string, overall and
// support dimension distances, which must differ from each other and from
// the skew box's; and their report.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/layout_options.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/misc_conversions.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

namespace {

constexpr int32_t kSkewMode = 6;

// The words DIMENS and DIMDST keep between steps.
struct PendingDimension {
    // Set by steps 7 and 9 and read by steps 13 to 15, which turn it into the units digit of the
    // style word.
    int32_t kind = 0;       // DIMENS: 1 or 3
    int32_t distanceKind = 0;  // DIMDST: 1 string, 2 overall, 3 support
    float distance = 0.0F;
};
// One static instance serves both commands, so what an early step stores is still there when a
// later step is called.
PendingDimension& pending_dimension() {
    static PendingDimension words;
    return words;
}

// The skew-mode check of steps 7, 9 and 10: false after (33, 457) and the line skipped.
bool dimensions_allowed() {
    if (iopt(kIsoTypeDigit) != kSkewMode) return true;
    MSGERR(457);
    CISKIP();
    return false;
}

// The style word holds the overall distance above its units digit, so only that digit may change
// here: 160 with digit 4 becomes 164 and the distance stays 16.
void set_units_digit(int32_t& word, int32_t digit_value) { DIGSET(word, 1, 1, digit_value); }

}  // namespace

// Compares d with the other three distances and returns 1 at the first clash, after message 568
// has named both settings and the line is skipped; 0 means d is free. With the defaults of DIMENS
// step 4 and a skew box of 130, the distances are 11, 16, 6 and 13, so a string distance of 13 is
// refused.
int32_t DSTCHK(std::string_view kind, int32_t d) {
    struct Used {
        std::string_view kind;
        std::string_view name;
        int32_t distance;
        bool counts;
    };
    // The support distance takes part only while this digit of its word is 0; DIMENS steps 11 and
    // 12 switch it by adding or taking away 10.
    const bool support_counts = DIGGET(iopt(kSupportsDim), 2, 1) == 0;
    const std::array<Used, 4> used = {{
        {"STRI", "string", iopt(kStringDimension), true},
        {"OVER", "overall", iopt(kDimensionStyle) / 10, true},
        {"SUPP", "support", iopt(kSupportsDim) / 100, support_counts},
        {"SKEW", "skew box", iopt(kSkewBoxSize) / 10, true},
    }};
    std::string_view setting;
    for (const Used& u : used) {
        if (u.kind == kind) setting = u.name;
    }
    for (const Used& u : used) {
        // A setting is not compared with itself, so giving it the value it already has is no
        // clash.
        if (u.kind == kind || !u.counts || u.distance != d) continue;
        MRSNCH(1, setting, static_cast<int32_t>(setting.size()));
        MRSNCH(2, u.name, static_cast<int32_t>(u.name.size()));
        MSGERR(568);
        CISKIP();
        return 1;
    }
    return 0;
}

// Each step changes the stored options directly, since state and style are references into them.
// Steps 7 and 9 only note a kind, and one of steps 13 to 15 must follow to put it into the style
// word.
void DIMENS(int32_t& step) {
    PendingDimension& p = pending_dimension();
    int32_t& state = iopt(kDimensionState);
    int32_t& style = iopt(kDimensionStyle);
    switch (step) {
    case 1: case 6: state = 0; break;
    case 2:
        state = 1;
        style = 160;
        break;
    case 3: state = 2; break;
    case 4:
        // The defaults keep all four distances apart: support 6, string 11, overall 16, and a skew
        // box of 4 in skew box mode 3 or 13 otherwise.
        iopt(kSupportsDim) = 600;
        ropt(kSupportsDim) = 600.0F;
        iopt(kStringDimension) = 11;
        state = 0;
        style = 160;
        ropt(kDimensionStyle) = 160.0F;
        iopt(kSkewBoxSize) = iopt(kSkewBoxMode) == 3 ? 40 : 130;
        ropt(kSkewBoxSize) = static_cast<float>(iopt(kSkewBoxSize));
        break;
    case 5: state = 3; break;
    case 7: case 9: case 10:
        // The check comes before any change, so a refused step leaves the state, the style and the
        // pending kind as they were.
        if (!dimensions_allowed()) return;
        if (state == 1) state = 0;
        if (step == 10) {
            // This replaces the whole word, so the distance in the upper digits becomes 0 as well.
            style = 5;
        } else {
            p.kind = step == 7 ? 1 : 3;
        }
        break;
    case 8: set_units_digit(style, 0); break;
    case 11: case 12: {
        int32_t& supports = iopt(kSupportsDim);
        const int32_t last_two = supports % 100;
        // The test on the last two digits makes repeats harmless: 600 becomes 610 once and stays
        // there, and step 12 takes it back to 600.
        if (step == 11 && last_two < 10) supports += 10;
        if (step == 12 && last_two >= 10) supports -= 10;
        break;
    }
    // After step 7 the kind is 1 and steps 13, 14 and 15 give the digits 2, 1 and 1; after step 9
    // it is 3 and they give 4, 3 and 4.
    case 13: set_units_digit(style, p.kind == 1 ? 2 : 4); break;
    case 14: set_units_digit(style, p.kind); break;
    case 15: set_units_digit(style, p.kind == 1 ? 1 : 4); break;
    case 16: case 17: state = 1; break;
    default: break;
    }
}

// Steps 1 to 3 choose the distance, step 4 or 5 supplies its value, and only step 6 checks and
// stores it.
void DIMDST(int32_t& step) {
    PendingDimension& p = pending_dimension();
    switch (step) {
    case 1: case 2: case 3: p.distanceKind = step; break;
    case 4: p.distance = TKVALR(); break;
    case 5: p.distance = 0.0F; break;
    case 6: {
        const int32_t d = NINTCL(p.distance);
        // When DSTCHK finds a clash, the branches that follow test for other kinds, so nothing is
        // stored and the old distance stays.
        if (p.distanceKind == kStringDistance && DSTCHK("STRI", d) == 0) {
            iopt(kStringDimension) = d;
            ropt(kStringDimension) = p.distance;
        } else if (p.distanceKind == kOverallDistance && DSTCHK("OVER", d) == 0) {
            // The units digit survives a new distance: 20 put into 164 gives 204, while the real
            // word becomes 200.0.
            iopt(kDimensionStyle) = 10 * d + iopt(kDimensionStyle) % 10;
            ropt(kDimensionStyle) = 10.0F * p.distance;
        } else if (p.distanceKind == kSupportDistance && DSTCHK("SUPP", d) == 0) {
            // The last two digits belong to other settings and are kept: 8 put into 610 gives 810.
            iopt(kSupportsDim) = 100 * d + iopt(kSupportsDim) % 100;
            ropt(kSupportsDim) = 100.0F * p.distance;
        }
        break;
    }
    default: break;
    }
}

void QDIMD1(int32_t mode, int32_t kind) {
    static constexpr std::array<int32_t, 3> kLabels = {315, 317, 80};
    static constexpr std::array<std::string_view, 3> kWords = {"STRING", "OVERALL", "SUPPORT"};
    if (kind < kStringDistance || kind > kSupportDistance) return;
    heading(mode, 98);
    const float value = kind == kStringDistance    ? static_cast<float>(iopt(kStringDimension))
                        : kind == kOverallDistance ? ropt(kDimensionStyle) / 10.0F
                                                   : ropt(kSupportsDim) / 100.0F;
    // In this mode the output has the form of a command, with NONE for a zero distance, in place
    // of the numbered labels.
    if (recreating(mode)) {
        // As the distance command spells it.
        text(kWords[static_cast<std::size_t>(kind - 1)]);
        if (value == 0.0F) {
            text("NONE");
        } else {
            distance(value);
        }
        line_end();
        return;
    }
    heading(mode, kLabels[static_cast<std::size_t>(kind - 1)]);
    if (value == 0.0F) {
        label(246);
    } else {
        distance(value);
    }
    line_end();
}

void QDMDST(int32_t& step) {
    const int32_t mode = buffer_mode();
    if (step >= 1 && step <= 3) QDIMD1(mode, step);
    if (step == 4) {
        for (int32_t kind = kStringDistance; kind <= kSupportDistance; ++kind) QDIMD1(mode, kind);
    }
}

}  // namespace krv
