// The outline intersected with each half-box in the set-operation library,
// and the searches of the result k-curves the walk follows.
#include <array>

#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/values/mathlib_planar.h"
#include "model/modelling/split/split_names.h"
#include "model/modelling/split/split_geometry.h"
#include "model/modelling/split/split_walk.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace result_curves {

using namespace split_names;


// Intersects the outline with the two half-boxes and answers the searches made in the resulting
// k-curves. intersect_halves loads outline and half-box into the set-operation library, once for
// each side, and collects the result loops in SplitSides, which owns them until its free is
// called. The searches take a span or a point and return the first match: FINSPA by start point,
// FINSP1 by common line, GETKCU over several curves through FINSPA. Curve and span numbers count
// from 1, with 0 and status 1 for nothing found, and a k-curve holds three words for each span.
int32_t spans_of(int32_t kcurve) { return HQLNIR(kcurve) / 3; }

}  // namespace result_curves

// Emptying the lists along with the deletions means a second call finds no handle to delete again.
void SplitSides::free() {
    for (std::vector<int32_t>& side : curves) {
        for (const int32_t k : side) HDLTEL(k);
        side.clear();
    }
}

// On false the sides may hold part of the result, which stays there for SplitSides::free. The
// overflow flag tells the caller whether the curve limit or a failed library call was the cause.
bool intersect_halves(int32_t outline, int32_t spans, std::span<const float> x1, std::span<const float> y1,
                      std::span<const float> b1, int32_t corners1, std::span<const float> x2,
                      std::span<const float> y2, std::span<const float> b2, int32_t corners2, SplitSides& sides) {
    using namespace result_curves;
    const structures::Trace trace("split/intersect_halves");
    const std::array<std::span<const float>, 2> xs{x1, x2};
    const std::array<std::span<const float>, 2> ys{y1, y2};
    const std::array<std::span<const float>, 2> bs{b1, b2};
    const std::array<int32_t, 2> corners{corners1, corners2};
    for (std::size_t side = 0; side < 2; ++side) {
        int32_t status = 0;
        // The steps build on each other: first operand, second operand, operation, then the number
        // of result loops. Once one sets a status, the rest are skipped.
        SPLZ2Q(outline, spans, status);
        if (status == 0) NOBGM2(status);
        if (status == 0) KCUZ2Q(xs[side], ys[side], bs[side], corners[side], status);
        if (status == 0) EOBGM2(status);
        if (status == 0) DOPGM2(kIntersection, status);
        int32_t loops = 0;
        if (status == 0) OOBGM2(0, loops, status);
        if (status != 0) return false;
        for (int32_t i = 0; i < loops; ++i) {
            // Tested before the next curve is created, so a side never holds more than kSideCurves
            // and no element is left outside the lists.
            if (static_cast<int32_t>(sides.curves[side].size()) == kSideCurves) {
                sides.overflow = true;
                return false;
            }
            int32_t kcurve = 0;
            HCRTEL(split_work_area(), 0, 0, kcurve);
            // Stored before it is filled, so that a failed read still leaves the handle where free
            // will find it.
            sides.curves[side].push_back(kcurve);
            SPLKCU(kcurve, status);
            // The end-of-curve status is the normal way for a loop to finish and does not count as
            // a failure.
            if (status != 0 && status != kZ2QEndOfCurve) return false;
        }
    }
    return true;
}

// Gives a curve its piece number, adding it when it is new: with 41 and 57 in the list, 57 returns
// 2 and 60 is appended and returns 3. Numbers stay valid because entries are only added at the
// end.
int32_t FINLOO(std::vector<int32_t>& pieces, int32_t kcurve) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == kcurve) return static_cast<int32_t>(i) + 1;
    }
    pieces.push_back(kcurve);
    return static_cast<int32_t>(pieces.size());
}

// Only the start points are compared, so a span with the same start but another end or bulge is
// also a match.
void FINSPA(int32_t kcurve, std::span<const float, 5> span, float size, int32_t& index, int32_t& status) {
    const int32_t n = result_curves::spans_of(kcurve);
    for (int32_t i = 1; i <= n; ++i) {
        std::array<float, 5> r{};
        GETARC(kcurve, i, r);
        if (POSEQ(std::span<const float, 2>(r.data(), 2), span.first<2>(), size)) {
            index = i;
            status = 0;
            return;
        }
    }
    index = 0;
    status = 1;
}

void FINSP1(int32_t kcurve, std::span<const float, 5> span, float size, int32_t& index, int32_t& status) {
    const int32_t n = result_curves::spans_of(kcurve);
    for (int32_t i = 1; i <= n; ++i) {
        std::array<float, 5> r{};
        GETARC(kcurve, i, r);
        // Arcs cannot lie along a line, and a span without length has no direction; both are
        // passed over. COLLIN does not ask whether the two spans overlap, only whether they share
        // a line.
        if (r[2] != 0.0F) continue;
        std::array<float, 2> along{r[3] - r[0], r[4] - r[1]};
        bool ok = false;
        VNORM2(along, ok);
        if (ok && COLLIN(std::span<const float, 2>(r.data(), 2), along, span, size)) {
            index = i;
            status = 0;
            return;
        }
    }
    index = 0;
    status = 1;
}

void GETKCU(std::span<const int32_t> kcurves, std::span<const float, 2> point, float size, int32_t& kcurve,
            int32_t& index, int32_t& status) {
    // FINSPA reads just the first two values, so a span with nothing but a start is enough.
    const std::array<float, 5> at{point[0], point[1], 0, 0, 0};
    for (const int32_t k : kcurves) {
        FINSPA(k, at, size, index, status);
        if (status == 0) {
            kcurve = k;
            return;
        }
    }
    kcurve = 0;
    index = 0;
    status = 1;
}

}  // namespace krv
