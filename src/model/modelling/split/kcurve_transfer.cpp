// k-curves into and out of the set-operation library, which works in
// double precision.
#include <array>
#include <vector>

#include "geometry/planar/setops/z2q_driver.h"
#include "model/modelling/split/kcurves.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Passes k-curves to the set-operation library span by span and reads them back, widening to
// double on the way in and narrowing to float on the way out. SPLZ2Q opens an object and a curve
// and ends both, while KCUZ2Q handles the curve alone and needs an object already begun. In both,
// the first nonzero status stops the remaining calls, the ending ones included.
void SPLZ2Q(int32_t kcurve, int32_t spans, int32_t& status) {
    const structures::Trace trace("split/SPLZ2Q");
    status = 0;
    NOBGM2(status);
    if (status == 0) NKCGM2(status);
    // The element's length counts reals, three to a span: 12 reals are 4 spans.
    if (spans < 1) spans = HQLNIR(kcurve) / 3;
    std::vector<float> words(static_cast<std::size_t>(3 * std::max(spans, 0)));
    if (spans > 0) HGETRA(kcurve, 1, words, 3 * spans);
    for (int32_t i = 0; i < spans && status == 0; ++i) {
        double x = words[static_cast<std::size_t>(3 * i)];
        double y = words[static_cast<std::size_t>(3 * i + 1)];
        const double bulge = words[static_cast<std::size_t>(3 * i + 2)];
        NSPGM2(x, y, bulge, status);
    }
    if (status == 0) EKCGM2(status);
    if (status == 0) EOBGM2(status);
}

void KCUZ2Q(std::span<const float> x, std::span<const float> y, std::span<const float> bulge, int32_t corners,
            int32_t& status) {
    const structures::Trace trace("split/KCUZ2Q");
    status = 0;
    NKCGM2(status);
    for (int32_t i = 0; i <= corners && status == 0 && corners > 0; ++i) {
        // The index wraps at the end to send the first corner again: 4 corners give 5 points.
        const auto at = static_cast<std::size_t>(i == corners ? 0 : i);
        double px = x[at];
        double py = y[at];
        const double b = bulge[at];
        NSPGM2(px, py, b, status);
    }
    if (status == 0) EKCGM2(status);
}

void SPLKCU(int32_t element, int32_t& status) {
    const structures::Trace trace("split/SPLKCU");
    int32_t outer = 0;
    status = 0;
    OKCGM2(outer, status);
    if (status != 0) return;
    // Appends behind what the element holds: after 6 reals the first span goes to address 7, the
    // next to 10.
    int32_t at = HQLNIR(element) + 1;
    // The loop is left only on a nonzero status, so SPLKCU never returns 0, even after reading a
    // whole curve.
    for (;;) {
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
        OSPGM2(x, y, bulge, status);
        // The library ends a curve with its first point again, which a
        // k-curve does not hold: its last span closes it.
        if (status != 0) return;
        const std::array<float, 3> span{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bulge)};
        HPUTRA(element, at, span, 3);
        at += 3;
    }
}

}  // namespace krv
