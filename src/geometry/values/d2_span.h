#pragma once
// One piece of a planar outline: a straight segment or a circular arc from
// start to end. The bulge is tan of a quarter of the arc's signed included
// angle, positive anticlockwise; below 3.06e-5 in size the span is straight.
// An arc keeps its circle's centre and radius and its end angles once asked
// for them (radius -1 and both angles 0 mean not yet computed); replacing an
// end or the bulge forgets them, moving the span carries them along.
#include <iosfwd>
#include <vector>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_poly_line.h"

class D2_Span {
public:
    // The double nearest 3.06e-5.
    static constexpr double straightTolerance = 3.06e-5;

    D2_Span() = default;
    D2_Span(const D2_Point& start, double bulge, const D2_Point& end) : start_(start), end_(end), bulge_(bulge) {}
    // The arc from start through the middle point to end; straight when the
    // path turns back on itself at the middle point or a leg is nearly zero.
    D2_Span(const D2_Point& start, const D2_Point& through, const D2_Point& end);

    D2_Point start() const { return start_; }
    D2_Point end() const { return end_; }
    double bulge() const { return bulge_; }
    void setStart(const D2_Point& p);
    void setEnd(const D2_Point& p);
    void setBulge(double bulge);
    void set(const D2_Point& start, double bulge, const D2_Point& end);

    bool isStraight() const;
    bool isClosed() const { return start_ == end_; }
    // The cache plays no part.
    bool operator==(const D2_Span& other) const;

    // -1 for a straight span.
    double radius() const;
    // The circle's centre; the chord's midpoint for a straight span.
    D2_Point centre() const;
    // Radians; endAngle - startAngle is the signed sweep.
    double startAngle() const;
    double endAngle() const;
    double length() const;
    // The span's share of the area of a closed outline: minus the sum of the
    // terms is the signed area, positive anticlockwise.
    double areaTerm() const;
    // t = 0 at start and 1 at end; other values extrapolate.
    D2_Point pointAt(double t) const;
    D2_Point midPoint() const { return pointAt(0.5); }
    // The derivative of pointAt, not normalised.
    D2_Vector tangentAt(double t) const;
    // The tangents at the join point the same way, within 1e-6 of the
    // cosine; a zero tangent joins smoothly.
    bool joinsSmoothly(const D2_Span& next) const;
    D2_Limits limits() const;

    void shift(const D2_Vector& v);
    // Anticlockwise about the origin or about c.
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& c);
    void reverse();
    // The other arc of the same circle between the same points, in the
    // opposite sense; a straight span stays as it is.
    void complement();
    // Moves the span by d to the right of its direction of travel. A span
    // whose ends coincide has no direction and stays as it is.
    void offset(double d);

    // The span faceted at the fixed angles k 2 pi / n of its circle, n the
    // number of segments of a full circle that the modelling library gives
    // the radius and chord tolerance; a straight span gives its ends.
    D2_PolyLine facet(double tolerance) const;
    D2_PolyLine facetBySegments(int n) const;
    // The same points appended to points, the first left out when it is
    // the last there already (exactly), as appending the polyline would.
    void appendFacetPoints(int n, std::vector<D2_Point>& points) const;
    // The span faceted at evenly spaced parameters. For an arc, a tolerance
    // that is not positive, or so fine that the number of pieces is no 32-bit
    // number, is refused with std::invalid_argument.
    D2_PolyLine polyLine(double tolerance) const;

    // "D2_Span[" start ", " end ", " bulge "]".
    void print(std::ostream& os) const;

private:
    void clearCache();
    void computeCircle() const;
    void computeAngles() const;
    bool anglesCached() const { return startAngle_ != 0.0 || endAngle_ != 0.0; }

    D2_Point start_;
    D2_Point end_;
    double bulge_ = 0.0;
    mutable D2_Point centre_;
    mutable double radius_ = -1.0;
    mutable double startAngle_ = 0.0;
    mutable double endAngle_ = 0.0;
};

std::ostream& operator<<(std::ostream& os, const D2_Span& span);
