#pragma once
// A cut surface: points in its own XY plane that, as a member of a section,
// cut the items before it. A closed point list is a polygon; an open one is a
// polyline that divides the plane in two and is closed round the target's box
// each time it is applied. Applied, the polygon becomes a prism along the cut
// surface's Z axis over the whole height of the target.
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "geometry/modeller/gm_item.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_poly_line.h"
#include "geometry/values/d2_polygon.h"

class GM_CutSurface final : public GM_Item {
public:
    static constexpr int32_t kTypeCode = 46;
    static constexpr std::string_view kShortName = "cut";
    // Points closer than this are one point.
    static constexpr double kCoincidence = 1e-6;
    // The outward extensions of an open polyline's end segments cross.
    static constexpr int32_t kStateEndsCross = -67;
    // The cut polygon crosses itself.
    static constexpr int32_t kStateSelfCrossing = -99;

    GM_CutSurface();
    // Points, polygon and closed flag copied.
    GM_CutSurface(const GM_CutSurface& other);
    ~GM_CutSurface() override;

    // False for a point within 1e-6 of the last one; otherwise appended, and
    // the surface waits for validation again.
    bool addPoint(const D2_Point& point);
    int32_t numberOfPoints() const { return points_.numberOfPoints(); }
    const D2_PolyLine& points() const { return points_; }
    // Settled by validation: the first and last points coincide.
    bool isClosed() const { return closed_; }
    const D2_Polygon& cutPolygon() const { return polygon_; }

    // Rebuilds the cut polygon from the points; open points are extended to
    // the edges of box (grown round them) and closed clockwise along it.
    void formCutPolygon(const D2_Limits& box);

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_Item::isOfType(code); }
    std::string_view shortName() const override { return kShortName; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // 1, kStateEndsCross or kStateSelfCrossing.
    void validate() override;
    // The target becomes its intersection with (operation 2) or difference
    // from (3) the prism; a clockwise polygon swaps the two. An invalid
    // surface is reported and cuts nothing; a target without extent is left.
    void applyAsCutTo(std::unique_ptr<GM_FacetStructure>& target, const D3_Transform* transform, int32_t multiplier,
                      int32_t offset, int32_t operation, int32_t mode, const GM_FacetRequest& request) override;
    // The same points, exactly.
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;

private:
    D2_PolyLine points_;
    D2_Polygon polygon_;
    bool closed_ = false;
};
