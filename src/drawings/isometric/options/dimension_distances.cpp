/*
 * Reports the string, overall and support distances as query output: steps 1 to 3 each print one
 * of them, step 4 prints all three in order, and a distance of zero is printed as label 246
 * instead of a number.
 */
#include <array>
#include <cstddef>

#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

void QDIMD1(int32_t mode, int32_t kind) {
    static constexpr std::array<int32_t, 3> kLabels = {315, 317, 80};
    // The label lookup below uses kind - 1 as its index, so any other kind has to leave first.
    if (kind < kStringDistance || kind > kSupportDistance) return;
    heading(mode, 98);
    heading(mode, kLabels[static_cast<std::size_t>(kind - 1)]);
    // The real words hold ten times the overall and a hundred times the support distance: 160.0 is
    // reported as 16.0, 600.0 as 6.0.
    const float value = kind == kStringDistance    ? static_cast<float>(iopt(kStringDimension))
                        : kind == kOverallDistance ? ropt(kDimensionStyle) / 10.0F
                                                   : ropt(kSupportsDim) / 100.0F;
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
