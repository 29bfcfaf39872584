/*
 * Trims a projected facet's region to the picture window, one side at a time, stopping at the
 * first cut that leaves nothing.
 */
#include "geometry/modeller/gm_face_record.h"

#include <limits>

#include "geometry/planar/d2_divide_line.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_limits.h"

bool GM_FaceRecord::clip(const D3_Limits& facet_box, const D2_Limits& window) {
    // The window's sides carry no edge's label.
    constexpr int kWindowSide = std::numeric_limits<int32_t>::min();
    // Each normal points out of the window: for a left side at 10 the line's value is 10 - x,
    // negative inside. Sides the box does not cross are skipped.
    const auto cut = [this](double nx, double ny, double offset) {
        region.sectionPrecise(D2_DivideLine(D2_Vector(nx, ny), offset), kWindowSide);
        return !region.isEmpty();
    };
    if (facet_box.minX() < window.min().x() && !cut(-1.0, 0.0, window.min().x())) return false;
    if (facet_box.maxX() > window.max().x() && !cut(1.0, 0.0, -window.max().x())) return false;
    if (facet_box.minY() < window.min().y() && !cut(0.0, -1.0, window.min().y())) return false;
    if (facet_box.maxY() > window.max().y() && !cut(0.0, 1.0, -window.max().y())) return false;
    return true;
}
