#pragma once
// An ordered list of planar points: the faceted form of spans and profiles
// and the outline of a polygon. The polyline owns its points one by one, so
// a point handed over belongs to it alone; copies are deep.
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"

class D2_PolyLine {
public:
    D2_PolyLine() = default;
    // Empty, with room for n points.
    explicit D2_PolyLine(int n);
    D2_PolyLine(const D2_PolyLine& other);
    D2_PolyLine& operator=(const D2_PolyLine& other);
    D2_PolyLine(D2_PolyLine&&) noexcept = default;
    D2_PolyLine& operator=(D2_PolyLine&&) noexcept = default;
    ~D2_PolyLine();

    // Drops every point, the last first.
    void clear();
    // Appends the point and owns it; a null point is refused with
    // std::invalid_argument.
    void addPoint(std::unique_ptr<D2_Point> point);
    // Inserts the point before point position (0 to the number of points)
    // and owns it: a position outside that range throws std::out_of_range and
    // a null point std::invalid_argument, changing nothing.
    void insertPoint(int position, std::unique_ptr<D2_Point> point);
    // Copies p into point i.
    void setPoint(int i, const D2_Point& p);

    int numberOfPoints() const;
    bool isEmpty() const { return points_.empty(); }
    // An index outside the list, or an end of an empty polyline, throws
    // std::out_of_range.
    const D2_Point& point(int i) const;
    const D2_Point& firstPoint() const;
    const D2_Point& lastPoint() const;

    // The empty box for an empty polyline.
    D2_Limits limits() const;
    // Same points, exactly, in the same order.
    bool operator==(const D2_PolyLine& other) const;

    // Copies other's points onto the end, leaving out other's first point when
    // it equals this polyline's last exactly; appending a polyline to itself
    // does nothing.
    void append(const D2_PolyLine& other);
    // The same, handing other's points over rather than copying them: a
    // faceted span of millions of points joins its outline without a second
    // allocation per point. other is left empty.
    void append(D2_PolyLine&& other);
    // True when two segments cross, touch or overlap, or when the line turns
    // straight back on itself; the first and last segments of a closed
    // polyline count as neighbours.
    bool selfIntersects() const;

    void shift(const D2_Vector& v);
    // About the origin, anticlockwise for positive degrees.
    void rotate(double degrees);
    void reverse();

    // "D2_PolyLine(" n ")[", then one line per point with the address of the
    // point object and the point, then "]".
    void print(std::ostream& os) const;

private:
    // i as a position in the list; std::out_of_range when there is no point i.
    std::size_t index(int i) const;

    std::vector<std::unique_ptr<D2_Point>> points_;
};

std::ostream& operator<<(std::ostream& os, const D2_PolyLine& line);
